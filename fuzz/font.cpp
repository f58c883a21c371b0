// Fonts: any bytes as the sans font are loaded as the window loads its fonts, and texts are
// drawn with it as the game draws them: Chinese and Latin, wrapped, outlined, at several sizes
// and at twice the resolution (the brush font, missing here, falls back to it).
#include "backends/sdl/text_cache.h"
#include "media.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TextCache texts(fuzz::softwareCanvas(), fuzz::mediaWith("fonts/sans.otf", data, size));
  DrawItem plain;
  plain.kind = DrawItem::Kind::Text;
  plain.name = "修为 1234，武林！Level 7";
  plain.size = 28;
  plain.font = "sans";
  DrawItem wrapped = plain;
  wrapped.name = "第一章：少年下山。\n江湖路远，刀光剑影……abc";
  wrapped.wrap = 120;
  wrapped.outline = {0, 0, 0, 255};
  wrapped.outline_width = 2;
  DrawItem big = plain;
  big.font = "brush";
  big.size = 90;
  big.align = 1;
  for (const DrawItem& item : {plain, wrapped, big})
    for (float scale : {1.f, 2.f}) texts.get(item, scale);
  texts.endFrame();
  return 0;
}
