#pragma once
// Small value types shared by the game and the engine. Units are world units.
#include <cmath>

namespace wl {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

inline Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
/// Straight-line distance in three dimensions, depth included.
inline float distance(Vec3 a, Vec3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace wl
