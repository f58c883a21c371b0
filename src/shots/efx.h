#pragma once
// A one-shot effect: plays one animation; hit sparks and death bursts remove themselves
// when it completes.
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"

namespace wl {

class Efx : public Component {
public:
  static void describe(ClassBinder<Efx>& c);

  void awake() override;
  /// Plays the animation `t_str` once.
  void initEfx(const std::string& t_str, int index);
  void EventHandler(const std::string& animation);

  Ref<SkeletonAnimation> sp_efx;
  int efx_index = 0;
};
template <> inline constexpr const char* className<Efx> = "Efx";

}  // namespace wl
