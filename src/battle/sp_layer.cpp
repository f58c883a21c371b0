/*
 * Walks the sprite layer once per fixed step, setting depth from height and publishing the enemy
 * count to Game.
 */
#include "battle/sp_layer.h"

#include "battle/game.h"
#include "battle/tags.h"
#include "platform/registry.h"

namespace wl {

void SpLayer::describe(ClassBinder<SpLayer>& c) { c.field("father_layer", &SpLayer::father_layer); }

void SpLayer::fixedUpdate() {
  int enemies = 0;
  for (auto& child : father_layer->children()) {
    const bool enemy = child->tag() == tags::kEnemy;
    if (enemy || child->tag() == tags::kRole) {
      const Vec3 p = child->position();
      // A lower character gets a smaller z: y 1 gives -4, y -3 gives -8.
      child->setPosition({p.x, p.y, p.y - 5});
    }
    if (enemy) ++enemies;
  }
  Game::game_enemy_num = enemies;
}

}  // namespace wl
