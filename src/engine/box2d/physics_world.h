#pragma once
// The 2D physics world: our only door to Box2D. The engine's rigid-body and collider
// components drive it through plain definitions and ids; nothing here knows scene objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wl::physics {

using BodyId = std::uint32_t;
using ShapeId = std::uint32_t;

enum class BodyType { Static, Kinematic, Dynamic };

/// How a body is made. Angles in degrees, counter-clockwise; positions in world units.
struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float x = 0, y = 0, angle = 0;
  /// Mass in kg, set directly: fixture densities are ignored, so a body of sensors alone has this mass too.
  float mass = 1;
  /// Linear damping per second (the body slows by v * drag each second).
  float drag = 0;
  bool fixedRotation = true;
};

enum class ShapeKind { Circle, Box };

/// A collider attached to a body, placed in the body's own frame.
struct ShapeDef {
  ShapeKind kind = ShapeKind::Circle;
  float radius = 0.5f;                 // circle
  float halfWidth = 0.5f, halfHeight = 0.5f;  // box
  float offsetX = 0, offsetY = 0, angle = 0;  // in the body's frame, degrees
  bool trigger = false;
  std::uint16_t category = 1;          // this shape's layer bit
  std::uint16_t mask = 0xFFFF;         // layers it meets
  std::uint64_t user = 0;              // returned in trigger events
};

enum class TriggerPhase { Enter, Stay, Leave };

/// One trigger report: shapes `a` and `b` overlap, and at least one of them is a trigger.
/// Only pairs where at least one body is dynamic are ever seen: triggers on kinematic or
/// static bodies do not report to each other, however they move.
struct TriggerEvent {
  TriggerPhase phase;
  std::uint64_t a, b;  // the shapes' `user` values, `a` from the shape added first
  bool operator==(const TriggerEvent&) const = default;
};

class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  BodyId createBody(const BodyDef& def);
  /// Removes the body and its shapes; overlaps it had end with Leave events in the next step's report.
  void destroyBody(BodyId body);
  ShapeId addShape(BodyId body, const ShapeDef& def);
  /// Removes one shape; its overlaps end with Leave events in the next step's report.
  void removeShape(ShapeId shape);

  /// Teleports the body (used for bodies the game moves by setting positions). Keeps it awake.
  void setTransform(BodyId body, float x, float y, float angle);
  void position(BodyId body, float& x, float& y, float& angle) const;
  void velocity(BodyId body, float& vx, float& vy) const;
  void setVelocity(BodyId body, float vx, float vy);
  /// A disabled body takes no part in the simulation; its overlaps end with Leave events.
  void setEnabled(BodyId body, bool enabled);
  /// A force in newtons on the body's centre that acts during the next step only.
  void applyForce(BodyId body, float fx, float fy);
  /// Changes how the body moves: its type, mass, drag and rotation lock (the def's place is
  /// not used). A body made static stops.
  void setMotion(BodyId body, const BodyDef& def);

  /// The body as the world has it now: its type, place, mass, drag and rotation lock.
  BodyDef bodyDef(BodyId body) const;
  /// The shape as the world tests it: its kind, size and place on its body, and its layers.
  ShapeDef shapeDef(ShapeId shape) const;

  /// Advances the world by `dt` seconds and collects this step's trigger events.
  /// Box2D caps a body's travel at 2 units per step, so speeds above 2 / dt are clipped.
  void step(float dt);
  /// The trigger events of the last step, in a deterministic order: first every Leave of an
  /// overlap ended since the last step by a removal or a disabled body (each shape's latest
  /// overlap first), then the step's Leave and Enter events by trigger and then by the other
  /// shape (the shape added last first, for both), then one Stay per pair still overlapping
  /// (a pair that just entered included), in the order the pairs first touched.
  /// Overlaps are tested where the bodies stand as the step begins. Read after the step.
  const std::vector<TriggerEvent>& events() const;

  /// What the world holds, for comparing loads: bodies, shapes, sensor shapes, overlapping
  /// trigger pairs, and the library's contacts (pairs of solid shapes whose boxes overlap:
  /// triggers are not among them).
  struct Counts {
    std::size_t bodies = 0, shapes = 0, sensors = 0, pairs = 0, contacts = 0;
  };
  Counts counts() const;
  /// How many times a shape of layer `a` and one of layer `b` (single layer bits) began to
  /// overlap since the world was made: the work done, for comparing loads.
  std::uint64_t overlapsBegun(std::uint16_t a, std::uint16_t b) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl::physics
