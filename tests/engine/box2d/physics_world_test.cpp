/*
 * Drives World, a layer over Box2D, through forces, trigger overlaps, layer filters, solid
 * contacts, teleports and bad input. A typical test builds a World, adds bodies and then shapes,
 * calls step(kDt), and reads position, velocity or events(). The events belong to the latest step
 * and name shapes by their user values, not by their ids, so a test must read them before it steps
 * again. Changes made between steps, such as removing a shape, show up in the events of the next
 * step. kDt is 0.02 s, so a body at 5 units/s covers 0.1 unit per step.
 */
#include "engine/box2d/physics_world.h"
#include "engine/box2d/world_helpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace wl::physics {

namespace {

// gtest appends this to the test's name, so names within a suite must be unique and made of
// letters and digits.
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// gtest finds this through the case's own namespace and prints the name on a failure instead of
// the struct's raw bytes. The constraint limits it to types that have a name member.
template <class Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// --- Forces and mass ---------------------------------------------------------------------

struct ForceCase {
  const char* name;
  // The mass is the body's own and must hold whatever shapes it carries; Box2D would otherwise
  // derive it from the fixtures.
  float mass, drag;
  bool fixedRotation;
  std::vector<ShapeDef> shapes;
  bool removeFirstShape;  // Box2D recomputes mass when a fixture goes
};

class PhysicsWorldForce : public testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsWorldForce, OneStepForceChangesVelocityByForceOverMassTimesDt) {
  const ForceCase& c = GetParam();
  World w;
  BodyDef d;
  d.mass = c.mass;
  d.drag = c.drag;
  d.fixedRotation = c.fixedRotation;
  const BodyId b = w.createBody(d);
  std::vector<ShapeId> shapes;
  for (const ShapeDef& s : c.shapes) shapes.push_back(w.addShape(b, s));
  // Needs a case with at least one shape, since front() of an empty vector is undefined.
  if (c.removeFirstShape) w.removeShape(shapes.front());

  const float fx = 30, fy = -12;
  const float damp = 1 / (1 + kDt * c.drag);  // Box2D's implicit damping per step
  // With mass 2 and drag 5, damp is 1 / 1.1 = 0.909, so vx = 30 / 2 * 0.02 * 0.909 = 0.273 and vy
  // = -0.109.
  const float vx = fx / c.mass * kDt * damp, vy = fy / c.mass * kDt * damp;
  w.applyForce(b, fx, fy);
  w.step(kDt);
  float x, y, angle, ux, uy;
  w.velocity(b, ux, uy);
  w.position(b, x, y, angle);
  EXPECT_NEAR(ux, vx, std::abs(vx) * 1e-5f);
  EXPECT_NEAR(uy, vy, std::abs(vy) * 1e-5f);
  // Box2D updates velocity first and then moves by the new velocity, so even the first step from
  // rest covers vx * kDt.
  EXPECT_NEAR(x, vx * kDt, std::abs(vx * kDt) * 1e-5f);
  // The force must act without torque, also on the bodies that are free to rotate.
  EXPECT_FLOAT_EQ(angle, 0);

