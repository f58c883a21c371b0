// Saved and scripted values at the ends of the int range: stored ones are brought into their
// meaningful range on loading, and sums and products stop at the ends instead of wrapping.
#include <gtest/gtest.h>

#include <climits>

#include "battle/game.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "hub/hub_run.h"
#include "platform/audio.h"
#include "support/battle.h"

namespace wl::test {
namespace {

// Stored values are read into Main's static fields when a scene opens, and each run starts from
// its own memory store holding the given values. The first cases compare what was stored with what
// was loaded; the later ones push live sums to the ends of int through script commands and direct
// calls. A result of INT_MAX shows that a sum stopped instead of wrapping to a negative number.
// The statics outlive a run, so every case opens its own GameRun before reading them.
TEST(ValueEnds, StoredValuesAreLoadedWithinTheirRanges) {
  GameRun run({{"game_gk_index", INT_MIN}, {"total_gold", INT_MIN}, {"hp_free_add", INT_MAX}, {"role_max_hp", INT_MAX},
               {"role_skill_lv0", -7}, {"role_skill_lv7", INT_MAX}, {"role_skill_unlock3", INT_MIN},
               {"role_skill_unlock4", 9}, {"item_is_open0", INT_MAX}, {"item_is_open1", -1}},
              "Main");
  EXPECT_EQ(Main::game_gk_index, 0);
  EXPECT_EQ(Main::total_gold, 0);
  EXPECT_EQ(Main::hp_free_add, 5);
  EXPECT_EQ(Main::role_max_hp, 9);
  // No current hearts are stored; they start from the maximum after it has been limited to 9, not
  // from the raw INT_MAX.
  EXPECT_EQ(Main::role_hp, 9);
  EXPECT_EQ(Main::role_skill_lv, (std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 99}));
  // Slot 0 is unlocked without any stored value. Slot 3 goes up from INT_MIN to 0 and slot 4 down
  // from 9 to 1.
  EXPECT_EQ(Main::role_skill_unlock, (std::array<int, 8>{1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Main::item_is_open, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
}

TEST(ValueEnds, StoredFlagsAndCountersNothingChangesAreLoadedWithinTheirRangesToo) {
  GameRun run({{"is_sound", 7}, {"first_game", -3}, {"first_info", 9}, {"game_first_lose", INT_MIN}, {"gk_open0", -5},
               {"gk_open2", 4}, {"role_gong_atk", -8}, {"chaping_num", INT_MIN}, {"total_role_exp", -1}},
              "Main");
  EXPECT_EQ(Main::is_sound, 1);
  EXPECT_EQ(Main::first_game, 0);
  EXPECT_EQ(Main::first_info, 1);
  EXPECT_EQ(Main::game_first_lose, 0);
  // The two slots with no stored value stay 0; -5 becomes 0 and 4 becomes 1.
  EXPECT_EQ(Main::gk_open, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(Main::role_gong_atk, 0);
  EXPECT_EQ(Main::chaping_num, 0);
  EXPECT_EQ(Main::total_role_exp, 0);
}

// Here the limited flags are judged by what the player would notice, not by the fields. The braces
// end each run before the next one opens, as all runs share the same statics.
TEST(ValueEnds, AStoredFlagOutOfRangeActsAsTheNearerOfOffAndOn) {
  {
    HubRun hub({{"is_sound", 7}});
    EXPECT_TRUE(hub.run.get<AudioSource>("audio/as_bg").isPlaying()) << "sound 7 is sound on";
  }
  {
    GameRun battle({{"first_game", -3}});
    battle.frames(2);
    EXPECT_TRUE(battle.object("canvas/ui_teach").activeSelf()) << "-3 is a tutorial not yet shown";
    // Showing the tutorial stores the flag as a plain 1, replacing the -3.
    EXPECT_EQ(battle.prefs().getInt("first_game", 0), 1);
  }
  {
    GameRun title({{"cg_state", -3}}, "Title");
    title.run("frames 1\nclick canvas/btn_menu");
    EXPECT_TRUE(title.object("canvas/ui_cg").activeSelf()) << "-3 is a story not yet read";
  }
}

// Guards against limits that are too tight: 5, 9, 99 and 1 are the highest values their fields may
// load, and they must come through unchanged.
TEST(ValueEnds, ValuesAGameReachesLoadAsTheyAre) {
  GameRun run({{"game_gk_index", 1234}, {"total_gold", 987654}, {"hp_free_add", 5}, {"role_max_hp", 9},
               {"role_skill_lv0", 3}, {"role_skill_lv7", 99}, {"role_skill_unlock7", 1}, {"item_is_open6", 1}},
              "Main");
  EXPECT_EQ(Main::game_gk_index, 1234);
  EXPECT_EQ(Main::total_gold, 987654);
  EXPECT_EQ(Main::hp_free_add, 5);
  EXPECT_EQ(Main::role_max_hp, 9);
  EXPECT_EQ(Main::role_skill_lv[0], 3);
  EXPECT_EQ(Main::role_skill_lv[7], 99);
  EXPECT_EQ(Main::role_skill_unlock[7], 1);
  EXPECT_EQ(Main::item_is_open[6], 1);
}

TEST(ValueEnds, TheBattleSetsUpAtTheTopLevelAndWithTheStrongestArrow) {
  GameRun run({{"first_game", 1}, {"game_gk_index", INT_MAX}, {"role_skill_lv7", INT_MAX}}, "Main");
  run.run("click canvas/btn_start\nframes 2");
  ASSERT_EQ(run.engine().sceneName(), "Game");
  Game& game = Game::battle();
  // The stored skill level loads as 99, so the attack is 10 * 99 + 10 = 1000.
  EXPECT_EQ(game.game_role_atk, 10 * 99 + 10);
  // The shown number is the zero-based index plus one, which would wrap at INT_MAX.
  EXPECT_EQ(game.txt_gk->text, "2147483647") << "the level number stops at the top";
  EXPECT_EQ(game.game_need_kill, INT_MAX);
}

TEST(ValueEnds, ScriptedValuesAtTheEndsStopThereInEverySum) {
  GameRun run({{"first_game", 1}, {"role_max_hp", 3}});
  // A hit of INT_MIN is a subtraction that adds: 1 + 2147483648 lies past the top, so the hearts
  // stop at INT_MAX, even above the maximum of 3.
  run.run("frames 1\nset Main.role_hp 1\ncall Game:Game.roleBeHit -2147483648");
  EXPECT_EQ(Main::role_hp, INT_MAX);
  run.run("call Game:Game.roleBeHit 2147483647\ncall Game:Game.roleAddHp 2147483647");
  EXPECT_EQ(Main::role_hp, 3) << "healed to the maximum";
  // The reward is already at the top when the battle ends, so whatever the end and the video add
  // to it must leave it there.
  run.run("set Main.game_get_xiuwei 2147483647\ncall Game:Game.dealEnd true\ncall Game:Game.getVideoXiuWei");
  EXPECT_EQ(Main::game_get_xiuwei, INT_MAX);
  EXPECT_EQ(Game::battle().temp_get_exp, INT_MAX);
  // Gold is set 647 below the top and the level index at the top, so both leave the end screen at
  // INT_MAX only if their sums stop.
  run.run("set Main.total_gold 2147483000\nset Main.game_gk_index 2147483647\nclick canvas/ui_end/btn_ok\nframes 1");
  EXPECT_EQ(Main::total_gold, INT_MAX);
  EXPECT_EQ(Main::game_gk_index, INT_MAX);
}

TEST(ValueEnds, ACriticalHitOfTheStrongestArrowStillHurts) {
  GameRun run({{"first_game", 1}});
  run.run("frames 1\nspawn Pre/enemy2 2 -4 sp_layer\nframes 2");
  Enemy& enemy = run.get<Enemy>("sp_layer/enemy2");
  Game::level_baoji = 100;  // every hit is critical, for double damage
  // Doubling INT_MAX with wrapping would give -2, and the hit would heal the enemy.
  enemy.beAttack(0, INT_MAX);
  EXPECT_LE(enemy.enemy_hp, 0);
}

TEST(ValueEnds, HubSumsStopAtTheTop) {
  GameRun run({{"role_max_hp", 1}}, "Main");
  // The limit of 9 belongs to loading; during a run the maximum may grow to INT_MAX. The second
  // call adds to a value already at the top.
  run.run("call Main:Main.addMaxHp 2147483647\ncall Main:Main.addMaxHp 5");
  EXPECT_EQ(Main::role_max_hp, INT_MAX);
  EXPECT_EQ(run.prefs().getInt("role_max_hp", 0), INT_MAX);
  run.run("set Main.total_gold 2147483647\nset Main.hp_free_add 2147483647\ncall Main:Main.getVideoReward 1\n"
          "call Main:Main.getVideoReward 0");
  EXPECT_EQ(Main::total_gold, INT_MAX);
  EXPECT_EQ(Main::hp_free_add, INT_MAX);
}

}  // namespace
}  // namespace wl::test
