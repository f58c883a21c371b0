// The game binary: the headless runner and the preference-store support command.
#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/prefs_command.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/ad_commands.h"
#include "backends/offline_ads/offline_ads.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/dump.h"
#include "battle/game.h"
#include "game/autoplay.h"
#include "game/game_classes.h"
#include "hub/main.h"

using namespace wl;

namespace {

constexpr long kAutoplayFrameLimit = 60L * 60 * 10;

std::string battleOutcome() {
  Game& game = *Game::share();
  return std::string(game.is_win ? "won" : "lost") + ", " + game.ui_end->child("txt_end").need<Text>("Text").text;
}

int runHeadless(const Options& o, const std::filesystem::path& assets) {
  std::string problem;
  auto store = openPreferenceStore(o.dataDir.value_or(defaultDataDir()), problem);
  if (!problem.empty()) std::cerr << "wulin: " << problem << '\n';
  try {
    Engine engine(EngineConfig{assets, o.seed, std::move(store)}, registerGameClasses);
    ScriptRunner runner(engine, std::cout);
    ads::addAdScriptCommands(runner, engine);
    if (o.adsFillRate) engine.ads().settings().fillRate = *o.adsFillRate;
    Autoplay autoplay(engine);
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
      if (!in) {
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
      std::cerr << "wulin: autoplay played " << autoplay.battlesPlayed() << " battle(s); next level "
                << Main::game_gk_index + 1 << ", " << Main::total_gold << " 修为, " << Main::role_max_hp
                << " heart(s), "
                << std::count(Main::role_skill_unlock.begin(), Main::role_skill_unlock.end(), 1) << " of 8 skills open\n";
    } else if (o.autoplay) {
      // Played until the end panel shows the outcome (or the frame limit, ten minutes by default).
      const long limit = o.frames.value_or(kAutoplayFrameLimit);
      for (long f = 0; f < limit && !autoplay.endPanelShown(); ++f) runner.runFrames(1);
      if (autoplay.endPanelShown()) std::cerr << "wulin: the battle ended: " << battleOutcome() << '\n';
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