  w.step(kDt);  // the force is gone: only drag acts now
  w.velocity(b, ux, uy);
  EXPECT_NEAR(ux, vx * damp, std::abs(vx) * 1e-5f);
  EXPECT_NEAR(uy, vy * damp, std::abs(vy) * 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PhysicsWorldForce,
    testing::Values(ForceCase{"NoShapes", 2, 0, true, {}, false},
                    ForceCase{"SensorOnly", 3, 0, true, {circle(2, true, 1)}, false},
                    ForceCase{"LargeSolidBoxFreeToRotate", 0.5f, 0, false, {box(3, 1, false, 1)}, false},
                    ForceCase{"AfterRemovingAShape", 4, 0, false, {circle(1, false, 1), box(1, 1, true, 2)}, true},
                    ForceCase{"WithDrag", 2, 5, true, {circle(0.5f, false, 1)}, false}),
    caseName<ForceCase>);

// --- A body passing through a trigger ----------------------------------------------------

struct PassCase {
  const char* name;
  BodyType targetType;
  ShapeDef target;  // placed at the origin, extends 1 unit along x
  ShapeDef mover;   // starts at x = -4 moving at 5 units/s, extends 0.5 units along x
};

class PhysicsWorldPass : public testing::TestWithParam<PassCase> {};

TEST_P(PhysicsWorldPass, EntersOnceStaysWhileOverlappingLeavesOnce) {
  const PassCase& c = GetParam();
  World w;
  w.addShape(body(w, c.targetType, 0), c.target);
  const BodyId mover = body(w, BodyType::Dynamic, -4);
  w.addShape(mover, c.mover);
  w.setVelocity(mover, 5, 0);

  const std::uint64_t a = c.target.user, b = c.mover.user;
  // -1 means not yet. The two values split the loop into three phases: before contact, during the
  // overlap, and after it.
  int entered = -1, left = -1;
  for (int i = 0; i < 80; ++i) {
    w.step(kDt);
    const Events& e = w.events();
    if (entered < 0) {
      if (!e.empty()) {
        // The step of first contact reports the enter and a stay together, in that order.
        EXPECT_EQ(e, (Events{enter(a, b), stay(a, b)})) << "step " << i;
        entered = i;
      }
    } else if (left < 0) {
      // The leaving step carries the leave alone, without a last stay.
      if (e == Events{leave(a, b)}) left = i;
      else EXPECT_EQ(e, Events{stay(a, b)}) << "step " << i;
    } else {
      EXPECT_TRUE(e.empty()) << "step " << i;
    }
  }
  ASSERT_GE(entered, 0);
  ASSERT_GT(left, entered);
  // The shapes overlap over 3 units of travel, 0.1 unit per step.
  EXPECT_NEAR(left - entered, 30, 1);
  float x, y, angle;
  w.position(mover, x, y, angle);
  // 80 steps of 0.1 unit from x = -4 end at 4 only if nothing held the mover back.
  EXPECT_NEAR(x, 4, 1e-3f) << "a trigger must not slow the mover";
}

// The rows vary which side is the trigger, the shapes and the target's body type; in the last one
// the mover is the sensor and the target is solid.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsWorldPass,
    testing::Values(PassCase{"SolidCircleThroughKinematicBox", BodyType::Kinematic, box(1, 1, true, 7), circle(0.5f, false, 9)},
                    PassCase{"SensorCircleThroughKinematicCircle", BodyType::Kinematic, circle(1, true, 7), circle(0.5f, true, 9)},
                    PassCase{"SolidBoxThroughStaticBox", BodyType::Static, box(1, 2, true, 7), box(0.5f, 0.5f, false, 9)},
                    PassCase{"SensorMoverOverSolidStaticBox", BodyType::Static, box(1, 1, false, 7), circle(0.5f, true, 9)}),
    caseName<PassCase>);

TEST(PhysicsWorldTrigger, StaysComeInOrderOfFirstContact) {
  World w;
  // The first trigger made is the second one touched.
  w.addShape(body(w, BodyType::Kinematic, 1), box(1, 1, true, 1));
  // The two boxes span -2 to 0 and 0 to 2, so they share an edge at x = 0. Coming from the left,
  // the circle of radius 0.25 reaches box 2 first and overlaps both for a few steps around that
  // edge.
  w.addShape(body(w, BodyType::Kinematic, -1), box(1, 1, true, 2));
  const BodyId mover = body(w, BodyType::Dynamic, -3);
  w.addShape(mover, circle(0.25f, false, 3));
  w.setVelocity(mover, 5, 0);
  int both = 0;
  for (int i = 0; i < 40; ++i) {
    w.step(kDt);
    Events stays;
    for (const TriggerEvent& e : w.events())
      if (e.phase == TriggerPhase::Stay) stays.push_back(e);
    if (stays.size() == 2) {
      ++both;
      EXPECT_EQ(stays, (Events{stay(2, 3), stay(1, 3)})) << "step " << i;
    }
  }
  // Without this the test would pass even if the two overlaps never coincided and the order was
  // never compared.
  EXPECT_GT(both, 0);
}

