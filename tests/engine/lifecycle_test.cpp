// The order in which the engine calls components: creation inside the clone, start before
// the first fixed step, removal at the end of the frame, nothing timed while time stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/game_input.h"
#include "support/error_lines.h"
#include "support/probe.h"

namespace wl::test {
namespace {

// A frame is shorter than the 0.02 s fixed step, so some frames run no step at all: six frames
// make 0.1 s, which holds five steps.
constexpr float kFrame = 1.f / 60;

class LifecycleTest : public ::testing::Test {
protected:
  // The log and the step switch are static and outlive a test, so both are set before the scene
  // opens. Clearing afterwards would lose the awake entries that opening the scene writes and that
  // a test below counts.
  LifecycleTest() : engine(EngineConfig{WULIN_FIXTURES "/engine", 1, {}, {}}, &Probe::registerWith) {
    Probe::log.clear();
    Probe::logSteps = true;
    engine.openScene("Probe");
  }
  static long count(const std::string& entry) { return Probe::count(entry); }
  static long indexOf(const std::string& entry) {
    auto it = std::find(Probe::log.begin(), Probe::log.end(), entry);
    return it == Probe::log.end() ? -1 : it - Probe::log.begin();
  }
  Engine engine;
};

TEST_F(LifecycleTest, CreationRunsInsideTheCloneCallAndStartBeforeTheFirstFixedStep) {
  Probe::log.clear();
  SceneObject& clone = engine.instantiate(engine.loadTemplate("Pre/probe"), {1, 2, 3}, 0);
  // Comparing the whole log shows two things at once: awake ran before instantiate returned, and
  // start did not.
  ASSERT_EQ(Probe::log, std::vector<std::string>{"clone:awake"});
  EXPECT_FALSE(clone.get<Probe>()->started());
  engine.runFrame(kFrame);
  engine.runFrame(kFrame);  // the first fixed step falls in the second frame
  // An absent entry has index -1, which would satisfy the less-than check below, so its presence
  // is asserted first.
  ASSERT_GE(indexOf("clone:start"), 0);
  EXPECT_LT(indexOf("clone:start"), indexOf("clone:fixed"));
  EXPECT_EQ(count("clone:start"), 1);
}

TEST_F(LifecycleTest, AnInactiveObjectStartsWhenItIsFirstActivated) {
  engine.runFrame(kFrame);
  EXPECT_EQ(count("sleeper:start"), 0);
  EXPECT_EQ(count("sleeper:awake"), 1);
  engine.roots()[0]->child("sleeper").setActive(true);
  // Cleared after the activation, so the start entry has to come from the next frame, ahead of
  // whatever else that frame logs.
  Probe::log.clear();
  engine.runFrame(kFrame);
  EXPECT_EQ(Probe::log.front(), "sleeper:start");
}

TEST_F(LifecycleTest, SixtyFramesOfASixtiethRunFiftyFixedSteps) {
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50. The count is exact, so rounding in the
  // summed frame times must not cost a step.
  EXPECT_EQ(engine.fixedSteps(), 50u);
  EXPECT_EQ(count("root:fixed"), 50);
  EXPECT_EQ(count("root:update"), 60);
}

TEST_F(LifecycleTest, AStalledFrameCatchesUpAQuarterSecondAtMostAndTheNextIsNormal) {
  for (float stall : {10.f, 1e30f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(stall);
    const auto before = engine.fixedSteps();
    engine.runFrame(stall);
    EXPECT_LE(engine.fixedSteps() - before, 13u) << "0.25 s of 0.02 s steps, and the step that rounds up";
    const auto after = engine.fixedSteps();
    for (int i = 0; i < 6; ++i) engine.runFrame(kFrame);
    // Six normal frames are 0.1 s, five steps. Time still owed from the stall would show up here
    // as extra steps, and an infinite stall must not stay in the clock.
    EXPECT_EQ(engine.fixedSteps() - after, 5u);
  }
}

TEST_F(LifecycleTest, HoweverFastTimeRunsOneFrameStepsAQuarterSecondAtMost) {
  // 1/60 s at this scale is over 16,000 s of game time, so the quarter-second limit has to hold
  // after scaling, not just for the raw frame length.
  engine.setTimeScale(1e6f);
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.fixedSteps(), 13u);
}

TEST_F(LifecycleTest, AFrameOfNoOrNegativeOrUnknownLengthRunsNoStep) {
  for (float length : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
    const auto before = engine.fixedSteps();
    engine.runFrame(length);
    EXPECT_EQ(engine.fixedSteps(), before);
  }
  // Shows that the three odd lengths left nothing in the clock: a stored -1 would swallow a
  // second's steps, and a stored NaN would spoil every later sum.
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(engine.fixedSteps(), 50u) << "time goes on as before";
}

TEST_F(LifecycleTest, DestroyedObjectGetsNoFurtherCallsAndLeavesAtTheEndOfTheFrame) {
  SceneObject& clone = engine.instantiate(engine.loadTemplate("Pre/probe"), {}, 0);
  engine.runFrame(kFrame);
  // The id is copied now because the object leaves at the end of the next frame, after which the
  // reference must not be used.
  const int id = clone.id();
  engine.destroy(clone, 0);
  EXPECT_TRUE(clone.destroyed());
  Probe::log.clear();
  engine.runFrame(kFrame);
  EXPECT_EQ(count("clone:fixed") + count("clone:update"), 0);
  const auto all = engine.objectsInOrder();
  EXPECT_TRUE(std::none_of(all.begin(), all.end(), [id](SceneObject* o) { return o->id() == id; }));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForScaledTime) {
  SceneObject& clone = engine.instantiate(engine.loadTemplate("Pre/probe"), {}, 0);
  engine.destroy(clone, 0.5f);
  // 20 frames are 0.33 s of the 0.5 s delay. The 60 frozen frames add nothing, and the last 12
  // bring the total to 0.53 s.
  for (int i = 0; i < 20; ++i) engine.runFrame(kFrame);
  EXPECT_FALSE(clone.destroyed());
  engine.setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_FALSE(clone.destroyed());
  engine.setTimeScale(1);
  // Counted while the clone is still listed; afterwards its reference may dangle, so the size
  // stands in for asking it.
  const std::size_t before = engine.objectsInOrder().size();
  for (int i = 0; i < 12; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(engine.objectsInOrder().size(), before - 1);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsButNotControls) {
  engine.runFrame(kFrame);
  engine.setTimeScale(0);
  Probe::log.clear();
  for (int i = 0; i < 30; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(count("root:fixed"), 0);
  std::string why;
  ASSERT_TRUE(engine.input().press(engine.roots()[0]->child("button"), why)) << why;
  // No frame runs between the press and this check, so the handler is called within press itself.
  EXPECT_EQ(count("root:poke:7"), 1);
}

TEST_F(LifecycleTest, ASceneSwitchRequestClosesTheOldScenesControls) {
  // The request leaves the old scene in place until the next frame, so its button can still be
  // looked up but no longer pressed.
  engine.requestScene("Probe");
  std::string why;
  EXPECT_FALSE(engine.input().press(engine.roots()[0]->child("button"), why));
  EXPECT_EQ(count("root:poke:7"), 0);
  Probe::log.clear();
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.fixedSteps(), 0u);
  EXPECT_EQ(count("root:awake"), 1);
  EXPECT_TRUE(engine.input().press(engine.roots()[0]->child("button"), why)) << why;
}

TEST_F(LifecycleTest, AMissingLookUpStopsOnlyTheOperationThatAsked) {
  ExpectErrorLine missing("missing: object 'root' has no child 'nobody'");
  bool after = false;
  // The failed look-up leaves the lambda at once, so the assignment after it is skipped, and guard
  // keeps the failure from reaching the test.
  engine.guard([&] {
    engine.roots()[0]->child("nobody");
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_EQ(missing.seen(), 1) << "one line names what was missing";
  engine.runFrame(kFrame);  // the engine goes on
  engine.runFrame(kFrame);
  EXPECT_GT(count("root:fixed"), 0);
}

}  // namespace
}  // namespace wl::test
