#include "engine/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace wl {

float canvasHeightFor(float width, float height) {
  if (width <= 0 || height <= 0) return kCanvasHeight;
  return std::clamp(std::round(kCanvasWidth * height / width), kCanvasHeight, kCanvasMaxHeight);
}

Affine canvasFromUi(const Screen& s) { return Affine::translate(kCanvasWidth / 2, s.height / 2) * Affine::scale(1, -1); }

namespace {

/// How far an anchored object moves up (UI y) from where the data puts it.
float anchorShift(const Anchor& a, const Screen& s) {
  if (a.edge == "top") return s.height / 2 - s.safe_top - kCanvasHeight / 2;
  if (a.edge == "bottom") return -(s.height / 2 - s.safe_bottom - kCanvasHeight / 2);
  return 0;
}

/// The x of `o` in a row of its parent's, or its own x when it has no place in one.
float rowX(const SceneObject& o, float x) {
  if (!o.parent()) return x;
  for (const auto& c : o.parent()->components()) {
    const Row* row = dynamic_cast<const Row*>(c.get());
    if (!row) continue;
    int shown = 0, place = -1;
    for (const SceneObject* m : row->members) {
      if (!m || m->destroyed() || !m->activeSelf()) continue;
      if (m == &o) place = shown;
      ++shown;
    }
    if (place >= 0) return (place - (shown - 1) / 2.f) * row->spacing;
  }
  return x;
}

}  // namespace

Affine localTransform(const SceneObject& o) {
  const Vec3 p = o.localPosition(), s = o.localScale();
  return Affine::trs(p.x, p.y, o.rotation(), s.x, s.y);
}

Affine anchorTransform(const SceneObject& o, const Screen& s) {
  const Anchor* a = o.get<Anchor>();
  return a ? Affine::translate(0, anchorShift(*a, s)) : Affine{};
}

Affine uiLocalTransform(const SceneObject& o, const Screen& s) {
  const Vec3 p = o.localPosition(), scale = o.localScale();
  return anchorTransform(o, s) * Affine::trs(rowX(o, p.x), p.y, o.rotation(), scale.x, scale.y);
}

}  // namespace wl
