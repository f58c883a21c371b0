#pragma once
// The engine's record of a scene object, behind the SceneObject the game sees: the object's
// own state, kept here, and what the engine's passes keep of it (the world transform and the
// activity, cached until something above changes; the physics stamps, flags and body). Every
// SceneObject is one of these, reached with ObjectRecord::of.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/box2d/physics_world.h"
#include "platform/engine.h"

namespace wl {

class ObjectRecord final : public SceneObject {
public:
  ObjectRecord(std::string name, std::string tag, bool active, Vec3 position, Vec3 scale, float rotation);
  ~ObjectRecord() override;

  static ObjectRecord& of(SceneObject& o) { return static_cast<ObjectRecord&>(o); }
  static const ObjectRecord& of(const SceneObject& o) { return static_cast<const ObjectRecord&>(o); }

  using SceneObject::markStarted;

  void setId(int id) { id_ = id; }
  /// Appends a child while a tree is built: no stamps, nothing marked changed.
  void addChild(std::unique_ptr<SceneObject> child);
  void addComponent(std::unique_ptr<Component> c, unsigned hooks);
  /// Room for this many components and children, so that a copy grows its lists once.
  void reserve(std::size_t components, std::size_t children) {
    components_.reserve(components);
    children_.reserve(children);
  }
  /// The list that holds the children; the engine moves objects between such lists.
  std::vector<std::unique_ptr<SceneObject>>& childList() { return children_; }
  void linkParent(SceneObject* parent) { parent_ = parent; }
  void markDestroyed() { destroyed_ = true; }

  /// A new own transform (scale too when `scale`): marks this subtree's world transforms out of
  /// date, and its shapes' placements where they follow it.
  void stamp(bool scale);
  /// Marks whether this subtree is active in the hierarchy out of date.
  void activityChanged();

  // Physics bookkeeping. Stamps are raised with every change of this object's own position,
  // scale or rotation (or of its parent), and of its scale alone: the physics glue re-places a
  // shape only when they move.
  std::uint64_t localStamp() const { return localStamp_; }
  std::uint64_t scaleStamp() const { return scaleStamp_; }
  /// Sits between a collider and its body: its moves move the shape.
  void carryShape() { carriesShape_ = true; }
  /// Has a body or a shape in the physics world.
  bool physical() const { return physical_; }
  void markPhysical() { physical_ = true; }
  /// The body made for its RigidBody2D, 0 while there is none.
  physics::BodyId body() const { return body_; }
  void setBody(physics::BodyId body) { body_ = body; }

  /// The world transform, computed from the parent's on first use after a change.
  struct World {
    Vec3 position;
    float rotation;
    Vec2 scale;
    // Of the world rotation and its opposite, worked out when a child or setPosition needs them.
    float cos, sin, backCos, backSin;
    bool turned, turnedBack;
  };
  const World& world() const {
    if (worldDirty_) refreshWorld();
    return world_;
  }
  bool activeInHierarchy() const {
    if (activityDirty_) refreshActivity();
    return activeInHierarchy_;
  }
  // The game's world accessors, inline for the engine's passes over every object.
  Vec3 position() const { return world().position; }
  float worldRotation() const { return world().rotation; }
  Vec2 worldScale() const { return world().scale; }

private:
  friend class SceneObject;  // the game's side of this record
  void refreshWorld() const;
  const World& turned() const;      ///< world() with cos and sin
  const World& turnedBack() const;  ///< world() with backCos and backSin
  /// Marks the world transforms of this subtree out of date (a dirty object's children are dirty too).
  void moved();
  void refreshActivity() const;

  mutable World world_{};
  mutable bool worldDirty_ = true;
  mutable bool activeInHierarchy_ = true, activityDirty_ = true;
  std::uint64_t localStamp_ = 0, scaleStamp_ = 0;
  bool carriesShape_ = false;
  bool physical_ = false;
  physics::BodyId body_ = 0;
};

}  // namespace wl
