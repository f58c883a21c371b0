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
/// (which a whole run of the binary adds: see the README). The player's thinking is timed
/// apart: it is our test driver, not part of the game a player runs, and it costs far more
/// a frame than the battle itself.
void Level1Battle(benchmark::State& state) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  auto offline = std::make_unique<ads::OfflineAds>();
  ads::OfflineAds& ads = *offline;
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(store), std::move(offline)}, registerGameClasses);
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  double gameSeconds = 0, battleSeconds = 0, playerSeconds = 0;
  for (auto _ : state) {
    const std::uint64_t frames = engine.frame();
    Autoplay autoplay(engine, ads);
    autoplay.setEnabled(true);
    const auto opened = Clock::now();
    beforeOpeningScene("Game");
    engine.openScene("Game");
    battleSeconds += since(opened);
    for (long f = 0; f < kFrameLimit && !autoplay.endPanelShown(); ++f) {
      const auto thinking = Clock::now();
      autoplay.beforeFrame();
      const auto running = Clock::now();
      engine.runFrame(kFrame);
      playerSeconds += std::chrono::duration<double>(running - thinking).count();
      battleSeconds += since(running);
    }
    gameSeconds += static_cast<double>(engine.frame() - frames) * kFrame;
  }
  // Game time over the battle's own time, and over the battle's and the player's together.
  state.counters["realtime_ratio"] = gameSeconds / battleSeconds;
  state.counters["realtime_ratio_with_player"] = gameSeconds / (battleSeconds + playerSeconds);
  state.counters["player_us_per_frame"] = playerSeconds * 1e6 / (gameSeconds / kFrame);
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
