// Enemies chasing the hero: the push and where it stops, facing, the walk and idle
// animations, the attack cool-down and the once-per-attack body contact.
#include <gtest/gtest.h>

#include "enemies/enemy_field.h"
#include "hero/role.h"

namespace wl::test {
namespace {

class EnemyChase : public EnemyField {
protected:
  /// Places a blinded enemy at rest at `pos` that sees the hero but is not within reach.
  Enemy& chasing(Enemy& e, Vec3 pos) {
    still(e);
    e.object().setPosition(pos);
    e.rigid_body->setVelocity({0, 0});
    e.in_watch_wide = true;
    e.can_atk = false;
    return e;
  }
};

struct PushCase {
  int kind;
  float dx;  // the enemy stands this far right of the hero, at its height and depth
  bool pushes;
};

TEST_F(EnemyChase, PushesTowardTheHeroOnlyFartherThanOneUnitAndOnlyForChasingKinds) {
  const PushCase cases[] = {{2, 1.0f, false}, {2, 1.01f, true}, {10, 3.0f, true}, {11, 1.0f, false},
                            {11, 1.5f, true}, {5, 3.0f, false}};
  for (const PushCase& c : cases) {
    Enemy& e = spawn(c.kind == 5 ? 2 : c.kind, kHero);
    e.enemy_index = c.kind;  // 5: a kind outside the chasing list, with a chase force all the same
    chasing(e, {kHero.x + c.dx, kHero.y, kHero.z});
    run.steps(1);
    const Vec2 v = velocity(e);
    if (c.pushes) {
      EXPECT_LT(v.x, 0) << "kind " << c.kind << " at " << c.dx;
    } else {
      EXPECT_EQ(v.x, 0) << "kind " << c.kind << " at " << c.dx;
    }
    EXPECT_NEAR(v.y, 0, 1e-6);
    destroy(e.object());
    run.frames(1);
  }
}

struct FacingCase {
  Vec3 offset;  // of the enemy from the hero
  bool faces_right;
  float angle;
};

TEST_F(EnemyChase, TurnsTowardTheHeroAndFacesRightWhenStraightAboveOrBelow) {
  const FacingCase cases[] = {{{0, -2, -2}, true, 0},    {{0, 2, 2}, true, 180},
                              {{2, 0, 0}, false, 90},    {{-2, 0, 0}, true, -90},
                              {{-2, -2, -2}, true, -45}, {{2, 2, 2}, false, 135}};
  for (const FacingCase& c : cases) {
    for (int kind : {2, 10}) {
      Enemy& e = spawn(kind, kHero);
      chasing(e, {kHero.x + c.offset.x, kHero.y + c.offset.y, kHero.z + c.offset.z});
      run.steps(1);
      const float scale = kind == 10 ? 0.35f : 0.4f;
      EXPECT_EQ(e.is_right, c.faces_right) << c.offset.x << "," << c.offset.y;
      EXPECT_FLOAT_EQ(e.object().localScale().x, c.faces_right ? -scale : scale);
      EXPECT_FLOAT_EQ(e.object().localScale().y, scale);
      EXPECT_NEAR(e.sp_angle, c.angle, 1e-4) << c.offset.x << "," << c.offset.y;
      destroy(e.object());
      run.frames(1);
    }
  }
}

TEST_F(EnemyChase, WalksWhileChasingOutOfReachAndIdlesOtherwise) {
  struct Case {
    bool in_sight, in_reach;
    const char* animation;
  };
  Enemy& e = chasing(spawn(2, kHero), {kHero.x + 3, kHero.y, kHero.z});
  const SkeletonAnimation& body = *e.sp_efx;
  for (const Case c : {Case{true, false, "xz"}, Case{false, false, "dj"}, Case{true, true, "dj"},
                       Case{false, true, "dj"}, Case{true, false, "xz"}}) {
    e.in_watch_wide = c.in_sight;
    e.can_atk = c.in_reach;
    if (c.in_reach) e.atk_delay = 1;  // no attack starts in this test
    run.steps(1);
    EXPECT_EQ(body.current(), c.animation) << c.in_sight << c.in_reach;
  }
}

class EnemyAttack : public EnemyField {
protected:
  /// An enemy of `kind` next to the hero, with its sensors on.
  Enemy& beside(int kind) { return spawn(kind, {kHero.x + 0.4f, kHero.y, kHero.z}); }
};

TEST_F(EnemyAttack, FirstAttackStartsAfterHalfASecondOfStepsWithinReach) {
  Enemy& e = beside(2);
  run.steps(1);
  ASSERT_TRUE(e.can_atk);
  EXPECT_FLOAT_EQ(e.atk_delay, 0.5f) << "the step before the first report does not count";
  run.steps(24);
  EXPECT_FALSE(e.atk_ing);
  EXPECT_GT(e.atk_delay, 0);
  run.steps(1);
  EXPECT_TRUE(e.atk_ing);
  EXPECT_EQ(e.sp_efx->current(), "gj");
  EXPECT_FLOAT_EQ(e.atk_delay, 1.0f);
}

TEST_F(EnemyAttack, CoolDownStandsStillOutOfReachAndDuringHitStun) {
  Enemy& e = beside(2);
  run.steps(5);
  hero().setPosition({-3, kHero.y, kHero.z});
  run.steps(2);
  ASSERT_FALSE(e.can_atk);
  const float away = e.atk_delay;
  run.steps(20);
  EXPECT_EQ(e.atk_delay, away);

  Enemy& stunned = beside(2);
  blind(stunned);
  run.steps(1);
  stunned.can_atk = true;
  stunned.beAttack(0, 0);
  run.steps(10);
  EXPECT_TRUE(stunned.be_hiting);
  EXPECT_FLOAT_EQ(stunned.atk_delay, 0.5f);
}

TEST_F(EnemyAttack, BodyContactHurtsOncePerOrdinaryAttackAndNeverForABoss) {
  struct Case {
    bool boss;
    int hearts_per_attack;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    Main::role_hp = 9;
    Enemy& e = c.boss ? spawnBoss(0, {kHero.x + 0.5f, kHero.y, kHero.z}) : beside(2);
    if (c.boss) e.enemy_index = 2;  // a kind that does not shoot: only its body could hurt
    for (int attack = 1; attack <= 2; ++attack) {
      int steps = 0;
      while (!e.atk_ing && steps++ < 120) run.steps(1);
      ASSERT_TRUE(e.atk_ing) << "boss " << c.boss;
      while (e.atk_ing && steps++ < 240) run.steps(1);
      ASSERT_FALSE(e.atk_ing);
      EXPECT_EQ(Main::role_hp, 9 - attack * c.hearts_per_attack) << "boss " << c.boss << ", attack " << attack;
    }
    destroy(e.object());
    run.frames(1);
  }
}

}  // namespace
}  // namespace wl::test
