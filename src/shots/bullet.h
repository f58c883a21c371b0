#pragma once
// The hero's projectiles: volley arrows, item barrage projectiles and the rotating fire blades.
#include "platform/engine.h"

namespace wl {

class Bullet : public Component {
public:
  static void describe(ClassBinder<Bullet>& c);

  /// Kinds (`bullet_type`): the volley's arrow, the ring and the cross of the pickups' barrages,
  /// and the fire blades, which live as long as the hero's blade layer.
  static constexpr int kArrow = 0, kRing = 10, kBlade = 11, kCross = 12;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(SceneObject& other) override;

  float delay_bullet = 0;  ///< lifetime in seconds
  int bullet_type = kArrow;

private:
  float counter = 0;
};
template <> inline constexpr const char* className<Bullet> = "Bullet";

}  // namespace wl
