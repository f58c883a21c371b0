// What the hero's projectiles and explosions do to the enemies they touch, and the mine.
#include "shots/arena.h"
#include "shots/bomb.h"
#include "shots/zha_dan.h"

namespace wl::test {
namespace {

// Shots and explosions are launched through Game's own methods at enemies placed by hand, and the
// outcome is read from hit points, velocity and what remains on the sprite layer. Each enemy must
// first go through started(), because its first step sets its hit points from the level and would
// overwrite the test's. Distances and step counts belong together: a fixed step is 0.02 s, so a
// shot needs enough steps to reach its target.
class ProjectileHit : public Arena {
protected:
  std::vector<SceneObject*> arrows() { return onLayer("player_bullet"); }
  void fireUp() {
    // The number of arrows is read from the game state, so it is set before each shot.
    game().role_shoot_num = 1;
    game().addPlayerBullet(0);
  }
};

struct ArrowCase {
  bool piercing;
  bool recoiling;  // still reeling from an earlier hit: the enemy ignores this one
  // An arrow deals 10, so 45 becomes 35, or stays 45 when the hit is ignored.
  float hpAfter;
  bool arrowFliesOn;
};

TEST_F(ProjectileHit, AnArrowSparksHurtsOnceAndIsGoneUnlessItPierces) {
  const ArrowCase cases[] = {
      {false, false, 35, false},
      {true, false, 35, true},
      {false, true, 45, false},
  };
  for (const ArrowCase& c : cases) {
    // Skill 5 makes arrows pierce. It is written in both cases, so a piercing case does not carry
    // over into the next.
    Main::role_skill_lv[5] = c.piercing ? 1 : 0;
    SceneObject& e = enemyAt({0, 1.5f});
    Enemy& enemy = started(e, 45);
    enemy.be_hiting = c.recoiling;
    fireUp();
    // In 0.24 s an arrow at speed 10 covers 2.4 units from 0.4 above the hero, enough to pass an
    // enemy 1.5 up and well short of the arrow's one-second life.
    run.steps(12);
    EXPECT_EQ(enemy.enemy_hp, c.hpAfter) << c.piercing << c.recoiling;
    EXPECT_EQ(!arrows().empty(), c.arrowFliesOn) << c.piercing << c.recoiling;
    const auto sparks = onLayer("hit_efx");
    ASSERT_EQ(sparks.size(), 1u) << "the spark shows even when the hit is ignored";
    const Vec3 s = sparks[0]->position();
    EXPECT_FLOAT_EQ(s.x, hero().position().x);
    EXPECT_GT(s.y, e.position().y - 0.5f) << "where the arrow met the hit area";
    EXPECT_LT(s.y, e.position().y + 1.f);
    destroy(e);
    destroy(*sparks[0]);
    for (SceneObject* a : arrows()) destroy(*a);
    run.frames(1);
  }
}

TEST_F(ProjectileHit, APiercingArrowHurtsEveryEnemyOnItsWayAndPushesThemAwayFromTheHero) {
  Main::role_skill_lv[5] = 1;
  Enemy& near = started(enemyAt({1.2f, 0}), 45);
  Enemy& far = started(enemyAt({2.6f, 0}), 45);
  game().role_shoot_num = 1;
  game().addPlayerBullet(-90);
  // These 0.4 s take the arrow about 4 units to the right, past both enemies. Each must lose 10
  // just once, although the arrow overlaps it for several steps.
  run.steps(20);
  EXPECT_EQ(near.enemy_hp, 35);
  EXPECT_EQ(far.enemy_hp, 35);
  EXPECT_GT(velocity(near.object()).x, 0.5f) << "knocked back to the right";
}

struct ItemDamageCase {
  const char* templ;
  float maxHp;
  float hpAfter;
};

// For the boss a tenth of 95 is 9.5, cut to 9, which leaves 86; rounding up would leave 85.
TEST_F(ProjectileHit, ItemExplosionDealsAllHitPointsOrATenthOfABossTruncated) {
  const ItemDamageCase cases[] = {
      {"Pre/enemy2", 45, 0},
      {"Pre/boss0", 95, 86},
  };
  for (const ItemDamageCase& c : cases) {
    SceneObject& e = enemyAt({2, 0}, c.templ);
    // Set before started() runs the enemy's first step, so it starts as a boss already.
    e.need<Enemy>().is_boss = std::string(c.templ) == "Pre/boss0";
    Enemy& enemy = started(e, c.maxHp);
    // The damage passed is 0: an item explosion takes its damage from the enemy's hit points
    // instead.
    game().addBmob("item_efx0", e.position(), Bomb::kItem, 0);
    run.steps(2);
    EXPECT_EQ(enemy.enemy_hp, c.hpAfter) << c.templ;
    destroy(e);
    run.steps(40);
  }
}

TEST_F(ProjectileHit, BarrageProjectilesDealItemDamageAndFlyOn) {
  Enemy& enemy = started(enemyAt({0, 2}), 45);
  const Vec3 below = enemy.object().localPosition();
  game().addBullet_item(Bullet::kCross, {below.x, below.y - 1.2f, below.z});
  // The upward arm flies at 8, so 0.2 s carries it 1.6 units, beyond the 1.2 to the enemy. All
  // four projectiles must remain, including the one that hit.
  run.steps(10);
  EXPECT_EQ(enemy.enemy_hp, 0);
  EXPECT_EQ(onLayer("bullet_item1").size(), 4u);
}

TEST_F(ProjectileHit, FireBladesHurtWhatTheySweepAndNeverExpire) {
  // The blades turn at 1.2 around a point 0.4 above the hero; the hit area sits 0.32 above
  // the enemy's origin.
  Enemy& enemy = started(enemyAt({1.2f, 0.4f - 0.32f}), 45);
  game().role_dao_state = true;
  // A quarter turn brings the next blade round; a killed enemy lingers 0.3 s before it goes.
  for (int i = 0; i < 16 && enemy.enemy_hp > 0; ++i) run.steps(1);
  EXPECT_EQ(enemy.enemy_hp, 0);
  run.run("seconds 1.5");
  // Looking up a missing object throws, so this checks that all four blades still exist.
  for (int k = 0; k < 4; ++k) EXPECT_NO_THROW(run.object("sp_layer/role/dao_layer/dao" + std::to_string(k)));
}

TEST_F(ProjectileHit, ASkillExplosionDealsItsDamageToEachEnemyAndPushesAwayFromTheHero) {
  Enemy& a = started(enemyAt({1.5f, 0}), 45);
  Enemy& b = started(enemyAt({1.5f, 0.6f}), 45);
  // The explosion's centre is right of both: they are still pushed away from the hero.
  game().addBmob("bomb_efx", {2.3f, hero().position().y, hero().position().z}, Bomb::kSkill, 30);
  run.steps(2);
  EXPECT_EQ(a.enemy_hp, 15);
  EXPECT_EQ(b.enemy_hp, 15);
  // The enemy at 1.5 stands between the hero and the centre at 2.3. A push away from the centre
  // would give a negative x here.
  EXPECT_GT(velocity(a.object()).x, 1.f);
  ASSERT_EQ(onLayer("bomb_efx").size(), 1u);
  EXPECT_EQ(run.get<SkeletonAnimation>("sp_layer/bomb_efx").current(), "bomb_efx");
  run.run("seconds 0.45");
  EXPECT_EQ(onLayer("bomb_efx").size(), 1u);
  run.run("seconds 0.2");
  EXPECT_TRUE(onLayer("bomb_efx").empty()) << "gone when its animation completes";
}

TEST_F(ProjectileHit, AnExplosionOfNoKnownKindHurtsNothingAndGoes) {
  Enemy& enemy = started(enemyAt({1, 0}), 45);
  game().addBmob("bomb_efx", enemy.object().position(), 7, 30);
  run.steps(2);
  EXPECT_EQ(enemy.enemy_hp, 45);
  // Only 0.04 s have passed, so an unknown kind goes without playing out its animation as a skill
  // explosion does.
  EXPECT_TRUE(onLayer("bomb_efx").empty());
}

TEST_F(ProjectileHit, AMineReactsToTheHerosFirstTouchOnlyAndGoesALittleOverTwoSecondsLater) {
  game().addZhaDan(3, hero().position());
  SceneObject& mine = *onLayer("sp_zha").at(0);
  ZhaDan& zha = mine.need<ZhaDan>();
  run.steps(1);
  EXPECT_EQ(zha.zhan_dan_index, 1);
  EXPECT_EQ(run.get<SkeletonAnimation>("sp_layer/sp_zha").current(), "bj");
  const Vec3 home = hero().position();
  // Leaving the mine ends the contact, so that coming back counts as a new touch.
  hero().setPosition({home.x + 2, home.y, home.z});
  run.steps(50);
  hero().setPosition(home);  // a second touch, one second later
  run.steps(49);
  // 1 + 50 + 49 steps make 100, which is 2.00 s since the first touch.
  EXPECT_EQ(onLayer("sp_zha").size(), 1u) << "still there after 2 s";
  EXPECT_EQ(zha.zhan_dan_index, 1);
  // This makes 102 steps, or 2.04 s. Had the second touch restarted the countdown, the mine would
  // be only about 1 s into it and still there.
  run.steps(2);
  EXPECT_TRUE(onLayer("sp_zha").empty()) << "gone by 2.04 s after the first touch";
}

}  // namespace
}  // namespace wl::test
