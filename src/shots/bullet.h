#pragma once
// The hero's projectiles: volley arrows, item barrage projectiles and the rotating fire blades.
#include "platform/engine.h"
#include "platform/registry.h"

namespace wl {

class Bullet : public Component {
public:
  static void describe(ClassBinder<Bullet>& c);

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(SceneObject& other) override;

  float delay_bullet = 0;  ///< lifetime in seconds
  int bullet_type = 0;     ///< 0 arrow, 10 ring, 11 fire blade, 12 cross

private:
  float counter = 0;
};

}  // namespace wl
