// One battle step at the peak load, built from the real scene and templates.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/offline_ads/offline_ads.h"
#include "battle/game.h"
#include "peak_load.h"
#include "engine/engine.h"
#include "engine/memory_preference_store.h"
#include "engine/physics_system.h"
#include "game/game_classes.h"
#include "shots/bomb.h"
#include "shots/bullet.h"

namespace wl::bench {
namespace {

std::unique_ptr<PreferenceStore> everySkillOpened() {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  store->setInt("game_gk_index", kLevelIndex);
  for (int i = 0; i < 8; ++i) {
    store->setInt("role_skill_unlock" + std::to_string(i), 1);
    store->setInt("role_skill_lv" + std::to_string(i), 1);
  }
  return store;
}

class PeakBattle {
public:
  explicit PeakBattle(PeakLoad load)
      : load_(load),
        engine_(EngineConfig{WULIN_ASSETS, 1, everySkillOpened(), std::make_unique<ads::OfflineAds>()},
                registerGameClasses) {
    Game::game_fire_angle = 0;  // kept from battle to battle by the game: every run starts alike
    beforeOpeningScene("Game");
    engine_.openScene("Game");
  }

  void step() {
    Game& game = *Game::share();
    // An invulnerable hero with the blades out but without rage (a pickup it happens to
    // stand on would make every hit kill for 5 s), and a field kept full: the game itself
    // adds at most one enemy a step, fewer than the crowd's losses.
    game.role_wudi_state = game.role_dao_state = true;
    game.role_wudi_time = game.role_dao_time = 0;
    game.role_baonu_state = false;
    game.game_enemy_max_num = 0;
    game.game_need_kill = 1 << 30;
    for (int i = game.game_enemy_num; i < load_.enemies; ++i) game.gameAddEnemy();
    if (load_.ringAt(steps_++)) game.addBullet_item(Bullet::kRing, game.sp_role->localPosition());
    engine_.runFrame(engine_.project().fixed_step);
  }

  int shots() const {
    int n = 0;
    forEachInTree(*Game::share()->sp_layer,
                  [&](SceneObject& o) { n += (o.get<Bullet>() || o.get<Bomb>()) && o.activeInHierarchy(); });
    return n;
  }
  LoadCounters::Load load() {
    const auto c = engine_.physics().counts();
    return {static_cast<double>(c.bodies), static_cast<double>(c.sensors), static_cast<double>(shots()),
            static_cast<double>(c.pairs), static_cast<double>(c.contacts)};
  }
  LoadCounters::Tally tally() {
    return {static_cast<double>(engine_.physics().overlapsBegun("hero_shot", "enemy_hit")),
            static_cast<double>(Game::share()->game_kill_num)};
  }
  float stepSeconds() const { return engine_.project().fixed_step; }

private:
  PeakLoad load_;
  Engine engine_;
  long steps_ = 0;
};

const bool kRegistered = registerFamily("PeakLoadStep", timePeakLoad<PeakBattle>);

}  // namespace
}  // namespace wl::bench
