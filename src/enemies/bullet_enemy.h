#pragma once
// An enemy's projectile: flies on its one push, hurts the hero's hit area once, expires.
#include "platform/engine.h"

namespace wl {

class BulletEnemy : public Component {
public:
  static void describe(ClassBinder<BulletEnemy>& c);

  /// The kind (`bullet_index`) of every shot an enemy fires: the only kind that hurts the hero.
  static constexpr int kFromEnemy = 100;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(SceneObject& other) override;

  float delay_bullet = 0;  ///< lifetime in seconds
  int bullet_index = 0;    ///< only kFromEnemy hurts the hero
  int bullet_atk = 0;

private:
  float counter = 0;
};
template <> inline constexpr const char* className<BulletEnemy> = "BulletEnemy";

}  // namespace wl
