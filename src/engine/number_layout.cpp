#include "engine/number_layout.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// Advances in parts of the text size: the fonts' digits, minus signs and Latin letters stay
// under 0.62, a Chinese character under 1.02. A line of either font is under 1.5 sizes tall,
// its digits' ink under 0.9 (what must not cover another number's).
constexpr float kLatinAdvance = 0.62f, kWideAdvance = 1.02f, kLineHeight = 1.5f, kInkHeight = 0.9f;
constexpr float kGap = 2;     // canvas pixels kept between two numbers
constexpr float kMargin = 6;  // canvas pixels kept from the screen's edges

/// Its width in text pixels, outline included.
float lineWidth(const DrawItem& d) {
  float em = 0;
  for (unsigned char c : d.name) {
    if (c < 0x80) em += kLatinAdvance;
    else if ((c & 0xc0) != 0x80) em += kWideAdvance;  // the first byte of a wide character
  }
  return em * static_cast<float>(d.size) + 2.f * static_cast<float>(d.outline_width);
}

/// The canvas box of the text's part `height` tall around its anchor (text pixels).
CanvasBox boxOf(const DrawItem& d, float height) {
  const float w = lineWidth(d);
  const float x0 = d.align < 0 ? 0 : d.align > 0 ? -w : -w / 2;
  const Vec2 corners[4] = {d.transform.apply({x0, -height / 2}), d.transform.apply({x0 + w, -height / 2}),
                           d.transform.apply({x0, height / 2}), d.transform.apply({x0 + w, height / 2})};
  CanvasBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& p : corners) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

CanvasBox moved(const CanvasBox& b, Vec2 by) { return {b.left + by.x, b.top + by.y, b.right + by.x, b.bottom + by.y}; }

CanvasBox joined(const CanvasBox& a, const CanvasBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// `box` of the number now, and of it where its tweens take it, together.
CanvasBox swept(const FloatingNumber& n, const DrawItem& d, CanvasBox (*box)(const DrawItem&)) {
  DrawItem settled = d;
  settled.transform = Affine::translate(n.rise.x, n.rise.y) * d.transform * Affine::scale(n.grow, n.grow);
  return joined(box(d), box(settled));
}

/// `offset` changed as little as needed for `drawn` moved by it to lie inside `area`.
Vec2 keptInside(const CanvasBox& drawn, Vec2 offset, const CanvasBox& area) {
  auto axis = [](float at, float lo, float hi, float min, float max) {
    // Wider than the area: centred on it.
    if (hi - lo > max - min) return (min + max) / 2 - (lo + hi) / 2;
    return std::clamp(at, min - lo, max - hi);
  };
  return {axis(offset.x, drawn.left, drawn.right, area.left, area.right),
          axis(offset.y, drawn.top, drawn.bottom, area.top, area.bottom)};
}

float overlap(const CanvasBox& a, const CanvasBox& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left) + kGap;
  const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + kGap;
  return w > 0 && h > 0 ? w * h : 0;
}

float overlapWith(const CanvasBox& b, const std::vector<CanvasBox>& taken) {
  float sum = 0;
  for (const CanvasBox& t : taken) sum += overlap(b, t);
  return sum;
}

/// Places around the number's own, nearest first: along its row, then rows above (where a
/// number rises to), staggered by half a box like a fan, and below only when all else is taken.
std::vector<Vec2> placesAround(float w, float h) {
  std::vector<Vec2> out;
  for (int row = -2; row <= 4; ++row)
    for (int col = -3; col <= 3; ++col) {
      const float x = (static_cast<float>(col) + (row % 2 != 0 ? 0.5f : 0.f)) * w;
      out.push_back({x, -static_cast<float>(row) * h});
    }
  auto cost = [](Vec2 p) { return p.x * p.x + (p.y > 0 ? 4 : 1) * p.y * p.y; };
  std::stable_sort(out.begin(), out.end(), [&](Vec2 a, Vec2 b) { return cost(a) < cost(b); });
  return out;
}

/// A place clear of `taken`, or the least covered one when there is none.
Vec2 fanOut(const CanvasBox& drawn, const CanvasBox& ink, const std::vector<CanvasBox>& taken, const CanvasBox& area) {
  Vec2 best{};
  float least = -1;
  for (Vec2 p : placesAround(ink.right - ink.left + kGap, ink.bottom - ink.top + kGap)) {
    const float covered = overlapWith(moved(ink, keptInside(drawn, p, area)), taken);
    if (covered == 0) return p;
    if (least < 0 || covered < least) {
      least = covered;
      best = p;
    }
  }
  return best;
}

}  // namespace

CanvasBox numberArea(const Screen& screen, const CameraRig* rig) {
  return {kMargin, screen.safe_top + (rig ? rig->clear_top : 0) + kMargin, kCanvasWidth - kMargin,
          screen.height - screen.safe_bottom - kMargin};
}

CanvasBox drawnBox(const DrawItem& text) {
  return boxOf(text, kLineHeight * static_cast<float>(text.size) + 2.f * static_cast<float>(text.outline_width));
}

CanvasBox inkBox(const DrawItem& text) {
  return boxOf(text, kInkHeight * static_cast<float>(text.size) + 2.f * static_cast<float>(text.outline_width));
}

std::vector<std::size_t> placeNumbers(Impact& impact, std::vector<DrawItem>& items,
                                      const std::vector<FloatingNumber>& numbers, const CanvasBox& area) {
  std::vector<std::size_t> outside;
  std::vector<FloatingNumber> order = numbers;
  // Ids grow with creation: the oldest number first.
  std::stable_sort(order.begin(), order.end(),
                   [&](const FloatingNumber& a, const FloatingNumber& b) { return items[a.item].object < items[b.item].object; });
  std::vector<CanvasBox> taken;
  for (const FloatingNumber& n : order) {
    DrawItem& d = items[n.item];
    Impact::Placement* place = impact.number(d.object);
    if (!place) continue;
    const CanvasBox drawn = swept(n, d, drawnBox), ink = swept(n, d, inkBox);
    if (overlap(drawnBox(d), area) == 0) {
      outside.push_back(n.item);
      continue;
    }
    if (!place->placed || overlapWith(moved(ink, keptInside(drawn, place->offset, area)), taken) > 0) {
      place->offset = fanOut(drawn, ink, taken, area);
      place->placed = true;
    }
    const Vec2 at = keptInside(drawn, place->offset, area);
    d.transform = Affine::translate(at.x, at.y) * d.transform;
    taken.push_back(moved(ink, at));
  }
  return outside;
}

}  // namespace wl
