/*
 * Keeps a physics world in step with the scene's objects. track makes a body for each RigidBody2D
 * and a record for each collider in a tree, and forget takes them out again. A step drops
 * forgotten records, pushes object transforms and changed shapes into the world, advances it,
 * writes the dynamic bodies' results back to their objects and last sends the trigger events to
 * components. Transforms and shapes are compared with what was last synced, so those stored values
 * must be updated by whatever moves either side.
 */
#include "engine/physics_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/engine.h"
#include "engine/object_record.h"
#include "engine/scene_epochs.h"
#include "engine/text_values.h"

namespace wl {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

bool live(const SceneObject& o) {
  const ObjectRecord& r = ObjectRecord::of(o);
  return !r.destroyed() && r.activeInHierarchy();
}

}  // namespace

// Finds the nearest rigid body at or above the object. Bodies made for bare colliders have no
// component and are passed over, so a collider below a bare one does not attach to it.
PhysicsSystem::Body* PhysicsSystem::bodyFor(SceneObject* o) {
  for (; o; o = o->parent())
    if (auto it = bodiesOn_.find(o); it != bodiesOn_.end())
      for (Body* b : it->second)
        if (b->component) return b;
  return nullptr;
}

// A null rb stands for a bare collider's body and gives a kinematic one. An unknown body_type
// falls through to dynamic; refusal is what reports such a value.
physics::BodyDef PhysicsSystem::motionOf(const RigidBody2D* rb) {
  physics::BodyDef def;
  def.type = !rb ? physics::BodyType::Kinematic
             : rb->body_type == "static" ? physics::BodyType::Static
             : rb->body_type == "kinematic" ? physics::BodyType::Kinematic
                                       : physics::BodyType::Dynamic;
  if (rb) {
    def.mass = rb->mass;
    def.drag = rb->drag;
    def.fixedRotation = rb->fixed_rotation;
  }
  return def;
}

std::optional<PhysicsSystem::Refusal> PhysicsSystem::refusal(const Component& c, const ProjectSettings& project) {
  if (auto* rb = dynamic_cast<const RigidBody2D*>(&c);
      rb && rb->body_type != "dynamic" && rb->body_type != "kinematic" && rb->body_type != "static")
    return Refusal{"body_type", "expected \"dynamic\", \"kinematic\" or \"static\""};
  if (auto* col = dynamic_cast<const Collider2D*>(&c); col && project.layerIndex(col->layer) < 0)
    return Refusal{"layer", "no layer " + codec::quote(col->layer) + " in project.json"};
  return std::nullopt;
}

// Takes up a component whose fields were altered after track. A rigid body is updated in place,
// with the dynamic and fixedRotation copies that readBack goes by; a collider's shape is removed
// and left for syncIn to make again.
void PhysicsSystem::changed(const Component& c) {
  if (auto* rb = dynamic_cast<const RigidBody2D*>(&c)) {
    for (auto& b : bodies_)
      if (!b->gone && b->component == rb) {
        const physics::BodyDef def = motionOf(rb);
        world_.setMotion(b->id, def);
        b->dynamic = def.type == physics::BodyType::Dynamic;
        b->fixedRotation = def.fixedRotation;
      }
  } else if (auto* col = dynamic_cast<const Collider2D*>(&c)) {
    for (auto& s : shapes_)
      if (!s->gone && s->collider == col) {
        // Its overlaps end now; the shape made again meets whatever it overlaps then.
        if (s->id) world_.removeShape(s->id);
        // Clearing id and known makes syncIn read the collider's fields afresh, and newShapes_
        // gets it past its early return, as neither epoch need have moved.
        s->id = 0;
        s->known = false;
        newShapes_ = true;
      }
  }
}

physics::BodyDef PhysicsSystem::bodyState(const RigidBody2D& body) const {
  for (auto& b : bodies_)
    if (!b->gone && b->component == &body) return world_.bodyDef(b->id);
  return {};
}

physics::ShapeDef PhysicsSystem::shapeState(const Collider2D& collider) const {
  for (auto& s : shapes_)
    if (!s->gone && s->collider == &collider) return world_.shapeDef(s->id);
  return {};
}

