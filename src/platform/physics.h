#pragma once
// 2D physics as the game sees it: rigid bodies pushed by forces, and colliders (solid or
// trigger) whose trigger reports reach the components of the collider's own object.
#include <string>

#include "platform/engine.h"

namespace wl {

/// A body simulated by the physics world. Colliders on this object and on children
/// without a body of their own belong to it. Position changes made by code carry it along.
class RigidBody2D : public Component {
public:
  /// A force in newtons that acts during the next physics step only (not an impulse).
  void addForce(Vec2 force);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);

  // Template settings.
  std::string body_type = "dynamic";  ///< "dynamic", "kinematic" or "static"
  float mass = 1;                ///< kg, independent of collider sizes
  float drag = 0;                ///< linear damping per second
  bool fixed_rotation = true;
};
template <> inline constexpr const char* className<RigidBody2D> = "RigidBody2D";

/// Common settings of both collider shapes.
class Collider2D : public Component {
public:
  bool trigger = false;
  std::string layer = "default";  ///< a layer of the project settings
  Vec2 offset{};
};

class CircleCollider2D : public Collider2D {
public:
  float radius = 0.5f;
};
template <> inline constexpr const char* className<CircleCollider2D> = "CircleCollider2D";

class BoxCollider2D : public Collider2D {
public:
  Vec2 size{1, 1};
};
template <> inline constexpr const char* className<BoxCollider2D> = "BoxCollider2D";

}  // namespace wl
