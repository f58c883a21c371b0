// Whole battles played by the autoplay through the real binary, with fixed seeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/tags.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

using testing::HasSubstr;

// Plays battles in separate processes and judges them by exit code, error output and JSON dumps.
// run() and prefs() pass the same data directory, so a test can preset progress with prefs()
// before a run and read afterwards what that run stored. Scripts mix the autoplay with direct
// commands where a test has to steer a step itself, such as leaving a battle or reviving the hero.
class AutoplayRun : public ::testing::Test {
protected:
  std::string dataDir() { return (tmp.path() / "data").string(); }
  // Takes its arguments by value because it adds the common ones at both ends.
  Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--data-dir", dataDir()});
    return runWulin(args, tmp.path());
  }
  // The subcommand goes first and the data directory last, so it works on the store that run()
  // uses. A value read back ends in a newline, hence comparisons such as "60\n".
  Outcome prefs(const std::vector<std::string>& args) {
    std::vector<std::string> all{"prefs"};
    all.insert(all.end(), args.begin(), args.end());
    all.insert(all.end(), {"--data-dir", dataDir()});
    return runWulin(all, tmp.path());
  }
  // Each script gets the same file name, so pass the path to the run that follows instead of
  // keeping two scripts side by side.
  std::string script(const std::string& text) { return tmp.write("run.script", text).string(); }
  // The path must name an object of the dump, and its "text" must be a string for the conversion
  // to succeed.
  static std::string textAt(const nlohmann::json& d, const std::string& path) { return (*objectAt(d, path))["text"]; }
  // GoogleTest builds a new fixture for each test, so no test sees the progress another one
  // stored.
  TempDir tmp;
};

