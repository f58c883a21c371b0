/*
 * Registers the script classes and loads what the first scene relies on.
 */
#include "game/game_classes.h"

#include "battle/game.h"
#include "battle/set_layer.h"
#include "battle/sp_layer.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "enemies/enemy_sensors.h"
#include "hero/role.h"
#include "hub/layer_ts.h"
#include "hub/main.h"
#include "hub/player_sound.h"
#include "hub/saved_progress.h"
#include "platform/registry.h"
#include "shots/bomb.h"
#include "shots/bullet.h"
#include "shots/efx.h"
#include "shots/item.h"
#include "shots/up_txt.h"
#include "shots/zha_dan.h"
#include "title/logo.h"

namespace wl {

namespace {
// Each class describes itself through its own static describe, so a type added to the list below
// must provide one that takes its ClassBinder.
template <class T> void add(Registry& r) {
  ClassBinder<T> binder = r.add<T>();
  T::describe(binder);
}
}  // namespace

void registerGameClasses(Registry& r) {
  add<Main>(r);
  add<LayerTS>(r);
  add<Logo>(r);
  add<Game>(r);
  add<SpLayer>(r);
  add<SetLayer>(r);
  add<Item>(r);
  add<Role>(r);
  add<Enemy>(r);
  add<EnemySeeWide>(r);
  add<EnemyAtkWide>(r);
  add<EnemyBody>(r);
  add<EnemyHitRange>(r);
  add<BulletEnemy>(r);
  add<Bullet>(r);
  add<Bomb>(r);
  add<ZhaDan>(r);
  add<Efx>(r);
  add<UpTxt>(r);
}

void beforeOpeningScene(const std::string& scene) {
  loadSavedProgress(LoadedIn::Launch);
  PlayerSound::apply();
  // Main's fields start at zero, and a battle opened directly has not passed through the hub that
  // fills them.
  if (scene == "Main" || scene == "Game") Main::loadProgress();
}

}  // namespace wl
