// The hero: moving with the joystick, facing, the base animations, hits, healing and death.
#include <gtest/gtest.h>

#include "battle/game.h"
#include "hero/role.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

// Plays the hero inside a running battle scene and reads back its position, animation, hearts and
// the end panel. The fixture loads saved values and runs two frames; the tests then act through
// script lines, direct calls on the role, or the static fields of Main and Game. An attack turns
// the body at once, while movement, death and the blades need time to advance, counted in fixed
// steps where the exact step matters.
class HeroTest : public ::testing::Test {
protected:
  // With first_game at 1 the tutorial panel stays down; the movement test above the others starts
  // from an empty store and must close it first.
  HeroTest() : run({{"first_game", 1}, {"role_max_hp", 3}}) { run.frames(2); }
  Role& role() { return run.get<Role>("sp_layer/role"); }
  SkeletonAnimation& body() { return run.get<SkeletonAnimation>("sp_layer/role/body"); }
  SceneObject& hero() { return run.object("sp_layer/role"); }
  GameRun run;
};

TEST(HeroMovement, HoldingTheStickRightForOneSecondMovesTheDisplacementOncePerFixedStep) {
  GameRun run;  // first battle: the tutorial panel is up
  run.run("frames 1\nclick canvas/ui_teach/btn_close\nstick 1 0\nseconds 1");
  SceneObject& hero = run.object("sp_layer/role");
  const long steps = static_cast<long>(run.engine().fixedSteps());
  // The step count comes from the engine, so one step without movement would show as an error of
  // 0.067. The next check bounds the count itself: 3.2 to 3.4 units are 48 to 51 steps.
  EXPECT_NEAR(hero.position().x, steps * 4.f / 60, 1e-3);
  EXPECT_NEAR(hero.position().x, 3.3f, 0.1f);
  EXPECT_NEAR(hero.position().y, -1.8f, 1e-5);
  EXPECT_TRUE(run.get<SkeletonAnimation>("sp_layer/role/body").flipped()) << "faces right";
  EXPECT_EQ(run.get<SkeletonAnimation>("sp_layer/role/body").current(), "xz");
  EXPECT_FALSE(Game::share()->role_can_shoot);

  run.run("release\nframes 3");
  EXPECT_EQ(run.get<SkeletonAnimation>("sp_layer/role/body").current(), "dj");
  EXPECT_TRUE(Game::share()->role_can_shoot);
}

TEST_F(HeroTest, FacingFollowsTheStickAndAStraightUpStickFacesRight) {
  run.run("stick -1 0\nframes 6");
  EXPECT_FALSE(body().flipped());
  // The body faces left here, so a stick with x = 0 has to turn it, not merely leave it alone.
  run.run("stick 0 1\nframes 6");
  EXPECT_TRUE(body().flipped());
}

TEST_F(HeroTest, AttackFacesTheTargetSide) {
  // Zero belongs to the left side; only a negative argument turns the body right.
  role().makeAtk(0);
  EXPECT_FALSE(body().flipped());
  EXPECT_EQ(body().current(), "gj");
  role().makeAtk(-0.1f);
  EXPECT_TRUE(body().flipped());
}

TEST_F(HeroTest, DraggingDuringAnAttackBreaksItOffAndMovesFromTheNextStep) {
  role().makeAtk(30);
  const Vec3 before = hero().position();
  run.run("stick 1 0");
  run.steps(1);
  EXPECT_FALSE(role().atk_ing);
  EXPECT_EQ(body().current(), "xz");
  EXPECT_EQ(hero().position().x, before.x) << "no move in the step that breaks the attack";
  run.steps(1);
  EXPECT_GT(hero().position().x, before.x);
}

TEST_F(HeroTest, AFinishedAttackReturnsToIdle) {
  Game::level_shoot_dis = 0;  // no volley starts another attack
  role().makeAtk(10);
  run.run("seconds 0.5");
  EXPECT_FALSE(role().atk_ing);
  EXPECT_EQ(body().current(), "dj");
}

TEST_F(HeroTest, EveryAcceptedHitCostsOneHeartWhateverItsValue) {
  role().beAttack(5);
  run.steps(10);
  role().beAttack(1);
  // 3 hearts less one for each hit leaves 1; subtracting the values 5 and 1 would have passed
  // zero.
  EXPECT_EQ(Main::role_hp, 1);
  EXPECT_TRUE(run.object("canvas/img_be_hit").activeSelf());
}

TEST_F(HeroTest, InvulnerabilityDropsHitsWithoutEffect) {
  Game::share()->role_wudi_state = true;
  role().beAttack(1);
  role().beAttack(1);
  EXPECT_EQ(Main::role_hp, 3);
  // A dropped hit must not start the hit state either.
  EXPECT_FALSE(role().be_hiting);
  EXPECT_FALSE(run.object("canvas/img_be_hit").activeSelf());
}

TEST_F(HeroTest, DeathPlaysItsSoundOnceAndEndsTheBattleAfterMoreThanHalfASecond) {
  Main::role_hp = 0;
  run.steps(1);
  EXPECT_TRUE(run.get<AudioSource>("audio/as_dead").isPlaying());
  // 1 + 24 = 25 steps, about half a second, and the panel is still hidden; two more steps bring it
  // up.
  run.steps(24);
  EXPECT_FALSE(run.object("canvas/ui_end").activeSelf());
  run.steps(2);
  EXPECT_TRUE(run.object("canvas/ui_end").activeSelf());
  EXPECT_FALSE(Game::share()->is_win);
  EXPECT_EQ(run.engine().timeScale(), 0.f);
}

TEST_F(HeroTest, BladesTurnSixDegreesEachStepAndKeepTheirAngleAcrossPowers) {
  Game& game = *Game::share();
  // The angle is static and may not start at zero, so the checks are relative to it.
  const float start = Game::game_fire_angle;
  game.role_dao_state = true;
  run.steps(10);
  EXPECT_FLOAT_EQ(Game::game_fire_angle, start + 60);
  EXPECT_FLOAT_EQ(run.object("sp_layer/role/dao_layer").rotation(), -(start + 60));
  EXPECT_TRUE(run.object("sp_layer/role/dao_layer").activeSelf());
  game.role_dao_state = false;
  run.steps(3);
  EXPECT_FALSE(run.object("sp_layer/role/dao_layer").activeSelf());
  game.role_dao_state = true;
  run.steps(1);
  // 60 + 6: the three steps without the power added nothing.
  EXPECT_FLOAT_EQ(Game::game_fire_angle, start + 66);
}

TEST_F(HeroTest, HealingShowsItsEffectUntilTheAnimationCompletes) {
  Main::role_hp = 1;
  role().addRoleHp();
  run.steps(5);
  role().addRoleHp();
  EXPECT_EQ(Main::role_hp, 3);
  SceneObject& effect = run.object("sp_layer/role/efx_add_hp");
  EXPECT_TRUE(effect.activeSelf());
  // The two waits bracket the effect's length, counted from the second heal: over 0.4 and at most
  // 0.8 seconds.
  run.run("seconds 0.4");
  EXPECT_TRUE(effect.activeSelf()) << "the second heal restarted the animation";
  run.run("seconds 0.4");
  EXPECT_FALSE(effect.activeSelf());
}

}  // namespace
}  // namespace wl::test
