// The hub's ad operations.
#include "hub/main.h"

namespace wl {

void Main::initAds() {}
void Main::releaseAds() {}
void Main::RequestRewardBasedVideo() {}
void Main::ShowRewardBasedVideo() {}
void Main::btnVideo(int) {}
void Main::ShowVideo() {}
void Main::HandleShowResult(ads::ShowResult) {}
void Main::getVideoReward(int) {}
void Main::HandleRewardBasedVideoLoaded() {}
void Main::HandleRewardBasedVideoFailedToLoad() {}
void Main::HandleRewardBasedVideoRewarded() {}
void Main::HandleRewardBasedVideoClosed() {}

}  // namespace wl
