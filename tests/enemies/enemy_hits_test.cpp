// Hits on enemies: hit points by level, hit-stun and knock-back, bosses' immunities,
// critical hits, instant kills and rage, item damage and burning, and a hit whose floating
// number cannot be shown.
#include <gtest/gtest.h>

#include "enemies/enemy_field.h"
#include "support/assets_copy.h"
#include "support/error_lines.h"

namespace wl::test {
namespace {

// Tests spawn an enemy with its sensors off, call beAttack or enemyInDu directly and compare the
// hit points, the stun state and the velocity with the values expected. Chances are set to 0 or
// 100, so no result depends on luck. Knock-back shows in the velocity only after a fixed step,
// which is why steps follow the hits. The last test sends a real arrow through the physics, with a
// set of assets that lacks one template.
class EnemyHits : public EnemyField {
protected:
  Enemy& ordinary() { return still(spawn(2, {2, -4, -9})); }
  Enemy& boss() { return still(spawnBoss(2, {2, -4, -9})); }
};

TEST_F(EnemyHits, HitPointsAndItemDamageFollowTheLevel) {
  struct Case {
    int level_index;
    bool boss;
    float hp, item_damage;
  };
  // An ordinary enemy has 5 hit points per level, so index 8 gives 45, and an item takes them all.
  // A boss has 50 per level, so index 9 gives 500, and an item takes a tenth.
  for (const Case c : {Case{0, false, 5, 5}, Case{8, false, 45, 45}, Case{9, true, 500, 50},
                       Case{19, true, 1000, 100}, Case{29, true, 1500, 150}}) {
    // Set before the spawn, because the new enemy takes its hit points from the current level.
    Main::game_gk_index = c.level_index;
    Enemy& e = c.boss ? boss() : ordinary();
    EXPECT_EQ(e.enemy_hp, c.hp) << c.level_index;
    EXPECT_EQ(e.enemy_max_hp, c.hp);
    EXPECT_EQ(e.getItem_atk(), c.item_damage);
    destroy(e.object());
  }
}

TEST_F(EnemyHits, AnOrdinaryEnemyIsStunnedAndKnockedBackAndIgnoresHitsUntilTheStunEnds) {
  Enemy& e = ordinary();
  // Enough hit points to survive every hit, so that dying does not hide the stun.
  e.enemy_hp = 100;
  e.beAttack(90, 3);  // from the right: pushed to the left
  e.beAttack(90, 3);
  EXPECT_EQ(e.enemy_hp, 97) << "the second hit of the same step is ignored";
  EXPECT_TRUE(e.be_hiting);
  EXPECT_EQ(e.sp_efx->current(), "aid");
  run.steps(1);
  EXPECT_LT(velocity(e).x, 0);
  EXPECT_NEAR(velocity(e).y, 0, 1e-5);
  const Vec2 recoil = velocity(e);
  run.steps(4);
  const float stunned_for = e.hiting_time;
  // Comes from the other side with far more damage, so a hit that got through would show in the
  // hit points, the timer and the direction.
  e.beAttack(-90, 50);
  EXPECT_EQ(e.enemy_hp, 97);
  EXPECT_EQ(e.hiting_time, stunned_for) << "the stun does not restart";
  run.steps(1);
  EXPECT_LT(velocity(e).x, 0) << "no second knock-back";
  // Both speeds are negative, so greater means slower: the first push is fading and no new one was
  // added.
  EXPECT_GT(velocity(e).x, recoil.x);
}

TEST_F(EnemyHits, TheStunEndsWhenTheHitReactionCompletesAndTheEnemyIdles) {
  Enemy& e = ordinary();
  e.enemy_hp = 100;
  e.beAttack(0, 1);
  // 0.35 s lies between the two ends, so an idle enemy here proves that the animation's end
  // released it and not the timer.
  run.run("seconds 0.35");  // "aid" lasts 0.3 s, the stun timer would run 0.5 s
  EXPECT_FALSE(e.be_hiting);
  EXPECT_EQ(e.sp_efx->current(), "dj");
  e.beAttack(0, 1);
  EXPECT_EQ(e.enemy_hp, 98);
}

TEST_F(EnemyHits, ABossTakesEveryHitWithoutStunOrKnockBack) {
  Enemy& b = boss();
  const float max = b.enemy_max_hp;
  b.beAttack(90, 3);
  // Two hits in one step both count, 3 + 4 = 7, because a boss has no stun to shield it.
  b.beAttack(90, 4);
  EXPECT_EQ(b.enemy_hp, max - 7);
  EXPECT_FALSE(b.be_hiting);
  EXPECT_FALSE(field<bool>(b, "is_can_bomb"));
  run.steps(1);
  EXPECT_EQ(velocity(b).x, 0);
  EXPECT_EQ(velocity(b).y, 0);
}

TEST_F(EnemyHits, InstantKillsAndRageKillOrdinaryEnemiesOnlyAndNeverSetOffAnExplosion) {
  struct Case {
    int second_kill;
    bool rage, boss;
    bool killed;
  };
  // The third row gives a boss both powers at once, and it still loses only the plain 7, from 40
  // to 33.
  for (const Case c : {Case{100, false, false, true}, Case{0, true, false, true}, Case{100, true, true, false},
                       Case{0, false, false, false}}) {
    Game::level_second_kill = c.second_kill;
    game().role_baonu_state = c.rage;
    Enemy& e = c.boss ? boss() : ordinary();
    e.enemy_hp = 40;
    e.beAttack(0, 7);
    EXPECT_EQ(e.enemy_hp, c.killed ? 0 : 33) << c.second_kill << c.rage << c.boss;
    // The flag stays set only for an ordinary enemy that survives a plain hit.
    EXPECT_EQ(field<bool>(e, "is_can_bomb"), !c.killed && !c.boss) << c.second_kill << c.rage << c.boss;
    destroy(e.object());
  }
}

TEST_F(EnemyHits, CriticalHitsDoubleTheDamageAsOftenAsTheSkillSays) {
  struct Case {
    int baoji, atk;
    float lost_in_ten_hits;
  };
  // At 100 each of the ten hits is doubled, 10 × 3 × 2 = 60. An attack of 0 stays 0 even then.
  for (const Case c : {Case{0, 3, 30}, Case{100, 3, 60}, Case{100, 0, 0}}) {
    Game::level_baoji = c.baoji;
    Enemy& b = boss();
    for (int i = 0; i < 10; ++i) b.beAttack(0, c.atk);
    EXPECT_EQ(b.enemy_max_hp - b.enemy_hp, c.lost_in_ten_hits) << c.baoji << " " << c.atk;
    destroy(b.object());
  }
}

TEST_F(EnemyHits, BurningTakesHalfTheHerosAttackEachSecondFromTheFirstCallOn) {
  struct Case {
    int role_atk;
    float per_tick;
  };
  // Half is taken in whole numbers: 7 gives 3, and 1 gives 0.
  for (const Case c : {Case{1, 0}, Case{7, 3}, Case{10, 5}}) {
    game().game_role_atk = c.role_atk;
    Enemy& b = boss();
    const float max = b.enemy_max_hp;
    b.enemyInDu();
    run.steps(30);
    // If this call restarted the timer, the first damage would come 30 steps later than checked
    // below.
    b.enemyInDu();  // already burning: the tick timer keeps running
    run.steps(20);
    EXPECT_EQ(b.enemy_hp, max) << c.role_atk;
    run.steps(1);  // more than one second
    EXPECT_EQ(b.enemy_hp, max - c.per_tick) << c.role_atk;
    // The timer restarts from zero and does not carry over the part beyond one second.
    EXPECT_EQ(field<float>(b, "fire_time"), 0);
    destroy(b.object());
  }
}

struct WithoutPlainNumbers {
  AssetsCopy assets{"Pre/up_txt.json"};
};

// The base order matters. Bases are built in the order listed, so the asset copy exists before
// EnemyField receives its path, and it outlives the battle that uses it.
class EnemyHitsUnnumbered : protected WithoutPlainNumbers, public EnemyField {
protected:
  EnemyHitsUnnumbered() : EnemyField({{"first_game", 1}, {"role_max_hp", 9}}, assets.path().string()) {}
};

TEST_F(EnemyHitsUnnumbered, AnArrowStillHurtsStunsAndKnocksBackWhenItsNumberIsMissing) {
  Enemy& e = still(spawn(2, {kHero.x, kHero.y + 1.5f, kHero.z - 1.5f}));
  e.enemy_hp = 100;
  // A single arrow means one hit and so exactly one error line. With the base attack of 10, the
  // enemy goes from 100 to 90.
  game().role_shoot_num = 1;
  ExpectErrorLine missing("template 'Pre/up_txt'");
  game().addPlayerBullet(0);  // straight up, into the enemy
  // Stops at the step of the hit, while the stun is still fresh, and gives up after 30 steps if
  // the arrow misses.
  for (int i = 0; i < 30 && e.enemy_hp == 100; ++i) run.steps(1);
  EXPECT_EQ(e.enemy_hp, 90);
  EXPECT_TRUE(e.be_hiting);
  EXPECT_EQ(e.sp_efx->current(), "aid");
  EXPECT_EQ(missing.seen(), 1);
  run.steps(1);
  EXPECT_GT(velocity(e).y, 0) << "knocked back, away from the hero below";
  EXPECT_NEAR(velocity(e).x, 0, 1e-5);
}

}  // namespace
}  // namespace wl::test
