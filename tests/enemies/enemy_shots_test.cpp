// Enemy shots: which boss kinds fire and when, the four shot types and their push, the
// projectile's lifetime and what it hits.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/bullet_enemy.h"
#include "enemies/enemy_field.h"
#include "hero/role.h"
#include "shots/bullet.h"

namespace wl::test {
namespace {

// Shots are looked up among the children of sp_layer, so the tests see what the game put in the
// scene, not what addBulletEnemy reports.
class EnemyShots : public EnemyField {
protected:
  /// A blinded boss of kind 22 well below the hero.
  Enemy& shooter() { return still(spawnBoss(2, {1.5f, -5, -10})); }
  std::vector<SceneObject*> shots() {
    std::vector<SceneObject*> out;
    // A destroyed shot can still be listed among the children, so it is filtered out here; a shot
    // counts as gone as soon as it is marked.
    for (auto& c : game().sp_layer->children())
      if (c->get<BulletEnemy>() && !c->destroyed()) out.push_back(c.get());
    return out;
  }
  SceneObject& onlyShot() {
    auto all = shots();
    // Throws because a reference must be returned; gtest turns the exception into a failed test.
    // Two shots fail as much as none, so callers must destroy one shot before firing the next.
    if (all.size() != 1) throw std::runtime_error("expected one shot, found " + std::to_string(all.size()));
    return *all.front();
  }
};

TEST_F(EnemyShots, EachTypeLeavesFromAboveTheEnemyAimedAtTheHeroWithItsPush) {
  struct Case {
    int type;
    const char* name;
    float force;
  };
  Enemy& boss = shooter();
  const Vec3 at = boss.object().position();
  for (const Case c : {Case{100, "bullet_e0", 300}, Case{101, "bullet_e1", 300}, Case{102, "bullet_e2", 400},
                       Case{103, "bullet_e3", 400}}) {
    boss.addBulletEnemy(c.type);
    SceneObject& shot = onlyShot();
    EXPECT_EQ(shot.name(), c.name);
    EXPECT_EQ(shot.parent(), game().sp_layer.ptr());
    // Copied before the step, since the shot moves on: the aim is measured from the launch point.
    // A boss at (1.5, -5, -10) launches from (1.5, -4.4, -10.1).
    const Vec3 p = shot.position();
    EXPECT_FLOAT_EQ(p.x, at.x);
    EXPECT_FLOAT_EQ(p.y, at.y + 0.6f);
    EXPECT_FLOAT_EQ(p.z, at.z - 0.1f);
    const BulletEnemy& b = shot.need<BulletEnemy>();
    EXPECT_EQ(b.bullet_index, BulletEnemy::kFromEnemy);
    EXPECT_EQ(b.delay_bullet, 2.0f);
    EXPECT_EQ(b.bullet_atk, 1);

    // The push becomes velocity only in a physics step. From rest, one step gives force / mass *
    // dt, so speed * mass / dt gives the force back: with mass 1 and dt 0.02, 300 makes speed 6,
    // and 6 / 0.02 is 300.
    run.steps(1);
    const RigidBody2D& body = shot.need<RigidBody2D>();
    const Vec2 v = body.velocity();
    const float speed = std::hypot(v.x, v.y);
    EXPECT_NEAR(speed * body.mass / fixedDeltaTime(), c.force, 1e-2) << c.type;
    const float tx = kHero.x - p.x, ty = kHero.y - p.y, len = std::hypot(tx, ty);
    EXPECT_NEAR(v.x / speed, tx / len, 1e-5) << "flies at the hero";
    EXPECT_NEAR(v.y / speed, ty / len, 1e-5);
    // Degrees to radians. At rotation 0 the shot points up, so its direction at angle a is (-sin
    // a, cos a); 90 degrees points left.
    const float a = shot.rotation() / 57.2957795f;
    EXPECT_NEAR(-std::sin(a), tx / len, 1e-5) << "turned along its flight";
    EXPECT_NEAR(std::cos(a), ty / len, 1e-5);
    destroy(shot);
    run.frames(1);
  }
  // 99 and 104 lie just outside the four types; an unknown type makes no shot at all.
  for (int type : {0, 99, 104, 200}) boss.addBulletEnemy(type);
  EXPECT_TRUE(shots().empty());
}

TEST_F(EnemyShots, EachBossFiresItsOwnShotWhenItsAttackCompletesAndOnlyTheShootingKindsFire) {
  struct Case {
    int boss;  // template: 0 to 3 are kinds 20 to 23
    int kind;  // 0: the template's own
    const char* shot;
  };
  // The last two rows give a shooting template another kind, which shows that enemy_index decides
  // whether a shot leaves, not the template.
  for (const Case c : {Case{0, 0, "bullet_e0"}, Case{1, 0, "bullet_e1"}, Case{2, 0, "bullet_e2"},
                       Case{3, 0, "bullet_e3"}, Case{0, 2, nullptr}, Case{3, 10, nullptr}}) {
    Enemy& boss = still(spawnBoss(c.boss, {1.5f, -5, -10}));
    if (c.kind) boss.enemy_index = c.kind;
    EXPECT_EQ(boss.enemy_index, c.kind ? c.kind : 20 + c.boss);
    // The wait between attacks is cleared so that this one can begin; starting it sets the wait to
    // 2 again.
    boss.atk_delay = 0;
    boss.enemyAct(Enemy::kAttack);
    EXPECT_TRUE(boss.atk_ing);
    EXPECT_EQ(boss.sp_efx->current(), "shf");
    EXPECT_EQ(boss.atk_delay, 2.0f);
    run.steps(1);
    EXPECT_TRUE(shots().empty()) << "nothing leaves before the attack completes";
    // The cap of 100 steps ends the loop even if atk_ing never clears. No step runs after it, so
    // the shot must already exist when the attack completes.
    for (int i = 0; boss.atk_ing && i < 100; ++i) run.steps(1);
    EXPECT_EQ(boss.sp_efx->current(), "dj");
    if (c.shot) {
      EXPECT_EQ(onlyShot().name(), c.shot);
      destroy(onlyShot());
    } else {
      EXPECT_TRUE(shots().empty()) << "boss " << c.boss << " of kind " << c.kind;
    }
    destroy(boss.object());
    run.frames(1);
  }
}

TEST_F(EnemyShots, AShotIsGoneOnTheStepItsTimeReachesItsLifetime) {
  shooter().addBulletEnemy(Enemy::kFirstShot);
  SceneObject& shot = onlyShot();
  shot.need<BulletEnemy>().delay_bullet = 0.04f;  // two steps, exactly
  run.steps(1);
  EXPECT_FALSE(shot.destroyed());
  // The time now equals the lifetime, which is enough to end the shot. The layer is asked from
  // here on, because the reference may no longer be valid.
  run.steps(1);
  EXPECT_TRUE(shots().empty());
}

TEST_F(EnemyShots, AShotStopsOnlyAtTheHerosHitAreaAndCostsAHeartUnlessTheHeroIsInvulnerable) {
  struct Case {
    const char* touched;
    int bullet_index;
    bool invulnerable;
    bool stops;
    int hearts_lost;
  };
  constexpr int kHurtsHero = BulletEnemy::kFromEnemy;
  const Case cases[] = {{"sp_layer/role", kHurtsHero, false, false, 0}, {"sp_layer/role/hit", kHurtsHero, false, true, 1},
                        {"sp_layer/role/hit", kHurtsHero, true, true, 0}, {"sp_layer/role/hit", Bullet::kArrow, false, false, 0}};
  Enemy& boss = shooter();
  for (const Case& c : cases) {
    Main::role_hp = 9;
    game().role_wudi_state = c.invulnerable;
    boss.addBulletEnemy(Enemy::kFirstShot + 1);
    SceneObject& shot = onlyShot();
    shot.need<BulletEnemy>().bullet_index = c.bullet_index;
    // The handler is called directly, without a physics step, so the outcome depends on these two
    // contacts. The boss's contact must neither stop the shot nor cost a heart.
    shot.need<BulletEnemy>().onTriggerEnter(run.object(c.touched));
    shot.need<BulletEnemy>().onTriggerEnter(boss.object());
    EXPECT_EQ(shot.destroyed(), c.stops) << c.touched << " " << c.bullet_index;
    EXPECT_EQ(Main::role_hp, 9 - c.hearts_lost) << c.touched << " " << c.invulnerable;
    destroy(shot);
    run.frames(1);
  }
}

TEST_F(EnemyShots, AShotFlyingIntoTheHeroEndsThereEvenWhenItCannotHurt) {
  for (bool invulnerable : {false, true}) {
    Main::role_hp = 9;
    game().role_wudi_state = invulnerable;
    Enemy& boss = still(spawnBoss(3, {kHero.x, kHero.y - 2.5f, kHero.z - 2.5f}));
    boss.addBulletEnemy(Enemy::kFirstShot + 2);
    // One second is half the usual lifetime of 2, so a missing shot has struck something. Here the
    // contact comes from physics, not from a direct call.
    run.run("seconds 1");
    EXPECT_TRUE(shots().empty()) << "stopped well before its lifetime";
    EXPECT_EQ(Main::role_hp, invulnerable ? 9 : 8);
    destroy(boss.object());
    run.frames(1);
  }
}

}  // namespace
}  // namespace wl::test
