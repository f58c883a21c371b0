#pragma once
// A mine: the hero's first touch sets it off; it flashes and is gone a little over 2 s later.
#include "platform/animation.h"
#include "platform/engine.h"

namespace wl {

class ZhaDan : public Component {
public:
  static void describe(ClassBinder<ZhaDan>& c);

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(SceneObject& other) override;

  Ref<SkeletonAnimation> sp_efx;
  int zhan_dan_index = 0;  ///< 0 armed, 1 set off, 2 gone

private:
  float counter = 0;  ///< seconds since it was set off
};
template <> inline constexpr const char* className<ZhaDan> = "ZhaDan";

}  // namespace wl
