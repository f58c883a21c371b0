#include "enemies/enemy.h"

#include "hub/main.h"

namespace wl {

void Enemy::describe(ClassBinder<Enemy>& c) {
  c.field("sp_efx", &Enemy::sp_efx)
      .field("rigid_body", &Enemy::rigid_body)
      .field("enemy_index", &Enemy::enemy_index)
      .field("act_index", &Enemy::act_index)
      .field("sp_angle", &Enemy::sp_angle)
      .field("in_dead", &Enemy::in_dead)
      .field("dead_time", &Enemy::dead_time)
      .field("can_atk", &Enemy::can_atk)
      .field("atk_ing", &Enemy::atk_ing)
      .field("is_atk_role", &Enemy::is_atk_role)
      .field("in_watch_wide", &Enemy::in_watch_wide)
      .field("atk_delay", &Enemy::atk_delay)
      .field("be_hiting", &Enemy::be_hiting)
      .field("hiting_time", &Enemy::hiting_time)
      .field("is_right", &Enemy::is_right)
      .field("is_boss", &Enemy::is_boss)
      .field("in_fire", &Enemy::in_fire)
      .field("fire_time", &Enemy::fire_time)
      .field("is_can_bomb", &Enemy::is_can_bomb)
      .field("move_speed", &Enemy::move_speed)
      .field("enemy_hp", &Enemy::enemy_hp)
      .field("enemy_max_hp", &Enemy::enemy_max_hp)
      .field("enemy_atk", &Enemy::enemy_atk)
      .field("enemy_scale", &Enemy::enemy_scale)
      .op("initEnemy", &Enemy::initEnemy)
      .op("enemyAct", &Enemy::enemyAct);
}

void Enemy::awake() {
  enemy_scale = is_boss ? 0.8f : (enemy_index == 10 || enemy_index == 11) ? 0.35f : 0.4f;
  is_right = randomRange(0, 100) >= 50;
  object().setLocalScale({is_right ? -enemy_scale : enemy_scale, enemy_scale, 1});
  in_fire = false;
  fire_time = 0;
  is_can_bomb = false;
}

void Enemy::initEnemy() {
  switch (enemy_index) {
    case 2: case 10: case 11: move_speed = randomRange(3.0f, 4.0f); break;
    case 20: case 21: case 22: case 23: move_speed = static_cast<float>(enemy_index - 15); break;
    default: break;
  }
}

void Enemy::start() {
  is_right = in_dead = is_atk_role = in_watch_wide = can_atk = atk_ing = false;
  act_index = -1;
  atk_delay = 0.5f;
  enemyAct(10);
  enemy_atk = 1;
  const float perLevel = is_boss ? 50.f : 5.f;
  enemy_hp = enemy_max_hp = static_cast<float>(Main::game_gk_index + 1) * perLevel;
}

void Enemy::enemyAct(int index) {
  if (atk_ing) return;
  switch (index) {
    case 10:
      if (act_index != 10) { sp_efx->play("dj", -1); act_index = 10; }
      break;
    case 11:
      if (act_index != 11) { sp_efx->play("xz", -1); act_index = 11; }
      break;
    default:
      break;
  }
}

}  // namespace wl
