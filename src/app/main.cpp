// The game binary: the window (or, without a display or with --headless, the headless
// runner) and the preference-store support command.
#include <iostream>

#include "app/balance.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "app/session.h"
#include "app/window_run.h"
#include "backends/sqlite/data_folder_lock.h"
#include "backends/sqlite/preference_file.h"

using namespace wl;

namespace {

constexpr int kFolderInUse = 75;  // "try again later", as sysexits.h has it

int runHeadless(const Options& o, const std::filesystem::path& assets) {
  return runGuarded([&] {
    Session session(o, assets, false);
    while (session.frame()) {
    }
    session.finish();
    return session.replayStatus();
  });
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options) return 2;
  if (options->prefsCommand) return runPrefsCommand(options->prefsArgs, options->dataDir.value_or(defaultDataDir()));
  auto assets = findAssets(*options, argv[0]);
  if (!assets) {
    std::cerr << "wulin: no assets folder found (looked for project.json); use --assets DIR\n";
    return 2;
  }
  if (options->balance) return runGuarded([&] { return runBalance(*options, *assets); });
  if (options->balanceBattle) return runGuarded([&] { return runBalanceBattle(*options, *assets); });
  // Two games saving into one folder would mix their progress key by key. A replay saves nothing.
  const std::filesystem::path dataDir = options->dataDir.value_or(defaultDataDir());
  const std::optional<DataFolderLock> lock =
      options->replay ? std::nullopt : std::optional(DataFolderLock::take(dataDir, std::chrono::milliseconds(0)));
  if (lock && lock->inUse()) {
    std::cerr << "wulin: another game is running on the data folder " << dataDir.string()
              << " and only one at a time may save there; this one stops (close the other, or give this one its own --data-dir)\n";
    return kFolderInUse;
  }
  if (options->headless) return runHeadless(*options, *assets);
  const auto media = findMedia(*options, argv[0]);
  std::string why;
  const int status = runWindow(*options, *assets, media, why);
  if (status != kNoWindow) return status;
  // Without a display the game still shows something: the headless autoplay demo, or the
  // headless run of what the command line asked for.
  const bool asked = options->script || options->autoplay || options->frames;
  std::cerr << "wulin: " << why << "; running headless" << (asked ? "" : " (the autoplay plays three battles)") << '\n';
  if (!asked) {
    options->autoplay = true;
    options->battles = 3;
  }
  return runHeadless(*options, *assets);
}
