// Explosions and mines.
#include "battle/game.h"
#include "shots/bomb.h"

namespace wl {

void Game::addBmob(const std::string& t_str, Vec3 pos, int type, int atk) {
  // Just in front of what exploded.
  SceneObject& bomb = instantiate(loadTemplate("Pre/" + t_str), {pos.x, pos.y, pos.z - 0.1f}, 0);
  bomb.setParent(sp_layer.ptr(), false);
  bomb.need<Bomb>().initEfx(type, atk);
}

// Mines come in one kind, so the index is not used; nothing in a battle places them yet.
void Game::addZhaDan(int, Vec3 pos) {
  SceneObject& mine = instantiate(loadTemplate("Pre/sp_zha"), pos, 0);
  mine.setParent(sp_layer.ptr(), false);
}

}  // namespace wl
