#pragma once
// An enemy or a boss: hit points by level, idle/chase/attack, hits, burn and death.
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/registry.h"

namespace wl {

class Enemy : public Component {
public:
  static void describe(ClassBinder<Enemy>& c);

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void initEnemy();
  /// Requests an action: 1 attack, 10 idle, 11 walk, 20 hit reaction; others are ignored.
  void enemyAct(int index);
  /// A hit from the hero's side: `atk_angle` points from the hero toward this enemy.
  void beAttack(float atk_angle, int atk_value);
  /// What an item projectile or item explosion deals: all hit points, a tenth for a boss.
  float getItem_atk() const;
  /// Sets the enemy burning for as long as it lives.
  void enemyInDu();
  /// Fires shot type 100..103 at the hero; other types fire nothing.
  void addBulletEnemy(int type);
  void OnAnimationEvent(const std::string& animation);

  Ref<SkeletonAnimation> sp_efx;
  Ref<RigidBody2D> rigid_body;
  int enemy_index = 0;
  int act_index = -1;
  float sp_angle = 0;
  bool can_atk = false;
  bool atk_ing = false;
  bool is_atk_role = false;
  bool in_watch_wide = false;
  float atk_delay = 0;
  bool be_hiting = false;
  float hiting_time = 0;
  bool is_right = false;
  bool is_boss = false;
  float enemy_hp = 0;
  float enemy_max_hp = 0;
  int enemy_atk = 0;

private:
  void play(int act, const char* animation, int times);
  void listen();
  void chase();
  void die();

  bool in_dead = false;
  float dead_time = 0;
  bool in_fire = false;
  float fire_time = 0;
  bool is_can_bomb = false;
  float move_speed = 0;
  float enemy_scale = 0.4f;
};

}  // namespace wl
