#include "engine/box2d/physics_world.h"

#include "engine/box2d/id_table.h"
#include "engine/box2d/trigger_areas.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wl::physics {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

BodyType fromBox2d(b2BodyType t) {
  return t == b2_staticBody ? BodyType::Static : t == b2_kinematicBody ? BodyType::Kinematic : BodyType::Dynamic;
}

// Box2D stops the program on numbers that are not finite, and on some out of their range. A
// script or a damaged file can set any number, so each is brought to the nearest one that works.
constexpr float kSmallest = 0.001f;  // of a shape's size, in world units
constexpr float kLargest = 1e6f;     // of a place, speed or force: far beyond any battle
float sane(float v, float fallback = 0) { return std::isfinite(v) ? std::clamp(v, -kLargest, kLargest) : fallback; }
float sanePositive(float v, float least, float fallback) { return std::isfinite(v) ? std::clamp(v, least, kLargest) : fallback; }

}  // namespace

struct World::Impl {
  struct Body {
    b2Body* body;
    float mass;
    bool fixedRotation;
    std::vector<ShapeId> shapes;  // in the order they were added
  };
  struct Shape {
    BodyId body;
    ShapeDef def;  // as given, for reading back what is not in the geometry
    b2CircleShape circle;
    b2PolygonShape box;
    b2Fixture* fixture;  // solid shapes only: triggers are not in Box2D's world
    bool isCircle() const { return def.kind == ShapeKind::Circle; }
    const b2Shape& geometry() const { return isCircle() ? static_cast<const b2Shape&>(circle) : box; }
  };

  b2World world{b2Vec2(0, 0)};
  IdTable<Body> bodies;
  IdTable<Shape> shapes;
  TriggerAreas areas;
  std::vector<TriggerEvent> pending;  // enters and leaves since the last report
  std::vector<TriggerEvent> events;
  BodyId nextBody = 1;
  ShapeId nextShape = 1;

  Impl() { world.SetAllowSleeping(false); }

  b2Body* find(BodyId id) const {
    const Body* b = bodies.find(id);
    return b ? b->body : nullptr;
  }

  // Box2D recomputes mass from densities whenever fixtures change; we put the def's mass back.
  // The inertia is the one the shapes would have with a uniform density giving that mass.
  void applyMass(const Body& b) const {
    if (b.body->GetType() != b2_dynamicBody) return;
    b2MassData md{};
    md.mass = b.mass;
    md.center = b2Vec2(0, 0);
    if (!b.fixedRotation) {
      float area = 0, areaInertia = 0;
      // Newest first, as Box2D keeps its fixtures.
      for (auto it = b.shapes.rbegin(); it != b.shapes.rend(); ++it) {
        b2MassData unit;
        shapes.find(*it)->geometry().ComputeMass(&unit, 1.f);
        area += unit.mass;
        areaInertia += unit.I;
      }
      // Without shapes, a disc of radius 0.5 keeps the body from spinning freely.
      md.I = area > 0 ? b.mass * areaInertia / area : 0.5f * b.mass * 0.25f;
    }
    b.body->SetMassData(&md);
  }

  void forgetShape(ShapeId id, Body& b) {
    const Shape* s = shapes.find(id);
    areas.remove(id, pending);
    if (s->fixture) b.body->DestroyFixture(s->fixture);
    shapes.erase(id);
  }
};

World::World() : impl_(std::make_unique<Impl>()) {}
World::~World() = default;

BodyId World::createBody(const BodyDef& def) {
  b2BodyDef bd;
  bd.type = toBox2d(def.type);
  bd.position.Set(sane(def.x), sane(def.y));
  bd.angle = sane(def.angle) * kDegToRad;
  bd.linearDamping = sanePositive(def.drag, 0, 0);
  bd.fixedRotation = def.fixedRotation;
  bd.allowSleep = false;
  bd.awake = true;
  const BodyId id = impl_->nextBody++;
  bd.userData.pointer = id;
  const float mass = sanePositive(def.mass, kSmallest, 1);
  impl_->applyMass(impl_->bodies.add(id, Impl::Body{impl_->world.CreateBody(&bd), mass, def.fixedRotation, {}}));
  return id;
}

void World::destroyBody(BodyId body) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b) return;
  for (ShapeId s : b->shapes) impl_->forgetShape(s, *b);
  impl_->world.DestroyBody(b->body);
  impl_->bodies.erase(body);
}

ShapeId World::addShape(BodyId body, const ShapeDef& def) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b) return 0;
  const ShapeId id = impl_->nextShape++;
  Impl::Shape& s = impl_->shapes.add(id, Impl::Shape{body, def, {}, {}, nullptr});
  const b2Vec2 offset(sane(def.offsetX), sane(def.offsetY));
  if (s.isCircle()) {
    s.circle.m_radius = sanePositive(def.radius, kSmallest, kSmallest);
    s.circle.m_p = offset;
  } else {
    s.box.SetAsBox(sanePositive(def.halfWidth, kSmallest, kSmallest), sanePositive(def.halfHeight, kSmallest, kSmallest),
                   offset, sane(def.angle) * kDegToRad);
  }
  if (!def.trigger) {
    b2FixtureDef fd;
    fd.shape = &s.geometry();
    fd.density = 0;  // mass comes from the body's def
    fd.filter.categoryBits = def.category;
    fd.filter.maskBits = def.mask;
    fd.userData.pointer = id;
    s.fixture = b->body->CreateFixture(&fd);
  }
  impl_->areas.add(id, {&s.geometry(), b->body, def.user, def.category, def.mask, def.trigger});
  b->shapes.push_back(id);
  impl_->applyMass(*b);
  return id;
}

