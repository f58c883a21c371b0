#pragma once
// The walkable ground of the battle, read from the walls of the scene "Game": each wall's
// inner face is an edge of the ground.
#include <string>

#include "platform/physics.h"
#include "support/battle.h"

namespace wl::test {

struct ArenaBounds {
  float left, right, bottom, top;

  bool holds(Vec3 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }

  static ArenaBounds of(GameRun& run) {
    auto wall = [&](const std::string& name) -> SceneObject& { return run.object("arena/" + name); };
    auto half = [&](const std::string& name) { return wall(name).need<BoxCollider2D>().size * 0.5f; };
    return {wall("wall_left").position().x + half("wall_left").x, wall("wall_right").position().x - half("wall_right").x,
            wall("wall_bottom").position().y + half("wall_bottom").y, wall("wall_top").position().y - half("wall_top").y};
  }
};

}  // namespace wl::test
