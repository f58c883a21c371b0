#pragma once
// `wulin prefs`: reads and edits the player's saved preferences from the command line, for support.
#include <filesystem>
#include <string>
#include <vector>

namespace wl {

/// Runs `list`, `get KEY` or `set KEY VALUE` (the words after "prefs") on the store in `dataDir`.
/// Exit status: 0 done, 1 no such key or the store could not be used, 2 bad command line.
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir);

}  // namespace wl
