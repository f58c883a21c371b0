#include "shots/hero_hits.h"

#include "battle/angles.h"
#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy_sensors.h"

namespace wl {

Enemy* enemyHitThrough(const SceneObject& area) {
  if (area.tag() != tags::kEnemyHitRange) return nullptr;
  return &area.need<EnemyHitRange>().father_obj->need<Enemy>();
}

void hitFromHero(Enemy& enemy, int atk) {
  // Both sit on the sprite layer, so their local positions share one frame.
  const Vec3 hero = Game::battle().sp_role->localPosition();
  enemy.beAttack(angleFrom(hero, enemy.object().localPosition(), false), atk);
}

int itemDamage(const Enemy& enemy) { return static_cast<int>(enemy.getItem_atk()); }

}  // namespace wl
