#pragma once
// What both scene controllers' ad code shares. Ad events may arrive after the controller
// that asked for them is gone (its scene was left without detaching, or a new one has taken
// its place): such a handler does nothing.
#include <functional>

#include "hub/main.h"
#include "platform/ads.h"
#include "platform/engine.h"

namespace wl {

template <class Controller> bool isLive(const Controller* self) {
  return Controller::share() == self && !self->object().destroyed();
}

template <class Controller> std::function<void()> liveHandler(Controller* self, void (Controller::*handler)()) {
  return [self, handler] {
    if (isLive(self)) (self->*handler)();
  };
}

/// The controller's rewarded video, taken at its ad set-up.
inline ads::RewardBasedVideo& rewardedVideo(ads::RewardBasedVideo* taken) {
  if (!taken) throw Missing("the rewarded video before the ad set-up");
  return *taken;
}

/// Takes the program's rewarded video and attaches the controller's four handlers to it, in
/// the order loaded, failed to load, rewarded, closed.
template <class Controller> void attachRewardedVideo(Controller* self) {
  ads::RewardBasedVideo& video = ads::network().rewardBasedVideo();
  self->rewardBasedVideo = &video;
  video.onLoaded(self, liveHandler(self, &Controller::HandleRewardBasedVideoLoaded));
  video.onFailedToLoad(self, liveHandler(self, &Controller::HandleRewardBasedVideoFailedToLoad));
  video.onRewarded(self, liveHandler(self, &Controller::HandleRewardBasedVideoRewarded));
  video.onClosed(self, liveHandler(self, &Controller::HandleRewardBasedVideoClosed));
}

/// Shows the rewarded video when one is loaded, pausing the scene's music while it plays;
/// otherwise asks for the next one and tells the player under `noticeLayer`.
template <class Controller> void showRewardedVideo(Controller& self, SceneObject& noticeLayer) {
  ads::RewardBasedVideo& video = rewardedVideo(self.rewardBasedVideo);
  if (video.isLoaded()) {
    video.show();
    // A show refused while another ad is up leaves the video loaded: then nothing changes.
    if (!video.isLoaded()) self.as_bg->stop();
  } else {
    self.RequestRewardBasedVideo();
    Main::makeTS(noticeLayer, "视频加载失败！检查网络重试！");
  }
}

}  // namespace wl
