#pragma once
// Small value types shared by the game and the engine. Units are world units.

namespace wl {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace wl
