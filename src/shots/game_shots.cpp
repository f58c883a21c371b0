// The hero's volleys and the battle's effects.
#include "battle/game.h"

namespace wl {

// Volleys and effects come with the whole battle; until then they show nothing.
void Game::dealShoot() {}
void Game::addEfx2(SceneObject&, const std::string&, Vec3, int) {}

}  // namespace wl
