// Bosses fight back: on its own level, each boss comes for a hero who holds its fire and
// shoots its hearts away.
#include <gtest/gtest.h>

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

TEST(BossFight, EachBossTakesTheHeartsOfAHeroWhoDoesNotShoot) {
  struct Case {
    int level_index;
    int kind;
  };
  for (const Case c : {Case{9, 20}, Case{19, 21}, Case{49, 22}, Case{59, 23}}) {
    SCOPED_TRACE("level " + std::to_string(c.level_index + 1));
    GameRun run({{"first_game", 1}, {"game_gk_index", c.level_index}, {"role_max_hp", 9}});
    run.run("frames 1\nclick canvas/ui_talk/btn_close");
    Game::level_shoot_speed = 1e9f;
    const auto bosses = run.tagged(tags::kEnemy);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->need<Enemy>().enemy_index, c.kind);
    run.run("seconds 20");
    EXPECT_LE(Main::role_hp, 6) << "three hearts or more in twenty seconds";
  }
}

}  // namespace
}  // namespace wl::test
