// The peak load written directly on Box2D, as Box2D is used plainly: every collider, sensors
// included, is a fixture in the world, and a contact listener reports the sensors' overlaps.
// The same bodies, sensor shapes, layers, speeds, lifetimes, kill rules and spawn rates as the
// battle, with the least game logic that keeps the load and the kills the same. The floor
// our battle step is measured against.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <list>
#include <random>
#include <vector>

#include "peak_load.h"

namespace wl::bench {
namespace {

constexpr float kStep = 0.02f;
constexpr float kDeg = 3.14159265f / 180;
constexpr int kVolleySteps = 13;  // 0.25 s in whole steps
constexpr int kStunSteps = 25;    // a hit enemy takes no other hit and stands for 0.5 s
constexpr int kDyingSteps = 15;   // a killed enemy goes 0.3 s later

// The project's layers and which of them meet.
enum Layer : std::uint16_t {
  kHero = 1 << 1, kHeroHit = 1 << 2, kHeroShot = 1 << 3, kEnemy = 1 << 4, kEnemySensor = 1 << 5, kEnemyHit = 1 << 6,
  kEnemyShot = 1 << 7, kPickup = 1 << 8, kWall = 1 << 9
};
std::uint16_t maskOf(std::uint16_t layer) {
  switch (layer) {
    case kHero: return kEnemySensor | kPickup | kWall;
    case kHeroHit: return kEnemyShot;
    case kHeroShot: return kEnemyHit;
    case kEnemy: return kEnemy | kWall;
    case kEnemySensor: return kHero;
    case kEnemyHit: return kHeroShot;
    case kWall: return kHero | kEnemy;
    default: return 0;
  }
}

// What a fixture is, in its user data.
enum Role : std::uintptr_t { kNone, kHeroBody, kSee, kHitBox, kShot, kItemShot };

struct Actor {
  b2Body* body = nullptr;
  int life = 0;  // steps left for shots and explosions
  float hp = 0;  // enemies
  int stunned = 0, dying = -1;
  bool seesHero = false, canBomb = false;
};

class BareBattle : public b2ContactListener {
public:
  explicit BareBattle(PeakLoad load) : load_(load) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
    // The arena's four walls.
    for (auto [x, y, w, h] : {std::array{-5.4f, -2.4f, 2.f, 14.f}, std::array{5.4f, -2.4f, 2.f, 14.f},
                              std::array{0.f, -8.4f, 12.8f, 2.f}, std::array{0.f, 3.6f, 12.8f, 2.f}}) {
      b2Body* wall = body(b2_staticBody, {x, y}, 0, 0, nullptr);
      b2PolygonShape box;
      box.SetAsBox(w / 2, h / 2);
      fixture(wall, box, false, kWall, kNone);
    }
    hero_ = body(b2_dynamicBody, {0, -1.8f}, 1, 0, nullptr);
    circle(hero_, 0.3f, {0, 0.3f}, false, kHero, kHeroBody);
    circle(hero_, 0.3f, {0, 0.45f}, true, kHeroHit, kNone);
    for (int i = 0; i < 4; ++i) {
      blades_[i] = body(b2_kinematicBody, {0, 0}, 0, 0, nullptr);
      circle(blades_[i], 0.25f, {0, 0}, true, kHeroShot, kItemShot);
    }
  }

  void step() {
    while (static_cast<int>(enemies_.size()) < load_.enemies) spawnEnemy();  // as many as went
    const b2Vec2 hero = hero_->GetPosition();
    // Blades spin about the hero, set by position as the game does.
    angle_ += 6;
    for (int i = 0; i < 4; ++i) {
      const float a = (-angle_ - 90.f * static_cast<float>(i)) * kDeg;
      blades_[i]->SetTransform(hero + b2Vec2(0, 0.4f) + b2Vec2(-1.2f * std::sin(a), 1.2f * std::cos(a)), a);
    }
    for (Actor& e : enemies_) chase(e, hero);
    if (++sinceVolley_ >= kVolleySteps) {
      sinceVolley_ = 0;
      if (!enemies_.empty()) {  // at the oldest enemy, as the game aims at the first on its layer
        const b2Vec2 to = enemies_.front().body->GetPosition() - hero;
        const float aim = std::atan2(-to.x, to.y) / kDeg;
        for (float spread : {0.f, -10.f, 10.f, -20.f, 20.f, -30.f, 30.f})
          shoot(hero + b2Vec2(0, 0.4f), aim + spread, 1.6f, 0.12f, 800, 50, kShot);
      }
    }
    if (load_.ringAt(steps_++))
      for (int k = 0; k < 18; ++k) shoot(hero, 20.f * static_cast<float>(k), 1, 0.18f, 400, 100, kItemShot);
    world_.Step(kStep, 8, 3);
    settle();
  }

