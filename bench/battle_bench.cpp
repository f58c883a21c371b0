// How fast the headless runner plays a battle: frames of a level-one fight with a full field.
#include <benchmark/benchmark.h>

#include "battle/game.h"
#include "engine/engine.h"
#include "engine/memory_preference_store.h"
#include "game/game_classes.h"
#include "platform/joystick.h"

namespace wl {
namespace {

void BattleFrames(benchmark::State& state) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(store), {}}, registerGameClasses);
  beforeOpeningScene("Game");
  engine.openScene("Game");
  for (int i = 0; i < 120; ++i) engine.runFrame(1.f / 60);  // enemies close in
  long frames = 0;
  for (auto _ : state) {
    // An invulnerable hero keeps the battle running however long the benchmark takes.
    Game::share()->role_wudi_state = true;
    Game::share()->role_wudi_time = 0;
    // Alternate walking and standing so both movement and volleys are measured.
    if (Joystick* j = engine.joystick(); j && frames % 120 == 0) j->drag(frames % 240 ? 0.5f : -0.5f, 0.2f);
    if (Joystick* j = engine.joystick(); j && frames % 120 == 60) j->release();
    engine.runFrame(1.f / 60);
    ++frames;
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BattleFrames);

void OpenBattleScene(benchmark::State& state) {
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::make_unique<MemoryPreferenceStore>(), {}}, registerGameClasses);
  for (auto _ : state) {
    beforeOpeningScene("Game");
    engine.openScene("Game");
  }
}
BENCHMARK(OpenBattleScene);

}  // namespace
}  // namespace wl
