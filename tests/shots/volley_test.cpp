// The hero's volleys: which enemy is shot, the aim, the fan of arrows and where they start;
// the item barrages; how long a projectile flies.
#include <cmath>

#include "hero/role.h"
#include "shots/arena.h"

namespace wl::test {
namespace {

// Volleys are fired by calling dealShoot, which picks the target, aims and turns the hero, or
// addPlayerBullet, which takes a ready angle; addBullet_item makes the barrages. Angles are in
// degrees with 0 straight up and positive values turning left. Shots are read back in layer order,
// so comparing their rotations also checks the order they were made in. Position is read before
// any step runs, velocity after one, because a shot gets its speed only on its first step.
class ShotVolley : public Arena {
protected:
  std::vector<SceneObject*> arrows() { return onLayer("player_bullet"); }
  std::vector<float> rotations(const std::vector<SceneObject*>& shots) {
    std::vector<float> out;
    for (SceneObject* s : shots) out.push_back(s->rotation());
    return out;
  }
  // The hero's art faces left, so the flipped body is the one facing right.
  bool heroFacesRight() { return run.get<SkeletonAnimation>("sp_layer/role/body").flipped(); }
};

struct RangeCase {
  Vec2 offset;
  bool shot;
};

// The limit itself is out of range: 4.99 is shot and 5 is not. The last case is 4.17 away on
// screen, but sqrt(9 + 2 * 8.41) = 5.08 with depth.
TEST_F(ShotVolley, AnEnemyIsShotOnlyCloserThanTheRangeCountingItsDepth) {
  // Range 5. Depth follows height, so the distance is sqrt(dx^2 + 2 dy^2).
  const RangeCase cases[] = {
      {{4.99f, 0}, true}, {{5, 0}, false}, {{-5, 0}, false},
      {{0, 3.5f}, true},   // 4.95 away
      {{0, 3.6f}, false},  // 3.6 on screen, but 5.09 with depth
      {{3, -2.9f}, false},
  };
  for (const RangeCase& c : cases) {
    SceneObject& e = enemyAt(c.offset);
    game().dealShoot();
    EXPECT_EQ(arrows().size(), c.shot ? 1u : 0u) << c.offset.x << "," << c.offset.y;
    EXPECT_EQ(run.get<AudioSource>("audio/as_shoot").isPlaying(), c.shot);
    EXPECT_EQ(run.get<Role>("sp_layer/role").atk_ing, c.shot) << "the attack plays only with a volley";
    for (SceneObject* a : arrows()) destroy(*a);
    destroy(e);
    // The sound and the attack flag would otherwise last into the next case and make a missing
    // volley look like a fired one.
    run.get<AudioSource>("audio/as_shoot").stop();
    run.get<Role>("sp_layer/role").atk_ing = false;
    run.frames(1);
  }
}

TEST_F(ShotVolley, TheFirstLiveEnemyInLayerOrderIsShotNotTheNearest) {
  SceneObject& hidden = enemyAt({-2, 0});
  // The hidden enemy comes first in the layer, so a search that did not skip inactive ones would
  // aim left at it.
  hidden.setActive(false);
  enemyAt({4, 0});   // right: aim -90
  enemyAt({-1, 0});  // nearer, left
  game().dealShoot();
  ASSERT_EQ(arrows().size(), 1u);
  // -90 is the enemy 4 units to the right, added before the nearer one; choosing the nearest would
  // give 90.
  EXPECT_FLOAT_EQ(arrows()[0]->rotation(), -90);
  EXPECT_TRUE(heroFacesRight());
}

struct AimCase {
  Vec2 offset;
  float aim;
  bool facesRight;
};

// The hero turns right when the aim is below zero. Straight down comes out as -180 and so counts
// as right, while straight up is zero and does not. For the last target atan(3 / 1) is 71.565, so
// the aim is 180 - 71.565 = 108.435, down and to the left.
TEST_F(ShotVolley, TheAimPointsAtTheTargetAndStraightUpOrDownCountsAsRight) {
  const AimCase cases[] = {
      {{0, 2}, 0, false},  // negated zero: the hero still turns left
      {{0, -2}, -180, true},
      {{2, 2}, -45, true},
      {{-2, 2}, 45, false},
      {{-3, -1}, 180 - 71.565f, false},
  };
  for (const AimCase& c : cases) {
    SceneObject& e = enemyAt(c.offset);
    game().dealShoot();
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_NEAR(arrows()[0]->rotation(), c.aim, 1e-3) << c.offset.x << "," << c.offset.y;
    EXPECT_EQ(heroFacesRight(), c.facesRight) << c.offset.x << "," << c.offset.y;
    destroy(*arrows()[0]);
    destroy(e);
    run.frames(1);
  }
}

struct SpreadCase {
  int arrows;
  // In the order the arrows are made, not sorted by angle.
  std::vector<float> angles;
};

// An odd volley starts on the aim and then alternates outwards, 30, 20, 40 and so on; an even one
// straddles it, so two arrows at aim 30 fly at 25 and 35. A count outside the known volleys fires
// nothing.
TEST_F(ShotVolley, ArrowsFanOutTenDegreesApartAroundTheAim) {
  const SpreadCase cases[] = {
      {1, {30}},
      {2, {25, 35}},
      {7, {30, 20, 40, 10, 50, 0, 60}},
      {0, {}},
      {8, {}},  // no such volley
  };
  for (const SpreadCase& c : cases) {
    game().role_shoot_num = c.arrows;
    game().addPlayerBullet(30);
    EXPECT_EQ(rotations(arrows()), c.angles) << c.arrows << " arrows";
    for (SceneObject* a : arrows()) destroy(*a);
    run.frames(1);
  }
}

TEST_F(ShotVolley, ArrowsLeaveFromAboveTheHeroJustNearerTheViewerAndFlyAlongTheirAngle) {
  game().role_shoot_num = 3;
  const Vec3 h = hero().position();
  game().addPlayerBullet(-60);
  for (SceneObject* a : arrows()) {
    EXPECT_FLOAT_EQ(a->localPosition().x, h.x);
    EXPECT_FLOAT_EQ(a->localPosition().y, h.y + 0.4f);
    EXPECT_FLOAT_EQ(a->localPosition().z, h.z - 0.1f);
    EXPECT_EQ(a->get<Bullet>()->bullet_type, Bullet::kArrow);
  }
  run.steps(1);
  for (SceneObject* a : arrows()) {
    const float rad = a->rotation() * 3.14159265f / 180;
    const Vec2 v = velocity(*a);
    // With 0 pointing up, the direction is (-sin, cos). The arrow at -60 flies at about (8.66, 5),
    // up and to the right.
    EXPECT_NEAR(v.x, -std::sin(rad) * 10, 1e-3) << a->rotation();
    EXPECT_NEAR(v.y, std::cos(rad) * 10, 1e-3) << a->rotation();
  }
}

struct BarrageCase {
  int kind;
  const char* name;
  std::vector<float> angles;
  // Seconds of flight. It is not compared for kBlade, which yields no shots to look at.
  float lifetime;
};

TEST_F(ShotVolley, ItemBarragesRingAndCrossTheirCentre) {
  std::vector<float> ring;
  // Eighteen shots 20 degrees apart close the full circle of 360.
  for (int k = 0; k < 18; ++k) ring.push_back(20.f * k);
  const BarrageCase cases[] = {
      {Bullet::kRing, "bullet_item0", ring, 2},
      {Bullet::kCross, "bullet_item1", {0, 90, 180, 270}, 1},
      {Bullet::kBlade, "bullet_item1", {}, 0},
  };
  const Vec3 centre{1, -3, -8};
  for (const BarrageCase& c : cases) {
    game().addBullet_item(c.kind, centre);
    const auto shots = onLayer(c.name);
    EXPECT_EQ(rotations(shots), c.angles) << "kind " << c.kind;
    for (SceneObject* s : shots) {
      EXPECT_EQ(s->localPosition(), centre);
      EXPECT_EQ(s->get<Bullet>()->bullet_type, c.kind);
      EXPECT_EQ(s->get<Bullet>()->delay_bullet, c.lifetime);
    }
    if (c.kind == Bullet::kCross) {
      run.steps(1);
      const Vec2 expected[] = {{0, 8}, {-8, 0}, {0, -8}, {8, 0}};  // up, left, down, right
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(velocity(*shots[k]).x, expected[k].x, 1e-3) << k;
        EXPECT_NEAR(velocity(*shots[k]).y, expected[k].y, 1e-3) << k;
      }
    }
    for (SceneObject* s : shots) destroy(*s);
    // Clears the layer before the next kind. The blade case looks for the same name as the cross,
    // so leftovers would be taken for its shots.
    run.frames(1);
  }
}

TEST_F(ShotVolley, AnArrowIsRemovedOnTheStepItsAgeReachesOneSecond) {
  game().role_shoot_num = 1;
  game().addPlayerBullet(90);
  int steps = 0;
  // The limit of 100 steps, about 2 s, ends the loop even if the arrow is never removed; the
  // checks on its age then fail.
  while (!arrows().empty() && steps < 100) {
    run.steps(1);
    ++steps;
  }
  float age = 0, before = 0;
  for (int i = 0; i < steps; ++i) {
    before = age;
    // Repeats the additions step by step in float. The sum can reach 1 a step away from the count
    // that 1 / 0.02 = 50 suggests, so no step number is written down.
    age += fixedDeltaTime();
  }
  EXPECT_GE(age, 1.f) << steps << " steps";
  // Together the two checks pin the removal to one step: the age had reached one second on it and
  // not on the step before.
  EXPECT_LT(before, 1.f) << steps << " steps";
}

}  // namespace
}  // namespace wl::test
