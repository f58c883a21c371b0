#include "engine/box2d/physics_world.h"

#include "engine/box2d/id_table.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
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

std::size_t layerPair(std::uint16_t a, std::uint16_t b) {
  const auto x = static_cast<std::size_t>(std::countr_zero(a)) % 16, y = static_cast<std::size_t>(std::countr_zero(b)) % 16;
  return std::min(x, y) * 16 + std::max(x, y);
}

ShapeId idOf(b2Fixture* f) { return static_cast<ShapeId>(f->GetUserData().pointer); }

// Box2D stops the program on numbers that are not finite, and on some out of their range. A
// script or a damaged file can set any number, so each is brought to the nearest one that works.
constexpr float kSmallest = 0.001f;  // of a shape's size, in world units
constexpr float kLargest = 1e6f;     // of a place, speed or force: far beyond any battle
float sane(float v, float fallback = 0) { return std::isfinite(v) ? std::clamp(v, -kLargest, kLargest) : fallback; }
float sanePositive(float v, float least, float fallback) { return std::isfinite(v) ? std::clamp(v, least, kLargest) : fallback; }

}  // namespace

struct World::Impl : b2ContactListener {
  struct Body {
    b2Body* body;
    float mass;
    bool fixedRotation;
    std::vector<ShapeId> shapes;
  };
  struct Shape {
    b2Fixture* fixture;
    BodyId body;
    std::uint64_t user;
  };
  // One overlapping pair, keyed by our own ids so its order never depends on memory layout.
  struct Pair {
    ShapeId a, b;  // a < b
    std::uint64_t userA, userB;
    int contacts;
  };

  b2World world{b2Vec2(0, 0)};
  IdTable<Body> bodies;
  IdTable<Shape> shapes;
  std::vector<Pair> pairs;  // in order of first contact
  std::vector<TriggerEvent> pending;  // enters and leaves since the last report
  std::vector<TriggerEvent> events;
  std::array<std::uint64_t, 16 * 16> begun{};  // by the two layers' bit numbers, lower first
  BodyId nextBody = 1;
  ShapeId nextShape = 1;

  Impl() {
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
  }

  b2Body* find(BodyId id) const {
    const Body* b = bodies.find(id);
    return b ? b->body : nullptr;
  }

  // Box2D recomputes mass from densities whenever fixtures change; we put the def's mass back.
  // The inertia is the one the shapes would have with a uniform density giving that mass.
  static void applyMass(const Body& b) {
    if (b.body->GetType() != b2_dynamicBody) return;
    b2MassData md{};
    md.mass = b.mass;
    md.center = b2Vec2(0, 0);
    if (!b.fixedRotation) {
      float area = 0, areaInertia = 0;
      for (const b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.f);
        area += unit.mass;
        areaInertia += unit.I;
      }
      // Without shapes, a disc of radius 0.5 keeps the body from spinning freely.
      md.I = area > 0 ? b.mass * areaInertia / area : 0.5f * b.mass * 0.25f;
    }
    b.body->SetMassData(&md);
  }

  void count(b2Contact* contact, int delta) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    const ShapeId a = std::min(idOf(fa), idOf(fb)), b = std::max(idOf(fa), idOf(fb));
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.a == a && p.b == b; });
    if (it == pairs.end()) {
      if (delta < 0) return;
      pairs.push_back({a, b, shapes.find(a)->user, shapes.find(b)->user, 0});
      it = pairs.end() - 1;
    }
    it->contacts += delta;
    if (delta > 0 && it->contacts == 1) {
      pending.push_back({TriggerPhase::Enter, it->userA, it->userB});
      ++begun[layerPair(fa->GetFilterData().categoryBits, fb->GetFilterData().categoryBits)];
    } else if (it->contacts == 0) {
      pending.push_back({TriggerPhase::Leave, it->userA, it->userB});
      pairs.erase(it);
    }
  }

  void BeginContact(b2Contact* contact) override { count(contact, +1); }
  void EndContact(b2Contact* contact) override { count(contact, -1); }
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
  // Box2D only makes contacts when a dynamic body is awake; a sleeping one would freeze its triggers.
  bd.allowSleep = false;
  bd.awake = true;
  const BodyId id = impl_->nextBody++;
  bd.userData.pointer = id;
  const float mass = sanePositive(def.mass, kSmallest, 1);
  Impl::applyMass(impl_->bodies.add(id, Impl::Body{impl_->world.CreateBody(&bd), mass, def.fixedRotation, {}}));
  return id;
}

void World::destroyBody(BodyId body) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b) return;
  // Box2D ends the body's contacts here, so the listener still needs its shapes' records.
  impl_->world.DestroyBody(b->body);
  for (ShapeId s : b->shapes) impl_->shapes.erase(s);
  impl_->bodies.erase(body);
}

ShapeId World::addShape(BodyId body, const ShapeDef& def) {
  Impl::Body* b = impl_->bodies.find(body);
  if (!b) return 0;
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fd;
  const b2Vec2 offset(sane(def.offsetX), sane(def.offsetY));
  if (def.kind == ShapeKind::Circle) {
    circle.m_radius = sanePositive(def.radius, kSmallest, kSmallest);
    circle.m_p = offset;
    fd.shape = &circle;
  } else {
    box.SetAsBox(sanePositive(def.halfWidth, kSmallest, kSmallest), sanePositive(def.halfHeight, kSmallest, kSmallest),
                 offset, sane(def.angle) * kDegToRad);
    fd.shape = &box;
  }
  fd.density = 0;  // mass comes from the body's def
  fd.isSensor = def.trigger;
  fd.filter.categoryBits = def.category;
  fd.filter.maskBits = def.mask;
  const ShapeId id = impl_->nextShape++;
  fd.userData.pointer = id;
  impl_->shapes.add(id, {b->body->CreateFixture(&fd), body, def.user});
  b->shapes.push_back(id);
  Impl::applyMass(*b);
  return id;
}

void World::removeShape(ShapeId shape) {
  Impl::Shape* s = impl_->shapes.find(shape);
  if (!s) return;
  Impl::Body& b = *impl_->bodies.find(s->body);
  b.body->DestroyFixture(s->fixture);  // ends its contacts through the listener
  std::erase(b.shapes, shape);
  impl_->shapes.erase(shape);
  Impl::applyMass(b);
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
  if (b2Body* b = impl_->find(body)) b->SetEnabled(enabled);  // disabling ends its contacts
}

void World::applyForce(BodyId body, float fx, float fy) {
  if (b2Body* b = impl_->find(body)) b->ApplyForceToCenter(b2Vec2(sane(fx), sane(fy)), true);
}

void World::step(float dt) {
  impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
  impl_->events.swap(impl_->pending);
  impl_->pending.clear();
  for (const Impl::Pair& p : impl_->pairs) impl_->events.push_back({TriggerPhase::Stay, p.userA, p.userB});
}

const std::vector<TriggerEvent>& World::events() const { return impl_->events; }

World::Counts World::counts() const {
  Counts c{impl_->bodies.size(), impl_->shapes.size(), 0, impl_->pairs.size(),
           static_cast<std::size_t>(impl_->world.GetContactCount())};
  impl_->shapes.forEach([&](const Impl::Shape& s) { c.sensors += s.fixture->IsSensor(); });
  return c;
}

std::uint64_t World::overlapsBegun(std::uint16_t a, std::uint16_t b) const { return impl_->begun[layerPair(a, b)]; }

}  // namespace wl::physics
