// Skeleton rigs: keys interpolate with their easing, hold before the first and after the
// last key, bones carry their children, slots recolour and swap pictures, and a looping
// animation wraps while a finite one holds its last pose. Bad rigs name what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/json.h"
#include "engine/rig.h"
#include "platform/animation.h"
#include "support/probe.h"

namespace wl::test {
namespace {

SkeletonDesc rig(const char* text) {
  return parseSkeleton(Json::parse(text), [](const std::string& s) { return s == "dot" || s == "dot_b"; });
}

/// Degrees counter-clockwise of a map's x axis in a y-up space.
float degreesOf(const Affine& m) { return std::atan2(m.b, m.a) * 180 / std::numbers::pi_v<float>; }

const char* kEasings = R"({
  "bones": [{"name": "b"}],
  "slots": [{"name": "s", "bone": "b", "sprite": "dot"}],
  "animations": {"a": {"duration": 6, "bones": {"b": {"rotate": [
    {"t": 0, "v": 0}, {"t": 1, "v": 10, "ease": "in"}, {"t": 2, "v": 20, "ease": "out"},
    {"t": 3, "v": 30, "ease": "inout"}, {"t": 4, "v": 40, "ease": "step"}, {"t": 5, "v": 50}]}}}}
})";

struct Moment {
  float t, degrees;
};

TEST(Rig, KeysInterpolateByTheirEasingAndHoldOutsideThem) {
  const SkeletonDesc sk = rig(kEasings);
  const AnimationDesc& a = sk.animations.at("a");
  const Moment table[] = {
      {-1, 0},       // before the first key: its value
      {0.5f, 5},     // linear
      {1.5f, 12.5f}, // in: a quarter of the way at half the time
      {2.5f, 27.5f}, // out: three quarters
      {3.25f, 31.25f}, {3.75f, 38.75f},  // in-out: slow at both ends
      {4.9f, 40},    // step holds until the next key
      {5, 50}, {9, 50},  // the last key holds
  };
  for (const Moment& m : table) {
    const auto pose = poseSkeleton(sk, &a, m.t);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_NEAR(degreesOf(pose[0].transform), m.degrees, 1e-3) << "at t=" << m.t;
  }
}

TEST(Rig, ATimeThatIsNotANumberHoldsTheFirstKey) {
  const SkeletonDesc sk = rig(kEasings);
  const auto pose = poseSkeleton(sk, &sk.animations.at("a"), std::numeric_limits<float>::quiet_NaN());
  ASSERT_EQ(pose.size(), 1u);
  EXPECT_NEAR(degreesOf(pose[0].transform), 0, 1e-3);
}

TEST(Rig, BonesCarryTheirChildrenAndSlotsSitInTheirBonesSpace) {
  const SkeletonDesc sk = rig(R"({
    "bones": [{"name": "root", "x": 5}, {"name": "arm", "parent": "root", "y": 40, "sx": 2}],
    "slots": [{"name": "hand", "bone": "arm", "sprite": "dot", "x": 10}],
    "animations": {"lift": {"duration": 1, "bones": {
      "root": {"rotate": [{"t": 0, "v": 90}]},
      "arm": {"translate": [{"t": 0, "x": 0, "y": 10}], "scale": [{"t": 0, "x": 1.5}]}}}}
  })");
  // Setup pose: the hand 10 px out along an arm stretched twice, 40 px up from x 5.
  Vec2 hand = poseSkeleton(sk, nullptr, 0)[0].transform.apply({0, 0});
  EXPECT_NEAR(hand.x, 25, 1e-4);
  EXPECT_NEAR(hand.y, 40, 1e-4);
  // Animated: the root turns a quarter, the arm rises 10 px and stretches 1.5 times more.
  hand = poseSkeleton(sk, &sk.animations.at("lift"), 0)[0].transform.apply({0, 0});
  EXPECT_NEAR(hand.x, 5 - 50, 1e-3);
  EXPECT_NEAR(hand.y, 30, 1e-3);
}

TEST(Rig, SlotsRecolourAndSwapPicturesAndAlphaZeroHides) {
  const SkeletonDesc sk = rig(R"({
    "bones": [{"name": "b"}],
    "slots": [{"name": "s", "bone": "b", "sprite": "dot", "color": "#ffffff"}],
    "animations": {"flash": {"duration": 1, "slots": {"s": {
      "color": [{"t": 0, "v": "#ffffffff"}, {"t": 0.5, "v": "#ff0000ff", "ease": "step"}, {"t": 0.8, "v": "#ff000000"}],
      "sprite": [{"t": 0, "v": "dot"}, {"t": 0.2, "v": "dot_b"}]}}}}
  })");
  const AnimationDesc* a = &sk.animations.at("flash");
  auto at = [&](float t) { return poseSkeleton(sk, a, t); };
  EXPECT_EQ(at(0.25f)[0].color, (Rgba{255, 128, 128, 255}));
  EXPECT_EQ(at(0.6f)[0].color, (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(0.1f)[0].sprite, "dot");
  EXPECT_EQ(at(0.3f)[0].sprite, "dot_b");
  EXPECT_TRUE(at(0.9f).empty());
  EXPECT_EQ(poseSkeleton(sk, nullptr, 0)[0].sprite, "dot");
}

