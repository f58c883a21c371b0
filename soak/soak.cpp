// The soak: the whole game played by the autoplay for many battles in one process, on the real
// store, built with the sanitizers (make soak). It fails on any error line, on an autoplay that
// gets stuck, and when the objects alive on coming back to the hub are more or fewer than the
// first time (the hub's own and the engine's one kept copy of each template, all loaded before
// the first count); the leak checker adds its verdict when the process ends.
//   wulin_soak [--battles N]      (100 by default)
#include <cstdlib>
#include <iostream>
#include <string>

#include "autoplay/autoplay.h"
#include "backends/offline_ads/offline_ads.h"
#include "backends/sqlite/preference_file.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/game_classes.h"

using namespace wl;

int main(int argc, char** argv) {
  int battles = 100;
  if (argc == 3 && std::string(argv[1]) == "--battles") battles = std::atoi(argv[2]);
  if (battles < 1) {
    std::cerr << "usage: wulin_soak [--battles N]\n";
    return 2;
  }
  long errors = 0;
  setLogSink([&errors](LogLevel level, const std::string& line) {
    if (level != LogLevel::Error) return;
    ++errors;
    std::cerr << "soak: error: " << line << '\n';
  });
  std::string pattern = (std::filesystem::temp_directory_path() / "wulin-soak-XXXXXX").string();
  const std::filesystem::path data = mkdtemp(pattern.data());
  int failures = 0;
  {
    OpenedStore opened = openPreferenceStore(data);
    auto offline = std::make_unique<ads::OfflineAds>();
    ads::OfflineAds& ads = *offline;
    Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(opened.store), std::move(offline)}, registerGameClasses);
    Autoplay autoplay(engine, ads);
    autoplay.setEnabled(true);
    autoplay.playBattles(battles);
    // The engine keeps one copy of each template once it is first used: all of them now, so
    // that a level's first boss adds nothing to the count.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(WULIN_ASSETS) / "Pre"))
      engine.loadTemplate("Pre/" + file.path().stem().string());
    engine.openScene(engine.project().start_scene);

    long baseline = -1;
    int checked = 0;
    std::string scene = engine.sceneName();
    for (long frame = 0; !autoplay.finished() && autoplay.stuck().empty() && frame < 60L * 60 * 10 * battles; ++frame) {
      autoplay.beforeFrame();
      engine.runFrame(1.f / 60);
      if (engine.sceneName() == scene) continue;
      scene = engine.sceneName();
      if (scene != "Main") continue;
      // Just entered the hub: nothing of the battle may be left.
      const long alive = SceneObject::liveCount();
      if (baseline < 0) baseline = alive;
      if (alive != baseline) {
        ++failures;
        std::cerr << "soak: back in the hub after " << autoplay.battlesPlayed() << " battle(s): " << alive
                  << " objects alive, " << baseline << " the first time\n";
      }
      ++checked;
    }
    if (!autoplay.stuck().empty()) {
      ++failures;
      std::cerr << "soak: the autoplay got stuck: " << autoplay.stuck() << '\n';
    }
    if (autoplay.battlesPlayed() < battles) {
      ++failures;
      std::cerr << "soak: played " << autoplay.battlesPlayed() << " of " << battles << " battles\n";
    }
    std::cout << "soak: " << autoplay.battlesPlayed() << " battles, " << checked << " returns to the hub with "
              << baseline << " objects alive each time, " << errors << " error lines; " << autoplay.standing() << '\n';
  }
  std::filesystem::remove_all(data);
  if (SceneObject::liveCount() != 0) {
    ++failures;
    std::cerr << "soak: " << SceneObject::liveCount() << " objects outlive the engine\n";
  }
  return failures == 0 && errors == 0 ? 0 : 1;
}
