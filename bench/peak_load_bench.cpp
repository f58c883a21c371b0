// One battle step at the peak load, built from the real scene and templates.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/offline_ads/offline_ads.h"
#include "battle/game.h"
#include "peak_load.h"
#include "shots/bullet.h"
#include "step_timer.h"
#include "engine/engine.h"
#include "engine/memory_preference_store.h"
#include "engine/physics_system.h"
#include "game/game_classes.h"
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
  PeakBattle()
      : engine_(EngineConfig{WULIN_ASSETS, 1, everySkillOpened(), std::make_unique<ads::OfflineAds>()},
                registerGameClasses) {
    Game::game_fire_angle = 0;  // kept from battle to battle by the game: every run starts alike
    beforeOpeningScene("Game");
    engine_.openScene("Game");
    for (int i = 0; i < kWarmUpSteps; ++i) step();
  }

  void step() {
    Game& game = *Game::share();
    // An invulnerable hero with the blades out, and a field that never runs dry.
    game.role_wudi_state = game.role_dao_state = true;
    game.role_wudi_time = game.role_dao_time = 0;
    game.temp_add_enemy = kEnemies;
    game.game_enemy_max_num = 1 << 30;
    game.game_need_kill = 1 << 30;
    if (steps_++ % kRingEverySteps == 0) game.addBullet_item(Bullet::kRing, game.sp_role->localPosition());
    engine_.runFrame(engine_.project().fixed_step);
  }

  int shots() const {
    int n = 0;
    forEachInTree(*Game::share()->sp_layer, [&](SceneObject& o) { n += o.get<Bullet>() && o.activeInHierarchy(); });
    return n;
  }
  Engine& engine() { return engine_; }

private:
  Engine engine_;
  long steps_ = 0;
};

void PeakLoadStep(benchmark::State& state) {
  PeakBattle battle;
  StepTimer timer(kMeasuredSteps);
  LoadCounters load;
  for (auto _ : state) {
    timer.time([&] { battle.step(); });
    load.sample([&] {
      const auto c = battle.engine().physics().counts();
      return LoadCounters::Load{static_cast<double>(c.bodies), static_cast<double>(c.sensors),
                                static_cast<double>(battle.shots()), static_cast<double>(c.pairs),
                                static_cast<double>(c.contacts)};
    });
  }
  timer.report(state);
  load.report(state);
}
BENCHMARK(PeakLoadStep)->Iterations(kMeasuredSteps)->Repetitions(9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl::bench
