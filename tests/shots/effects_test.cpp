// One-shot effects and floating numbers: what is made where, how it moves, when it goes.
#include "platform/animation.h"
#include "platform/ui.h"
#include "shots/arena.h"
#include "shots/efx.h"

namespace wl::test {
namespace {

// Effects and numbers are made through Game's addNum, addEfx and addEfx2 on the cleared field,
// then found by name among the children of the sprite layer or of their target. Script time is
// advanced to just before and just after the moment something should change, so each check
// brackets that moment. A removed object may no longer be read, so its absence is checked through
// the layer.
class EffectShow : public Arena {};

TEST_F(EffectShow, AnOrdinaryNumberRisesWithinATenthOfASecondAndGoesAtThreeTenths) {
  game().addNum(25, {1, 2, 0}, Game::kHitNumber);
  const auto numbers = onLayer("up_txt");
  ASSERT_EQ(numbers.size(), 1u);
  SceneObject& n = *numbers[0];
  EXPECT_EQ(n.need<Text>().text, "-25");
  // The number starts one unit above the given point, y 2 to 3, and its depth is -30 whatever
  // depth was passed.
  EXPECT_EQ(n.localPosition(), (Vec3{1, 3, -30}));
  run.run("seconds 0.1");
  EXPECT_NEAR(n.localPosition().y, 3.3f, 1e-4);
  run.run("seconds 0.15");
  EXPECT_NEAR(n.localPosition().y, 3.3f, 1e-4) << "it stays still after rising";
  EXPECT_EQ(onLayer("up_txt").size(), 1u);
  // Brings the total to 0.35 s, just past the 0.3 s at which the number goes.
  run.run("seconds 0.1");
  EXPECT_TRUE(onLayer("up_txt").empty());
}

struct NumberCase {
  int style;
  int value;
  const char* name;
  const char* text;
  // The start scale is read before any frame runs, the end scale 0.1 s later.
  float startScale, endScale;
};

TEST_F(EffectShow, EachStyleHasItsTemplateTextAndPop) {
  const NumberCase cases[] = {
      {Game::kHitNumber, 20, "up_txt", "-20", 1, 1},
      {Game::kCriticalNumber, 50, "up_txt_b", "-50", 0.1f, 1.2f},
      {Game::kInstantKillNumber, 99, "up_txt_sk", "秒杀", 1, 1},
      {Game::kBurnNumber, 7, "up_txt_burn", "-7", 1, 1},
  };
  for (const NumberCase& c : cases) {
    game().addNum(c.value, {0, 0, 0}, c.style);
    SceneObject& n = *onLayer(c.name).at(0);
    EXPECT_EQ(n.need<Text>().text, c.text) << c.style;
    EXPECT_FLOAT_EQ(n.localScale().x, c.startScale) << c.style;
    run.run("seconds 0.1");
    EXPECT_NEAR(n.localScale().x, c.endScale, 1e-4) << c.style;
    EXPECT_NEAR(n.localScale().y, c.endScale, 1e-4) << c.style;
    // With the 0.1 s above this makes 0.35 s, so the number is gone before the next style is
    // tried.
    run.run("seconds 0.25");
  }
  game().addNum(1, {0, 0, 0}, 4);
  run.frames(1);
  for (const NumberCase& c : cases) EXPECT_TRUE(onLayer(c.name).empty()) << "no number for an unknown style";
}

struct EffectCase {
  const char* name;
  float seconds;  // how long its animation runs
};

TEST_F(EffectShow, SparksAndDeathBurstsGoWhenTheirAnimationCompletes) {
  for (const EffectCase& c : {EffectCase{"hit_efx", 0.3f}, EffectCase{"dead_efx", 0.5f}}) {
    game().addEfx(c.name, {0.5f, -2, -7}, 0);
    SceneObject& e = *onLayer(c.name).at(0);
    EXPECT_EQ(e.localPosition(), (Vec3{0.5f, -2, -7}));
    EXPECT_EQ(e.need<SkeletonAnimation>().current(), c.name);
    // For the spark this checks at 0.25 s and then at 0.35 s, on both sides of its 0.3 s.
    run.run("seconds " + std::to_string(c.seconds - 0.05f));
    EXPECT_EQ(onLayer(c.name).size(), 1u) << c.name;
    run.run("seconds 0.1");
    EXPECT_TRUE(onLayer(c.name).empty()) << c.name;
  }
}

TEST_F(EffectShow, AnEffectOfAnyOtherNameStaysAfterItsAnimation) {
  SceneObject& e = instantiate(loadTemplate("Pre/hit_efx"), {}, 0);
  e.setParent(&layer(), false);
  e.need<SkeletonAnimation>().skeleton = "hero_add_hp";
  // The object keeps the name "hit_efx" while the effect is called "add_hp", so its staying shows
  // that removal follows the name given here, not the object's.
  e.need<Efx>().initEfx("add_hp", 0);
  run.run("seconds 1");
  ASSERT_EQ(onLayer("hit_efx").size(), 1u);
  EXPECT_TRUE(e.need<SkeletonAnimation>().complete);
}

TEST_F(EffectShow, AnAttachedSparkRidesOnItsTargetAndGoesWithIt) {
  SceneObject& enemy = enemyAt({2, 0});
  game().addEfx2(enemy, "hit_efx", {0, 0.5f, -1}, 0);
  SceneObject& spark = *enemy.findChild("hit_efx");
  EXPECT_EQ(spark.localPosition(), (Vec3{0, 0.5f, -1}));
  const Vec3 p = enemy.position();
  enemy.setPosition({p.x - 1, p.y + 1, p.z});
  EXPECT_FLOAT_EQ(spark.position().x, p.x - 1);
  // The offset of 0.5 is in the enemy's own space, so the enemy's scale applies to it.
  EXPECT_FLOAT_EQ(spark.position().y, p.y + 1 + 0.5f * enemy.localScale().y);
  destroy(enemy);
  // No frame runs in between: destroying a parent marks its children at once.
  EXPECT_TRUE(spark.destroyed());
}

}  // namespace
}  // namespace wl::test
