// Trigger areas, found apart from Box2D's contacts, seen through the world: which pairs
// overlap step by step in a crowd that comes and goes, the order of a step's events, and
// the counters.
#include "engine/box2d/physics_world.h"
#include "engine/box2d/world_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace wl::physics {
namespace {

using PairSet = std::set<std::pair<std::uint64_t, std::uint64_t>>;

std::pair<std::uint64_t, std::uint64_t> key(std::uint64_t a, std::uint64_t b) { return {std::min(a, b), std::max(a, b)}; }

// A crowd of circles on four layers (which meet which, drawn at random), solid and trigger,
// on dynamic, kinematic and static bodies, some bodies with two circles, flying about while
// shapes and bodies are removed, disabled, enabled, teleported and added. After every step
// the overlapping pairs must be the ones the circles' places at the start of the step give
// (pairs within a hair of touching are not judged), and the step's Enter and Leave events
// must lead from the last step's pairs to this one's.
TEST(TriggerAreas, FindExactlyTheOverlapsOfACrowdThatComesAndGoes) {
  std::mt19937 random(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto chance = [&](float p) { return uniform(0, 1) < p; };
  std::uint16_t masks[4] = {};
  for (int a = 0; a < 4; ++a)
    for (int b = a; b < 4; ++b)
      if (chance(0.6f)) {
        masks[a] |= static_cast<std::uint16_t>(1 << b);
        masks[b] |= static_cast<std::uint16_t>(1 << a);
      }

  struct Thing {
    BodyId body;
    ShapeId shape;
    std::uint64_t user;
    float radius;
    int layer;
    bool trigger;
    BodyType type;
  };
  World w;
  std::vector<Thing> things;
  std::map<BodyId, bool> enabled;
  std::uint64_t nextUser = 1;
  auto addShape = [&](BodyId b, BodyType type) {
    const int layer = static_cast<int>(uniform(0, 4)) % 4;
    Thing t{b, 0, nextUser++, uniform(0.2f, 1.5f), layer, chance(0.6f), type};
    t.shape = w.addShape(b, circle(t.radius, t.trigger, t.user, static_cast<std::uint16_t>(1 << layer), masks[layer]));
    things.push_back(t);
  };
  auto addBody = [&] {
    const BodyType type = chance(0.7f) ? BodyType::Dynamic : chance(0.65f) ? BodyType::Kinematic : BodyType::Static;
    const BodyId b = body(w, type, uniform(-5, 5), uniform(-5, 5));
    w.setVelocity(b, uniform(-3, 3), uniform(-3, 3));
    enabled[b] = true;
    addShape(b, type);
    if (chance(0.2f)) addShape(b, type);  // a body's own shapes never pair
  };
  for (int i = 0; i < 60; ++i) addBody();

  PairSet last;
  int judged = 0;
  for (int step = 0; step < 400; ++step) {
    // Changes between steps.
    if (chance(0.3f) && !things.empty()) {
      const std::size_t i = static_cast<std::size_t>(uniform(0, static_cast<float>(things.size()))) % things.size();
      const Thing gone = things[i];
      if (chance(0.5f)) {
        w.removeShape(gone.shape);
        things.erase(things.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        w.destroyBody(gone.body);
        std::erase_if(things, [&](const Thing& t) { return t.body == gone.body; });
      }
    }
    if (chance(0.3f)) addBody();
    if (chance(0.2f) && !things.empty()) {
      const BodyId b = things[static_cast<std::size_t>(uniform(0, static_cast<float>(things.size()))) % things.size()].body;
      enabled[b] = !enabled[b];
      w.setEnabled(b, enabled[b]);
    }
    if (chance(0.2f) && !things.empty())
      w.setTransform(things[static_cast<std::size_t>(uniform(0, static_cast<float>(things.size()))) % things.size()].body,
                     uniform(-5, 5), uniform(-5, 5), 0);
    for (const Thing& t : things) {
      float x, y, a, vx, vy;
      w.position(t.body, x, y, a);
      w.velocity(t.body, vx, vy);
      if (std::abs(x) > 6 || std::abs(y) > 6) w.setVelocity(t.body, x > 6 ? -std::abs(vx) : x < -6 ? std::abs(vx) : vx,
                                                           y > 6 ? -std::abs(vy) : y < -6 ? std::abs(vy) : vy);
    }

    // What the places at the start of the step give.
    PairSet overlapping, apart;
    for (std::size_t i = 0; i < things.size(); ++i)
      for (std::size_t j = i + 1; j < things.size(); ++j) {
        const Thing& p = things[i];
        const Thing& q = things[j];
        // Two bodies, both enabled, one of them dynamic, a trigger among them, layers that meet.
        if (p.body == q.body || !enabled[p.body] || !enabled[q.body] || (!p.trigger && !q.trigger) ||
            (p.type != BodyType::Dynamic && q.type != BodyType::Dynamic) || !(masks[p.layer] & (1 << q.layer))) {
          apart.insert(key(p.user, q.user));
          continue;
        }
        float px, py, qx, qy, a;
        w.position(p.body, px, py, a);
        w.position(q.body, qx, qy, a);
        const float gap = std::hypot(px - qx, py - qy) - p.radius - q.radius;
        if (gap < -1e-3f) overlapping.insert(key(p.user, q.user));
        else if (gap > 1e-3f) apart.insert(key(p.user, q.user));
      }

    w.step(kDt);
    PairSet now, entered, left;
    for (const TriggerEvent& e : w.events())
      (e.phase == TriggerPhase::Stay ? now : e.phase == TriggerPhase::Enter ? entered : left).insert(key(e.a, e.b));
    for (const auto& p : overlapping) EXPECT_TRUE(now.count(p)) << "step " << step << ": " << p.first << "-" << p.second;
    for (const auto& p : apart) EXPECT_FALSE(now.count(p)) << "step " << step << ": " << p.first << "-" << p.second;
    judged += static_cast<int>(overlapping.size());
    PairSet expected;
    std::set_difference(last.begin(), last.end(), left.begin(), left.end(), std::inserter(expected, expected.end()));
    expected.insert(entered.begin(), entered.end());
    EXPECT_EQ(now, expected) << "step " << step;
    for (const auto& p : entered) EXPECT_TRUE(!last.count(p) || left.count(p)) << "entered twice, step " << step;
    for (const auto& p : left) EXPECT_TRUE(last.count(p)) << "left without having entered, step " << step;
    EXPECT_EQ(w.events().size(), now.size() + entered.size() + left.size()) << "an event twice, step " << step;
    EXPECT_EQ(w.counts().pairs, now.size());
    last = now;
  }
  EXPECT_GT(judged, 2000) << "the crowd should overlap a good deal";
}


// Three triggers (users 1-3) and three dynamic solids (users 4-6), all made far apart: a
// step's events come the shape made last first, by trigger and then by the other shape.
TEST(TriggerAreas, AStepsEventsComeTheShapeMadeLastFirst) {
  World w;
  std::vector<BodyId> triggers, solids;
  for (std::uint64_t u = 1; u <= 3; ++u) {
    triggers.push_back(body(w, BodyType::Kinematic, 10.f * static_cast<float>(u)));
    w.addShape(triggers.back(), circle(1, true, u));
  }
  for (std::uint64_t u = 4; u <= 6; ++u) {
    solids.push_back(body(w, BodyType::Dynamic, -10.f * static_cast<float>(u)));
    w.addShape(solids.back(), circle(0.5f, false, u));
  }
  w.step(kDt);
  ASSERT_TRUE(w.events().empty());
  // Solids 4 and 5 onto trigger 1, solid 6 onto trigger 3.
  w.setTransform(solids[0], 10, 0, 0);
  w.setTransform(solids[1], 10, 0.5f, 0);
  w.setTransform(solids[2], 30, 0, 0);
  w.step(kDt);
  EXPECT_EQ(w.events(), (Events{enter(3, 6), enter(1, 5), enter(1, 4), stay(3, 6), stay(1, 5), stay(1, 4)}));
  // Trigger 2 joins solid 6 a step later: its pair is the newest, so it stays last.
  w.setTransform(triggers[1], 30, 0.5f, 0);
  w.step(kDt);
  EXPECT_EQ(w.events(), (Events{enter(2, 6), stay(3, 6), stay(1, 5), stay(1, 4), stay(2, 6)}));
  // A removed shape's overlaps end at once, the latest to begin first, before the step's own.
  w.setTransform(solids[0], -100, 0, 0);
  w.destroyBody(solids[2]);
  w.step(kDt);
  EXPECT_EQ(w.events(), (Events{leave(2, 6), leave(3, 6), leave(1, 4), stay(1, 5)}));
}

TEST(TriggerAreas, TwoTriggersThatMeetMakeOnePair) {
  for (auto [first, second] : {std::pair<std::uint16_t, std::uint16_t>{1, 1}, {1, 2}, {2, 1}}) {
    SCOPED_TRACE(std::to_string(first) + " and " + std::to_string(second));
    World w;
    w.addShape(body(w, BodyType::Dynamic, 0), circle(1, true, 1, first, 3));
    w.addShape(body(w, BodyType::Dynamic, 0.5f), circle(1, true, 2, second, 3));
    w.step(kDt);
    EXPECT_EQ(w.events(), (Events{enter(1, 2), stay(1, 2)}));
    EXPECT_EQ(w.counts().pairs, 1u);
  }
}

TEST(TriggerAreas, CountTheirShapesPairsAndTheOverlapsBegunByLayers) {
  World w;
  const BodyId hero = body(w, BodyType::Dynamic, 0);
  w.addShape(hero, circle(0.5f, false, 1, 1 << 1, 1 << 5));
  for (std::uint64_t u = 2; u <= 4; ++u)
    w.addShape(body(w, BodyType::Dynamic, static_cast<float>(u) * 0.1f), circle(2, true, u, 1 << 5, 1 << 1));
  w.addShape(body(w, BodyType::Dynamic, 0), circle(2, true, 5, 1 << 6, 1 << 6));  // meets none of them
  w.step(kDt);
  const World::Counts c = w.counts();
  EXPECT_EQ(c.shapes, 5u);
  EXPECT_EQ(c.sensors, 4u);
  EXPECT_EQ(c.pairs, 3u);
  EXPECT_EQ(c.contacts, 0u) << "triggers are not among Box2D's contacts";
  w.setTransform(hero, 50, 0, 0);
  w.step(kDt);
  w.setTransform(hero, 0, 0, 0);
  w.step(kDt);
  EXPECT_EQ(w.overlapsBegun(1 << 1, 1 << 5), 6u);
  EXPECT_EQ(w.overlapsBegun(1 << 5, 1 << 1), 6u);
  EXPECT_EQ(w.overlapsBegun(1 << 6, 1 << 6), 0u);
}

}  // namespace
}  // namespace wl::physics
