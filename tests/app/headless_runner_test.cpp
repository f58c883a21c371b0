// The headless runner as tests, support and CI use it: the real binary on the real assets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "battle/tags.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

using testing::HasSubstr;

// Plays battle scenes without a window and judges each run by its exit status, its stderr text and
// the JSON dumps it prints. The tests go through run(), which fixes the mode and keeps saved
// progress in a data folder under the fixture's own temporary folder, so no test sees another's
// progress. Runs inside one test do share that folder, and a test that needs a fresh start removes
// it in between. Script text goes through script(), which hands back the path that --script takes.
class HeadlessRunner : public ::testing::Test {
protected:
  // Takes the arguments by value, since it adds to them: --headless goes in front and the data
  // folder at the end, the same folder for every run of a test.
  Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--data-dir", (tmp.path() / "data").string()});
    return runWulin(args, tmp.path());
  }
  // The fixed name matters: the expected messages start with "run.script:" and the number of the
  // faulty line.
  std::string script(const std::string& text) { return tmp.write("run.script", text).string(); }
  TempDir tmp;
};

TEST_F(HeadlessRunner, FirstFrameOfTheFirstBattleShowsLevelOneAndTheTutorial) {
  Outcome r = run({"--scene", "Game", "--seed", "1", "--frames", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  auto dumps = r.dumps();
  // Without a dump command from a script, --dump yields a single dump. The assertion stops the
  // test before an empty list is indexed.
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  EXPECT_EQ(d["scene"], "Game");
  EXPECT_EQ(d["time_scale"], 0);
  EXPECT_EQ((*objectAt(d, "canvas/txt_gk"))["text"], "1");
  EXPECT_EQ((*objectAt(d, "canvas/txt_alive"))["text"], "30 / 30");
  EXPECT_EQ((*objectAt(d, "canvas/ui_teach"))["active"], true);
  int enemies = 0;
  for (auto& o : d["objects"])
    if (o["tag"] == tags::kEnemy) {
      ++enemies;
      // fabs accepts an enemy on either side, at x = 3.8 or x = -3.8, but nowhere in between.
      EXPECT_FLOAT_EQ(std::fabs(o["position"][0].get<float>()), 3.8f);
    }
  EXPECT_EQ(enemies, 5);
  const auto& hero = *objectAt(d, "sp_layer/role");
  EXPECT_FLOAT_EQ(hero["position"][0].get<float>(), 0);
  EXPECT_FLOAT_EQ(hero["position"][1].get<float>(), -1.8f);
  EXPECT_EQ((*objectAt(d, "sp_layer/role/body"))["animation"], "dj");
  EXPECT_EQ(d["globals"]["Main.first_game"], 1);
  EXPECT_THAT(r.err, HasSubstr("role_shoot_num = 1"));
}

TEST_F(HeadlessRunner, ASeedAndAScriptGiveTheSameRunBitForBit) {
  const std::string s = script(
      "frames 2\nclick canvas/ui_teach/btn_close\nstick 0.5 -0.3\nseconds 1.5\ndump\nrelease\nseconds 2\n");
  Outcome a = run({"--scene", "Game", "--seed", "7", "--script", s, "--dump"});
  // The first run may have left progress behind. The second must start from an equally empty
  // folder, or a difference in the saves could pass for a difference in the game.
  std::filesystem::remove_all(tmp.path() / "data");
  Outcome b = run({"--scene", "Game", "--seed", "7", "--script", s, "--dump"});
  ASSERT_EQ(a.exit, 0) << a.err;
  // Compares the whole standard output as text, so a single digit that differs in a dump fails the
  // test.
  EXPECT_EQ(a.out, b.out);
  // One dump comes from the script's own dump command in mid-run, the other from --dump at the
  // end.
  EXPECT_EQ(a.dumps().size(), 2u);
  std::filesystem::remove_all(tmp.path() / "data");
  Outcome c = run({"--scene", "Game", "--seed", "8", "--script", s, "--dump"});
  EXPECT_NE(a.out, c.out) << "another seed places the enemies elsewhere";
}

TEST_F(HeadlessRunner, ABadCommandNamesItsLineAndFails) {
  const struct {
    const char* text;
    // A part of stderr, not the whole of it, so a message may say more than the row shows.
    const char* message;
  } cases[] = {
      {"frames 1\njump 3\n", "run.script:2: unknown command 'jump'"},
      {"# comment\nframes x\n", "run.script:2: 'x' is not an integer"},
      {"stick 2 0\n", "run.script:1: stick values lie in -1..1"},
      {"click nowhere/at/all\n", "run.script:1: no object at 'nowhere/at/all'"},
      {"set Main.nothing 1\n", "run.script:1: no static field 'Main.nothing'"},
      {"set Main.total_gold lots\n", "run.script:1: 'lots' is not an integer"},
      {"set Main.role_gong_range far\n", "run.script:1: 'far' is not a number"},
      {"set Main.is_boss_gk maybe\n", "run.script:1: 'maybe' is not true or false"},
      {"set Main.SKILL_MAX_LV 3\n", "run.script:1: an array cannot be set"},
      {"set Game:Game.txt_gk 3\n", "run.script:1: a reference cannot be set"},
      {"call Game:Game.btnEnd\n", "run.script:1: btnEnd takes one argument"},
      {"spawn Pre/ghost 0 0\n", "run.script:1: template 'Pre/ghost'"},
      {"frames\n", "run.script:1: 'frames' takes 1 argument"},
      {"frames 1\nseconds 1e30\n", "run.script:2: 1e30 seconds is out of range"},
      {"frames 99999999999\n", "run.script:1: '99999999999' is out of range"},
      {"frames 1\nstick 1e50 0\n", "run.script:2: '1e50' is out of range"},
      {"frames 1 #wait\n", "run.script:1: 'frames' takes 1 argument"},
  };
  for (auto& c : cases) {
    Outcome r = run({"--scene", "Game", "--script", script(c.text)});
    EXPECT_NE(r.exit, 0) << c.text;
    EXPECT_THAT(r.err, HasSubstr(c.message)) << c.text;
  }
}

TEST_F(HeadlessRunner, AnOversizedLineOrTokenIsCutInTheMessage) {
  const std::string huge(200000, 'x');
  for (const std::string& text : {"frames 1\n" + huge + "\n", "frames 1\nclick " + huge + "\n"}) {
    Outcome r = run({"--scene", "Game", "--script", script(text)});
    EXPECT_NE(r.exit, 0);
    EXPECT_THAT(r.err, HasSubstr("run.script:2: "));
    // The limit covers everything on stderr, so a second message that repeats the 200000
    // characters would fail as well.
    EXPECT_LT(r.err.size(), 1000u) << "the message repeats the long token";
  }
}

TEST_F(HeadlessRunner, AScriptThatIsAFolderIsRefused) {
  // On Linux a folder can often be opened like a file and fails only when read, so a check of the
  // opening alone could take it for an empty script.
  std::filesystem::create_directories(tmp.path() / "scripts");
  Outcome r = run({"--scene", "Game", "--script", (tmp.path() / "scripts").string()});
  EXPECT_EQ(r.exit, 2);
  EXPECT_THAT(r.err, HasSubstr("cannot read script " + (tmp.path() / "scripts").string()));
}

TEST_F(HeadlessRunner, CommentsStartALineOrFollowABlankAndIdsKeepTheirHash) {
  // This run serves only to learn the button's id. The id holds for the run below because both
  // start the same scene on an empty data folder.
  const auto first = run({"--scene", "Game", "--frames", "1", "--dump"}).dumps();
  ASSERT_EQ(first.size(), 1u);
  const std::string id = std::to_string((*objectAt(first[0], "canvas/ui_teach/btn_close"))["id"].get<int>());
  std::filesystem::remove_all(tmp.path() / "data");
  // Covers a hash at the start of a line, after an indent, after an argument and after a tab, next
  // to the one in "click #<id>" that has to survive as part of the argument.
  Outcome r = run({"--scene", "Game", "--script",
                   script("# the tutorial first\n  # indented\nframes 1 # one frame\nclick #" + id +
                          "\t# by id\nframes 1\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  // The closed tutorial proves that the click found its button by id; exit status 0 alone would
  // not.
  EXPECT_EQ((*objectAt(r.dumps().at(0), "canvas/ui_teach"))["active"], false);
}

TEST_F(HeadlessRunner, ADumpWritesTextThatIsNotUtf8Safely) {
  // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that "(" cannot complete.
  // Each becomes one U+FFFD, while the "(" itself is kept.
  Outcome r = run({"--scene", "Game", "--script", script("set canvas/txt_gk:Text.text 7\xff\xc3(\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ((*objectAt(r.dumps().at(0), "canvas/txt_gk"))["text"], "7\ufffd\ufffd(");
}

TEST_F(HeadlessRunner, AClickOnAnInactiveButtonIsReportedAndIgnored) {
  Outcome r = run({"--scene", "Game", "--script", script("frames 1\nclick canvas/ui_end/btn_ok\ndump\n")});
  // A button that exists but is inactive does not stop the script, unlike a path with no object,
  // which fails the run.
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("click ignored: button 'canvas/ui_end/btn_ok' is not active"));
  EXPECT_EQ(r.dumps()[0]["scene"], "Game");
}

TEST_F(HeadlessRunner, SetCallAndSpawnReachFieldsOperationsAndTemplates) {
  Outcome r = run({"--scene", "Game", "--script",
                   script("set Main.first_game 1\nframes 1\nset Main.role_max_hp 3\nset Main.role_hp 2\n"
                          "call Game:Game.refrushHp\nset Game:Game.game_kill_num 4\n"
                          "spawn Pre/enemy10 1 -2 sp_layer\ndump\n")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto d = r.dumps().at(0);
  // With role_hp 2 and role_max_hp 3 the sprite changes between img1 and img2, and img3 is
  // switched off, which fits a row counted from img0.
  EXPECT_EQ((*objectAt(d, "canvas/hp_layer/img1"))["sprite"], "ui_hp");
  EXPECT_EQ((*objectAt(d, "canvas/hp_layer/img2"))["sprite"], "ui_hp2");
  EXPECT_EQ((*objectAt(d, "canvas/hp_layer/img3"))["active"], false);
  EXPECT_EQ((*objectAt(d, "Game"))["components"]["Game"]["game_kill_num"], 4);
  // A field that refers to an object is dumped as that object's path.
  EXPECT_EQ((*objectAt(d, "Game"))["components"]["Game"]["sp_role"], "sp_layer/role");
  // The clone is found under the last part of the template's name, without "Pre/".
  EXPECT_NE(objectAt(d, "sp_layer/enemy10"), nullptr);
}

TEST_F(HeadlessRunner, StartingInTheBattleLoadsTheSavedProgress) {
  // Calls runWulin directly because run() would add --headless. The stored index counts from 0 and
  // the screen from 1, so 4 is shown as 5.
  ASSERT_EQ(runWulin({"prefs", "set", "game_gk_index", "4", "--data-dir", (tmp.path() / "data").string()}, tmp.path()).exit, 0);
  Outcome r = run({"--scene", "Game", "--frames", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ((*objectAt(r.dumps()[0], "canvas/txt_gk"))["text"], "5");
}

TEST_F(HeadlessRunner, ADamagedStoreIsReportedInOneLineAndTheGameGoesOnWithDefaults) {
  // Long enough to be a database file, but without the header that SQLite expects at its start.
  tmp.write("data/prefs.db", std::string(4096, 'z'));
  Outcome r = run({"--scene", "Game", "--frames", "1", "--dump"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("prefs.db.damaged-1"));
  EXPECT_EQ((*objectAt(r.dumps()[0], "canvas/txt_gk"))["text"], "1");
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "data" / "prefs.db.damaged-1"));
}

TEST_F(HeadlessRunner, TheAdsChoiceOfTheCommandLineReachesTheServices) {
  // Only the first entry has to name std::pair: the list's element type is deduced from it and the
  // second entry converts.
  for (const auto& [choice, fill] : {std::pair{"empty", 0.f}, {"fill", 1.f}}) {
    Outcome r = run({"--scene", "Game", "--ads", choice, "--frames", "1", "--dump"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.dumps().at(0)["ads"]["settings"]["fill_rate"], fill) << choice;
  }
  Outcome bad = run({"--scene", "Game", "--ads", "sometimes"});
  EXPECT_EQ(bad.exit, 2);
  EXPECT_THAT(bad.err, HasSubstr("--ads takes fill or empty, not 'sometimes'"));
}

TEST_F(HeadlessRunner, ABadSceneFileIsReportedWithoutACrash) {
  Outcome r = run({"--scene", "Nowhere", "--frames", "1"});
  // A scene that cannot be read ends with 1, whereas a refused --ads value or an unreadable script
  // ends with 2.
  EXPECT_EQ(r.exit, 1);
  EXPECT_THAT(r.err, HasSubstr("scenes/Nowhere.json: cannot be read"));
}

}  // namespace
}  // namespace wl::test
