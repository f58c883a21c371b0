// The offline ads in the headless runner: the script's "ads" command on the settings and on
// the shown ad's controls.
#include <gtest/gtest.h>

#include "ads/ad_run.h"
#include "battle/game.h"

namespace wl::test {
namespace {

using Kind = ads::AdScreen::Kind;

TEST(AdsScript, TheAdsCommandChangesTheSettingsAndPressesTheShownAdsControls) {
  AdRun r({{"first_game", 1}});
  r.script("ads empty\nads delay 0.5");
  EXPECT_EQ(r.ads().settings().fillRate, 0);
  EXPECT_EQ(r.ads().settings().loadSeconds, 0.5f);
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
  for (const char* line : {"ads", "ads sometimes", "ads result maybe", "ads delay -1", "ads delay soon", "ads close now",
                           "ads reward 1 2"}) {
    SCOPED_TRACE(line);
    AdRun r({{"first_game", 1}});
    EXPECT_THROW(r.script(line), ScriptError);
  }
}

}  // namespace
}  // namespace wl::test
