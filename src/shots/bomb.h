#pragma once
// An explosion: hurts every enemy hit area that enters it while its animation plays.
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"

namespace wl {

class Bomb : public Component {
public:
  static void describe(ClassBinder<Bomb>& c);

  /// Kinds (`bmob_type`): the explosion of a killed enemy (the hero's skill) and the pickup's.
  static constexpr int kSkill = 0, kItem = 1;

  void onTriggerEnter(SceneObject& other) override;

  /// Arms the explosion: kSkill dealing `t_atk`, kItem dealing item damage.
  void initEfx(int t_type, int t_atk);
  void EventHandler(const std::string& animation);

  Ref<SkeletonAnimation> sp_efx;
  int bmob_atk = 0;
  int bmob_type = 0;
};
template <> inline constexpr const char* className<Bomb> = "Bomb";

}  // namespace wl
