// The battle's ads through the real scene: the tenfold points on the rewarded event, the
// second life on a rewarded close, one interstitial attempt per end of battle, a video refused
// over another ad, the notice when no video is loaded, and the shared video after the switch
// from the hub.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "battle/game.h"
#include "hub/main.h"

namespace wl::test {
namespace {

using Kind = ads::AdScreen::Kind;
using Strings = std::vector<std::string>;
// Notices are compared as whole strings, so this has to match the label's text exactly,
// punctuation included.
constexpr const char* kNoVideo = "视频加载失败！检查网络重试！";

// Traces the points through one won battle: 30 collected, doubled to 60 by the win, then times ten
// to 600 on the reward event. The reward and the close are sent as separate commands because they
// do different things: the reward pays, and the close restarts the music and asks for the next
// video.
TEST(AdsBattle, TheTenfoldPointsComeWithTheRewardedEventWhileTheMusicWaits) {
  AdRun r({{"first_game", 1}, {"total_gold", 0}});
  testing::internal::CaptureStderr();
  // The loads asked for at the start need some frames to finish; the log line checked next shows
  // that the rewarded one did.
  r.script("frames 70");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("HandleRewardBasedVideoLoaded event received\n"),
            std::string::npos);
  Game& game = *Game::share();
  Main::game_get_xiuwei = 30;
  game.dealEnd(true);
  // The end of the battle puts up an interstitial, and a video control does nothing while another
  // ad is up, so it has to go first.
  r.closeAnyAd();
  r.script("click canvas/ui_end/btn_video");
  ASSERT_EQ(r.shown(), Kind::RewardedVideo);
  EXPECT_FALSE(r.music());
  // Two seconds' worth of frames at 60 a second show that time spent on the video pays nothing by
  // itself.
  r.script("frames 120");
  EXPECT_EQ(game.temp_get_exp, 60) << "nothing before the reward";
  r.script("ads reward\nframes 1");
  EXPECT_EQ(game.temp_get_exp, 600);
  EXPECT_EQ(r.run.get<Text>("canvas/ui_end/txt_end").text, "获得修为：600");
  EXPECT_FALSE(r.shownInScene("canvas/ui_end/btn_video"));
  EXPECT_FALSE(r.music()) << "the video is still up";
  // Read after the reward and before the close, so the one extra load can only come from closing.
  const int loads = r.counts().rewardedLoads;
  r.script("ads close\nframes 1");
  EXPECT_TRUE(r.music());
  EXPECT_EQ(r.counts().rewardedLoads, loads + 1) << "the next video is loaded ahead";
  r.script("click canvas/ui_end/btn_ok");
  EXPECT_EQ(r.run.prefs().getInt("total_gold", -1), 600);
}

// Each pass starts a fresh run. Both go through the same end of battle and differ only in whether
// a reward event comes before the close, so the second life must depend on both events together.
TEST(AdsBattle, ASecondLifeComesOnlyWithTheCloseOfARewardedVideoAndOnlyOnce) {
  for (bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded, then closed" : "closed before its reward");
    AdRun r({{"first_game", 1}, {"role_max_hp", 3}});
    r.script("ads delay 0\nframes 70");
    Game& game = *Game::share();
    // Both halves are needed: the end panel has to be gone and the game's clock has to run at
    // normal speed again.
    auto relived = [&] { return !r.shownInScene("canvas/ui_end") && r.run.engine().timeScale() == 1; };
    Main::role_hp = 0;
    game.dealEnd(false);
    r.closeAnyAd();
    r.script("click canvas/ui_end/btn_relive");
    ASSERT_EQ(r.shown(), Kind::RewardedVideo);
    if (rewarded) r.script("ads reward\nframes 1");
    EXPECT_FALSE(relived()) << "not before the close";
    r.script("ads close\nframes 1");
    EXPECT_EQ(relived(), rewarded);
    // The second life refills the hearts to the saved maximum of 3; without it they stay at the 0
    // set above.
    EXPECT_EQ(Main::role_hp, rewarded ? 3 : 0);

    // The next video, with the same purpose but closed unwatched, brings no second life.
    Main::role_hp = 0;
    game.dealEnd(false);
    r.closeAnyAd();
    r.script("frames 2");
    // Called directly instead of through a click, so this step does not rely on the button being
    // on screen at a second end. In the rewarded pass, a reward still remembered from the first
    // video would show up here as a second life nobody earned.
    game.btnShop_buy(0);
    ASSERT_EQ(r.shown(), Kind::RewardedVideo);
    r.script("ads close\nframes 1");
    EXPECT_FALSE(relived());
    EXPECT_EQ(Main::role_hp, 0);
  }
}

// Three loading states times two outcomes give six fresh runs. In the middle case the first
// interstitial load fails, and filling the ads again readies only the video service, so the end of
// battle shows that service's video and asks for one new interstitial. With nothing loaded it
// still asks for that load but shows nothing.
TEST(AdsBattle, EveryEndOfBattleWonOrLostMakesOneInterstitialAttempt) {
  const struct {
    const char* name;
    const char* before;  // the script that decides what is loaded when the battle ends
    std::optional<Kind> shown;
    int interstitialLoads, interstitialShows, videoShows;
  } cases[] = {
      {"interstitial loaded", "frames 70", Kind::Interstitial, 0, 1, 0},
      {"only the video service ready", "ads empty\nframes 70\nads fill\nframes 70", Kind::Video, 1, 0, 1},
      {"nothing loaded", "ads empty\nframes 140", std::nullopt, 1, 0, 0},
  };
  for (const auto& c : cases)
    for (bool win : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (win ? ", won" : ", lost"));
      AdRun r({{"first_game", 1}});
      r.script(c.before);
      // A copy, not a reference: counts() returns the live counters, which would move along with
      // the battle and make each difference zero.
      const ads::AdCounts before = r.counts();
      Game::share()->dealEnd(win);
      // A few frames more, so that an attempt repeated on later frames would push the counts past
      // the expected values.
      r.script("frames 5");
      EXPECT_EQ(r.shown(), c.shown);
      EXPECT_EQ(r.counts().interstitialLoads - before.interstitialLoads, c.interstitialLoads);
      EXPECT_EQ(r.counts().interstitialShows - before.interstitialShows, c.interstitialShows);
      EXPECT_EQ(r.counts().videoShows - before.videoShows, c.videoShows);
    }
}

