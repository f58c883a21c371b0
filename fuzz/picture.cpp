// Pictures: any bytes as a sprite's PNG are drawn as the window draws a sprite (its size read
// from the header and checked, decoded, made a texture) whole, in part, turned, sheared and
// mirrored; or, when they do not load, as its labelled placeholder.
#include "backends/sdl/painter.h"
#include "media.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Painter painter(fuzz::softwareCanvas(), fuzz::mediaWith("sprites/fuzz.png", data, size), 1);
  DrawList frame;
  DrawItem whole;
  whole.name = "fuzz";
  whole.transform = Affine::translate(360, 640) * Affine::scale(300, -300);
  DrawItem part = whole;
  part.u1 = 0.4f;
  part.v0 = 0.3f;
  part.color = {200, 120, 60, 128};
  DrawItem turned = whole;
  turned.transform = whole.transform * Affine::rotate(30) * Affine::scale(-1, 1);
  DrawItem sheared = whole;
  sheared.transform = whole.transform * Affine{1, 0, 0.6f, 1, 0, 0};
  frame.items = {whole, part, turned, sheared};
  painter.draw(frame);
  return 0;
}
