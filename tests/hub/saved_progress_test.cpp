// Loading the saved progress: every key with its default, and the two reads that override.
#include <gtest/gtest.h>

#include "engine/memory_preference_store.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

// Seeds a store through GameRun, calls Main::loadProgress and compares the static fields of Main
// with what the store held or with the defaults. The last test goes the other way and looks at
// what a starting battle writes.
TEST(SavedProgress, AnEmptyStoreGivesTheDefaults) {
  GameRun run;
  Main::loadProgress();
  EXPECT_EQ(Main::game_gk_index, 0);
  EXPECT_EQ(Main::first_info, 0);
  EXPECT_EQ(Main::first_game, 0);
  EXPECT_EQ(Main::total_role_exp, 0);
  EXPECT_EQ(Main::total_gold, 0);
  EXPECT_EQ(Main::is_sound, 1);
  EXPECT_EQ(Main::hp_free_add, 0);
  EXPECT_EQ(Main::role_max_hp, 1);
  EXPECT_EQ(Main::role_hp, 1);
  EXPECT_EQ(Main::role_gong_atk, 2);
  EXPECT_EQ(Main::game_first_lose, 0);
  EXPECT_EQ(Main::item_is_open, (std::array<int, 7>{}));
  EXPECT_EQ(Main::role_skill_lv, (std::array<int, 8>{}));
  // Skill 0 and the first gk_open entry start open; the rest start closed.
  EXPECT_EQ(Main::role_skill_unlock, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Main::gk_open, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(Main::chaping_num, 0);
}

TEST(SavedProgress, StoredValuesAreReadUnderTheirKeys) {
  GameRun run({{"game_gk_index", 7}, {"total_gold", 345}, {"role_max_hp", 4}, {"is_sound", 0},
               {"item_is_open0", 1}, {"item_is_open1", 1}, {"role_skill_lv3", 1}, {"role_skill_unlock3", 1},
               {"role_skill_lv7", 12}, {"hp_free_add", 2}});
  // An explicit load, so the checks do not depend on what the battle scene reads for itself.
  Main::loadProgress();
  EXPECT_EQ(Main::game_gk_index, 7);
  EXPECT_EQ(Main::total_gold, 345);
  EXPECT_EQ(Main::role_max_hp, 4);
  // There is no stored value for the current hearts here: loading fills them to the maximum of 4.
  EXPECT_EQ(Main::role_hp, 4);
  EXPECT_EQ(Main::is_sound, 0);
  EXPECT_EQ(Main::hp_free_add, 2);
  EXPECT_EQ(Main::item_is_open, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Main::role_skill_lv[3], 1);
  EXPECT_EQ(Main::role_skill_unlock[3], 1);
  EXPECT_EQ(Main::role_skill_lv[7], 12);
}

TEST(SavedProgress, SkillZeroIsOpenWhateverItsOwnKeySays) {
  // The stored 0 is there to lose: loading must still give 1.
  GameRun run({{"role_skill_unlock0", 0}});
  Main::loadProgress();
  EXPECT_EQ(Main::role_skill_unlock[0], 1);
}

TEST(SavedProgress, TheBattleSavesTheTutorialFlagAndNothingElseAtStart) {
  GameRun run;
  run.frames(2);
  // The whole store is compared, so one extra saved key would fail the test.
  EXPECT_EQ(run.prefs().all(), (std::vector<std::pair<std::string, int>>{{"first_game", 1}}));
}

}  // namespace
}  // namespace wl::test
