/*
 * Draws the shown ad as boxes and text over the game and turns taps and keys into calls on the
 * same ad screen. Drawing and tapping both take their controls from controlsOf and their offset
 * from frameTop, so a button answers where it is drawn. The overlay holds only a reference to the
 * screen, which must outlive it.
 */
#include "app/ad_overlay.h"

#include <cmath>

#include "engine/json.h"

namespace wl::ads {

namespace {

struct Control {
  const char* label;
  float x, y;  // centre, canvas pixels
};
constexpr float kControlWidth = 220, kControlHeight = 84, kControlsY = 720;

std::vector<Control> controlsOf(const AdScreen& s) {
  const bool skippable = s.kind() == AdScreen::Kind::Video && !s.watched();
  // Controls 220 wide around 240 and 480 cover x 130 to 350 and 370 to 590, so no tap falls in
  // both.
  if (skippable) return {{"跳过", 240, kControlsY}, {"关闭", 480, kControlsY}};
  return {{"关闭", 360, kControlsY}};
}

Affine rect(float cx, float cy, float w, float h) { return {w, 0, 0, -h, cx, cy}; }

void box(DrawList& f, Affine at, Rgba c) {
  DrawItem d;
  d.kind = DrawItem::Kind::Box;
  d.transform = at;
  d.color = c;
  f.items.push_back(std::move(d));
}

void text(DrawList& f, const std::string& s, float cx, float cy, int size, Rgba c) {
  DrawItem d;
  d.kind = DrawItem::Kind::Text;
  d.name = s;
  d.transform = {1, 0, 0, -1, cx, cy};
  d.size = size;
  d.font = size >= 34 ? "brush" : "sans";
  d.color = c;
  f.items.push_back(std::move(d));
}

bool inside(const Control& c, Vec2 p) {
  return std::fabs(p.x - c.x) <= kControlWidth / 2 && std::fabs(p.y - c.y) <= kControlHeight / 2;
}

/// Canvas pixels from the top of the 1280 frame in the middle of a taller canvas to its own top.
float frameTop(const Screen& s) { return (s.height - kCanvasHeight) / 2; }

}  // namespace

void drawAd(const AdScreen& s, DrawList& f) {
  const auto kind = s.kind();
  if (!kind) return;
  const float top = frameTop(f.screen);
  box(f, rect(360, f.screen.height / 2, 720, f.screen.height), {10, 10, 14, 235});
  box(f, rect(360, top + 600, 600, 420), {44, 48, 60, 255});
  text(f, "广告", 360, top + 460, 48, {255, 214, 120, 255});
  text(f, *kind == AdScreen::Kind::Interstitial ? "插屏广告" : *kind == AdScreen::Kind::RewardedVideo ? "激励视频" : "视频广告",
       360, top + 540, 30, {235, 235, 235, 255});
  const float left = s.dump().value("countdown", 0.f);
  // Rounded up, so 2.1 seconds left shows as 3, and 0 shows only once the countdown is no longer
  // above 0.
  text(f, s.watched() ? "已看完" : "剩余 " + std::to_string(static_cast<int>(std::ceil(left))) + " 秒", 360, top + 610, 30,
       {200, 200, 200, 255});
  for (const Control& c : controlsOf(s)) {
    box(f, rect(c.x, top + c.y, kControlWidth, kControlHeight), {196, 150, 60, 255});
    text(f, c.label, c.x, top + c.y, 32, {255, 255, 255, 255});
  }
}

Overlay adControls(AdScreen& s) {
  Overlay o;
  o.tap = [&s](Vec2 p, const Screen& screen) {
    if (!s.busy()) return false;
    // Brings the tap into the 1280 frame: on a canvas 1600 high, y 880 less 160 is 720, the middle
    // of the controls.
    p.y -= frameTop(screen);
    std::string why;
    for (const Control& c : controlsOf(s))
      if (inside(c, p)) {
        if (std::string(c.label) == "跳过") s.skip(why);
        else s.close(why);
        break;
      }
    // A tap that hits no control, or one that the screen refuses, still counts as taken.
    return true;
  };
  o.confirm = o.back = [&s] {
    std::string why;
    return s.busy() && s.close(why);
  };
  return o;
}

}  // namespace wl::ads
