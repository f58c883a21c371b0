#pragma once
// An enemy or a boss: hit points by level, idle/chase/attack, hits, burn and death.
#include <array>
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace wl {

class Enemy : public Component {
public:
  static void describe(ClassBinder<Enemy>& c);

  /// The kinds the waves draw from (`enemy_index`, also the number in the template's path
  /// "Pre/enemy2"), each with the scale it is shown at.
  struct WaveKind {
    int kind;
    float scale;
  };
  static constexpr std::array<WaveKind, 3> kWaveKinds{{{2, 0.4f}, {10, 0.35f}, {11, 0.35f}}};
  /// The kinds a boss template may give its boss to make it shoot: kind kFirstShooter + k fires
  /// shot type kFirstShot + k when its strike ends.
  static constexpr int kFirstShooter = 20, kLastShooter = 23;
  static constexpr int kFirstShot = 100;
  /// Action codes (`act_index`, enemyAct).
  static constexpr int kAttack = 1, kIdle = 10, kWalk = 11, kHurt = 20;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void initEnemy();
  /// Requests an action by its code; others are ignored.
  void enemyAct(int index);
  /// A hit from the hero's side: `atk_angle` points from the hero toward this enemy.
  void beAttack(float atk_angle, int atk_value);
  /// What an item projectile or item explosion deals: all hit points, a tenth for a boss.
  float getItem_atk() const;
  /// Sets the enemy burning for as long as it lives.
  void enemyInDu();
  /// Fires shot type kFirstShot.. (one per shooting kind) at the hero; other types fire nothing.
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
template <> inline constexpr const char* className<Enemy> = "Enemy";

}  // namespace wl
