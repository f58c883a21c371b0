#pragma once
// Keeps the physics world in step with the scene: bodies for RigidBody2D components (and a
// kinematic body for colliders with no body above them), shapes for colliders, positions
// set by code pushed in before each step, simulated positions read back after it, and
// trigger reports delivered to the components of each collider's own object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/box2d/physics_world.h"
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

  /// Why the physics cannot take a rigid body's or a collider's settings: the field and the
  /// reason; nothing when it can.
  struct Refusal {
    std::string field, reason;
  };
  static std::optional<Refusal> refusal(const Component& c, const ProjectSettings& project);
  /// The physics makes its bodies and shapes from this component's settings (a rigid body or
  /// a collider).
  static bool governs(const Component& c) {
    return dynamic_cast<const RigidBody2D*>(&c) || dynamic_cast<const Collider2D*>(&c);
  }
  /// A rigid body's or a collider's settings changed (a script's `set`): a body moves by them
  /// from now on, and a collider's shape is made again before the next step.
  void changed(const Component& c);
  /// What the world has made of a rigid body, and of a collider (for tests).
  physics::BodyDef bodyState(const RigidBody2D& body) const;
  physics::ShapeDef shapeState(const Collider2D& collider) const;

  void addForce(const RigidBody2D& body, Vec2 f);
  Vec2 velocity(const RigidBody2D& body) const;
  void setVelocity(const RigidBody2D& body, Vec2 v);

  physics::World::Counts counts() const { return world_.counts(); }
  /// How many times colliders of the two layers (by name) began to overlap since the engine began.
  std::uint64_t overlapsBegun(const std::string& layerA, const std::string& layerB) const;

private:
  struct Body {
    SceneObject* object;
    RigidBody2D* component;  ///< nullptr for the implicit body of a bare collider
    physics::BodyId id;
    bool dynamic, fixedRotation;  ///< from the component, read once
    // Where the world has the body; depth is not a physics matter, so z is not kept.
    float syncedX, syncedY, syncedRotation;
    bool enabled = true;
    bool gone = false;
  };
  /// What a shape is made of, from its collider, taken when it is first made.
  struct Facts {
    physics::ShapeKind kind;
    bool trigger;
    std::uint16_t category, mask;
    Vec2 offset;
    Vec2 size;  ///< a box's size, or a circle's radius in x
  };
  struct Shape {
    Collider2D* collider;
    SceneObject* bodyObject;
    std::uint64_t user;  ///< names the shape in trigger events
    physics::ShapeId id = 0;
    bool known = false;  ///< facts taken
    Facts facts{};
    float signature[5]{};  ///< placement in the body's frame when the shape was made
    /// The latest change to what the placement was worked out from, when it was.
    std::uint64_t placedStamp = 0;
    bool gone = false;
  };
  /// How a body of this component moves (a bare collider's body: kinematic).
  static physics::BodyDef motionOf(const RigidBody2D* rb);
  /// Drops the records of what forget() removed from the world.
  void dropGone();
  void syncIn();
  void readBack();
  void deliver();
  physics::ShapeDef describe(const Shape& s) const;
  /// The latest change to what the shape's placement is worked out from.
  static std::uint64_t placementStamp(const Shape& s);
  void takeFacts(Shape& s) const;
  Body* bodyFor(SceneObject* o);

  const ProjectSettings& project_;
  physics::World world_;
  // In creation order, which is the order they are synced and made in the world.
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  // The bodies made for an object, and the shapes whose collider or body sits on it.
  std::unordered_map<const SceneObject*, std::vector<Body*>> bodiesOn_;
  std::unordered_map<const SceneObject*, std::vector<Shape*>> shapesOn_;
  std::uint64_t nextUser_ = 1;
  std::unordered_map<std::uint64_t, Collider2D*> byUser_;
  std::vector<physics::TriggerEvent> delivering_;
  std::vector<Shape*> goneShapes_;  // scratch of forget()
  std::vector<Body*> goneBodies_;
  std::size_t gone_ = 0;  // records in shapes_ and bodies_ whose objects went
  // The scene's change counters when the shapes were last looked at, and whether any came since.
  std::uint64_t seenActivity_ = ~0ull, seenPlacement_ = ~0ull;
  bool newShapes_ = false;
};

}  // namespace wl
