// Template files: any bytes as Pre/fuzz.json are loaded as the game loads a template (read, checked
// by a first build), cloned twice and run for a few frames. A bad file stops the operation that
// asked for it (Missing), never the game.
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "game/game_classes.h"
#include "scratch.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const fuzz::ScratchAssets assets;
  assets.put("Pre/fuzz.json", data, size);
  Engine engine(EngineConfig{assets.path(), 1, nullptr, std::make_unique<ads::OfflineAds>()}, registerGameClasses);
  engine.guard([&engine] {
    const Template t = engine.loadTemplate("Pre/fuzz");
    engine.instantiate(t, {0, 0, 0}, 0);
    engine.instantiate(t, {1, -2, 0}, 90);
  });
  for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60);
  return 0;
}
