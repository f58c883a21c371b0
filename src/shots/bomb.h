#pragma once
// An explosion: hurts every enemy hit area that enters it while its animation plays.
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace wl {

class Bomb : public Component {
public:
  static void describe(ClassBinder<Bomb>& c);

  void onTriggerEnter(SceneObject& other) override;

  /// Arms the explosion: 0 a skill explosion dealing `t_atk`, 1 a pickup explosion dealing
  /// item damage.
  void initEfx(int t_type, int t_atk);
  void EventHandler(const std::string& animation);

  Ref<SkeletonAnimation> sp_efx;
  int bmob_atk = 0;
  int bmob_type = 0;
};

}  // namespace wl
