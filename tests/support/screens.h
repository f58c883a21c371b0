#pragma once
// Screen shapes for layout tests, and where a frame's draw items fall on the canvas.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace wl::test {

struct ScreenShape {
  const char* name;
  Screen screen;
};

/// A 9:16 phone; a 19.5:9 one (1080 x 2340) with a notch and a gesture bar (47 and 34 CSS
/// pixels on a 390-pixel-wide page); the tallest, 9:21.
inline const std::vector<ScreenShape> kScreenShapes{
    {"NineBySixteen", {1280, 0, 0}}, {"NineteenAndAHalfByNineWithANotch", {1560, 87, 63}}, {"NineByTwentyOne", {1680, 0, 0}}};

/// Canvas pixels, y down.
struct Area {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  bool empty() const { return left > right; }
  void add(Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  void include(const Area& a) {
    if (a.empty()) return;
    add(Vec2{a.left, a.top});
    add(Vec2{a.right, a.bottom});
  }
  bool overlaps(const Area& a) const {
    return !empty() && !a.empty() && left < a.right && a.left < right && top < a.bottom && a.top < bottom;
  }
};

/// What an item covers. A text's width is the painter's to know: it counts as its line's
/// height around its anchor.
inline Area areaOf(const DrawItem& d) {
  Area a;
  if (d.kind == DrawItem::Kind::Text) {
    const Vec2 at = d.transform.apply({0, 0});
    const float half = d.size * std::hypot(d.transform.c, d.transform.d) / 2;
    a.add(Vec2{at.x, at.y - half});
    a.add(Vec2{at.x, at.y + half});
    return a;
  }
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f}) a.add(d.transform.apply({x, y}));
  return a;
}

/// The ids of an object and everything below it.
inline std::set<int> idsUnder(SceneObject& root) {
  std::set<int> ids;
  forEachInTree(root, [&](SceneObject& o) { ids.insert(o.id()); });
  return ids;
}

/// What the items drawn by these objects cover.
inline Area areaOfItems(const DrawList& frame, const std::set<int>& objects) {
  Area a;
  for (const DrawItem& d : frame.items)
    if (objects.count(d.object)) a.include(areaOf(d));
  return a;
}

}  // namespace wl::test
