// Physics as scenes see it: a body carries the colliders of its children, code that sets a
// position carries the colliders along, trigger reports reach the collider's own object.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "platform/physics.h"
#include "support/probe.h"

namespace wl::test {
namespace {

constexpr float kFrame = 1.f / 60;

class PhysicsTest : public ::testing::Test {
protected:
  PhysicsTest() : engine(EngineConfig{WULIN_FIXTURES "/engine", 1, {}, {}}, &Probe::registerWith) {
    engine.openScene("Probe");
    Probe::logSteps = false;
    Probe::log.clear();
  }
  ~PhysicsTest() override { Probe::logSteps = true; }
  static long count(const std::string& entry) { return Probe::count(entry); }
  void steps(int n) {
    const auto target = engine.fixedSteps() + n;
    while (engine.fixedSteps() < target) engine.runFrame(kFrame);
  }
  Engine engine;
};

TEST_F(PhysicsTest, AOneStepForceChangesVelocityByForceOverMassTimesStep) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-5, 3, 0}, 0);
  auto& body = *mover.get<RigidBody2D>();
  steps(1);
  body.addForce({10, 0});
  steps(1);
  EXPECT_NEAR(body.velocity().x, 10.f / 2 * 0.02f, 1e-5);
  steps(5);
  EXPECT_NEAR(body.velocity().x, 0.1f, 1e-5) << "the force acted for one step only";
  EXPECT_GT(mover.position().x, -5.f);
}

TEST_F(PhysicsTest, AMovingBodysChildColliderEntersStaysAndLeavesATrigger) {
  // The feeler sits 0.5 right of the body; the zone is the box x 1.5..2.5.
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-1, 0, 0}, 0);
  steps(1);
  mover.get<RigidBody2D>()->setVelocity({5, 0});  // 0.1 per step
  steps(40);
  EXPECT_EQ(count("feeler:enter:zone"), 1);
  EXPECT_EQ(count("zone:enter:feeler"), 1);
  EXPECT_EQ(count("feeler:leave:zone"), 1);
  EXPECT_EQ(count("zone:leave:feeler"), 1);
  // Overlapping while the feeler's centre lies within 0.25 + 0.5 of the zone's centre line.
  EXPECT_GE(count("feeler:stay:zone"), 13);
  EXPECT_LE(count("feeler:stay:zone"), 16);
}

TEST_F(PhysicsTest, SettingAPositionCarriesTheCollidersAndDestroyingEndsTheReports) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-3, 0, 0}, 0);
  steps(2);
  EXPECT_EQ(count("zone:enter:feeler"), 0);
  mover.setPosition({1.5f, 0, 0});
  steps(2);
  EXPECT_EQ(count("zone:enter:feeler"), 1);
  EXPECT_EQ(count("zone:stay:feeler"), 2);
  engine.destroy(mover, 0);
  Probe::log.clear();
  steps(3);
  EXPECT_EQ(count("zone:stay:feeler") + count("feeler:stay:zone") + count("feeler:leave:zone"), 0);
}

TEST_F(PhysicsTest, ALayerThatTheZoneDoesNotMeetGivesNoReports) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {1.5f, 0, 0}, 0);
  mover.child("feeler").get<CircleCollider2D>()->layer = "blocked";
  steps(3);
  EXPECT_EQ(count("zone:enter:feeler"), 0);
}

}  // namespace
}  // namespace wl::test