  /// What the world holds now (shots count the four blades).
  LoadCounters::Load load() const {
    double sensors = 0;
    for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) sensors += f->IsSensor();
    return {static_cast<double>(world_.GetBodyCount()), sensors, static_cast<double>(shots_.size() + 4),
            static_cast<double>(pairs_), static_cast<double>(world_.GetContactCount())};
  }
  LoadCounters::Tally tally() const { return {static_cast<double>(hitCount_), static_cast<double>(kills_)}; }
  float stepSeconds() const { return kStep; }

private:
  b2Body* body(b2BodyType type, b2Vec2 at, float mass, float drag, Actor* actor) {
    b2BodyDef d;
    d.type = type;
    d.position = at;
    d.linearDamping = drag;
    d.fixedRotation = true;
    d.allowSleep = false;
    d.userData.pointer = reinterpret_cast<std::uintptr_t>(actor);
    b2Body* b = world_.CreateBody(&d);
    if (type == b2_dynamicBody) {
      b2MassData m{mass, {0, 0}, 0};
      b->SetMassData(&m);
    }
    return b;
  }
  void fixture(b2Body* b, const b2Shape& s, bool sensor, std::uint16_t layer, Role role) {
    b2FixtureDef f;
    f.shape = &s;
    f.density = 0;
    f.isSensor = sensor;
    f.filter.categoryBits = layer;
    f.filter.maskBits = maskOf(layer);
    f.userData.pointer = role;
    b->CreateFixture(&f);
  }
  void circle(b2Body* b, float r, b2Vec2 at, bool sensor, std::uint16_t layer, Role role) {
    b2CircleShape c;
    c.m_radius = r;
    c.m_p = at;
    fixture(b, c, sensor, layer, role);
  }

  void spawnEnemy() {
    // One of the three wave kinds at either edge, scaled as the game scales them (0.4, or
    // 0.35 for the two whose areas are drawn larger).
    const bool larger = uniform(0, 3) >= 1;
    const float scale = larger ? 0.35f : 0.4f, area = larger ? 2.29f : 2.f;
    const float x = uniform(0, 1) < 0.5f ? 3.8f : -3.8f;
    Actor& e = enemies_.emplace_back();
    e.body = body(b2_dynamicBody, {x, uniform(-6, 1.6f)}, 1, 4.5f, &e);
    e.hp = 5.f * (kLevelIndex + 1);
    circle(e.body, 0.7f * scale, {0, 0}, false, kEnemy, kNone);
    circle(e.body, (larger ? 40.f : 35.f) * scale, {0, 0}, true, kEnemySensor, kSee);  // sees the whole ground
    circle(e.body, area * scale, {0, 0}, true, kEnemySensor, kNone);
    circle(e.body, area * scale, {0, 0}, true, kEnemySensor, kNone);
    b2PolygonShape box;
    box.SetAsBox(0.8f * scale, 1.2f * scale, {0, 0.8f * scale}, 0);
    fixture(e.body, box, true, kEnemyHit, kHitBox);
  }

  void chase(Actor& e, b2Vec2 hero) {
    if (e.dying >= 0 || !e.seesHero) return;
    if (e.stunned > 0) {
      --e.stunned;
      return;
    }
    const b2Vec2 to = hero - e.body->GetPosition();
    if (to.Length() > 1) e.body->ApplyForceToCenter(3.5f / to.Length() * to, true);
  }