TEST(PhysicsWorldTrigger, RestingBodyMeetsATriggerPlacedOnIt) {
  World w;
  const BodyId still = body(w, BodyType::Dynamic, 3);
  w.addShape(still, circle(0.5f, false, 1));
  for (int i = 0; i < 100; ++i) w.step(kDt);  // long enough for Box2D to put it to sleep
  // Box2D does not update contacts between a sleeping body and a static one, so the world has to
  // notice the new shape in spite of the sleep.
  w.addShape(body(w, BodyType::Static, 3), box(1, 1, true, 2));
  w.step(kDt);
  EXPECT_EQ(w.events(), (Events{enter(1, 2), stay(1, 2)}));
}

// --- Ending an overlap from outside the step ---------------------------------------------

struct Overlap {
  // Must stay the first member: members are initialised in declaration order, and the bodies and
  // shapes below are made in w.
  World w;
  BodyId trigger = body(w, BodyType::Kinematic, 0), mover = body(w, BodyType::Dynamic, 0);
  ShapeId triggerShape = w.addShape(trigger, box(1, 1, true, 1));
  ShapeId moverShape = w.addShape(mover, circle(0.5f, false, 2));

  Overlap() {
    // The steps carry the pair past its enter, so a test starts from a settled overlap that
    // reports only stays. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // constructor.
    for (int i = 0; i < 3; ++i) w.step(kDt);
    EXPECT_EQ(w.events(), Events{stay(1, 2)});
  }
};

struct EndCase {
  const char* name;
  // Runs between two steps and ends the overlap in its own way.
  std::function<void(Overlap&)> end;
};

class PhysicsWorldEnd : public testing::TestWithParam<EndCase> {};

TEST_P(PhysicsWorldEnd, GivesOneLeaveNextStepThenNothing) {
  Overlap o;
  GetParam().end(o);
  o.w.step(kDt);
  // The shape or body may no longer exist by now, yet the leave still has to carry both user
  // values.
  EXPECT_EQ(o.w.events(), Events{leave(1, 2)});
  for (int i = 0; i < 5; ++i) {
    o.w.step(kDt);
    EXPECT_TRUE(o.w.events().empty()) << "step " << i;
  }
}

// The teleport is the one way that keeps both bodies and shapes alive and enabled; there the
// overlap ends by distance alone.
INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsWorldEnd,
    testing::Values(EndCase{"RemoveTriggerShape", [](Overlap& o) { o.w.removeShape(o.triggerShape); }},
                    EndCase{"RemoveMoverShape", [](Overlap& o) { o.w.removeShape(o.moverShape); }},
                    EndCase{"DestroyTriggerBody", [](Overlap& o) { o.w.destroyBody(o.trigger); }},
                    EndCase{"DestroyMoverBody", [](Overlap& o) { o.w.destroyBody(o.mover); }},
                    EndCase{"DisableTriggerBody", [](Overlap& o) { o.w.setEnabled(o.trigger, false); }},
                    EndCase{"DisableMoverBody", [](Overlap& o) { o.w.setEnabled(o.mover, false); }},
                    EndCase{"TeleportMoverAway", [](Overlap& o) { o.w.setTransform(o.mover, 10, 0, 0); }}),
    caseName<EndCase>);

TEST(PhysicsWorldTrigger, ReplacedShapeLeavesBeforeItsSuccessorEnters) {
  Overlap o;
  o.w.removeShape(o.triggerShape);
  o.w.addShape(o.trigger, box(1, 1, true, 3));
  o.w.step(kDt);
  // One step reports both changes. The old pair's leave comes first, so a listener that counts
  // overlaps never holds the old and new shape at once.
  EXPECT_EQ(o.w.events(), (Events{leave(1, 2), enter(2, 3), stay(2, 3)}));
}

TEST(PhysicsWorldTrigger, ReenabledBodyEntersAgain) {
  Overlap o;
  o.w.setEnabled(o.mover, false);
  // This step lets the disabled state take effect; the overlap that follows is a new one, with an
  // enter of its own.
  o.w.step(kDt);
  o.w.setEnabled(o.mover, true);
  o.w.step(kDt);
  EXPECT_EQ(o.w.events(), (Events{enter(1, 2), stay(1, 2)}));
}

