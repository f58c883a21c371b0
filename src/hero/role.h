#pragma once
// The hero: joystick movement, facing, base animations, the layers of the timed powers,
// taking hits, healing and death.
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/joystick.h"
#include "platform/registry.h"

namespace wl {

class Role : public Component {
public:
  static void describe(ClassBinder<Role>& c);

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
  int act_index = 0;  ///< 10 idle "dj", 0 walk "xz", 1 attack "gj"
  bool atk_ing = false;
  bool be_hiting = false;
  float hiting_time = 0;

private:
  void playBase(int act, const char* animation);
  void listen(SkeletonAnimation& player);

  bool in_dead = false;
  float dead_time = 0;
};

}  // namespace wl
