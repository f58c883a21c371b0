// Whole battles, opening the battle scene, and one clone of each template.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/memory_preference_store.h"
#include "game/game_classes.h"

namespace wl::bench {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr long kFrameLimit = 60L * 60 * 10;

/// A level-1 battle played by the autoplay from the scene's opening to the end panel. The
/// engine is made once, so a battle's time is the game's own, not the assets' first reading
/// (which a whole run of the binary adds: see the README).
void Level1Battle(benchmark::State& state) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  auto offline = std::make_unique<ads::OfflineAds>();
  ads::OfflineAds& ads = *offline;
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(store), std::move(offline)}, registerGameClasses);
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::uint64_t frames = engine.frame();
    Autoplay autoplay(engine, ads);
    autoplay.setEnabled(true);
    beforeOpeningScene("Game");
    engine.openScene("Game");
    for (long f = 0; f < kFrameLimit && !autoplay.endPanelShown(); ++f) {
      autoplay.beforeFrame();
      engine.runFrame(kFrame);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += static_cast<double>(engine.frame() - frames) * kFrame;
  }
  state.counters["realtime_ratio"] = gameSeconds / wallSeconds;
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(Level1Battle)->Unit(benchmark::kMillisecond)->Repetitions(3);

void OpenBattleScene(benchmark::State& state) {
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::make_unique<MemoryPreferenceStore>(), std::make_unique<ads::OfflineAds>()},
                registerGameClasses);
  for (auto _ : state) {
    beforeOpeningScene("Game");
    engine.openScene("Game");
  }
}
BENCHMARK(OpenBattleScene)->Unit(benchmark::kMicrosecond);

/// Clones of one template into a battle whose time stands still; they are removed in batches
/// outside the timing.
void CloneTemplate(benchmark::State& state, const std::string& path) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(store), std::make_unique<ads::OfflineAds>()},
                registerGameClasses);
  beforeOpeningScene("Game");
  engine.openScene("Game");
  const Template t = engine.loadTemplate(path);
  std::vector<SceneObject*> made;
  for (auto _ : state) {
    made.push_back(&engine.instantiate(t, {0, 0, 0}, 0));
    if (made.size() == 256) {
      state.PauseTiming();
      for (SceneObject* o : made) engine.destroy(*o, 0);
      engine.setTimeScale(0);
      engine.runFrame(kFrame);
      made.clear();
      state.ResumeTiming();
    }
  }
}

/// One benchmark per template file.
const bool kClonesRegistered = [] {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(WULIN_ASSETS) / "Pre"))
    if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names)
    benchmark::RegisterBenchmark(("CloneTemplate/" + n).c_str(), CloneTemplate, "Pre/" + n)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.05);
  return true;
}();

}  // namespace
}  // namespace wl::bench