// Rigid bodies come first for the whole tree, so that a collider finds its own through bodyFor
// before a bare one is made for it.
void PhysicsSystem::track(SceneObject& root) {
  auto makeBody = [&](SceneObject& o, RigidBody2D* rb) {
    physics::BodyDef def = motionOf(rb);
    const Vec3 p = o.position();
    def.x = p.x;
    def.y = p.y;
    def.angle = o.worldRotation();
    const bool dynamic = rb && def.type == physics::BodyType::Dynamic;
    // The start transform is stored as already synced, so syncIn sends it again only if the object
    // has moved since.
    auto b = std::make_unique<Body>(Body{&o, rb, world_.createBody(def), dynamic, def.fixedRotation, p.x, p.y, def.angle});
    ObjectRecord& record = ObjectRecord::of(o);
    if (rb) record.setBody(b->id);
    bodiesOn_[&o].push_back(b.get());
    record.markPhysical();
    bodies_.push_back(std::move(b));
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
        for (SceneObject* at = &o; at && at != owner; at = at->parent()) ObjectRecord::of(*at).carryShape();
      } else if (auto it = bodiesOn_.find(&o); it == bodiesOn_.end() || it->second.empty()) {
        makeBody(o, nullptr);  // a bare collider rides on a kinematic body that follows its object
      }
      const std::uint64_t user = nextUser_++;
      auto shape = std::make_unique<Shape>(Shape{col, owner, user});
      shapesOn_[&o].push_back(shape.get());
      if (owner != &o) shapesOn_[owner].push_back(shape.get());
      byUser_[user] = col;
      shapes_.push_back(std::move(shape));
      newShapes_ = true;
      ObjectRecord::of(o).markPhysical();
    }
  });
}

// Takes the tree's shapes and bodies out of the world and the lookups at once, but leaves their
// records flagged gone until dropGone. The flag also keeps a shape listed under both its
// collider's object and its body's from being collected twice.
void PhysicsSystem::forget(SceneObject& root) {
  goneShapes_.clear();
  goneBodies_.clear();
  forEachInTree(root, [&](SceneObject& o) {
    if (auto it = shapesOn_.find(&o); it != shapesOn_.end())
      for (Shape* s : it->second)
        if (!s->gone) {
          s->gone = true;
          goneShapes_.push_back(s);
        }
    if (auto it = bodiesOn_.find(&o); it != bodiesOn_.end()) {
      for (Body* b : it->second) {
        b->gone = true;
        goneBodies_.push_back(b);
      }
      bodiesOn_.erase(it);
    }
  });
  // In creation order, as their overlaps end in that order.
  std::sort(goneShapes_.begin(), goneShapes_.end(), [](const Shape* x, const Shape* y) { return x->user < y->user; });
  for (Shape* s : goneShapes_) {
    world_.removeShape(s->id);
    byUser_.erase(s->user);
    // One of the two objects may lie outside the tree, as when a child's collider goes and the
    // body above it stays, so both lists are cleaned.
    for (SceneObject* key : {&s->collider->object(), s->bodyObject})
      if (auto it = shapesOn_.find(key); it != shapesOn_.end()) {
        std::erase(it->second, s);
        if (it->second.empty()) shapesOn_.erase(it);
      }
  }
  std::sort(goneBodies_.begin(), goneBodies_.end(), [](const Body* x, const Body* y) { return x->id < y->id; });
  for (Body* b : goneBodies_) world_.destroyBody(b->id);
  // Their records go before the next step, all at once: a battle removes many objects a frame.
  gone_ += goneShapes_.size() + goneBodies_.size();
}

void PhysicsSystem::dropGone() {
  if (!gone_) return;
  std::erase_if(shapes_, [](const std::unique_ptr<Shape>& s) { return s->gone; });
  std::erase_if(bodies_, [](const std::unique_ptr<Body>& b) { return b->gone; });
  gone_ = 0;
}

void PhysicsSystem::takeFacts(Shape& s) const {
  const Collider2D& c = *s.collider;
  // An unknown layer counts as layer 0. The category is one bit of 16, so layer 3 gives 8 and
  // indices must stay below 16.
  const int layer = std::max(project_.layerIndex(c.layer), 0);
  s.facts.trigger = c.trigger;
  s.facts.category = static_cast<std::uint16_t>(1u << layer);
  s.facts.mask = project_.masks[layer];
  s.facts.offset = c.offset;
  if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    s.facts.kind = physics::ShapeKind::Circle;
    s.facts.size = {circle->radius, 0};
  } else {
    s.facts.kind = physics::ShapeKind::Box;
    s.facts.size = static_cast<const BoxCollider2D&>(c).size;
  }
  s.known = true;
}

