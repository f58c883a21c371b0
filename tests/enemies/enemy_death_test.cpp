// Enemy deaths: the dying time, the battle's counters and drops, the boss bar.
#include <gtest/gtest.h>

#include "enemies/enemy_field.h"
#include "platform/ui.h"

namespace wl::test {
namespace {

// Each test sets an enemy's hit points to zero or below and steps the battle, which first marks
// the enemy as dying and later destroys it. Only that removal changes the kill count, the score,
// the pickup counter and the number of enemies to add. The fixture builds on EnemyField, whose
// cleared field keeps other deaths out of these counts.
class EnemyDeath : public EnemyField {
protected:
  // Opens pickup 0, so that the battle has an unlocked one to drop.
  EnemyDeath() : EnemyField({{"first_game", 1}, {"item_is_open0", 1}}) {}
  Enemy& ordinary(float x = 2) { return still(spawn(2, {x, -4, -9})); }
  size_t pickups() { return game().map_layer->children().size(); }
};

TEST_F(EnemyDeath, DiesOnceMoreThanPointThreeSecondsAfterItsHitPointsRunOut) {
  struct Case {
    bool boss;
    int points;
  };
  for (const Case c : {Case{false, 1}, Case{true, 10}}) {
    Enemy& e = c.boss ? still(spawnBoss(1, {2, -4, -9})) : ordinary();
    // The id is kept because the reference must not be used once the enemy is destroyed.
    const int id = e.object().id();
    const int kills = game().game_kill_num, points = Main::game_get_xiuwei;
    // Overkill is levelled out: the step below turns -3 into 0.
    e.enemy_hp = -3;
    run.steps(1);  // found dead: dying starts
    EXPECT_EQ(e.enemy_hp, 0);
    e.beAttack(0, 5);  // hits on a dying enemy do nothing
    EXPECT_EQ(e.enemy_hp, 0);
    run.steps(15);  // 0.3 s of dying
    ASSERT_TRUE(exists(id));
    EXPECT_EQ(game().game_kill_num, kills);
    run.steps(1);
    EXPECT_FALSE(exists(id));
    EXPECT_EQ(game().game_kill_num, kills + 1);
    EXPECT_EQ(Main::game_get_xiuwei, points + c.points);
    run.steps(20);
    EXPECT_EQ(game().game_kill_num, kills + 1) << "counted once";
  }
}

TEST_F(EnemyDeath, ADyingTimeOfExactlyPointThreeSecondsIsNotYetEnough) {
  Enemy& e = ordinary();
  const int id = e.object().id();
  e.enemy_hp = 0;
  run.steps(1);
  const float before = 0.3f - fixedDeltaTime();
  // Guards the float arithmetic: the next step must land on 0.3 exactly, or the test would not
  // reach the limit it is about. The comparison is strict, so one more step is needed.
  ASSERT_EQ(before + fixedDeltaTime(), 0.3f);
  setField(e, "dead_time", before);
  run.steps(1);
  EXPECT_TRUE(exists(id));
  run.steps(1);
  EXPECT_FALSE(exists(id));
}

TEST_F(EnemyDeath, EveryTenthKillDropsAPickupAndTheFieldGrowsToTenAtMost) {
  hero().setPosition({0, 5, 0});  // out of the pickups' reach
  // Four deaths take the counter through 8 and 9 to 10, where a pickup drops and it restarts, then
  // to 1. The nine deaths further down complete the second ten.
  game().kill_item_num = 7;
  game().temp_add_enemy = 8;
  const int kills = game().game_kill_num;
  for (float x : {-2.f, 0.f, 2.f, 3.f}) ordinary(x).enemy_hp = 0;  // four die in the same step
  run.steps(20);
  EXPECT_EQ(game().game_kill_num, kills + 4);
  EXPECT_EQ(game().kill_item_num, 1);
  EXPECT_EQ(game().temp_add_enemy, 10);
  EXPECT_EQ(pickups(), 1u);
  for (int i = 0; i < 9; ++i) ordinary().enemy_hp = 0;
  run.steps(20);
  EXPECT_EQ(game().kill_item_num, 0);
  EXPECT_EQ(pickups(), 2u);
  EXPECT_EQ(game().temp_add_enemy, 10);
}

TEST_F(EnemyDeath, TheBossBarShowsTheBossHitPointsAndGoesWhenItDies) {
  Enemy& b = still(spawnBoss(3, {2, -4, -9}));
  SceneObject& bar = run.object("canvas/ui_boss_hp");
  Image& fill = run.get<Image>("canvas/ui_boss_hp/img_boss_hp");
  bar.setActive(true);
  b.enemy_hp = b.enemy_max_hp / 4;
  run.steps(1);
  EXPECT_FLOAT_EQ(fill.fill, 0.25f);
  // Below zero on purpose: the bar must hide and its fill must not turn negative.
  b.enemy_hp = -1;
  run.steps(1);
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_GE(fill.fill, 0.f);
}

}  // namespace
}  // namespace wl::test
