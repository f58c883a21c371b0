// Whole battles, opening the battle scene, and one clone of each template.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/recording.h"
#include "app/replayer.h"
#include "autoplay/autoplay.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/frame_pipeline.h"
#include "engine/game_input.h"
#include "engine/memory_preference_store.h"
#include "game/game_classes.h"

namespace wl::bench {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr long kFrameLimit = 60L * 60 * 10;

std::unique_ptr<Engine> level1Engine(ads::OfflineAds*& ads) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  auto offline = std::make_unique<ads::OfflineAds>();
  ads = offline.get();
  return std::make_unique<Engine>(EngineConfig{WULIN_ASSETS, 1, std::move(store), std::move(offline)}, registerGameClasses);
}

/// The input a player gives, as the game hears it, for a replay.
class InputTape : public GameInput::Listener {
public:
  explicit InputTape(Engine& engine) : engine_(engine) { engine_.input().listen(*this); }
  ~InputTape() override { engine_.input().forget(*this); }
  void heard(const GameInput::Words& words) override { recording.inputs.push_back({engine_.frame(), words, 0}); }
  Recording recording;

private:
  Engine& engine_;
};

/// A level-1 battle from the scene's opening to the end panel, played once by the autoplay
/// with its input taped, then replayed from the tape by each iteration in a fresh engine made
/// beforehand (so a battle's time is the game's own, not the assets' first reading, which a
/// whole run of the binary adds: see the README). The player's thinking is timed in the
/// played battle: it is our test driver, not part of the game a player runs, it costs far
/// more a frame than the battle itself, and running it between the frames slows the battle's
/// own (its data push the battle's out of the caches), so the battle is timed replayed, with
/// input as cheap as a person's.
void Level1Battle(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  double playedSeconds = 0, playerSeconds = 0;
  ads::OfflineAds* ads = nullptr;
  Recording played;
  {
    auto engine = level1Engine(ads);
    InputTape tape(*engine);
    Autoplay autoplay(*engine, *ads);
    autoplay.setEnabled(true);
    const auto opened = Clock::now();
    beforeOpeningScene("Game");
    engine->openScene("Game");
    playedSeconds += since(opened);
    for (long f = 0; f < kFrameLimit && !autoplay.endPanelShown(); ++f) {
      const auto thinking = Clock::now();
      autoplay.beforeFrame();
      const auto running = Clock::now();
      engine->runFrame(kFrame);
      playerSeconds += std::chrono::duration<double>(running - thinking).count();
      playedSeconds += since(running);
    }
    played = std::move(tape.recording);
    played.frames = engine->frame();
    played.complete = true;
  }
  const double gameSeconds = static_cast<double>(played.frames) * kFrame;
  double battleSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = level1Engine(ads);
    FramePipeline pipeline(*engine);
    ScriptRunner runner(pipeline, std::cout);
    Replayer replayer(played, *engine, runner, *ads);
    pipeline.add(ListenerOrder::kReplayer, replayer);
    state.ResumeTiming();
    const auto opened = Clock::now();
    beforeOpeningScene("Game");
    engine->openScene("Game");
    while (pipeline.runFrame()) {
    }
    battleSeconds += since(opened);
    if (!replayer.divergence().empty()) state.SkipWithError(replayer.summary().c_str());
    else if (!Autoplay(*engine, *ads).endPanelShown()) state.SkipWithError("the replayed battle ends before its end panel");
  }
  // Game time over the battle's own time, and over the played battle's and its player's together.
  state.counters["realtime_ratio"] = gameSeconds * static_cast<double>(state.iterations()) / battleSeconds;
  state.counters["realtime_ratio_with_player"] = gameSeconds / (playedSeconds + playerSeconds);
  state.counters["player_us_per_frame"] = playerSeconds * 1e6 / static_cast<double>(played.frames);
  state.counters["game_seconds"] = gameSeconds;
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
