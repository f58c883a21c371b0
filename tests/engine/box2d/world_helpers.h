/*
 * A test hands the definitions from circle and box to World::addShape with the id that body
 * returns, steps the world by kDt, and compares the world's events with lists written with enter,
 * stay and leave. The user numbers given to the shapes are the ones an event carries as a and b.
 */
#pragma once
// What the physics world's tests build worlds from: shapes, bodies and the events they expect,
// and how a failure shows an event, Enter(1,2).
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/box2d/physics_world.h"

namespace wl::physics {

inline constexpr float kDt = 0.02f;

// Without layers given, a circle is in category bit 0 and its mask accepts all sixteen bits, so
// two such circles meet.
inline ShapeDef circle(float radius, bool trigger, std::uint64_t user, std::uint16_t category = 1,
                       std::uint16_t mask = 0xFFFF) {
  ShapeDef s;
  s.kind = ShapeKind::Circle;
  s.radius = radius;
  s.trigger = trigger;
  s.user = user;
  s.category = category;
  s.mask = mask;
  return s;
}

inline ShapeDef box(float halfWidth, float halfHeight, bool trigger, std::uint64_t user) {
  ShapeDef s;
  s.kind = ShapeKind::Box;
  s.halfWidth = halfWidth;
  s.halfHeight = halfHeight;
  s.trigger = trigger;
  s.user = user;
  return s;
}

inline BodyId body(World& w, BodyType type, float x, float y = 0) {
  BodyDef d;
  d.type = type;
  d.x = x;
  d.y = y;
  return w.createBody(d);
}

inline TriggerEvent enter(std::uint64_t a, std::uint64_t b) { return {TriggerPhase::Enter, a, b}; }
inline TriggerEvent stay(std::uint64_t a, std::uint64_t b) { return {TriggerPhase::Stay, a, b}; }
inline TriggerEvent leave(std::uint64_t a, std::uint64_t b) { return {TriggerPhase::Leave, a, b}; }
using Events = std::vector<TriggerEvent>;

inline void PrintTo(const TriggerEvent& e, std::ostream* os) {
  // Indexed by the phase's numeric value, so the names must stand in TriggerPhase's order.
  static const char* const names[] = {"Enter", "Stay", "Leave"};
  *os << names[static_cast<int>(e.phase)] << "(" << e.a << "," << e.b << ")";
}

}  // namespace wl::physics
