/*
 * Turns static, non-trigger box colliders into four bounds around the origin and measures a
 * point's distance to the nearest one.
 */
#include "autoplay/arena.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"

namespace wl {

float Arena::room(Vec2 p) const { return std::min({p.x - minX, maxX - p.x, p.y - minY, maxY - p.y}); }

Arena readArena(const std::vector<SceneObject*>& objects) {
  Arena a;
  for (SceneObject* o : objects) {
    const auto* body = o->get<RigidBody2D>();
    const auto* box = o->get<BoxCollider2D>();
    if (o->destroyed() || !body || !box || box->trigger || body->body_type != "static")
      continue;
    const Vec3 p = positionOf(*o);
    const Vec2 scale = o->worldScale();
    const float cx = p.x + box->offset.x * scale.x, cy = p.y + box->offset.y * scale.y;
    const float hw = box->size.x * std::abs(scale.x) / 2, hh = box->size.y * std::abs(scale.y) / 2;
    // A box bounds one side at most, x before y; one straddling the origin on both axes is
    // ignored. Centre -6 with half-width 1 gives minX -5.
    if (cx + hw < 0) a.minX = std::max(a.minX, cx + hw);
    else if (cx - hw > 0) a.maxX = std::min(a.maxX, cx - hw);
    else if (cy + hh < 0) a.minY = std::max(a.minY, cy + hh);
    else if (cy - hh > 0) a.maxY = std::min(a.maxY, cy - hh);
  }
  return a;
}

}  // namespace wl
