#pragma once
// Vector arithmetic on the battle's plane (world units), for the player's reckoning.
#include "platform/math.h"

namespace wl {

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline Vec2 flat(Vec3 v) { return {v.x, v.y}; }
/// The unit vector along `v`, or zero for a vector too short to have a direction.
inline Vec2 unit(Vec2 v) {
  const float l = length(v);
  return l > 1e-6f ? v * (1 / l) : Vec2{};
}

}  // namespace wl
