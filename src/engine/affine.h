#pragma once
// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
#include <cmath>
#include <numbers>

#include "platform/math.h"

namespace wl {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `inner`: (this * inner)(p) = this(inner(p)).
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  /// The inverse map; the identity for a map that flattens everything.
  Affine inverse() const {
    const float det = determinant();
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Counter-clockwise by `degrees` in a y-up space.
  static Affine rotate(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  /// Translation, then rotation, then scale, applied to a point in the child's space.
  static Affine trs(float x, float y, float degrees, float sx, float sy) {
    return translate(x, y) * rotate(degrees) * scale(sx, sy);
  }
};

}  // namespace wl
