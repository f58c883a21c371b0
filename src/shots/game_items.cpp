// Pickups: every tenth kill drops one of the unlocked kinds.
#include "battle/game.h"

namespace wl {

void Game::gameAddItem() {}
void Game::addItem(int) {}

}  // namespace wl
