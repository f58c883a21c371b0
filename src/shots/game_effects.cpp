// One-shot effects and floating numbers.
#include "battle/game.h"

namespace wl {

void Game::addEfx(const std::string&, Vec3, int) {}
void Game::addEfx2(SceneObject&, const std::string&, Vec3, int) {}
void Game::addNum(int, Vec3, int) {}

}  // namespace wl
