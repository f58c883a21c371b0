// The game binary: the headless runner and the preference-store support command.
#include <fstream>
#include <iostream>

#include "app/ad_commands.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "autoplay/autoplay.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "game/game_classes.h"

using namespace wl;

namespace {

constexpr long kAutoplayFrameLimit = 60L * 60 * 10;

int runHeadless(const Options& o, const std::filesystem::path& assets) {
  std::string problem;
  auto store = openPreferenceStore(o.dataDir.value_or(defaultDataDir()), problem);
  if (!problem.empty()) std::cerr << "wulin: " << problem << '\n';
  try {
    auto offlineAds = std::make_unique<ads::OfflineAds>();
    ads::OfflineAds& ads = *offlineAds;
    if (o.adsFillRate) ads.settings().fillRate = *o.adsFillRate;
    Engine engine(EngineConfig{assets, o.seed, std::move(store), std::move(offlineAds)}, registerGameClasses);
    ScriptRunner runner(engine, std::cout);
    ads::addAdScriptCommands(runner, ads);
    Autoplay autoplay(engine, ads);
    autoplay.setEnabled(o.autoplay);
    autoplay.playBattles(o.battles.value_or(0));
    runner.beforeFrame = [&autoplay] { autoplay.beforeFrame(); };
    runner.addCommand("autoplay", 1, 1, [&autoplay](const ScriptCommand& c) {
      if (c.words[1] != "on" && c.words[1] != "off") c.fail("autoplay takes on or off");
      autoplay.setEnabled(c.words[1] == "on");
    });
    std::vector<ScriptCommand> commands;
    if (o.script) {
      std::ifstream in(*o.script);
      std::error_code ec;
      // A folder opens as a stream that reads nothing, which would run as an empty script.
      if (!in || std::filesystem::is_directory(*o.script, ec)) {
        std::cerr << "wulin: cannot read script " << o.script->string() << '\n';
        return 2;
      }
      commands = runner.parse(in, o.script->string());
    }
    const std::string scene = o.scene.value_or(engine.project().start_scene);
    beforeOpeningScene(scene);
    engine.openScene(scene);
    if (o.script) {
      for (auto& c : commands) runner.run(c);
    } else if (o.battles) {
      // The whole game, battle after battle, until the last one's points are back in the hub.
      const long limit = o.frames.value_or(kAutoplayFrameLimit * *o.battles);
      for (long f = 0; f < limit && !autoplay.finished(); ++f) runner.runFrames(1);
      if (!autoplay.stuck().empty()) std::cerr << "wulin: autoplay stopped: " << autoplay.stuck() << '\n';
      std::cerr << "wulin: autoplay played " << autoplay.battlesPlayed() << " battle(s); " << autoplay.standing() << '\n';
    } else if (o.autoplay) {
      // Played until the end panel shows the outcome (or the frame limit, ten minutes by default).
      const long limit = o.frames.value_or(kAutoplayFrameLimit);
      for (long f = 0; f < limit && !autoplay.endPanelShown() && autoplay.stuck().empty(); ++f) runner.runFrames(1);
      if (autoplay.endPanelShown()) std::cerr << "wulin: the battle ended: " << autoplay.battleOutcome() << '\n';
      if (!autoplay.stuck().empty()) std::cerr << "wulin: autoplay stopped: " << autoplay.stuck() << '\n';
    } else {
      runner.runFrames(o.frames.value_or(0));
    }
    if (o.dump) runner.dump();
    std::cerr << "wulin: ran " << engine.frame() << " frames (" << engine.fixedSteps() << " fixed steps in scene "
              << engine.sceneName() << ", seed " << o.seed << ")\n";
    return 0;
  } catch (const LoadError& e) {
    std::cerr << "wulin: " << e.what() << '\n';
  } catch (const ScriptError& e) {
    std::cerr << "wulin: " << e.what() << '\n';
  } catch (const std::exception& e) {
    // A defect, not a bad file or script: say so and fail loudly.
    std::cerr << "wulin: internal error: " << e.what() << '\n';
    return 70;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options) return 2;
  if (options->prefsCommand) return runPrefsCommand(options->prefsArgs, options->dataDir.value_or(defaultDataDir()));
  if (!options->headless) std::cerr << "wulin: the window is not built yet; running headless\n";
  auto assets = findAssets(*options, argv[0]);
  if (!assets) {
    std::cerr << "wulin: no assets folder found (looked for project.json); use --assets DIR\n";
    return 2;
  }
  return runHeadless(*options, *assets);
}
