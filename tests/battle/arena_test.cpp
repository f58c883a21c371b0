// The arena's walls: the hero walking into them, enemies knocked back or pushed by a crowd
// against them, every spawn point inside them, and the hero's arrows flying through them.
#include <gtest/gtest.h>

#include "battle/tags.h"
#include "enemies/enemy_field.h"
#include "support/arena_bounds.h"

namespace wl::test {
namespace {

class ArenaWalls : public EnemyField {
protected:
  ArenaWalls() : bounds(ArenaBounds::of(run)) { game().role_wudi_state = true; }

  /// Every character on the sprite layer that stands off the ground, by name and position.
  std::string strays() {
    std::string out;
    for (auto& c : game().sp_layer->children()) {
      if (c->destroyed() || (c->tag() != tags::kEnemy && c->tag() != tags::kRole)) continue;
      const Vec3 p = c->position();
      if (!bounds.holds(p)) out += c->name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "; ";
    }
    return out;
  }

  ArenaBounds bounds;
};

TEST_F(ArenaWalls, TheHeroWalkingIntoAWallOrACornerStopsOnTheGround) {
  const Vec2 sticks[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const Vec2 s : sticks) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    hero().setPosition({0, -1.8f, -6.8f});
    run.run("stick " + std::to_string(s.x) + " " + std::to_string(s.y) + "\nseconds 5");
    const Vec3 stopped = hero().position();
    run.run("seconds 1");
    EXPECT_EQ(strays(), "");
    EXPECT_NEAR(hero().position().x, stopped.x, 1e-3) << "held by the wall";
    EXPECT_NEAR(hero().position().y, stopped.y, 1e-3);
    run.run("release\nframes 2");
  }
}

TEST_F(ArenaWalls, AnEnemyKnockedBackAgainAndAgainTowardAWallStaysOnTheGround) {
  struct Case {
    const char* wall;
    Vec3 from;      // half a unit inside that wall
    float away;     // the hit angle that pushes it toward the wall
  };
  const Case cases[] = {{"right", {bounds.right - 0.5f, -2, -7}, -90},
                        {"left", {bounds.left + 0.5f, -2, -7}, 90},
                        {"top", {1, bounds.top - 0.5f, bounds.top - 5.5f}, 0},
                        {"bottom", {1, bounds.bottom + 0.5f, bounds.bottom - 4.5f}, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    Enemy& e = still(spawn(2, c.from));
    e.enemy_hp = 1000;
    for (int hit = 0; hit < 8; ++hit) {
      e.beAttack(c.away, 1);
      run.run("seconds 0.6");
      EXPECT_EQ(strays(), "") << "after hit " << hit;
    }
    destroy(e.object());
    run.frames(1);
  }
}

TEST_F(ArenaWalls, ACrowdChasingAHeroInACornerPushesNoOneOffTheGround) {
  Game::level_shoot_speed = 1e9f;  // nobody dies: the crowd only grows
  run.run("stick 1 -1\nseconds 5\nrelease\nframes 2");
  ASSERT_EQ(strays(), "");
  const Vec3 corner = hero().position();
  for (int i = 0; i < 24; ++i) {
    const float dx = -1.0f - 0.4f * static_cast<float>(i % 6), dy = 0.5f + 0.5f * static_cast<float>(i / 6);
    spawn(i % 2 ? 2 : 10, {corner.x + dx, corner.y + dy, -1});
  }
  for (int step = 0; step < 500; ++step) {
    run.steps(1);
    ASSERT_EQ(strays(), "") << "at step " << step;
  }
}

TEST_F(ArenaWalls, EverySpawnPointOfTheWavesAndTheBossIsOnTheGround) {
  for (int i = 0; i < 200; ++i) game().gameAddEnemy();
  for (int n = 0; n < 4; ++n) {
    game().boss_index = n;
    for (int i = 0; i < 20; ++i) game().addBoss();
  }
  EXPECT_EQ(strays(), "");
}

TEST_F(ArenaWalls, TheHerosArrowsFlyThroughTheWalls) {
  game().role_shoot_num = 1;
  game().addPlayerBullet(-90);  // to the right, where no enemy stands
  float farthest = 0;
  for (int step = 0; step < 45; ++step) {
    run.steps(1);
    for (auto& c : game().sp_layer->children())
      if (c->name() == "player_bullet" && !c->destroyed()) farthest = std::max(farthest, c->position().x);
  }
  EXPECT_GT(farthest, bounds.right + 1) << "past the right wall";
}

}  // namespace
}  // namespace wl::test
