#pragma once
// Keeps the physics world in step with the scene: bodies for RigidBody2D components (and a
// kinematic body for colliders with no body above them), shapes for colliders, positions
// set by code pushed in before each step, simulated positions read back after it, and
// trigger reports delivered to the components of each collider's own object.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backends/box2d/physics_world.h"
#include "engine/assets.h"
#include "platform/physics.h"

namespace wl {

class PhysicsSystem {
public:
  explicit PhysicsSystem(const ProjectSettings& project) : project_(project) {}

  /// Starts simulating the rigid bodies and colliders of a new subtree.
  void track(SceneObject& root);
  /// Stops simulating everything in a subtree about to be removed.
  void forget(SceneObject& root);
  /// Syncs, steps the world and delivers the trigger reports.
  void step(float dt);

  void addForce(const RigidBody2D& body, Vec2 f);
  Vec2 velocity(const RigidBody2D& body) const;
  void setVelocity(const RigidBody2D& body, Vec2 v);

  physics::World::Counts counts() const { return world_.counts(); }

private:
  struct Body {
    SceneObject* object;
    RigidBody2D* component;  ///< nullptr for the implicit body of a bare collider
    physics::BodyId id;
    Vec3 syncedPosition;
    float syncedRotation;
    bool enabled;
  };
  struct Shape {
    Collider2D* collider;
    physics::ShapeId id = 0;
    SceneObject* bodyObject;
    std::uint64_t user;   ///< names the shape in trigger events
    float signature[5]{};  ///< placement in the body's frame when the shape was made
  };
  void syncIn();
  void readBack();
  void deliver();
  physics::ShapeDef describe(const Shape& s) const;
  Body* bodyFor(SceneObject* o);

  const ProjectSettings& project_;
  physics::World world_;
  std::vector<Body> bodies_;
  std::vector<Shape> shapes_;
  std::uint64_t nextUser_ = 1;
  std::unordered_map<std::uint64_t, Collider2D*> byUser_;
};

}  // namespace wl
