// The hub's ads through the real scene: the hit-point video, the points video and the ends
// the video service reports, and the notices when no video is at hand.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "hub/main.h"
#include "support/error_lines.h"

namespace wl::test {
namespace {

using Kind = ads::AdScreen::Kind;
using Strings = std::vector<std::string>;
constexpr const char* kNoVideo = "视频加载失败！检查网络重试！";
// Shown when the video service is not ready, before the rewarded video is tried; kNoVideo follows
// if that one is missing too.
constexpr const char* kServiceNotReady = "加载视频失败！请稍后再试！";
// The hub's notices appear here, while the battle's appear under canvas/other2_layer.
constexpr const char* kLayer = "canvas/other_layer";

// Runs at both ends of the allowance. From 0 video hearts the count goes to 1 and the control
// stays; from 4 it goes to 5, the maximum goes from 5 to 6, and the control disappears.
TEST(AdsHub, TheHitPointVideoAddsOneSavedHeartAndAfterTheFifthHidesTheAddControl) {
  for (int before : {0, 4}) {
    SCOPED_TRACE(before);
    AdRun r({{"hp_free_add", before}, {"role_max_hp", 1 + before}, {"is_sound", 1}}, "Main");
    testing::internal::CaptureStderr();
    r.script("frames 70");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("HandleRewardBasedVideoLoaded event received\n"),
              std::string::npos);
    r.script("click canvas/hp_layer/btn_add");
    ASSERT_EQ(r.shown(), Kind::RewardedVideo);
    EXPECT_FALSE(r.music());
    EXPECT_EQ(Main::hp_free_add, before) << "nothing before the reward";
    r.script("ads reward\nframes 1");
    // The running value and the stored one are both checked before the close, so the heart has to
    // be saved at the reward itself.
    EXPECT_EQ(Main::hp_free_add, before + 1);
    EXPECT_EQ(r.run.prefs().getInt("hp_free_add", -1), before + 1);
    EXPECT_EQ(Main::role_max_hp, before + 2);
    EXPECT_EQ(r.run.prefs().getInt("role_max_hp", -1), before + 2);
    EXPECT_EQ(r.notices(kLayer), Strings{"血量 +1"});
    EXPECT_EQ(r.shownInScene("canvas/hp_layer/btn_add"), before + 1 < 5);
    r.script("ads close\nframes 1");
    EXPECT_TRUE(r.music());
    EXPECT_EQ(Main::hp_free_add, before + 1) << "closing pays nothing more";
  }
}

// The store is asked for the key itself, not just its value, so even writing an unchanged 0 would
// fail the test.
TEST(AdsHub, WithNoRewardedVideoTheHitPointVideoOnlyShowsTheNotice) {
  AdRun r({{"role_max_hp", 1}}, "Main");
  r.script("ads empty\nframes 70\nclick canvas/hp_layer/btn_add\nframes 70");
  EXPECT_EQ(r.notices(kLayer), Strings{kNoVideo});
  EXPECT_FALSE(r.shown());
  EXPECT_EQ(Main::hp_free_add, 0);
  EXPECT_EQ(Main::role_max_hp, 1);
  EXPECT_FALSE(r.run.prefs().hasKey("hp_free_add"));
}

// This video reports one of three results instead of sending a reward event. Starting from 10
// points, only a finished one pays, giving 260; the other two leave both the running and the
// stored total at 10. Each result has its own notice and log line.
TEST(AdsHub, ThePointsVideoPaysOnlyWhenTheServiceReportsItFinished) {
  const struct {
    const char* result;
    int gain;
    const char* notice;
    const char* log;
  } cases[] = {{"finished", 250, "修为 +250", "Finished\n"},
               {"skipped", 0, "请观看完整视频！", "Skipped\n"},
               {"failed", 0, "观看视频失败！", "error: Failed\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    AdRun r({{"total_gold", 10}}, "Main");
    r.script("frames 70\nclick canvas/btn_video");
    ASSERT_EQ(r.shown(), Kind::Video);
    ExpectErrorLine failed("Failed");
    testing::internal::CaptureStderr();
    r.script(std::string("ads result ") + c.result + "\nframes 1");
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.log), std::string::npos);
    EXPECT_EQ(Main::total_gold, 10 + c.gain);
    EXPECT_EQ(r.run.prefs().getInt("total_gold", -1), 10 + c.gain);
    EXPECT_EQ(r.notices(kLayer), Strings{c.notice});
  }
}

// A skipped video is used up all the same, so one frame later the service has none ready. The next
// press then falls back to the rewarded video, which pays the same 250 points.
TEST(AdsHub, WhenTheServiceIsNotReadyThePointsVideoFallsBackToTheRewardedVideo) {
  AdRun r({{"total_gold", 0}}, "Main");
  r.script("frames 70\nclick canvas/btn_video\nads result skipped\nframes 1");
  ASSERT_FALSE(r.ads().videoService().isReady()) << "fetching its next video";
  r.script("click canvas/btn_video");
  ASSERT_EQ(r.shown(), Kind::RewardedVideo);
  r.script("ads reward\nframes 1\nads close\nframes 1");
  EXPECT_EQ(Main::total_gold, 250);
  // Nothing is taken down in these few frames, so the list holds the whole story in order:
  // skipped, service not ready, paid. The extra parentheses keep the macro from splitting the list
  // at its commas.
  EXPECT_EQ(r.notices(kLayer), (Strings{"请观看完整视频！", kServiceNotReady, "修为 +250"}));
}

TEST(AdsHub, WithNeitherVideoAtHandThePointsVideoShowsBothNotices) {
  AdRun r({{"total_gold", 0}}, "Main");
  // The ads are emptied before the first frame, so neither the service nor the rewarded video gets
  // anything to show.
  r.script("ads empty\nframes 70\nclick canvas/btn_video\nframes 70");
  // The order shows the path taken: the service is tried first, the rewarded video second.
  EXPECT_EQ(r.notices(kLayer), (Strings{kServiceNotReady, kNoVideo}));
  EXPECT_FALSE(r.shown());
  EXPECT_EQ(Main::total_gold, 0);
}

}  // namespace
}  // namespace wl::test
