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
#include "shots/bomb.h"
#include "shots/bullet.h"
#include "shots/efx.h"
#include "shots/item.h"
#include "shots/up_txt.h"
#include "shots/zha_dan.h"
#include "title/logo.h"

namespace wl {

namespace {
template <class T> void add(Registry& r, const char* name) {
  ClassBinder<T> binder = r.add<T>(name);
  T::describe(binder);
}
}  // namespace

void registerGameClasses(Registry& r) {
  add<Main>(r, "Main");
  add<LayerTS>(r, "LayerTS");
  add<Logo>(r, "Logo");
  add<Game>(r, "Game");
  add<SpLayer>(r, "SpLayer");
  add<SetLayer>(r, "SetLayer");
  add<Item>(r, "Item");
  add<Role>(r, "Role");
  add<Enemy>(r, "Enemy");
  add<EnemySeeWide>(r, "EnemySeeWide");
  add<EnemyAtkWide>(r, "EnemyAtkWide");
  add<EnemyBody>(r, "EnemyBody");
  add<EnemyHitRange>(r, "EnemyHitRange");
  add<BulletEnemy>(r, "BulletEnemy");
  add<Bullet>(r, "Bullet");
  add<Bomb>(r, "Bomb");
  add<ZhaDan>(r, "ZhaDan");
  add<Efx>(r, "Efx");
  add<UpTxt>(r, "UpTxt");
}

void beforeOpeningScene(const std::string& scene) {
  loadSavedProgress(LoadedIn::Launch);
  PlayerSound::apply();
  if (scene == "Main" || scene == "Game") Main::loadProgress();
}

}  // namespace wl
