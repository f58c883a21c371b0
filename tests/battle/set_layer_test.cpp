// The settings panel's music and effects switches are the player's own: they show what they
// are, are kept in the saved progress, and hold through a restart of the game and through a
// battle, which turns only the game's own sound switch back on.
#include <gtest/gtest.h>

#include "backends/sqlite/preference_file.h"
#include "hub/main.h"
#include "support/battle.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

constexpr const char* kPanel = "canvas/other_layer/set_layer";

std::string label(GameRun& run, const std::string& control) {
  return run.get<Text>(std::string(kPanel) + "/" + control + "/txt").text;
}

std::unique_ptr<PreferenceStore> storeIn(const TempDir& dir) { return openPreferenceStore(dir.path()).store; }

TEST(SettingsPanel, EachSwitchShowsWhatItIsAndTurnsOver) {
  GameRun run({{"first_game", 1}, {"effects_on", 0}});
  run.run("frames 1\nclick canvas/ui_layer/btn_set\nframes 1");
  EXPECT_EQ(label(run, "btn_music"), "音乐：开");
  EXPECT_EQ(label(run, "btn_effects"), "音效：关");
  run.run(std::string("click ") + kPanel + "/btn_music\nclick " + kPanel + "/btn_effects");
  EXPECT_EQ(label(run, "btn_music"), "音乐：关");
  EXPECT_EQ(label(run, "btn_effects"), "音效：开");
  EXPECT_EQ(run.engine().hearing(), (Hearing{.music = false, .effects = true}));
}

TEST(SettingsPanel, ThePlayersSwitchesSurviveARestartAndABattle) {
  TempDir dir;
  storeIn(dir)->setInt("first_game", 1);
  {
    GameRun battle(storeIn(dir), "Game");
    battle.run(std::string("frames 1\nclick canvas/ui_layer/btn_set\nframes 1\nclick ") + kPanel + "/btn_music\nclick " +
               kPanel + "/btn_effects\nclick " + kPanel + "/btn_close\nframes 1");
  }
  const Hearing silent{.music = false, .effects = false};
  GameRun restarted(storeIn(dir), "Title");
  EXPECT_EQ(restarted.engine().hearing(), silent) << "the game starts as the player left it";

  GameRun hub(storeIn(dir), "Main");
  hub.run("frames 2\nclick canvas/btn_start\nframes 3");
  ASSERT_EQ(hub.engine().sceneName(), "Game");
  EXPECT_EQ(Main::is_sound, 1) << "the battle turns the game's own switch on, as ever";
  EXPECT_EQ(hub.engine().hearing(), silent) << "but not the player's";
  hub.run("click canvas/ui_layer/btn_set\nframes 1");
  EXPECT_EQ(label(hub, "btn_music"), "音乐：关");
  EXPECT_EQ(label(hub, "btn_effects"), "音效：关");
}

}  // namespace
}  // namespace wl::test
