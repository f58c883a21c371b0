// The hero's volleys and the item barrages.
#include "battle/game.h"

namespace wl {

void Game::dealShoot() {}
void Game::addPlayerBullet(float) {}
void Game::addBullet_item(int, Vec3) {}
void Game::btnShoot() {}
void Game::dealSkill() {}

}  // namespace wl
