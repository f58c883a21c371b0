/*
 * Ends an enemy's shot either when its lifetime runs out or at the first touch of the hero's hit
 * area, which passes its damage to the hero's Role.
 */
#include "enemies/bullet_enemy.h"

#include "battle/game.h"
#include "battle/tags.h"
#include "hero/role.h"
#include "platform/registry.h"

namespace wl {

void BulletEnemy::describe(ClassBinder<BulletEnemy>& c) {
  c.field("counter", &BulletEnemy::counter)
      .field("delay_bullet", &BulletEnemy::delay_bullet)
      .field("bullet_index", &BulletEnemy::bullet_index)
      .field("bullet_atk", &BulletEnemy::bullet_atk);
}

void BulletEnemy::start() { counter = 0; }

void BulletEnemy::fixedUpdate() {
  counter += fixedDeltaTime();
  if (counter >= delay_bullet) {
    counter = 0;
    destroy(object());
  }
}

void BulletEnemy::onTriggerEnter(SceneObject& other) {
  // Other contacts return before destroy, so they do not use the shot up.
  if (bullet_index != kFromEnemy || other.tag() != tags::kRoleHit) return;
  // Gone first: whatever the hit does to the hero, this shot cannot land twice.
  destroy(object());
  Game::battle().sp_role->need<Role>().beAttack(bullet_atk);
}

}  // namespace wl
