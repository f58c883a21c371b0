#pragma once
// The command line of the game binary.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wl {

struct Options {
  bool headless = false;
  std::optional<std::string> scene;
  std::uint32_t seed = 1;
  std::optional<std::filesystem::path> dataDir, assets, script;
  std::optional<long> frames;
  bool dump = false;
  bool autoplay = false;
  std::optional<int> battles;
  std::optional<float> adsFillRate;  ///< --ads fill (1) or empty (0)
  bool prefsCommand = false;
  std::vector<std::string> prefsArgs;
};

/// Parses argv; on a bad command line returns nullopt after printing why and the usage.
std::optional<Options> parseOptions(int argc, char** argv);

/// The assets folder: --assets, else an "assets" or "share/wulin/assets" folder beside the
/// binary or above it, else one in the working directory.
std::optional<std::filesystem::path> findAssets(const Options& o, const char* argv0);

}  // namespace wl