// --- Which pairs report ------------------------------------------------------------------

struct Side {
  BodyType type;
  bool trigger;
  // Bit sets. A pair can meet only if each side's category is in the other's mask: 0xFFFD lacks
  // bit 2 and so skips category 2, while 0xFFFE lacks bit 1 and skips category 1.
  std::uint16_t category, mask;
};

struct FilterCase {
  const char* name;
  Side moving;  // starts at x = -2 and moves right through the other
  Side still;
  bool reports;
};

class PhysicsWorldFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(PhysicsWorldFilter, ReportsOnlyWhenBothLayersAcceptAndOneBodyIsDynamic) {
  const FilterCase& c = GetParam();
  World w;
  auto make = [&](const Side& s, float x, std::uint64_t user) {
    const BodyId b = body(w, s.type, x);
    ShapeDef d = circle(0.5f, s.trigger, user);
    d.category = s.category;
    d.mask = s.mask;
    w.addShape(b, d);
    return b;
  };
  w.setVelocity(make(c.moving, -2, 1), 5, 0);
  make(c.still, 0, 2);
  int enters = 0, others = 0;
  // 60 steps of 0.1 carry an unhindered mover from -2 to 4. Two circles of radius 0.5 overlap
  // between -1 and 1, so the whole pass fits in the loop.
  for (int i = 0; i < 60; ++i) {
    w.step(kDt);
    for (const TriggerEvent& e : w.events()) (e.phase == TriggerPhase::Enter ? enters : others)++;
  }
  if (c.reports) {
    EXPECT_EQ(enters, 1);
  } else {
    // A pair that is not to report must give no stays or leaves either, not just no enter.
    EXPECT_EQ(enters + others, 0);
  }
}

constexpr auto kDyn = BodyType::Dynamic, kKin = BodyType::Kinematic, kStatic = BodyType::Static;

// The last two rows use triggers whose layers accept each other; they stay silent because neither
// body is dynamic.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsWorldFilter,
    testing::Values(FilterCase{"LayersThatMeet", {kDyn, true, 1, 0xFFFF}, {kKin, true, 2, 0xFFFF}, true},
                    FilterCase{"MoverMaskSkipsLayer", {kDyn, true, 1, 0xFFFD}, {kKin, true, 2, 0xFFFF}, false},
                    FilterCase{"StillMaskSkipsLayer", {kDyn, true, 1, 0xFFFF}, {kKin, true, 2, 0xFFFE}, false},
                    FilterCase{"NeitherIsATrigger", {kDyn, false, 1, 0xFFFF}, {kKin, false, 1, 0xFFFF}, false},
                    FilterCase{"SolidOverStaticTrigger", {kDyn, false, 1, 0xFFFF}, {kStatic, true, 1, 0xFFFF}, true},
                    FilterCase{"TwoKinematicTriggers", {kKin, true, 1, 0xFFFF}, {kKin, true, 1, 0xFFFF}, false},
                    FilterCase{"KinematicOverStaticTrigger", {kKin, true, 1, 0xFFFF}, {kStatic, true, 1, 0xFFFF}, false}),
    caseName<FilterCase>);

// --- Solid bodies against a static box ---------------------------------------------------

// A wall: a static solid box whose face is at x = 1. A solid circle of radius 0.3 heads into
// it, pushed by a force each step or teleported a little further each step, as the game
// moves its characters; either way it stops at the face and nothing is reported.
TEST(PhysicsWorldSolid, ADynamicBodyStopsAtAStaticBoxHoweverItIsMoved) {
  for (bool teleported : {false, true}) {
    SCOPED_TRACE(teleported ? "teleported" : "pushed");
    World w;
    w.addShape(body(w, BodyType::Static, 2), box(1, 5, false, 1));
    const BodyId mover = body(w, BodyType::Dynamic, 0);
    w.addShape(mover, circle(0.3f, false, 2));
    float x = 0, y = 0, angle = 0;
    for (int step = 0; step < 100; ++step) {
      // Each teleport starts from where the last step left the body, so the solver's push back out
      // of the wall is kept. The 0.07 is well below the radius of 0.3, so the circle overlaps the
      // face but does not jump past it.
      if (teleported) w.setTransform(mover, x + 0.07f, y, 0);
      else w.applyForce(mover, 200, 0);
      w.step(kDt);
      EXPECT_TRUE(w.events().empty());
      w.position(mover, x, y, angle);
    }
    // Face at 1 less radius 0.3. The tolerance leaves room for the slight overlap Box2D allows
    // between touching solids.
    EXPECT_NEAR(x, 0.7f, 0.01f);
    EXPECT_NEAR(y, 0, 1e-4f);
  }
}

