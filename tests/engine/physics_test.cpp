// Physics as scenes see it: a body carries the colliders of its children, code that sets a
// position carries the colliders along, trigger reports reach the collider's own object.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "backends/headless/script.h"
#include "engine/engine.h"
#include "engine/frame_pipeline.h"
#include "engine/physics_system.h"
#include "platform/physics.h"
#include "support/probe.h"

namespace wl::test {
namespace {

constexpr float kFrame = 1.f / 60;

class PhysicsTest : public ::testing::Test {
protected:
  // The log is cleared after the scene opens, so the tests start without its creation entries.
  // Step logging is off to keep the log to what the tests count, such as trigger reports.
  PhysicsTest() : engine(EngineConfig{WULIN_FIXTURES "/engine", 1, {}, {}}, &Probe::registerWith) {
    engine.openScene("Probe");
    Probe::logSteps = false;
    Probe::log.clear();
  }
  // The switch is static, so it is turned back on for tests that run later in the same process.
  ~PhysicsTest() override { Probe::logSteps = true; }
  static long count(const std::string& entry) { return Probe::count(entry); }
  // Runs frames until n more fixed steps have passed. A frame is shorter than a step, so at normal
  // speed it adds one at most and the target is not overshot. With time scale zero the loop would
  // not end.
  void steps(int n) {
    const auto target = engine.fixedSteps() + n;
    while (engine.fixedSteps() < target) engine.runFrame(kFrame);
  }
  /// Runs one line of a script, as a script file would.
  void script(const std::string& line) {
    std::istringstream in(line);
    // A ScriptError from parsing or running passes through to the caller, which the test of
    // refused commands relies on.
    for (auto& c : runner.parse(in, "test")) runner.run(c);
  }
  // Asks the physics system, not the component's own field, so a test sees whether a change
  // arrived there.
  physics::BodyDef body(SceneObject& o) { return engine.physics().bodyState(*o.get<RigidBody2D>()); }
  // Takes the first collider in component order. An object without one yields a default ShapeDef
  // and no error, so a wrong object shows up as odd values.
  physics::ShapeDef shape(SceneObject& o) {
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider2D*>(c.get())) return engine.physics().shapeState(*col);
    return {};
  }
  // The declaration order matters: the pipeline refers to the engine, and the runner to the
  // pipeline and the stream. Members are built from top to bottom and destroyed in reverse.
  Engine engine;
  std::ostringstream out;
  FramePipeline pipeline{engine};
  ScriptRunner runner{pipeline, out};
};

TEST_F(PhysicsTest, AOneStepForceChangesVelocityByForceOverMassTimesStep) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-5, 3, 0}, 0);
  auto& body = *mover.get<RigidBody2D>();
  steps(1);
  body.addForce({10, 0});
  steps(1);
  // Force 10 on mass 2 for one step of 0.02 s gives 10 / 2 * 0.02 = 0.1.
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
  // The feeler starts at x = -0.5 and travels 4 units to about 3.5, well past the zone's right
  // edge at 2.5, so both the entry and the exit fall inside the run.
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
  // Puts the feeler at x = 2, the middle of the zone, in one move and without any velocity.
  mover.setPosition({1.5f, 0, 0});
  steps(2);
  EXPECT_EQ(count("zone:enter:feeler"), 1);
  // Two steps give two stay reports, so the step that reports the entry reports a stay as well.
  EXPECT_EQ(count("zone:stay:feeler"), 2);
  engine.destroy(mover, 0);
  Probe::log.clear();
  steps(3);
  // The destroyed side must hear nothing, not even a leave. The zone's own leave report is not
  // part of the sum, so this test does not settle it.
  EXPECT_EQ(count("zone:stay:feeler") + count("feeler:stay:zone") + count("feeler:leave:zone"), 0);
}

TEST_F(PhysicsTest, ALayerThatTheZoneDoesNotMeetGivesNoReports) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {1.5f, 0, 0}, 0);
  // At this position the feeler would lie in the middle of the zone, so the layer alone accounts
  // for the silence.
  mover.child("feeler").get<CircleCollider2D>()->layer = "blocked";
  steps(3);
  EXPECT_EQ(count("zone:enter:feeler"), 0);
}

// --- A script's `set` of every physics field ---------------------------------------------

struct SetCase {
  const char* name;
  const char* command;
  // Receives the state after the set; a case looks at the one argument it concerns and ignores the
  // others.
  std::function<void(const physics::BodyDef& body, const physics::ShapeDef& feeler, const physics::ShapeDef& zone)> check;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

// PhysicsTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PhysicsSet : public PhysicsTest, public testing::WithParamInterface<SetCase> {};

TEST_P(PhysicsSet, TakesEffectInTheWorldByTheNextStep) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-5, 3, 0}, 0);
  // A step runs before the set, so the change has to reach a body already in use and not just the
  // values it starts with.
  steps(1);
  script(std::string("set ") + GetParam().command);
  steps(1);
  // The zone is found by its place among the scene's roots, so reordering the fixture's objects
  // breaks these cases.
  GetParam().check(body(mover), shape(mover.child("feeler")), shape(*engine.roots()[1]));
}

