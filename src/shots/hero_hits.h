#pragma once
// How the hero's projectiles and explosions reach an enemy: through the hit area they touch,
// with a direction that always points away from the hero.
#include "enemies/enemy.h"
#include "platform/engine.h"

namespace wl {

/// The enemy whose hit area `area` is, or nullptr for any other collider.
Enemy* enemyHitThrough(const SceneObject& area);
/// Hits `enemy` for `atk`, aimed from the hero toward it (so it recoils away from the hero).
void hitFromHero(Enemy& enemy, int atk);
/// What an item projectile or item explosion deals to `enemy`, in whole points.
int itemDamage(const Enemy& enemy);

}  // namespace wl
