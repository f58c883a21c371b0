// Explosions and mines.
#include "battle/game.h"

namespace wl {

void Game::addBmob(const std::string&, Vec3, int, int) {}
void Game::addZhaDan(int, Vec3) {}

}  // namespace wl