TEST(AdsBattle, AClosedInterstitialHasTheNextOneLoadedAhead) {
  AdRun r({{"first_game", 1}});
  r.script("frames 70");
  Game::share()->dealEnd(false);
  ASSERT_EQ(r.shown(), Kind::Interstitial);
  // Closing asks for the next interstitial and the 70 frames let it arrive. The total of 2 below
  // is the load at the start plus this one.
  r.script("ads close\nframes 70");
  EXPECT_TRUE(Game::share()->interstitial->isLoaded());
  EXPECT_EQ(r.counts().interstitialLoads, 2);
}

TEST(AdsBattle, AVideoControlPressedOverTheInterstitialChangesNothingAndTheMusicPlaysOn) {
  AdRun r({{"first_game", 1}});
  r.script("frames 70");
  Game& game = *Game::share();
  Main::game_get_xiuwei = 30;
  game.dealEnd(true);
  ASSERT_EQ(r.shown(), Kind::Interstitial);
  // The press has to be dropped without side effects: no show counted, no music stopped, the
  // loaded video not used up, and no notice, since a video is in fact at hand.
  r.script("click canvas/ui_end/btn_video\nframes 1");
  EXPECT_EQ(r.shown(), Kind::Interstitial) << "one ad at a time";
  EXPECT_EQ(r.counts().rewardedShows, 0);
  EXPECT_TRUE(r.music());
  EXPECT_TRUE(r.ads().network().rewardBasedVideo().isLoaded()) << "kept for the next press";
  EXPECT_TRUE(r.notices("canvas/other2_layer").empty());
  // The same control works once the interstitial is gone, and the refused press has not changed
  // the sum: 30 doubled, times ten, is 600.
  r.script("ads close\nframes 1\nclick canvas/ui_end/btn_video");
  ASSERT_EQ(r.shown(), Kind::RewardedVideo);
  EXPECT_FALSE(r.music());
  r.script("ads reward\nframes 1\nads close\nframes 1");
  EXPECT_EQ(game.temp_get_exp, 600);
  EXPECT_TRUE(r.music());
}

// Both controls take the same path when no video is loaded: one notice in the battle's layer, none
// in the hub's, and one new load request. No interstitial has to be closed first, because nothing
// was filled.
TEST(AdsBattle, WithNoVideoLoadedAVideoControlShowsTheNoticeUnderTheBattlesOwnLayer) {
  for (const char* control : {"btn_video", "btn_relive"}) {
    SCOPED_TRACE(control);
    AdRun r({{"first_game", 1}});
    r.script("ads empty\nframes 70");
    Game& game = *Game::share();
    Main::game_get_xiuwei = 7;
    game.dealEnd(false);
    const int loads = r.counts().rewardedLoads;
    r.script(std::string("click canvas/ui_end/") + control);
    EXPECT_EQ(r.notices("canvas/other2_layer"), Strings{kNoVideo});
    EXPECT_TRUE(r.notices("canvas/other_layer").empty());
    EXPECT_EQ(r.counts().rewardedLoads, loads + 1) << "a new load is asked for";
    EXPECT_FALSE(r.shown());
    // Time for the new request to run its course. It must change nothing: a lost battle's points
    // are not doubled, so they stay at 7, and the end panel stays up.
    r.script("frames 70");
    EXPECT_EQ(game.temp_get_exp, 7);
    EXPECT_TRUE(r.shownInScene("canvas/ui_end"));
  }
}

// The rewarded video outlives the scene that loaded it, so a handler left attached by the hub
// would also be called for the battle's reward. Gold and video hearts both start at 0, so either
// kind of payment by the hub would be seen.
TEST(AdsSceneSwitch, AfterTheHubsStartControlTheSharedVideoRewardsOnlyTheBattle) {
  AdRun r({{"first_game", 1}, {"total_gold", 0}, {"hp_free_add", 0}}, "Main");
  r.script("frames 70");
  ASSERT_TRUE(r.ads().network().rewardBasedVideo().isLoaded());
  Main::share()->video_index = 1;  // what the hub would pay for, were it still listening
  r.script("click canvas/btn_start\nframes 2");
  ASSERT_EQ(r.run.engine().sceneName(), "Game");
  EXPECT_EQ(r.ads().dump()["network"]["rewarded_video"]["owners"], 1) << "the hub detached its handlers";
  Main::game_get_xiuwei = 5;
  Game::share()->dealEnd(false);
  r.closeAnyAd();
  r.script("click canvas/ui_end/btn_video");
  ASSERT_EQ(r.shown(), Kind::RewardedVideo) << "the video loaded in the hub is the battle's now";
  r.script("ads reward\nframes 1\nads close\nframes 1");
  // Lost with 5 points, so no doubling: 5 times ten is 50. They are still in temp_get_exp, as
  // btn_ok has not been pressed, and total_gold has to stay 0.
  EXPECT_EQ(Game::share()->temp_get_exp, 50);
  EXPECT_EQ(Main::total_gold, 0);
  EXPECT_EQ(Main::hp_free_add, 0);
}

}  // namespace
}  // namespace wl::test
