// The battle's ad operations.
#include "battle/game.h"

namespace wl {

// The ad services come with the hub; until then the battle attaches nothing and a video
// control finds no video ready.
void Game::initAds() {}
void Game::releaseAds() {}
void Game::showInser() {}
void Game::ShowRewardBasedVideo() {}

}  // namespace wl
