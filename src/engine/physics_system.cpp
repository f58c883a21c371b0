#include "engine/physics_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace wl {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

bool within(const SceneObject* o, const SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

bool live(const SceneObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

}  // namespace

PhysicsSystem::Body* PhysicsSystem::bodyFor(SceneObject* o) {
  for (; o; o = o->parent())
    for (auto& b : bodies_)
      if (b.object == o && b.component) return &b;
  return nullptr;
}

void PhysicsSystem::track(SceneObject& root) {
  auto makeBody = [&](SceneObject& o, RigidBody2D* rb) {
    physics::BodyDef def;
    def.type = !rb ? physics::BodyType::Kinematic
               : rb->body_type == "static" ? physics::BodyType::Static
               : rb->body_type == "kinematic" ? physics::BodyType::Kinematic
                                         : physics::BodyType::Dynamic;
    const Vec3 p = o.position();
    def.x = p.x;
    def.y = p.y;
    def.angle = o.worldRotation();
    if (rb) {
      def.mass = rb->mass;
      def.drag = rb->drag;
      def.fixedRotation = rb->fixed_rotation;
    }
    Body b{&o, rb, world_.createBody(def), p, def.angle, true};
    if (rb) rb->body = static_cast<int>(b.id);
    bodies_.push_back(b);
  };
  forEachInTree(root, [&](SceneObject& o) {
    if (auto* rb = o.get<RigidBody2D>()) makeBody(o, rb);
  });
  forEachInTree(root, [&](SceneObject& o) {
    for (auto& c : o.components()) {
      auto* col = dynamic_cast<Collider2D*>(c.get());
      if (!col) continue;
      SceneObject* owner = &o;
      if (Body* b = bodyFor(&o)) {
        owner = b->object;
      } else if (std::none_of(bodies_.begin(), bodies_.end(), [&](const Body& x) { return x.object == &o; })) {
        makeBody(o, nullptr);  // a bare collider rides on a kinematic body that follows its object
      }
      const std::uint64_t user = nextUser_++;
      shapes_.push_back(Shape{col, 0, owner, user});
      byUser_[user] = col;
    }
  });
}

void PhysicsSystem::forget(SceneObject& root) {
  for (auto it = shapes_.begin(); it != shapes_.end();) {
    if (within(&it->collider->object(), root) || within(it->bodyObject, root)) {
      world_.removeShape(it->id);
      byUser_.erase(it->user);
      it = shapes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    if (within(it->object, root)) {
      world_.destroyBody(it->id);
      it = bodies_.erase(it);
    } else {
      ++it;
    }
  }
}

physics::ShapeDef PhysicsSystem::describe(const Shape& s) const {
  const SceneObject& o = s.collider->object();
  physics::ShapeDef def;
  const Vec2 scale = o.worldScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  // Placement in the body's frame from the local transforms between collider and body, so
  // it stays bit-identical while nothing between them changes (the shape is then kept).
  float x = s.collider->offset.x, y = s.collider->offset.y, angle = 0;
  for (const SceneObject* at = &o; at != s.bodyObject; at = at->parent()) {
    const Vec3 lp = at->localPosition();
    const Vec3 ls = at->localScale();
    const float a = at->rotation() * kDegToRad;
    const float px = x * ls.x, py = y * ls.y;
    x = lp.x + px * std::cos(a) - py * std::sin(a);
    y = lp.y + px * std::sin(a) + py * std::cos(a);
    angle += at->rotation();
  }
  const Vec2 bodyScale = s.bodyObject->worldScale();
  def.offsetX = x * bodyScale.x;
  def.offsetY = y * bodyScale.y;
  def.angle = angle;
  if (auto* c = dynamic_cast<const CircleCollider2D*>(s.collider)) {
    def.kind = physics::ShapeKind::Circle;
    def.radius = c->radius * std::max(sx, sy);
  } else if (auto* b = dynamic_cast<const BoxCollider2D*>(s.collider)) {
    def.kind = physics::ShapeKind::Box;
    def.halfWidth = b->size.x * sx / 2;
    def.halfHeight = b->size.y * sy / 2;
  }
  def.trigger = s.collider->trigger;
  const int layer = std::max(project_.layerIndex(s.collider->layer), 0);
  def.category = static_cast<std::uint16_t>(1u << layer);
  def.mask = project_.masks[layer];
  return def;
}

void PhysicsSystem::syncIn() {
  for (auto& b : bodies_) {
    const bool enabled = live(*b.object);
    if (enabled != b.enabled) {
      world_.setEnabled(b.id, enabled);
      b.enabled = enabled;
    }
    if (!enabled) continue;
    const Vec3 p = b.object->position();
    const float r = b.object->worldRotation();
    if (!(p == b.syncedPosition) || r != b.syncedRotation) {
      world_.setTransform(b.id, p.x, p.y, r);
      b.syncedPosition = p;
      b.syncedRotation = r;
    }
  }
  for (auto& s : shapes_) {
    const bool enabled = live(s.collider->object()) && live(*s.bodyObject);
    physics::ShapeDef def = describe(s);
    const float placement[5] = {def.offsetX, def.offsetY, def.angle, def.radius, def.halfWidth * 7 + def.halfHeight};
    const bool moved = !std::equal(placement, placement + 5, s.signature);
    if (s.id && (!enabled || moved)) {
      world_.removeShape(s.id);
      s.id = 0;
    }
    if (enabled && !s.id) {
      def.user = s.user;
      Body* b = nullptr;
      for (auto& x : bodies_)
        if (x.object == s.bodyObject) b = &x;
      if (!b) continue;
      s.id = world_.addShape(b->id, def);
      std::copy(placement, placement + 5, s.signature);
    }
  }
}

void PhysicsSystem::readBack() {
  for (auto& b : bodies_) {
    if (!b.enabled || !b.component || b.component->body_type != "dynamic") continue;
    float x, y, angle;
    world_.position(b.id, x, y, angle);
    b.object->setPosition({x, y, b.object->position().z});
    if (!b.component->fixed_rotation) {
      const float parentRot = b.object->parent() ? b.object->parent()->worldRotation() : 0;
      b.object->setRotation(angle - parentRot);
    }
    b.syncedPosition = b.object->position();
    b.syncedRotation = b.object->worldRotation();
  }
}

void PhysicsSystem::deliver() {
  const auto events = world_.events();  // a copy: handlers may change the world's bookkeeping
  Engine& engine = Engine::current();
  auto send = [&](Collider2D* self, Collider2D* other, physics::TriggerPhase phase) {
    SceneObject& me = self->object();
    SceneObject& them = other->object();
    if (me.destroyed() || them.destroyed() || !me.activeInHierarchy()) return;
    for (auto& c : me.components()) {
      if (me.destroyed()) return;
      Component* comp = c.get();
      switch (phase) {
        case physics::TriggerPhase::Enter: engine.guard([&] { comp->onTriggerEnter(them); }); break;
        case physics::TriggerPhase::Stay: engine.guard([&] { comp->onTriggerStay(them); }); break;
        case physics::TriggerPhase::Leave: engine.guard([&] { comp->onTriggerExit(them); }); break;
      }
    }
  };
  for (const auto& e : events) {
    auto a = byUser_.find(e.a), b = byUser_.find(e.b);
    if (a == byUser_.end() || b == byUser_.end()) continue;
    Collider2D* ca = a->second;
    Collider2D* cb = b->second;
    send(ca, cb, e.phase);
    if (byUser_.count(e.b)) send(cb, ca, e.phase);
  }
}

void PhysicsSystem::step(float dt) {
  syncIn();
  world_.step(dt);
  readBack();
  deliver();
}

void PhysicsSystem::addForce(const RigidBody2D& body, Vec2 f) {
  if (body.body) world_.applyForce(static_cast<physics::BodyId>(body.body), f.x, f.y);
}

Vec2 PhysicsSystem::velocity(const RigidBody2D& body) const {
  Vec2 v;
  if (body.body) world_.velocity(static_cast<physics::BodyId>(body.body), v.x, v.y);
  return v;
}

void PhysicsSystem::setVelocity(const RigidBody2D& body, Vec2 v) {
  if (body.body) world_.setVelocity(static_cast<physics::BodyId>(body.body), v.x, v.y);
}

}  // namespace wl
