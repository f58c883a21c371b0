#pragma once
// The hero: joystick movement, facing, base animations, the layers of the timed powers,
// taking hits, healing and death.
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/joystick.h"

namespace wl {

class Role : public Component {
public:
  static void describe(ClassBinder<Role>& c);

  /// Action codes (`act_index`) of the base animations: walk "xz", attack "gj", idle "dj".
  static constexpr int kWalk = 0, kAttack = 1, kIdle = 10;

  void start() override;
  void fixedUpdate() override;

  void initRole();
  /// Mirrors the skeleton; mirrored faces right.
  void turnLeft(bool is_left);
  void makeAtk(float t_angle);
  void dealATK();
  void beAttack(int t_atk);
  void addRoleHp();
  void OnAnimationEvent(const std::string& animation);

  Ref<Joystick> joysk;
  Ref<SkeletonAnimation> sp_efx, efx_add_hp;
  Ref<SceneObject> efx_lingbo, efx_baonu, dao_layer;
  int act_index = kWalk;
  bool atk_ing = false;
  bool be_hiting = false;
  float hiting_time = 0;

private:
  /// Plays the action's animation: the attack once, the others looping.
  void playBase(int act);
  void listen(SkeletonAnimation& player);

  bool in_dead = false;
  float dead_time = 0;
};
template <> inline constexpr const char* className<Role> = "Role";

}  // namespace wl
