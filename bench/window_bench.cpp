// What the window costs: drawing the busiest battle frame with SDL's software renderer into
// an offscreen 720 x 1280 target, and the start-up to the first drawn title frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/offline_ads/offline_ads.h"
#include "backends/sdl/painter.h"
#include "battle/game.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/memory_preference_store.h"
#include "game/game_classes.h"
#include "platform/joystick.h"

namespace wl {
namespace {

/// An offscreen canvas drawn by the software renderer.
struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Offscreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

/// A late level with every arrow skill, the fastest volleys, ten enemies at once and all
/// three powers showing.
std::unique_ptr<Engine> peakBattle() {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt("first_game", 1);
  store->setInt("game_gk_index", 8);
  for (int i = 1; i <= 6; ++i) store->setInt("role_skill_unlock" + std::to_string(i), 1);
  store->setInt("role_skill_lv6", 1);
  auto engine = std::make_unique<Engine>(
      EngineConfig{WULIN_ASSETS, 1, std::move(store), std::make_unique<ads::OfflineAds>()}, registerGameClasses);
  beforeOpeningScene("Game");
  engine->openScene("Game");
  Game::share()->temp_add_enemy = 10;
  return engine;
}

void battleFrame(Engine& engine, long frame) {
  Game& g = *Game::share();
  g.role_wudi_state = g.role_baonu_state = g.role_dao_state = true;
  g.role_wudi_time = g.role_baonu_time = g.role_dao_time = 0;
  // Mostly standing to shoot, now and then stepping aside.
  if (Joystick* j = engine.joystick(); j && frame % 90 == 0) j->drag(frame % 180 ? 0.6f : -0.6f, 0.1f);
  if (Joystick* j = engine.joystick(); j && frame % 90 == 20) j->release();
  engine.runFrame(1.f / 60);
}

void DrawBusiestBattleFrame(benchmark::State& state) {
  // Scout a fixed-seed battle for its fullest frame, then replay up to it.
  constexpr long kScout = 1800;
  long busiest = 0;
  std::size_t most = 0;
  {
    auto engine = peakBattle();
    for (long f = 0; f < kScout; ++f) {
      battleFrame(*engine, f);
      if (const std::size_t n = buildDrawList(*engine).items.size(); n > most) most = n, busiest = f;

    }
  }
  auto engine = peakBattle();
  for (long f = 0; f <= busiest; ++f) battleFrame(*engine, f);
  Offscreen target;
  MediaFiles media(WULIN_MEDIA);
  Painter painter(target.renderer, media, 1);
  painter.draw(buildDrawList(*engine));  // pictures and texts loaded once, as in play
  for (auto _ : state) {
    painter.draw(buildDrawList(*engine));
    SDL_RenderFlush(target.renderer);
  }
  state.counters["draw_items"] = static_cast<double>(most);
}
BENCHMARK(DrawBusiestBattleFrame)->Unit(benchmark::kMillisecond);

void StartUpToTheFirstTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine(EngineConfig{WULIN_ASSETS, 1, std::make_unique<MemoryPreferenceStore>(), std::make_unique<ads::OfflineAds>()},
                  registerGameClasses);
    beforeOpeningScene(engine.project().start_scene);
    engine.openScene(engine.project().start_scene);
    engine.runFrame(1.f / 60);
    Offscreen target;
    MediaFiles media(WULIN_MEDIA);
    Painter painter(target.renderer, media, 1);
    painter.draw(buildDrawList(engine));
    SDL_RenderFlush(target.renderer);
  }
}
BENCHMARK(StartUpToTheFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl
