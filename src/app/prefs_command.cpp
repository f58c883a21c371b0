#include "app/prefs_command.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/listed_key.h"
#include "backends/sqlite/data_folder_lock.h"
#include "backends/sqlite/preference_file.h"
#include "hub/saved_progress.h"

namespace wl {

namespace {

int usage() {
  std::cerr << "usage: wulin prefs list | get KEY | set KEY VALUE [--data-dir DIR]\n";
  return 2;
}

std::optional<int> parseValue(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    std::cerr << "wulin: " << text << " is out of range; a value must lie between "
              << std::numeric_limits<int>::min() << " and " << std::numeric_limits<int>::max() << '\n';
    return std::nullopt;
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    std::cerr << "wulin: a value must be a whole number, not '" << text << "'\n";
    return std::nullopt;
  }
  return value;
}

// What the game makes of a stored pair, when it is not simply the value under a key it keeps: a
// key it never reads (a typo makes one), or a value it brings into the key's range on loading.
void noteHowTheGameReads(const std::string& key, int value) {
  const auto slot = findSavedKey(key);
  if (!slot) {
    std::cerr << "wulin: " << listedKey(key) << " is not a key of the game's saved progress; the game ignores it\n";
    return;
  }
  const int loaded = slot->inRange(value);
  if (loaded != value)
    std::cerr << "wulin: " << listedKey(key) << '=' << value << " lies outside " << slot->row->lo() << " to "
              << slot->row->hi(slot->index) << "; the game loads it as " << loaded << '\n';
}

}  // namespace

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
  const std::string verb = args.empty() ? "" : args[0];
  const bool known = (verb == "list" && args.size() == 1) || (verb == "get" && args.size() == 2) ||
                     (verb == "set" && args.size() == 3);
  if (!known) return usage();
  std::optional<int> value;
  if (verb == "set" && !(value = parseValue(args[2]))) return 2;

  // Reading is safe beside a running game; a write waits a moment for the game to end.
  std::optional<DataFolderLock> lock;
  if (verb == "set") {
    lock.emplace(DataFolderLock::take(dataDir, std::chrono::seconds(3)));
    if (lock->inUse()) {
      std::cerr << "wulin: a game is running on the data folder " << dataDir.string()
                << "; nothing was set (close the game and try again)\n";
      return 1;
    }
  }
  auto [store, reach, problem] = openPreferenceStore(dataDir);
  if (!problem.empty()) std::cerr << "wulin: " << problem << '\n';
  // Answers from defaults in memory would tell support nothing true about the player's file; a
  // file that cannot be written can still be read.
  if (reach == StoreReach::None || (verb == "set" && reach != StoreReach::ReadWrite)) return 1;

  if (verb == "list") {
    for (const auto& [key, v] : store->all()) {
      std::cout << listedKey(key) << '=' << v << '\n';
      noteHowTheGameReads(key, v);
    }
    return 0;
  }
  const std::string& key = args[1];
  if (verb == "get") {
    if (!store->hasKey(key)) return 1;
    std::cout << store->getInt(key, 0) << '\n';
    return 0;
  }
  noteHowTheGameReads(key, *value);
  store->setInt(key, *value);
  // A failed write has already been reported by the store; reading back is how we learn of it.
  return store->hasKey(key) && store->getInt(key, 0) == *value ? 0 : 1;
}

}  // namespace wl