void World::removeShape(ShapeId shape) {
  Impl::Shape* s = impl_->shapes.find(shape);
  if (!s) return;
  Impl::Body& b = *impl_->bodies.find(s->body);
  impl_->forgetShape(shape, b);
  std::erase(b.shapes, shape);
  impl_->applyMass(b);
}

void World::setTransform(BodyId body, float x, float y, float angle) {
  if (b2Body* b = impl_->find(body)) {
    // A number that is not finite leaves that part where it was.
    const b2Vec2 at = b->GetPosition();
    b->SetTransform(b2Vec2(sane(x, at.x), sane(y, at.y)), std::isfinite(angle) ? sane(angle) * kDegToRad : b->GetAngle());
    b->SetAwake(true);
  }
}

void World::position(BodyId body, float& x, float& y, float& angle) const {
  if (const b2Body* b = impl_->find(body)) {
    x = b->GetPosition().x;
    y = b->GetPosition().y;
    angle = b->GetAngle() / kDegToRad;
  }
}

void World::velocity(BodyId body, float& vx, float& vy) const {
  if (const b2Body* b = impl_->find(body)) {
    vx = b->GetLinearVelocity().x;
    vy = b->GetLinearVelocity().y;
  }
}

void World::setVelocity(BodyId body, float vx, float vy) {
  if (b2Body* b = impl_->find(body)) b->SetLinearVelocity(b2Vec2(sane(vx), sane(vy)));
}

void World::setEnabled(BodyId body, bool enabled) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b || b->body->IsEnabled() == enabled) return;
  if (!enabled)
    for (ShapeId s : b->shapes) impl_->areas.end(s, impl_->pending);
  b->body->SetEnabled(enabled);
}

void World::applyForce(BodyId body, float fx, float fy) {
  if (b2Body* b = impl_->find(body)) b->ApplyForceToCenter(b2Vec2(sane(fx), sane(fy)), true);
}

void World::setMotion(BodyId body, const BodyDef& def) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b) return;
  b->body->SetType(toBox2d(def.type));
  b->body->SetLinearDamping(sanePositive(def.drag, 0, 0));
  b->body->SetFixedRotation(def.fixedRotation);
  b->mass = sanePositive(def.mass, kSmallest, 1);
  b->fixedRotation = def.fixedRotation;
  impl_->applyMass(*b);
}

BodyDef World::bodyDef(BodyId body) const {
  BodyDef d;
  if (const Impl::Body* b = impl_->bodies.find(body)) {
    d.type = fromBox2d(b->body->GetType());
    position(body, d.x, d.y, d.angle);
    d.mass = b->body->GetMass();
    d.drag = b->body->GetLinearDamping();
    d.fixedRotation = b->body->IsFixedRotation();
  }
  return d;
}

ShapeDef World::shapeDef(ShapeId shape) const {
  const Impl::Shape* s = impl_->shapes.find(shape);
  if (!s) return {};
  ShapeDef d = s->def;
  d.trigger = !s->fixture;
  if (s->isCircle()) {
    d.radius = s->circle.m_radius;
    d.offsetX = s->circle.m_p.x;
    d.offsetY = s->circle.m_p.y;
  } else {
    // Box2D keeps a box as its corners, counter-clockwise from the lower left.
    const b2Vec2* v = s->box.m_vertices;
    d.halfWidth = (v[1] - v[0]).Length() / 2;
    d.halfHeight = (v[2] - v[1]).Length() / 2;
    d.offsetX = s->box.m_centroid.x;
    d.offsetY = s->box.m_centroid.y;
    d.angle = std::atan2(v[1].y - v[0].y, v[1].x - v[0].x) / kDegToRad;
  }
  if (s->fixture) {
    d.category = s->fixture->GetFilterData().categoryBits;
    d.mask = s->fixture->GetFilterData().maskBits;
  }
  return d;
}

void World::step(float dt) {
  // Overlaps are tested where the bodies stand as the step begins, as Box2D tests its sensor contacts.
  impl_->areas.pass(impl_->pending);
  impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
  impl_->events.swap(impl_->pending);
  impl_->pending.clear();
  impl_->areas.stays(impl_->events);
}

const std::vector<TriggerEvent>& World::events() const { return impl_->events; }

World::Counts World::counts() const {
  return {impl_->bodies.size(), impl_->shapes.size(), impl_->areas.triggers(), impl_->areas.pairs(),
          static_cast<std::size_t>(impl_->world.GetContactCount())};
}

std::uint64_t World::overlapsBegun(std::uint16_t a, std::uint16_t b) const { return impl_->areas.begun(a, b); }

}  // namespace wl::physics
