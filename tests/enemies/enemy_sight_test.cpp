// How far enemies see: every wave enemy and boss sees the hero from wherever it enters and
// from every corner of the ground, wherever on the ground the hero stands; so a hero who never
// moves is reached by every enemy of the level.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_field.h"
#include "support/arena_bounds.h"

namespace wl::test {
namespace {

class EnemySight : public EnemyField {};

TEST_F(EnemySight, EveryEnemySeesTheHeroAcrossTheWholeGround) {
  const ArenaBounds g = ArenaBounds::of(run);
  const std::vector<Vec2> corners{{g.left, g.bottom}, {g.left, g.top}, {g.right, g.bottom}, {g.right, g.top}};
  struct Kind {
    int templ;  // the wave enemy's kind, or the boss template's number
    bool boss;
    float entry_x;
  };
  for (const Kind k : {Kind{2, false, 3.8f}, Kind{10, false, 3.8f}, Kind{11, false, 3.8f}, Kind{0, true, 3},
                       Kind{1, true, 3}, Kind{2, true, 3}, Kind{3, true, 3}}) {
    std::vector<Vec2> posts = corners;  // where the enemy stands: the corners and the ends of its entry edges
    for (float x : {-k.entry_x, k.entry_x})
      for (float y : {-6.0f, 1.6f}) posts.push_back({x, y});
    for (const Vec2 hero_at : corners) {
      for (const Vec2 at : posts) {
        hero().setPosition({hero_at.x, hero_at.y, hero_at.y - 5});
        const Vec3 pos{at.x, at.y, at.y - 5};
        Enemy& e = k.boss ? spawnBoss(k.templ, pos) : spawn(k.templ, pos);
        run.steps(2);
        EXPECT_TRUE(e.in_watch_wide || e.can_atk) << (k.boss ? "boss " : "enemy ") << k.templ << " at " << at.x << ","
                                                  << at.y << ", hero at " << hero_at.x << "," << hero_at.y;
        destroy(e.object());
        run.frames(1);
      }
    }
  }
}

TEST(EnemySightInBattle, AHeroWhoNeverMovesIsReachedByEveryEnemyOfLevelOne) {
  GameRun run({{"first_game", 1}, {"role_max_hp", 9}}, "Game", 2);
  run.run("seconds 90");
  ASSERT_TRUE(run.object("canvas/ui_end").activeInHierarchy()) << "the battle has ended";
  EXPECT_EQ(Game::share()->game_kill_num, 30);
  EXPECT_TRUE(Game::share()->is_win);
  EXPECT_EQ(run.object("sp_layer/role").position().x, 0);
}

}  // namespace
}  // namespace wl::test