TEST_F(AutoplayRun, WinsLevelOneAndLeavingPaysSixtyAndAdvancesTheLevel) {
  Outcome r = run({"--scene", "Game", "--autoplay", "--seed", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto d = r.dumps().at(0);
  EXPECT_EQ((*objectAt(d, "canvas/ui_end"))["active"], true);
  EXPECT_EQ(textAt(d, "canvas/ui_end/txt_end"), "获得修为：60");
  EXPECT_EQ((*objectAt(d, "canvas/ui_end/img_end"))["sprite"], "ui_end10");
  EXPECT_THAT(r.err, HasSubstr("the battle ended: won"));

  // Clears the store so that the 60 and the 1 read below can come only from the second run.
  std::filesystem::remove_all(dataDir());
  // The autoplay is switched off before the click, so it is the test that leaves the battle. The
  // two frames after it give the scene change time to happen before the dump.
  r = run({"--scene", "Game", "--seed", "1", "--script",
           script("autoplay on\nseconds 90\nautoplay off\nclick canvas/ui_end/btn_ok\nframes 2\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.dumps().at(0)["scene"], "Main");
  EXPECT_EQ(prefs({"get", "total_gold"}).out, "60\n");
  // The index counts from zero: 0 is level one, so 1 means level two comes next.
  EXPECT_EQ(prefs({"get", "game_gk_index"}).out, "1\n");
}

TEST_F(AutoplayRun, AStoredLevelAtTheTopOfTheIntRangeIsReportedAsTheBattleShowsIt) {
  // 2147483647 is the largest 32-bit int. The level shown is normally the index plus one, as 9 is
  // level ten, and here that sum would overflow.
  for (auto [key, value] : {std::pair{"game_gk_index", "2147483647"}, {"cg_state", "1"}})
    ASSERT_EQ(prefs({"set", key, value}).exit, 0);
  Outcome r = run({"--autoplay", "--battles", "1", "--frames", "120", "--seed", "1"});
  ASSERT_EQ(r.exit, 0) << r.err;
  // The comma belongs to the check: it pins the end of the number, which must stay at the maximum
  // and not wrap to a negative one.
  EXPECT_THAT(r.err, HasSubstr("next level 2147483647,"));
}

TEST_F(AutoplayRun, LevelTenIsOneBossBetweenItsTwoLines) {
  ASSERT_EQ(prefs({"set", "game_gk_index", "9"}).exit, 0);
  ASSERT_EQ(prefs({"set", "first_game", "1"}).exit, 0);
  // The first dump is taken before the autoplay starts, so the opening line is still on screen;
  // the second comes after 120 seconds of play.
  Outcome r = run({"--scene", "Game", "--seed", "1", "--script",
                   script("frames 1\ndump\nautoplay on\nseconds 120\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto opening = r.dumps().at(0);
  EXPECT_EQ(textAt(opening, "canvas/ui_talk/txt"), "无耻淫贼！敢硬闯我家山庄！拿命来！");
  EXPECT_EQ((*objectAt(opening, "canvas/ui_talk/img_talk"))["sprite"], "ui_talk0");
  // Time stands still while the opening line is up.
  EXPECT_EQ(opening["time_scale"], 0);
  int bosses = 0;
  // Enemies are found by tag over the whole dump, so a second one under any name would fail the
  // count.
  for (auto& o : opening["objects"])
    if (o["tag"] == tags::kEnemy) {
      ++bosses;
      EXPECT_EQ(o["components"]["Enemy"]["enemy_hp"], 500);
    }
  EXPECT_EQ(bosses, 1);

  const auto end = r.dumps().at(1);
  EXPECT_EQ(textAt(end, "canvas/ui_talk/txt"), "一时大意，被你偷袭了而已。");
  EXPECT_EQ((*objectAt(end, "canvas/ui_end"))["active"], true);
  EXPECT_EQ(textAt(end, "canvas/ui_end/txt_end"), "获得修为：20");
  EXPECT_EQ((*objectAt(end, "canvas/ui_end/img_end"))["sprite"], "ui_end10");
}

TEST_F(AutoplayRun, ALostBattleOffersASecondLifeInTheSameBattle) {
  // Two hearts instead of one make the refill visible: the revival has to bring the count from 0
  // back to 2.
  ASSERT_EQ(prefs({"set", "role_max_hp", "2"}).exit, 0);
  // The autoplay fights for a while; then the hero's last heart goes.
  Outcome r = run({"--scene", "Game", "--seed", "6", "--script",
                   script("autoplay on\nseconds 20\nautoplay off\nset Main.role_hp 0\nseconds 3\ndump\n"
                          "call Game:Game.gameRelive\nframes 1\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto lost = r.dumps().at(0);
  ASSERT_EQ((*objectAt(lost, "canvas/ui_end"))["active"], true) << "the hero fell";
  EXPECT_EQ((*objectAt(lost, "canvas/ui_end/img_end"))["sprite"], "ui_end11");
  EXPECT_EQ((*objectAt(lost, "canvas/ui_end/btn_relive"))["active"], true);
  // Kept for comparison after the revival: an unchanged count shows that the same battle goes on,
  // where a restarted one would count from zero.
  const auto kills = (*objectAt(lost, "Game"))["components"]["Game"]["game_kill_num"];

  const auto again = r.dumps().at(1);
  EXPECT_EQ((*objectAt(again, "canvas/ui_end"))["active"], false);
  // The hero is back at the middle, (0, -1.8), where a battle starts.
  const auto& hero = (*objectAt(again, "sp_layer/role"))["position"];
  EXPECT_FLOAT_EQ(hero[0].get<float>(), 0);
  EXPECT_FLOAT_EQ(hero[1].get<float>(), -1.8f);
  EXPECT_EQ(again["globals"]["Main.role_hp"], 2);
  EXPECT_EQ((*objectAt(again, "canvas/hp_layer/img1"))["sprite"], "ui_hp");
  EXPECT_EQ((*objectAt(again, "Game"))["components"]["Game"]["game_kill_num"], kills);
  EXPECT_EQ(again["time_scale"], 1);
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

TEST_F(AutoplayRun, TheWholeGameSavesWhatItDidAndTellsTheStoryOnlyOnce) {
  Outcome r = run({"--autoplay", "--battles", "3", "--seed", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("autoplay played 3 battle(s)"));
  const auto d = r.dumps().at(0);
  EXPECT_EQ(d["scene"], "Main");
  const auto& g = d["globals"];
  EXPECT_EQ(prefs({"get", "cg_state"}).out, "1\n");
  EXPECT_EQ(prefs({"get", "first_game"}).out, "1\n");
  // The dump holds the values in memory and prefs reads the store in another process, so equality
  // shows that the last change was saved.
  EXPECT_EQ(prefs({"get", "total_gold"}).out, std::to_string(g["Main.total_gold"].get<int>()) + "\n");
  EXPECT_EQ(prefs({"get", "game_gk_index"}).out, std::to_string(g["Main.game_gk_index"].get<int>()) + "\n");
  EXPECT_GE(g["Main.game_gk_index"].get<int>(), 1);
  for (int i = 0; i < 8; ++i) {
    // A skill without a stored level gives an empty answer, which counts as level 0. Otherwise
    // std::stoi reads the digits and stops at the newline.
    const std::string lv = prefs({"get", "role_skill_lv" + std::to_string(i)}).out;
    EXPECT_EQ(lv.empty() ? 0 : std::stoi(lv), g["Main.role_skill_lv"][i].get<int>()) << i;
  }

  // A second start on that store goes from the title straight to the hub.
  Outcome again = run({"--seed", "2", "--script", script("autoplay on\nframes 40\ndump\n")});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(again.dumps().at(0)["scene"], "Main");
  // This start needs a store nobody has played on, so it calls runWulin directly; run() would add
  // the used data directory.
  TempDir fresh;
  Outcome first = runWulin({"--headless", "--seed", "2", "--data-dir", (fresh.path() / "data").string(), "--script",
                            script("autoplay on\nframes 40\ndump\n")},
                           fresh.path());
  EXPECT_EQ(first.dumps().at(0)["scene"], "Title") << "a first start tells the story";
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

TEST_F(AutoplayRun, WithVideosOnOfferTheWholeGameWatchesThemAndKeepsTheirRewards) {
  Outcome r = run({"--autoplay", "--battles", "2", "--seed", "1", "--ads", "fill", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto d = r.dumps().at(0);
  // Only a lower bound, because the autoplay may watch more videos than these two.
  EXPECT_GE(d["ads"]["counts"]["rewarded_shows"].get<int>(), 2) << "the tenfold bonus and a hub video";
  const int extraHearts = d["globals"]["Main.hp_free_add"];
  EXPECT_GE(extraHearts, 1);
  EXPECT_EQ(prefs({"get", "hp_free_add"}).out, std::to_string(extraHearts) + "\n");
  EXPECT_EQ(prefs({"get", "role_max_hp"}).out, std::to_string(d["globals"]["Main.role_max_hp"].get<int>()) + "\n");
  EXPECT_EQ(prefs({"get", "total_gold"}).out, std::to_string(d["globals"]["Main.total_gold"].get<int>()) + "\n");
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

TEST_F(AutoplayRun, AMissingTemplateStopsOnlyTheOperationThatNeedsItAndTheBattleGoesOn) {
  const auto assets = tmp.path() / "assets";
  // The template is removed from a copy, so the real assets stay whole for the other tests.
  std::filesystem::copy(WULIN_ASSETS, assets, std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets / "Pre" / "dead_efx.json");
  ExpectErrorLine missing("template 'Pre/dead_efx'");
  Outcome r = run({"--assets", assets.string(), "--scene", "Game", "--autoplay", "--seed", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  // Each death's effect fails on its own: the line once, then the count of the other 29.
  EXPECT_EQ(missing.seen(), 2);
  EXPECT_THAT(r.err, HasSubstr("error: 29 more times: 'missing: template 'Pre/dead_efx'"));
  EXPECT_THAT(r.err, HasSubstr("the battle ended: won")) << "every kill still counts";
  // The same 60 as with all templates present: the reward does not depend on the effect.
  EXPECT_EQ(textAt(r.dumps().at(0), "canvas/ui_end/txt_end"), "获得修为：60");
}

}  // namespace
}  // namespace wl::test
