// The battle's ad operations: the interstitial at every end of battle, the rewarded videos
// for ten times the points and for a second life, and the video service as a fallback.
#include "ads/ad_handlers.h"
#include "battle/game.h"
#include "hub/main.h"

namespace wl {

void Game::initAds() {
  ads::network().initialize(Main::ad_app_id);
  RequestInterstitial();
  attachRewardedVideo(this);
  RequestRewardBasedVideo();
}

void Game::releaseAds() {
  if (rewardBasedVideo) rewardBasedVideo->detach(this);
}

void Game::RequestInterstitial() {
  if (interstitial) interstitial->destroy();
  interstitial = ads::network().createInterstitial(Main::ad_inter_id);
  interstitial->onLoaded(liveHandler(this, &Game::HandleInterstitialLoaded));
  interstitial->onFailedToLoad(liveHandler(this, &Game::HandleInterstitialFailedToLoad));
  interstitial->onClosed(liveHandler(this, &Game::HandleInterstitialClosed));
  interstitial->load();
}

void Game::RequestRewardBasedVideo() { rewardedVideo(rewardBasedVideo).load(Main::ad_video_id); }

void Game::showInser() {
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
  } else {
    RequestInterstitial();
    showVideoNet();
  }
}

void Game::showVideoNet() {
  ads::VideoAdService& service = ads::videoService();
  if (service.isReady()) service.show();
}

void Game::ShowRewardBasedVideo() { showRewardedVideo(*this, *other2_layer); }

void Game::HandleInterstitialLoaded() {}
void Game::HandleInterstitialFailedToLoad() {}
void Game::HandleInterstitialClosed() { RequestInterstitial(); }

void Game::HandleRewardBasedVideoLoaded() { logDebug("HandleRewardBasedVideoLoaded event received"); }
void Game::HandleRewardBasedVideoFailedToLoad() {}

void Game::HandleRewardBasedVideoRewarded() {
  if (video_index == kVideoPoints) getVideoXiuWei();
  if (video_index == kVideoSecondLife) video_success1 = true;
}

void Game::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
  if (video_index == kVideoSecondLife && video_success1) {
    // Spent on this second life: a later video closed without its reward brings none.
    video_success1 = false;
    gameRelive();
  }
  Main::playSound(*as_bg);
}

}  // namespace wl
