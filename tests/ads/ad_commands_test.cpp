// The offline ads in the headless runner: the "--ads" choice taken off the command line and
// the script's "ads" command on the settings and on the shown ad's controls.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "battle/game.h"

namespace wl::test {
namespace {

using Kind = ads::AdScreen::Kind;

// Runs the option parser on a real argc and argv and returns what it left, without the program
// name. The pointers refer to the strings in args, which therefore must not change once argv is
// built.
std::vector<std::string> afterTaking(std::vector<std::string> args, bool& ok) {
  args.insert(args.begin(), "wulin");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The closing null is not counted: for "--ads fill" argc goes in as 3 and comes back as 1, which
  // gives an empty list.
  int argc = static_cast<int>(args.size());
  ok = ads::takeAdsOption(argc, argv.data());
  EXPECT_EQ(argv[argc], nullptr) << "the list stays terminated";
  return {argv.begin() + 1, argv.begin() + argc};
}

TEST(AdsScript, TheCommandLineChoiceIsTakenOutAndReachesTheEngine) {
  using Args = std::vector<std::string>;
  const struct {
    Args args;
    bool ok;
    Args rest;
    float fill;  // of an engine wired afterwards (the last case leaves the default)
  } cases[] = {
      {{"--headless", "--ads", "empty", "--frames", "3"}, true, {"--headless", "--frames", "3"}, 0},
      {{"--ads", "fill"}, true, {}, 1},
      {{"--headless", "--ads", "empty", "--ads", "fill"}, true, {"--headless"}, 1},
      {{"--headless", "--ads"}, false, {}, 1},
      {{"--ads", "sometimes", "--headless"}, false, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    bool ok = false;
    Args rest = afterTaking(c.args, ok);
    EXPECT_EQ(ok, c.ok);
    // After a refusal neither the remaining list nor the fill rate is checked, so those columns
    // mean nothing in the failing rows.
    if (!ok) continue;
    EXPECT_EQ(rest, c.rest);
    // The run is created after the parsing, because the choice has to reach an engine wired later.
    AdRun r({});
    EXPECT_EQ(r.ads().settings().fillRate, c.fill);
  }
}

TEST(AdsScript, TheAdsCommandChangesTheSettingsAndPressesTheShownAdsControls) {
  AdRun r({{"first_game", 1}});
  r.script("ads empty\nads delay 0.5");
  EXPECT_EQ(r.ads().settings().fillRate, 0);
  EXPECT_EQ(r.ads().settings().loadSeconds, 0.5f);
  // At 60 frames a second, 70 frames last about 1.17 s, longer than the 0.5 s load delay set
  // above, so an ad is ready when the battle ends.
  r.script("ads fill\nframes 70");
  Game::share()->dealEnd(false);
  ASSERT_EQ(r.shown(), Kind::Interstitial);
  r.script("ads reward");
  EXPECT_TRUE(r.ads().dump()["shown"]["watched"]) << "played to the end";
  r.script("ads result skipped");
  EXPECT_EQ(r.shown(), Kind::Interstitial) << "a network ad has no result to report";
  r.script("ads close");
  EXPECT_FALSE(r.shown());
}

TEST(AdsScript, AMistakenAdsCommandStopsTheScriptWithItsLine) {
  // The lines cover a missing subcommand, unknown words, a negative and a non-numeric delay, and
  // surplus arguments.
  for (const char* line : {"ads", "ads sometimes", "ads result maybe", "ads delay -1", "ads delay soon", "ads close now",
                           "ads reward 1 2"}) {
    SCOPED_TRACE(line);
    AdRun r({{"first_game", 1}});
    EXPECT_THROW(r.script(line), ScriptError);
  }
}

}  // namespace
}  // namespace wl::test
