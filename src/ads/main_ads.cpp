// The hub's ad operations: the rewarded video for one more maximum hit point and the video
// service's video for 250 points, which falls back to the rewarded video.
#include "ads/ad_handlers.h"
#include "hub/main.h"
#include "hub/saved_progress.h"
#include "platform/prefs.h"
#include "platform/saturating.h"

namespace wl {

// The handlers are attached before the first request because attaching also sets rewardBasedVideo,
// and requesting while it is null throws Missing.
void Main::initAds() {
  ads::network().initialize(ad_app_id);
  attachRewardedVideo(this);
  RequestRewardBasedVideo();
}

// The pointer is still null if initAds never ran, and then there is nothing to detach.
void Main::releaseAds() {
  if (rewardBasedVideo) rewardBasedVideo->detach(this);
}

void Main::RequestRewardBasedVideo() { rewardedVideo(rewardBasedVideo).load(ad_video_id); }

void Main::ShowRewardBasedVideo() { showRewardedVideo(*this, *other_layer); }

void Main::btnVideo(int index) {
  // Stored before showing, because the reward handler reads it later to choose what to pay.
  video_index = index;
  if (index == kVideoPoints) ShowVideo();
  if (index == kVideoHeart) ShowRewardBasedVideo();
}

void Main::ShowVideo() {
  ads::VideoAdService& service = ads::videoService();
  if (service.isReady()) {
    service.show([this](ads::ShowResult result) {
      // The result may arrive after this hub is gone; isLive compares the pointer with the current
      // controller before touching it.
      if (isLive(this)) HandleShowResult(result);
    });
  } else {
    makeTS(*other_layer, "加载视频失败！请稍后再试！");
    // From btnVideo, video_index is still kVideoPoints here, so the fallback video also pays 250
    // points.
    ShowRewardBasedVideo();
  }
}

void Main::HandleShowResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Finished:
      logDebug("Finished");
      getVideoReward(kVideoPoints);
      break;
    case ads::ShowResult::Skipped:
      logDebug("Skipped");
      makeTS(*other_layer, "请观看完整视频！");
      break;
    case ads::ShowResult::Failed:
      logError("Failed");
      makeTS(*other_layer, "观看视频失败！");
      break;
  }
}

void Main::getVideoReward(int index) {
  if (index == kVideoPoints) {
    addXiuWei(250);
    makeTS(*other_layer, "修为 +250");
  } else if (index == kVideoHeart) {
    {
      // The inner scope ends the transaction, which spans the count and the maximum raised with
      // it, before the notice appears.
      const PreferenceTransaction reward;
      hp_free_add = addSat(hp_free_add, 1);
      saveProgress("hp_free_add");
      addMaxHp(1);
    }
    makeTS(*other_layer, "血量 +1");
  }
}

void Main::HandleRewardBasedVideoLoaded() { logDebug("HandleRewardBasedVideoLoaded event received"); }
void Main::HandleRewardBasedVideoFailedToLoad() {}
void Main::HandleRewardBasedVideoRewarded() { getVideoReward(video_index); }

// Runs with or without a reward: it loads the next video and restarts the music that
// showRewardedVideo stopped.
void Main::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
  playSound(*as_bg);
}

}  // namespace wl
