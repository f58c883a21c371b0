// Our player in battle, in the test process on the real battle scene with fixed seeds: it
// keeps clear of the enemies that come at it, stands still to shoot while it has room, walks
// to a pickup when no enemy is near, and plays a seed's battle the same way every time.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "platform/joystick.h"
#include "support/autoplayed.h"

namespace wl::test {
namespace {

// The first player: one arrow, one heart, the tutorial seen.
const GameRun::Saved kFirstPlayer{{"first_game", 1}, {"first_info", 1}};
constexpr long kBattleFrames = 60L * 90;

struct Moment {
  Vec3 hero;
  float nearest;  ///< from the hero to the nearest enemy that can still strike
  bool standing;  ///< the stick is let go: the hero shoots
  int kills;
};

Moment look(GameRun& run) {
  Moment m{run.object("sp_layer/role").position(), std::numeric_limits<float>::infinity(),
           !run.engine().joystick()->dragged(), run.get<Game>("Game").game_kill_num};
  for (SceneObject* e : run.tagged(tags::kEnemy)) {
    const Enemy* enemy = e->get<Enemy>();
    if (enemy && enemy->enemy_hp > 0) m.nearest = std::min(m.nearest, distance(e->position(), m.hero));
  }
  return m;
}

bool ended(GameRun& run) { return run.object("canvas/ui_end").activeSelf(); }

TEST(Kiting, AFirstPlayerWinsLevelOneUntouchedShootingWhileItHasRoomAndNeverStandingWithinAnEnemysReach) {
  Autoplayed battle(kFirstPlayer, 1);
  // An enemy starts its attack once the hero is inside its attack area (0.8 units at its size).
  constexpr float kAttackArea = 0.8f;
  constexpr float kRoom = 2;  // no enemy nearer than this: nothing to step away from
  float nearestStanding = std::numeric_limits<float>::infinity();
  int killsWithRoom = -1;  // kills before the first enemy came near
  for (long f = 0; f < kBattleFrames && !ended(battle.run); ++f) {
    battle.run.frames(1);
    const Moment m = look(battle.run);
    if (m.standing) nearestStanding = std::min(nearestStanding, m.nearest);
    if (killsWithRoom < 0 && m.nearest < kRoom) killsWithRoom = m.kills;
  }
  ASSERT_TRUE(ended(battle.run));
  EXPECT_EQ(battle.run.object("canvas/ui_end/img_end").get<Image>()->sprite.name, "ui_end10") << "won";
  EXPECT_EQ(Main::role_hp, 1) << "never struck";
  EXPECT_GT(nearestStanding, kAttackArea) << "it walks away before an enemy comes within reach";
  // The opening's enemies walk in from the sides: with the room they leave, it stands and shoots.
  EXPECT_GE(killsWithRoom, 5);
}

TEST(Kiting, WithNoEnemyNearItFetchesAPickupAndStandsAgain) {
  Autoplayed battle(kFirstPlayer, 1);
  battle.run.frames(1);
  // The opening's enemies walk in from the sides; the hero starts at the middle, (0, -1.8).
  battle.run.run("spawn Pre/sp_item 0 -3.6 map_layer\ncall map_layer/sp_item:Item.initItem 6\n");
  ASSERT_GT(look(battle.run).nearest, 3.f);
  bool taken = false;
  for (int f = 0; f < 60 && !taken; ++f) {
    battle.run.frames(1);
    taken = !battle.run.find("map_layer/sp_item");
  }
  EXPECT_TRUE(taken) << "the pickup lay 1.8 units off with no enemy near";
  battle.run.frames(30);
  EXPECT_TRUE(look(battle.run).standing) << "back to shooting once it is fetched";
}

TEST(Kiting, TheSameSeedPlaysTheSameBattle) {
  const GameRun::Saved levelTwo{{"first_game", 1}, {"first_info", 1}, {"game_gk_index", 1}};
  std::vector<Moment> first;
  {
    Autoplayed battle(levelTwo, 7);
    for (long f = 0; f < 60L * 20; ++f) {
      battle.run.frames(1);
      first.push_back(look(battle.run));
    }
  }
  Autoplayed again(levelTwo, 7);
  for (std::size_t f = 0; f < first.size(); ++f) {
    again.run.frames(1);
    const Moment m = look(again.run);
    ASSERT_EQ(m.hero.x, first[f].hero.x) << "frame " << f;
    ASSERT_EQ(m.hero.y, first[f].hero.y) << "frame " << f;
    ASSERT_EQ(m.standing, first[f].standing) << "frame " << f;
    ASSERT_EQ(m.kills, first[f].kills) << "frame " << f;
  }
  EXPECT_GT(first.back().kills, 10) << "the battle was fought, not stood out";
}

}  // namespace
}  // namespace wl::test
