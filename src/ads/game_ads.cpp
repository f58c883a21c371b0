// The battle's ad operations.
#include "battle/game.h"

namespace wl {

void Game::initAds() {}
void Game::releaseAds() {}
void Game::RequestInterstitial() {}
void Game::RequestRewardBasedVideo() {}
void Game::showInser() {}
void Game::showVideoNet() {}
void Game::ShowRewardBasedVideo() {}
void Game::HandleInterstitialLoaded() {}
void Game::HandleInterstitialFailedToLoad() {}
void Game::HandleInterstitialClosed() {}
void Game::HandleRewardBasedVideoLoaded() {}
void Game::HandleRewardBasedVideoFailedToLoad() {}
void Game::HandleRewardBasedVideoRewarded() {}
void Game::HandleRewardBasedVideoClosed() {}

}  // namespace wl
