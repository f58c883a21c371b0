// The hero's hearts: the nine-slot row and the hit flash.
#include <algorithm>

#include "battle/game.h"
#include "hub/main.h"
#include "platform/saturating.h"

namespace wl {

namespace {
constexpr int kHeartSlots = 9;
}

void Game::refrushHp() {
  for (int i = 0; i < kHeartSlots; ++i) hp_layer->child("img" + std::to_string(i)).setActive(false);
  // A stored maximum above nine still shows nine slots: the row has no tenth.
  const int slots = std::min(Main::role_max_hp, kHeartSlots);
  const int full = std::min(Main::role_hp, kHeartSlots);
  for (int i = 0; i < slots; ++i) {
    SceneObject& slot = hp_layer->child("img" + std::to_string(i));
    slot.setActive(true);
    slot.need<Image>().sprite = loadSprite("ui_hp2");
  }
  for (int i = 0; i < full; ++i) hp_layer->child("img" + std::to_string(i)).need<Image>().sprite = loadSprite("ui_hp");
}

void Game::roleBeHit(int atk_value) {
  img_be_hit->setActive(true);
  role_be_hit_time = 0;
  Main::role_hp = std::max(subSat(Main::role_hp, atk_value), 0);
  refrushHp();
}

void Game::roleAddHp(int t_value) {
  Main::role_hp = addSat(Main::role_hp, t_value);
  if (Main::role_hp >= Main::role_max_hp) Main::role_hp = Main::role_max_hp;
  refrushHp();
}

}  // namespace wl
