// Pickups: every tenth kill drops one of the unlocked kinds.
#include <algorithm>

#include "battle/game.h"
#include "hub/main.h"
#include "shots/item.h"

namespace wl {

void Game::gameAddItem() {
  // Unlocked kinds form a leading run, so a draw below their count picks among them evenly.
  const int unlocked = static_cast<int>(std::count(Main::item_is_open.begin(), Main::item_is_open.end(), 1));
  if (unlocked == 0) return;
  addItem(randomRange(0, unlocked));
}

void Game::addItem(int item_index) {
  const float x = randomRange(-3.5f, 3.5f);
  const float y = randomRange(-5.6f, 1.3f);
  SceneObject& item = instantiate(loadTemplate("Pre/sp_item"), {x, y, 0}, 0);
  item.setParent(map_layer.ptr(), false);
  item.need<Item>().initItem(item_index);
}

}  // namespace wl
