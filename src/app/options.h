#pragma once
// The command line of the game binary.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wl {

struct Options {
  bool headless = false;
  std::optional<std::string> scene;
  std::uint32_t seed = 1;
  std::optional<std::filesystem::path> dataDir, assets, script;
  std::optional<long> frames;
  bool dump = false;
  bool logSaves = false;  ///< each commit of saved progress written on stderr (--log-saves)
  bool autoplay = false;
  std::optional<int> battles;
  std::optional<float> adsFillRate;  ///< --ads fill (1) or empty (0)
  // The window.
  std::optional<std::filesystem::path> media, screenshot;
  bool fullscreen = false;
  int windowWidth = 0, windowHeight = 0;  ///< --window WxH; 0 fits the desktop
  bool unpaced = false;                   ///< frames as fast as they draw, not 60 a second
  // Recording a run and playing one back.
  std::optional<std::filesystem::path> record, replay;
  // The balance report: autoplay battles of levels `levels` (first, last), `runs` each.
  bool balance = false;
  bool balanceBattle = false;  ///< one battle of the report (--balance-battle LEVEL), its result on stdout
  std::optional<std::pair<int, int>> levels;
  int runs = 0;
  std::string build = "full";  ///< the skills bought: none, arrows or full
  std::optional<std::filesystem::path> out;
  int jobs = 0;  ///< battles at once; 0 for one per core
  bool prefsCommand = false;
  std::vector<std::string> prefsArgs;
};

/// Parses argv; on a bad command line returns nullopt after printing why and the usage.
std::optional<Options> parseOptions(int argc, char** argv);

/// The assets folder: --assets, else an "assets" or "share/wulin/assets" folder beside the
/// binary or above it, else one in the working directory.
std::optional<std::filesystem::path> findAssets(const Options& o, const char* argv0);

/// The media folder (pictures, sounds, fonts) found the same way ("media", "share/wulin/media");
/// empty when there is none, and then everything shows as placeholders and stays silent.
std::filesystem::path findMedia(const Options& o, const char* argv0);

}  // namespace wl