// --- Placement --------------------------------------------------------------------------

TEST(PhysicsWorldPlacement, TeleportsEveryBodyTypeInDegrees) {
  for (BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
    World w;
    BodyDef d;
    d.type = type;
    d.angle = 30;
    d.fixedRotation = false;
    const BodyId b = w.createBody(d);
    w.addShape(b, box(0.5f, 1, false, 1));
    float x, y, angle;
    w.position(b, x, y, angle);
    EXPECT_NEAR(angle, 30, 1e-4f);
    w.setTransform(b, 3, -2, 90);
    w.step(kDt);
    w.position(b, x, y, angle);
    // The step after the teleport must not move the body. The tolerance would also expose gravity:
    // at 10 units/s² a dynamic body would drop 10 * 0.02 * 0.02 = 0.004.
    EXPECT_NEAR(x, 3, 1e-5f) << static_cast<int>(type);
    EXPECT_NEAR(y, -2, 1e-5f) << static_cast<int>(type);
    EXPECT_NEAR(angle, 90, 1e-4f) << static_cast<int>(type);
  }
}

// --- Determinism and bad ids -------------------------------------------------------------

// A crowd pushed together, bumping and spinning, a trigger teleported through it and a shape removed
// half-way: every position bit and every event, step by step.
std::vector<std::uint64_t> crowdRun() {
  World w;
  std::vector<BodyId> crowd;
  std::vector<ShapeId> shapes;
  for (int i = 0; i < 16; ++i) {
    BodyDef d;
    d.x = static_cast<float>(i % 4) * 1.1f - 1.6f;
    // A 4 by 4 grid with 1.1 between neighbours; the small offset by i % 3 makes the rows uneven.
    // Body 5, for example, starts at (-0.5, -0.4).
    d.y = static_cast<float>(i / 4) * 1.1f - 1.6f + 0.05f * static_cast<float>(i % 3);
    d.mass = 1 + 0.25f * static_cast<float>(i % 5);
    d.drag = 0.5f;
    d.fixedRotation = i % 2 == 0;
    crowd.push_back(w.createBody(d));
    shapes.push_back(w.addShape(crowd.back(), i % 3 ? circle(0.5f, false, 10 + i) : box(0.4f, 0.5f, false, 10 + i)));
  }
  const BodyId sweep = body(w, BodyType::Kinematic, -5);
  w.addShape(sweep, box(0.5f, 3, true, 1));
  std::vector<std::uint64_t> trace;
  for (int step = 0; step < 200; ++step) {
    // Slides from x = -5 to 4.95 and turns one degree per step, so it crosses the crowd at
    // changing angles.
    w.setTransform(sweep, -5 + 0.05f * static_cast<float>(step), 0, static_cast<float>(step));
    for (BodyId b : crowd) {
      float x, y, a;
      w.position(b, x, y, a);
      // The -8 terms pull towards the origin and the 3 terms push sideways: at (1, 0) the force is
      // (-8, -3), so the crowd is pressed together and swirls clockwise.
      w.applyForce(b, -8 * x + 3 * y, -8 * y - 3 * x);
    }
    // Only the circle of body 5 goes; the body itself stays in the crowd and in the trace.
    if (step == 100) w.removeShape(shapes[5]);
    w.step(kDt);
    for (BodyId b : crowd) {
      float x, y, a;
      w.position(b, x, y, a);
      // Bits are stored instead of floats, so a difference in the last place, or between 0 and -0,
      // counts as a difference.
      for (float v : {x, y, a}) trace.push_back(std::bit_cast<std::uint32_t>(v));
    }
    for (const TriggerEvent& e : w.events())
      for (std::uint64_t v : {static_cast<std::uint64_t>(e.phase), e.a, e.b}) trace.push_back(v);
  }
  return trace;
}