// Gives the latest stamp among the transforms describe depends on: local changes below the body,
// then scale changes from the body up to the root. Moving or turning the body itself does not
// count, as the shape travels with it.
std::uint64_t PhysicsSystem::placementStamp(const Shape& s) {
  // The local transforms from the collider up to its body, and the body's world scale.
  std::uint64_t latest = 0;
  const SceneObject* at = &s.collider->object();
  for (; at && at != s.bodyObject; at = at->parent()) latest = std::max(latest, ObjectRecord::of(*at).localStamp());
  for (; at; at = at->parent()) latest = std::max(latest, ObjectRecord::of(*at).scaleStamp());
  return latest;
}

physics::ShapeDef PhysicsSystem::describe(const Shape& s) const {
  const SceneObject& o = s.collider->object();
  physics::ShapeDef def;
  const Vec2 scale = o.worldScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  // Placement in the body's frame from the local transforms between collider and body, so
  // it stays bit-identical while nothing between them changes (the shape is then kept).
  float x = s.facts.offset.x, y = s.facts.offset.y, angle = 0;
  // Carries the offset up through each object below the body by scale, turn, then shift. An offset
  // of (1, 0) on an object at (2, 0), scaled by 2 and turned 90 degrees, becomes (2, 0), then (0,
  // 2), then (2, 2); a body scale of 0.5 then makes it (1, 1).
  for (const SceneObject* at = &o; at && at != s.bodyObject; at = at->parent()) {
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
  def.kind = s.facts.kind;
  // A circle cannot be stretched, so the larger scale counts: radius 0.5 at scale (-2, 1) gives 1.
  // Box sizes are full widths, so 3 at scale 2 gives a half width of 3.
  if (def.kind == physics::ShapeKind::Circle) {
    def.radius = s.facts.size.x * std::max(sx, sy);
  } else {
    def.halfWidth = s.facts.size.x * sx / 2;
    def.halfHeight = s.facts.size.y * sy / 2;
  }
  def.trigger = s.facts.trigger;
  def.category = s.facts.category;
  def.mask = s.facts.mask;
  return def;
}

void PhysicsSystem::syncIn() {
  for (auto& bp : bodies_) {
    Body& b = *bp;
    const bool enabled = live(*b.object);
    if (enabled != b.enabled) {
      world_.setEnabled(b.id, enabled);
      b.enabled = enabled;
    }
    // A disabled body keeps its old synced values, so a move made while it was hidden is caught by
    // the comparison below once it is shown.
    if (!enabled) continue;
    const ObjectRecord& o = ObjectRecord::of(*b.object);
    const Vec3 p = o.position();
    const float r = o.worldRotation();
    if (p.x != b.syncedX || p.y != b.syncedY || r != b.syncedRotation) {
      world_.setTransform(b.id, p.x, p.y, r);
      b.syncedX = p.x;
      b.syncedY = p.y;
      b.syncedRotation = r;
    }
  }
  // Shapes change only when an object was shown, hidden, moved off its body or destroyed.
  if (!newShapes_ && seenActivity_ == epochs::activity && seenPlacement_ == epochs::placement) return;
  newShapes_ = false;
  seenActivity_ = epochs::activity;
  seenPlacement_ = epochs::placement;
  for (auto& sp : shapes_) {
    Shape& s = *sp;
    // Both the collider's object and the body's must be live. Id 0 means the shape is not in the
    // world, which lets the checks below add it anew when it is shown again.
    const bool enabled = live(s.collider->object()) && live(*s.bodyObject);
    if (s.id && !enabled) {
      world_.removeShape(s.id);
      s.id = 0;
    }
    if (!enabled) continue;
    if (!s.known) takeFacts(s);
    // The placement is worked out again only when what it follows has changed.
    const std::uint64_t stamp = placementStamp(s);
    if (s.id && stamp == s.placedStamp) continue;
    // Stored even if the shape then proves unchanged, so the next pass can skip describing it.
    s.placedStamp = stamp;
    physics::ShapeDef def = describe(s);
    const float placement[5] = {def.offsetX, def.offsetY, def.angle, def.radius, def.halfWidth * 7 + def.halfHeight};
    if (s.id && std::equal(placement, placement + 5, s.signature)) continue;
    if (s.id) {
      world_.removeShape(s.id);
      s.id = 0;
    }
    auto it = bodiesOn_.find(s.bodyObject);
    if (it == bodiesOn_.end() || it->second.empty()) continue;
    def.user = s.user;
    s.id = world_.addShape(it->second.back()->id, def);
    std::copy(placement, placement + 5, s.signature);
  }
}

void PhysicsSystem::readBack() {
  for (auto& bp : bodies_) {
    Body& b = *bp;
    // Kinematic and static bodies are led by their objects, so nothing is read back for them.
    if (!b.enabled || !b.dynamic) continue;
    float x, y, angle;
    world_.position(b.id, x, y, angle);
    ObjectRecord& o = ObjectRecord::of(*b.object);
    o.setPosition({x, y, o.position().z});
    if (!b.fixedRotation) {
      const float parentRot = o.parent() ? o.parent()->worldRotation() : 0;
      // The world's angle is absolute and setRotation takes a local one: 90 under a parent at 30
      // gives 60.
      o.setRotation(angle - parentRot);
    }
    // Read from the object again, not taken from x, y and angle: passing through the parent's
    // transform may round them, and syncIn would take the difference for a move.
    const Vec3 p = o.position();
    b.syncedX = p.x;
    b.syncedY = p.y;
    b.syncedRotation = o.worldRotation();
  }
}

void PhysicsSystem::deliver() {
  delivering_ = world_.events();  // a copy: handlers may change the world's bookkeeping
  Engine& engine = Engine::current();
  auto send = [&](Collider2D* self, Collider2D* other, physics::TriggerPhase phase) {
    SceneObject& me = self->object();
    SceneObject& them = other->object();
    // The receiver has to be live, but the other object may be inactive, so an exit caused by
    // hiding it can still arrive.
    if (!live(me) || them.destroyed()) return;
    const Component::Hook hook = phase == physics::TriggerPhase::Enter ? Component::kTriggerEnter
                                 : phase == physics::TriggerPhase::Stay ? Component::kTriggerStay
                                                                        : Component::kTriggerExit;
    for (auto& c : me.components()) {
      // Tested before each component, since a handler may have destroyed the object.
      if (me.destroyed()) return;
      Component* comp = c.get();
      if (!comp->hooks(hook)) continue;
      switch (phase) {
        case physics::TriggerPhase::Enter: engine.guard([&] { comp->onTriggerEnter(them); }); break;
        case physics::TriggerPhase::Stay: engine.guard([&] { comp->onTriggerStay(them); }); break;
        case physics::TriggerPhase::Leave: engine.guard([&] { comp->onTriggerExit(them); }); break;
      }
    }
  };
  for (const auto& e : delivering_) {
    auto a = byUser_.find(e.a), b = byUser_.find(e.b);
    // The numbers of forgotten colliders are no longer in the map, so an event naming one is
    // dropped for both sides.
    if (a == byUser_.end() || b == byUser_.end()) continue;
    Collider2D* ca = a->second;
    Collider2D* cb = b->second;
    send(ca, cb, e.phase);
    if (byUser_.count(e.b)) send(cb, ca, e.phase);
  }
}

// The order matters: syncIn walks the records without looking at gone, so dropGone must run first,
// and handlers run last so that they find objects where this step left them.
void PhysicsSystem::step(float dt) {
  dropGone();
  syncIn();
  world_.step(dt);
  readBack();
  deliver();
}

std::uint64_t PhysicsSystem::overlapsBegun(const std::string& layerA, const std::string& layerB) const {
  const int a = project_.layerIndex(layerA), b = project_.layerIndex(layerB);
  if (a < 0 || b < 0) return 0;
  return world_.overlapsBegun(static_cast<std::uint16_t>(1u << a), static_cast<std::uint16_t>(1u << b));
}

// Body id 0 means none has been made, and the force is then dropped; velocity and setVelocity also
// leave the world alone in that case.
void PhysicsSystem::addForce(const RigidBody2D& rb, Vec2 f) {
  if (const physics::BodyId body = ObjectRecord::of(rb.object()).body()) world_.applyForce(body, f.x, f.y);
}

Vec2 PhysicsSystem::velocity(const RigidBody2D& rb) const {
  Vec2 v;
  if (const physics::BodyId body = ObjectRecord::of(rb.object()).body()) world_.velocity(body, v.x, v.y);
  return v;
}

void PhysicsSystem::setVelocity(const RigidBody2D& rb, Vec2 v) {
  if (const physics::BodyId body = ObjectRecord::of(rb.object()).body()) world_.setVelocity(body, v.x, v.y);
}

}  // namespace wl
