#pragma once
// An enemy's projectile: flies on its one push, hurts the hero's hit area once, expires.
#include "platform/engine.h"
#include "platform/registry.h"

namespace wl {

class BulletEnemy : public Component {
public:
  static void describe(ClassBinder<BulletEnemy>& c);

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(SceneObject& other) override;

  float delay_bullet = 0;  ///< lifetime in seconds
  int bullet_index = 0;    ///< only kind 100 hurts the hero
  int bullet_atk = 0;

private:
  float counter = 0;
};

}  // namespace wl
