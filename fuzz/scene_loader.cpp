// Scene files: any bytes as scenes/Fuzz.json are opened as the game opens a scene (read, checked,
// built, every object created) and run for a few frames. A bad file is a LoadError, never a crash.
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "game/game_classes.h"
#include "scratch.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const fuzz::ScratchAssets assets;
  assets.put("scenes/Fuzz.json", data, size);
  Engine engine(EngineConfig{assets.path(), 1, nullptr, std::make_unique<ads::OfflineAds>()}, registerGameClasses);
  try {
    engine.openScene("Fuzz");
  } catch (const LoadError&) {
    return 0;
  }
  for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60);
  return 0;
}