  void shoot(b2Vec2 at, float degrees, float mass, float radius, float force, int life, Role role) {
    Actor& s = shots_.emplace_back();
    s.body = body(b2_dynamicBody, at, mass, 0, &s);
    s.body->SetTransform(at, degrees * kDeg);
    circle(s.body, radius, {0, 0}, true, kHeroShot, role);
    s.body->ApplyForceToCenter(force * b2Vec2(-std::sin(degrees * kDeg), std::cos(degrees * kDeg)), true);
    s.life = life;
  }

  static Actor* actorOf(b2Body* b) { return reinterpret_cast<Actor*>(b->GetUserData().pointer); }

  // Hits, kills, explosions and lifetimes, after the step as the engine does it.
  void settle() {
    // Every hit may kill at once (a kill that leaves no explosion) or strike twice as hard;
    // arrows and explosions strike with the hero's attack, ring shots and blades with the
    // enemy's whole hit points.
    for (auto [role, target] : hits_) {
      Actor* e = actorOf(target);
      if (!e || e->dying >= 0 || e->stunned > 0) continue;
      const bool instantKill = uniform(0, 1) < 0.3f;
      const float damage = role == kItemShot ? 5.f * (kLevelIndex + 1) : 20.f;
      if (instantKill) e->hp = 0;
      else e->hp -= uniform(0, 1) < 0.5f ? 2 * damage : damage;
      e->canBomb = !instantKill;
      e->stunned = kStunSteps;
      const b2Vec2 away = target->GetPosition() - hero_->GetPosition();
      e->body->ApplyForceToCenter(150.f / std::max(away.Length(), 1e-3f) * away, true);
    }
    hits_.clear();
    for (auto it = enemies_.begin(); it != enemies_.end();) {
      if (it->hp <= 0 && it->dying < 0) it->dying = kDyingSteps;
      if (it->dying == 0) {
        if (it->canBomb && uniform(0, 1) < 0.3f) {
          Actor& bomb = shots_.emplace_back();
          bomb.body = body(b2_dynamicBody, it->body->GetPosition(), 1, 0, &bomb);
          circle(bomb.body, 1.2f, {0, 0}, true, kHeroShot, kShot);
          bomb.life = 30;
        }
        world_.DestroyBody(it->body);
        it = enemies_.erase(it);
        ++kills_;
      } else {
        if (it->dying > 0) --it->dying;
        ++it;
      }
    }
    for (auto it = shots_.begin(); it != shots_.end();) {
      if (--it->life <= 0) {
        world_.DestroyBody(it->body);
        it = shots_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void BeginContact(b2Contact* c) override { count(c, true); }
  void EndContact(b2Contact* c) override { count(c, false); }
  void count(b2Contact* c, bool begin) {
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    begin ? ++pairs_ : --pairs_;
    const auto role = [](b2Fixture* f) { return f->GetUserData().pointer; };
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      if ((role(x) == kShot || role(x) == kItemShot) && role(y) == kHitBox && begin) {
        hits_.push_back({static_cast<Role>(role(x)), y->GetBody()});
        ++hitCount_;
      }
      if (role(x) == kSee && role(y) == kHeroBody) actorOf(x->GetBody())->seesHero = begin;
    }
  }

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

  PeakLoad load_;
  b2World world_{b2Vec2(0, 0)};
  b2Body* hero_;
  std::array<b2Body*, 4> blades_{};
  std::list<Actor> enemies_, shots_;  // in order of creation; a body's user data points at its own
  std::size_t pairs_ = 0;
  std::vector<std::pair<Role, b2Body*>> hits_;  // what hit, and whom
  std::uint64_t hitCount_ = 0, kills_ = 0;
  std::mt19937 random_{1};
  float angle_ = 0;
  int sinceVolley_ = 0;
  long steps_ = 0;
};

const bool kRegistered = registerFamily("PeakLoadStepBareBox2D", timePeakLoad<BareBattle>);

}  // namespace
}  // namespace wl::bench
