#pragma once
// The trigger areas through which an enemy perceives the hero, and the area the hero's
// shots hit. Each looks its enemy up afresh on every report and keeps no state.
#include "platform/engine.h"

namespace wl {

/// Sight: while the hero stays in it (and no attack runs) the enemy chases.
class EnemySeeWide : public Component {
public:
  static void describe(ClassBinder<EnemySeeWide>& c);
  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;
  Ref<SceneObject> sp_enemy;
};
template <> inline constexpr const char* className<EnemySeeWide> = "EnemySeeWide";

/// Reach: while the hero stays in it the enemy attacks as its cool-down allows.
class EnemyAtkWide : public Component {
public:
  static void describe(ClassBinder<EnemyAtkWide>& c);
  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;
  Ref<SceneObject> sp_enemy;
};
template <> inline constexpr const char* className<EnemyAtkWide> = "EnemyAtkWide";

/// Body contact: hurts the hero at most once per melee attack of an ordinary enemy.
class EnemyBody : public Component {
public:
  static void describe(ClassBinder<EnemyBody>& c);
  void onTriggerStay(SceneObject& other) override;
  Ref<SceneObject> sp_enemy;
};
template <> inline constexpr const char* className<EnemyBody> = "EnemyBody";

/// The area the hero's projectiles and explosions hit; it names its enemy.
class EnemyHitRange : public Component {
public:
  static void describe(ClassBinder<EnemyHitRange>& c);
  Ref<SceneObject> father_obj;
};
template <> inline constexpr const char* className<EnemyHitRange> = "EnemyHitRange";

}  // namespace wl
