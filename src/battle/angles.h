#pragma once
// Battle angles: degrees about the screen normal, 0 straight up (+y), positive turning
// counter-clockwise (toward the left).
#include <cmath>

#include "platform/math.h"

namespace wl {

inline constexpr float kDegreesPerRadian = 57.2957795f;

/// The angle from `from` toward `to` in the screen plane: the unsigned angle (0..180) between
/// up and from->to, negated when `to` lies to the right. Callers differ on a target straight
/// above or below (equal x): `negateWhenEqualX` decides whether that case counts as right.
inline float angleFrom(Vec3 from, Vec3 to, bool negateWhenEqualX) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float unsigned_angle = std::atan2(std::fabs(dx), dy) * kDegreesPerRadian;
  const bool right = negateWhenEqualX ? dx >= 0 : dx > 0;
  return right ? -unsigned_angle : unsigned_angle;
}

/// Unit vector pointing along `degrees`: (-sin a, cos a).
inline Vec2 direction(float degrees) {
  const float a = degrees / kDegreesPerRadian;
  return {-std::sin(a), std::cos(a)};
}

}  // namespace wl
