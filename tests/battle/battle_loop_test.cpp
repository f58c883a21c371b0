// The battle loop: waves topped up from the level's quota, depth by height, the volley and
// power timers, the hit flash and the clear countdown.
#include <gtest/gtest.h>

#include "battle/game.h"
#include "battle/tags.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

GameRun::Saved kStarted{{"first_game", 1}};

// With 5 enemies on the field and a target of 8, one step brings 6. Six more steps could add six,
// but the count stops at 8.
TEST(BattleLoop, TheFieldIsToppedUpOneEnemyAStepUntilTheQuotaIsSpent) {
  GameRun run(kStarted);
  run.steps(2);
  Game& game = *Game::share();
  EXPECT_EQ(Game::game_enemy_num, 5);
  game.temp_add_enemy = 8;
  run.steps(1);
  EXPECT_EQ(run.tagged(tags::kEnemy).size(), 6u) << "at most one enemy a step";
  run.steps(6);
  EXPECT_EQ(run.tagged(tags::kEnemy).size(), 8u);
  // The 22 left and the 8 already spawned make 30, so the first five came out of the quota too.
  EXPECT_EQ(game.game_enemy_max_num, 22);

  game.temp_add_enemy = 10;
  // The target of 10 asks for two more, but the quota allows one: 8 + 1 = 9.
  game.game_enemy_max_num = 1;
  run.steps(6);
  EXPECT_EQ(run.tagged(tags::kEnemy).size(), 9u) << "nothing spawns once the quota is spent";
  EXPECT_EQ(game.game_enemy_max_num, 0);
}

TEST(BattleLoop, CharactersOnTheSpriteLayerTakeTheirDepthFromTheirHeight) {
  GameRun run(kStarted);
  run.steps(2);
  // Physics moves a chasing enemy after the layer has set its depth, so allow for one step's travel.
  for (SceneObject* e : run.tagged(tags::kEnemy)) EXPECT_NEAR(e->position().z, e->position().y - 5, 0.1f);
  SceneObject& hero = run.object("sp_layer/role");
  // The hero stands still, so his depth is exactly his height minus 5, here -6.8, and needs no
  // wide tolerance.
  EXPECT_FLOAT_EQ(hero.position().z, -1.8f - 5);
}

TEST(BattleLoop, VolleyTimerFiresWhenItReachesTheIntervalAndKeepsItsTimeWhileMoving) {
  GameRun run(kStarted);
  run.steps(1);
  Game& game = *Game::share();
  game.counter_shoot = 0;
  // A step is 0.02 s, so 20 steps bring the timer to 0.4 s, short of the 0.5 s interval.
  run.steps(20);
  EXPECT_NEAR(game.counter_shoot, 0.4f, 1e-4);
  run.run("stick 1 0");
  run.steps(10);
  EXPECT_NEAR(game.counter_shoot, 0.4f, 1e-4) << "no time is lost or gained while the hero moves";
  run.run("release");
  // Eight steps add 0.16 s to the 0.4 s that were kept. The sum, 0.56 s, passes 0.5 s, so the
  // timer must have wrapped to a small rest.
  run.steps(8);
  EXPECT_LT(game.counter_shoot, 0.1f) << "the timer wrapped around at 0.5 s";
}

TEST(BattleLoop, PowersLastFiveSecondsAndAPickupDuringOneRestartsIt) {
  GameRun run(kStarted);
  run.steps(1);
  Game& game = *Game::share();
  game.role_baonu_state = true;
  game.role_baonu_time = 0;
  run.steps(150);  // 3 s
  game.role_baonu_time = 0;  // a second rage pickup
  // 245 steps are 4.9 s after the restart, so the power is still on. Ten more make 5.1 s and end
  // it. Without the restart it would have ended 2 s into this run.
  run.steps(245);
  EXPECT_TRUE(game.role_baonu_state);
  run.steps(10);
  EXPECT_FALSE(game.role_baonu_state) << "8 s in all";
  EXPECT_EQ(game.role_baonu_time, 0.f);
}

TEST(BattleLoop, HitFlashShowsForATenthOfASecond) {
  GameRun run(kStarted);
  run.steps(1);
  Game::share()->roleBeHit(0);
  // Four steps are 0.08 s and the two after them make 0.12 s, one check on each side of the tenth
  // of a second.
  run.steps(4);
  EXPECT_TRUE(run.object("canvas/img_be_hit").activeSelf());
  run.steps(2);
  EXPECT_FALSE(run.object("canvas/img_be_hit").activeSelf());
}