using physics::BodyType;
// A new row needs a value that differs from the fixture's, or it passes without the set doing
// anything. The layer rows expect a single category bit: bit 3 for blocked, bit 1 for mover.
INSTANTIATE_TEST_SUITE_P(
    Fields, PhysicsSet,
    testing::Values(
        SetCase{"Mass", "mover:RigidBody2D.mass 0.25", [](auto& b, auto&, auto&) { EXPECT_FLOAT_EQ(b.mass, 0.25f); }},
        SetCase{"Drag", "mover:RigidBody2D.drag 3", [](auto& b, auto&, auto&) { EXPECT_FLOAT_EQ(b.drag, 3); }},
        SetCase{"FixedRotation", "mover:RigidBody2D.fixed_rotation false",
                [](auto& b, auto&, auto&) { EXPECT_FALSE(b.fixedRotation); }},
        SetCase{"Kinematic", "mover:RigidBody2D.body_type kinematic",
                [](auto& b, auto&, auto&) { EXPECT_EQ(b.type, BodyType::Kinematic); }},
        SetCase{"Static", "mover:RigidBody2D.body_type static",
                [](auto& b, auto&, auto&) { EXPECT_EQ(b.type, BodyType::Static); }},
        SetCase{"Radius", "mover/feeler:CircleCollider2D.radius 1.5",
                [](auto&, auto& f, auto&) { EXPECT_FLOAT_EQ(f.radius, 1.5f); }},
        SetCase{"SolidFeeler", "mover/feeler:CircleCollider2D.trigger false",
                [](auto&, auto& f, auto&) { EXPECT_FALSE(f.trigger); }},
        SetCase{"FeelerLayer", "mover/feeler:CircleCollider2D.layer blocked",
                [](auto&, auto& f, auto&) { EXPECT_EQ(f.category, 1 << 3); }},
        SetCase{"ZoneLayer", "zone:BoxCollider2D.layer mover",
                [](auto&, auto&, auto& z) { EXPECT_EQ(z.category, 1 << 1); }},
        SetCase{"SolidZone", "zone:BoxCollider2D.trigger false", [](auto&, auto&, auto& z) { EXPECT_FALSE(z.trigger); }}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ASetMassIsTheMassAForceMoves) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-5, 3, 0}, 0);
  steps(1);
  script("set mover:RigidBody2D.mass 0.01");
  auto& rb = *mover.get<RigidBody2D>();
  rb.addForce({0.1f, 0});
  steps(1);
  // 0.1 / 0.01 * 0.02 = 0.2. With the template's mass of 2 it would be 0.001, far outside the
  // tolerance.
  EXPECT_NEAR(rb.velocity().x, 0.1f / 0.01f * 0.02f, 1e-4);
}

TEST_F(PhysicsTest, ASetRadiusOrLayerChangesWhatTheFeelerMeets) {
  // The feeler's centre 1.5 left of the zone's edge: out of reach at its radius of 0.25.
  engine.instantiate(engine.loadTemplate("Pre/mover"), {-0.5f, 0, 0}, 0);
  steps(2);
  EXPECT_EQ(count("zone:enter:feeler"), 0);
  script("set mover/feeler:CircleCollider2D.radius 2");
  steps(2);
  EXPECT_EQ(count("zone:enter:feeler"), 1);
  EXPECT_EQ(count("zone:stay:feeler"), 2);
  // The feeler still overlaps the zone, so the leave report comes from the layer change and not
  // from movement.
  script("set mover/feeler:CircleCollider2D.layer blocked");
  steps(2);
  EXPECT_EQ(count("zone:leave:feeler"), 1);
  EXPECT_EQ(count("zone:stay:feeler"), 2) << "a layer the zone does not meet";
}

TEST_F(PhysicsTest, ASetThatThePhysicsCannotTakeIsRefusedAndChangesNothing) {
  SceneObject& mover = engine.instantiate(engine.loadTemplate("Pre/mover"), {-5, 3, 0}, 0);
  for (auto [command, reason] : {std::pair{"mover:RigidBody2D.body_type wooden", "expected \"dynamic\", \"kinematic\" or \"static\""},
                                 std::pair{"mover/feeler:CircleCollider2D.layer nowhere", "no layer 'nowhere' in project.json"},
                                 std::pair{"mover/feeler:CircleCollider2D.offset 1", "a pair cannot be set"}}) {
    try {
      script(std::string("set ") + command);
      ADD_FAILURE() << command << " was taken";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
  // The component fields are checked first, then the physics state after a step, since a refused
  // value could have stuck in either place.
  EXPECT_EQ(mover.get<RigidBody2D>()->body_type, "dynamic");
  EXPECT_EQ(mover.child("feeler").get<CircleCollider2D>()->layer, "mover");
  steps(1);
  EXPECT_EQ(body(mover).type, physics::BodyType::Dynamic);
}

}  // namespace
}  // namespace wl::test
