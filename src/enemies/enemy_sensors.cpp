/*
 * Turns trigger reports into flags and calls on the enemy that owns the area. Sight raises
 * in_watch_wide unless an attack runs; reach lowers it again, raises can_atk and requests kAttack.
 * Body contact reads the attack's flags and passes enemy_atk on to the hero's Role, so the areas
 * work together only through the Enemy's fields.
 */
#include "enemies/enemy_sensors.h"

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "hero/role.h"
#include "platform/registry.h"

namespace wl {

namespace {
bool isHero(const SceneObject& o) { return o.tag() == tags::kRole; }
Enemy& owner(const Ref<SceneObject>& root) { return root->need<Enemy>(); }
}  // namespace

void EnemySeeWide::describe(ClassBinder<EnemySeeWide>& c) { c.field("sp_enemy", &EnemySeeWide::sp_enemy); }
void EnemyAtkWide::describe(ClassBinder<EnemyAtkWide>& c) { c.field("sp_enemy", &EnemyAtkWide::sp_enemy); }
void EnemyBody::describe(ClassBinder<EnemyBody>& c) { c.field("sp_enemy", &EnemyBody::sp_enemy); }
void EnemyHitRange::describe(ClassBinder<EnemyHitRange>& c) { c.field("father_obj", &EnemyHitRange::father_obj); }

void EnemySeeWide::onTriggerStay(SceneObject& other) {
  Enemy& e = owner(sp_enemy);
  if (isHero(other) && !e.atk_ing) e.in_watch_wide = true;
}

void EnemySeeWide::onTriggerExit(SceneObject& other) {
  if (isHero(other)) owner(sp_enemy).in_watch_wide = false;
}

void EnemyAtkWide::onTriggerStay(SceneObject& other) {
  if (!isHero(other)) return;
  Enemy& e = owner(sp_enemy);
  e.can_atk = true;
  e.in_watch_wide = false;
  e.enemyAct(Enemy::kAttack);
}

void EnemyAtkWide::onTriggerExit(SceneObject&) { owner(sp_enemy).can_atk = false; }

void EnemyBody::onTriggerStay(SceneObject& other) {
  Enemy& e = owner(sp_enemy);
  if (!isHero(other) || e.is_boss || !e.atk_ing || e.is_atk_role) return;
  // Set before the hit, so further stay reports during the same attack return at the check above;
  // nothing here clears it again.
  e.is_atk_role = true;
  Game::battle().sp_role->need<Role>().beAttack(e.enemy_atk);
}

}  // namespace wl