TEST(BattleLoop, ReachingTheTargetWinsAFterMoreThanOneSecond) {
  GameRun run(kStarted);
  run.steps(1);
  Game& game = *Game::share();
  game.game_kill_num = 30;
  run.steps(1);
  EXPECT_EQ(Game::in_clear_state, 1);
  EXPECT_EQ(run.get<Text>("canvas/txt_alive").text, "0 / 30");
  // With the step above this makes 50 steps, exactly 1 s, and the end panel is still hidden. Three
  // more steps bring it up.
  run.steps(49);
  EXPECT_FALSE(run.object("canvas/ui_end").activeSelf());
  run.steps(3);
  EXPECT_TRUE(run.object("canvas/ui_end").activeSelf());
  EXPECT_TRUE(game.is_win);
  EXPECT_EQ(Game::in_clear_state, 0);
  EXPECT_EQ(run.engine().timeScale(), 0.f);
}

TEST(BattleLoop, ABossLevelClosesWithItsLineAndClosingItWins) {
  GameRun run({{"first_game", 1}, {"game_gk_index", 9}});
  // The level opens with the same talk panel. It is closed first, so the panel found later can
  // only be the closing line.
  run.run("frames 1\nclick canvas/ui_talk/btn_close");
  run.steps(1);
  Game& game = *Game::share();
  game.game_kill_num = 1;
  // 60 steps are 1.2 s, longer than the countdown. The line comes up in place of the end panel,
  // and the clear state stays 1 until it is closed.
  run.steps(60);
  EXPECT_TRUE(run.object("canvas/ui_talk").activeSelf());
  EXPECT_EQ(run.get<Text>("canvas/ui_talk/txt").text, "一时大意，被你偷袭了而已。");
  EXPECT_EQ(run.engine().timeScale(), 0.f);
  EXPECT_FALSE(run.object("canvas/ui_end").activeSelf());
  EXPECT_EQ(Game::in_clear_state, 1);
  run.run("click canvas/ui_talk/btn_close");
  EXPECT_TRUE(run.object("canvas/ui_end").activeSelf());
  EXPECT_TRUE(game.is_win);
}

TEST(BattleLoop, HeartRowShowsTheMaximumAndFillsTheCurrent) {
  GameRun run({{"first_game", 1}, {"role_max_hp", 3}});
  run.steps(1);
  Main::role_hp = 1;
  Game::share()->refrushHp();
  // With a maximum of 3 and 1 left, slots 0 to 2 are shown, the first full and the other two
  // empty, and slots 3 to 8 are hidden.
  for (int i = 0; i < 9; ++i) {
    SceneObject& slot = run.object("canvas/hp_layer/img" + std::to_string(i));
    EXPECT_EQ(slot.activeSelf(), i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(slot.get<Image>()->sprite.name, i == 0 ? "ui_hp" : "ui_hp2") << i;
    }
  }
  // Two hits of 1 against a single heart: the second must leave the value at 0 and not take it to
  // -1.
  Game::share()->roleBeHit(1);
  Game::share()->roleBeHit(1);
  EXPECT_EQ(Main::role_hp, 0);
  Game::share()->roleAddHp(Main::role_max_hp);
  EXPECT_EQ(Main::role_hp, 3);
}

TEST(BattleLoop, AMaximumAboveNineShowsNineHearts) {
  GameRun run({{"first_game", 1}, {"role_max_hp", 12}});
  run.steps(1);
  EXPECT_EQ(Main::role_hp, 9) << "a stored maximum loads as nine at most";
  // Sets 12 directly, past the limit applied on loading, so that the refresh itself meets a value
  // larger than the row of nine slots.
  run.run("set Main.role_max_hp 12\nset Main.role_hp 12\ncall Game:Game.refrushHp");
  for (int i = 0; i < 9; ++i) {
    SceneObject& slot = run.object("canvas/hp_layer/img" + std::to_string(i));
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_EQ(slot.get<Image>()->sprite.name, "ui_hp");
  }
}

}  // namespace
}  // namespace wl::test
