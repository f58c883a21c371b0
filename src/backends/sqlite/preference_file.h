#pragma once
// Where the player's preferences file lives and what happens when it cannot be used: a damaged
// or foreign file is kept aside and a fresh one started, a file that cannot be written is read
// and played on, and with no file at all the game plays on defaults. Each says so in one line.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs.h"

namespace wl {

/// What the opened store reaches of the file: all of it, its contents but no saving, or nothing.
enum class StoreReach { ReadWrite, ReadOnly, None };

struct OpenedStore {
  std::unique_ptr<PreferenceStore> store;
  StoreReach reach = StoreReach::ReadWrite;
  std::string problem;  ///< one line for the player; empty when all went well
};

/// The store in `dataDir`/prefs.db, creating the folder and the file if needed.
OpenedStore openPreferenceStore(const std::filesystem::path& dataDir);

/// $XDG_DATA_HOME/wulin, else $HOME/.local/share/wulin.
std::filesystem::path defaultDataDir();

}  // namespace wl