struct BadRig {
  const char* what;
  const char* json;
  const char* expected;
};

const BadRig kBadRigs[] = {
    {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "animations": {}})",
     "bone 'a': its parent must be listed before it"},
    {"slot on no bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}], "animations": {}})",
     "slot 's': no bone 'x'"},
    {"unknown sprite", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "sprite": "nope"}], "animations": {}})",
     "no sprite named 'nope'"},
    {"bone that draws nothing", R"({"bones": [{"name": "a"}, {"name": "lonely"}], "slots": [{"name": "s", "bone": "a"}], "animations": {}})",
     "bone 'lonely' carries no slot"},
    {"animation of a missing bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
      "animations": {"x": {"duration": 1, "bones": {"ghost": {"rotate": [{"t": 0, "v": 1}]}}}}})",
     "animation 'x': no bone 'ghost'"},
    {"unknown ease", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
      "animations": {"x": {"duration": 1, "bones": {"a": {"rotate": [{"t": 0, "v": 1, "ease": "wobble"}]}}}}})",
     "unknown ease 'wobble'"},
    {"unsorted keys", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
      "animations": {"x": {"duration": 1, "bones": {"a": {"rotate": [{"t": 0.5, "v": 1}, {"t": 0.1, "v": 2}]}}}}})",
     "keys must be sorted by t"},
    {"play count beyond int", R"({"animations": {"x": {"duration": 1, "repeat": 1e300}}})",
     "animation 'x': repeat: expected an integer"},
    {"bone place beyond float", R"({"bones": [{"name": "a", "x": 1e300}], "slots": [{"name": "s", "bone": "a"}], "animations": {}})",
     "bone 'a': x: 1e+300 is out of range"},
    {"key time beyond float", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
      "animations": {"x": {"duration": 1, "bones": {"a": {"rotate": [{"t": -1e39, "v": 1}]}}}}})",
     "t: -1e+39 is out of range"},
};

class BadRigTest : public ::testing::TestWithParam<BadRig> {};

TEST_P(BadRigTest, NamesWhatIsWrong) {
  try {
    rig(GetParam().json);
    FAIL() << "loaded";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Rigs, BadRigTest, ::testing::ValuesIn(kBadRigs),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           for (char& c : n) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

/// The drawn hand's turn (counter-clockwise degrees) in the engine's frame.
float handDegrees(Engine& engine) {
  const DrawList frame = buildDrawList(engine);
  EXPECT_EQ(frame.items.size(), 2u);
  const Affine& m = frame.items.back().transform;  // canvas y points down
  return std::atan2(-m.b, m.a) * 180 / std::numbers::pi_v<float>;
}

TEST(Rig, APlayCountBelowZeroEndsAtTheEndOfThePlay) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, nullptr, nullptr}, &Probe::registerWith);
  engine.openScene("Rig");
  SkeletonAnimation* anim = nullptr;
  for (SceneObject* o : engine.objectsInOrder())
    if (auto* a = o->get<SkeletonAnimation>()) anim = a;
  anim->play("once", -1);
  anim->loops_left = std::numeric_limits<int>::min();  // as a script can set it
  for (int i = 0; i < 60; ++i) engine.runFrame(1.f / 60);
  EXPECT_TRUE(anim->complete);
}

TEST(Rig, ALoopingAnimationWrapsAndAFiniteOneHoldsItsLastPose) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, nullptr, nullptr}, &Probe::registerWith);
  engine.openScene("Rig");
  for (int i = 0; i < 90; ++i) engine.runFrame(1.f / 60);  // 1.5 s of a 1 s loop from 0 to 90 degrees
  EXPECT_NEAR(handDegrees(engine), 45, 0.5);
  SkeletonAnimation* anim = nullptr;
  for (SceneObject* o : engine.objectsInOrder())
    if (auto* a = o->get<SkeletonAnimation>()) anim = a;
  anim->play("once", -1);
  for (int i = 0; i < 60; ++i) engine.runFrame(1.f / 60);  // twice its length
  EXPECT_TRUE(anim->complete);
  EXPECT_NEAR(handDegrees(engine), 30, 1e-3);
}

}  // namespace
}  // namespace wl::test