TEST(PhysicsWorldDeterminism, IdenticalRunsGiveIdenticalBits) {
  const auto first = crowdRun();
  const auto second = crowdRun();
  // Each trace holds 200 * 16 * 3 = 9600 position values plus three per event, so unequal sizes
  // mean that the number of events differed.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
}

TEST(PhysicsWorldIds, UnknownAndStaleIdsAreIgnored) {
  World w;
  const BodyId gone = body(w, BodyType::Dynamic, 0);
  const ShapeId goneShape = w.addShape(gone, circle(0.5f, true, 1));
  w.destroyBody(gone);
  // The null id, an id whose body was destroyed, and one that was never given out.
  for (BodyId b : {BodyId{0}, gone, BodyId{999}}) {
    // 0 is the id returned when no shape could be made.
    EXPECT_EQ(w.addShape(b, circle(0.5f, true, 2)), 0u);
    w.setTransform(b, 1, 2, 3);
    w.setVelocity(b, 1, 2);
    w.setEnabled(b, false);
    w.applyForce(b, 1, 2);
    w.destroyBody(b);
    float x = 5, y = 6, a = 7;
    w.position(b, x, y, a);
    w.velocity(b, x, y);
    // Reading an unknown body leaves the caller's variables untouched, so they keep whatever they
    // were set to before the call.
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(a, 7);
  }
  // goneShape was never removed by itself; its id went stale when its body was destroyed.
  for (ShapeId s : {ShapeId{0}, goneShape, ShapeId{999}}) w.removeShape(s);
  w.step(kDt);
  EXPECT_TRUE(w.events().empty());
}

}  // namespace
}  // namespace wl::physics

namespace wl::physics {
namespace {

// Values no real scene has, as a script or a damaged file could set them: the world takes them
// without stopping the program (Box2D aborts on some), and a body stays where numbers make sense.
TEST(PhysicsWorldValues, NumbersThatAreNotFiniteOrOutOfRangeAreTakenWithoutAnAbort) {
  constexpr float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  World w;
  BodyDef d;
  d.x = nan;
  d.y = inf;
  d.angle = nan;
  d.mass = -1e30f;
  d.drag = -5;
  const BodyId b = w.createBody(d);
  // Sizes that make no valid shape: not a number, negative, zero and infinite. Each is tried as a
  // solid circle and as a trigger box.
  for (float size : {nan, -1.f, 0.f, -inf}) {
    w.addShape(b, circle(size, false, 1));
    w.addShape(b, box(size, size, true, 2));
  }
  w.setTransform(b, inf, nan, inf);
  w.setVelocity(b, nan, -inf);
  w.applyForce(b, inf, nan);
  BodyDef far;
  // Finite but close to the largest float, about 3.4e38. With a mass of 1e-30, the force below
  // divided by the mass would overflow to infinity.
  far.x = 3e38f;
  far.mass = 1e-30f;
  const BodyId huge = w.createBody(far);
  w.addShape(huge, circle(1e30f, false, 3));
  w.applyForce(huge, 3e38f, -3e38f);
  w.setVelocity(huge, 1e30f, 1e30f);
  // Several steps, because a bad value taken in by a setter may only do harm once the solver
  // computes with it.
  for (int i = 0; i < 3; ++i) w.step(kDt);
  for (BodyId id : {b, huge}) {
    float x = 1, y = 1, angle = 1, vx = 1, vy = 1;
    w.position(id, x, y, angle);
    w.velocity(id, vx, vy);
    // Only finiteness is required; which values the world falls back to is left open.
    for (float v : {x, y, angle, vx, vy}) EXPECT_TRUE(std::isfinite(v)) << "body " << id << ": " << v;
  }
}

}  // namespace
}  // namespace wl::physics
