#pragma once
// The walkable ground of a battle, read from the scene's static walls as a player sees them.
#include <vector>

#include "autoplay/scene_reader.h"

namespace wl {

/// Bounds of the ground between the walls' inner edges; unbounded where there is no wall.
struct Arena {
  float minX = -1e9f, maxX = 1e9f, minY = -1e9f, maxY = 1e9f;
  /// How far `p` lies inside the ground from its nearest edge (negative outside).
  float room(Vec2 p) const;
};

/// Each static solid box lies on one side of the field's centre: its inner edge bounds the ground there.
Arena readArena(const std::vector<SceneObject*>& objects);

}  // namespace wl
