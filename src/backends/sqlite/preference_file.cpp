#include "backends/sqlite/preference_file.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/memory_preference_store.h"
#include "engine/regular_file.h"

namespace fs = std::filesystem;

namespace wl {

namespace {

fs::path withSuffix(fs::path p, const std::string& suffix) { return p += suffix; }

// Renames the database and its -wal/-shm to the first "<file>.<what>-N" whose three names are all free,
// so an earlier kept copy is never replaced. On failure puts back whatever was already moved.
std::optional<fs::path> moveAside(const fs::path& file, const std::string& what, std::error_code& ec) {
  const std::array<std::string, 3> parts{"", "-wal", "-shm"};
  auto exists = [](const fs::path& p) {
    std::error_code e;
    return fs::symlink_status(p, e).type() != fs::file_type::not_found;
  };
  for (int n = 1; n < 100000; ++n) {
    const fs::path kept = withSuffix(file, "." + what + "-" + std::to_string(n));
    bool free = true;
    for (const auto& part : parts) free = free && !exists(withSuffix(kept, part));
    if (!free) continue;
    std::vector<std::string> moved;
    for (const auto& part : parts) {
      const fs::path from = withSuffix(file, part);
      if (!exists(from)) continue;
      fs::rename(from, withSuffix(kept, part), ec);
      if (ec) {
        std::error_code ignored;
        for (const auto& back : moved) fs::rename(withSuffix(kept, back), withSuffix(file, back), ignored);
        return std::nullopt;
      }
      moved.push_back(part);
    }
    return kept;
  }
  ec = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

OpenedStore onDefaults(const std::string& what) {
  return {std::make_unique<MemoryPreferenceStore>(), StoreReach::None,
          what + "; playing on defaults, and nothing of this session will be kept"};
}

// The file cannot be written (a read-only folder or file, a full disk): its contents are played on.
OpenedStore readOnly(const fs::path& file, const std::string& why) {
  std::error_code ec;
  const std::string what = "cannot save progress in " + file.string() + " (" + why + ")";
  if (!fs::exists(file, ec)) return onDefaults(what);
  auto pairs = SqlitePreferenceStore::readWithoutWriting(file);
  if (!pairs) return onDefaults(what);
  auto store = std::make_unique<MemoryPreferenceStore>();
  for (const auto& [key, value] : *pairs) store->setInt(key, value);
  return {std::move(store), StoreReach::ReadOnly, what + "; playing on from what it holds, but nothing of this session will be kept"};
}

}  // namespace

OpenedStore openPreferenceStore(const fs::path& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return onDefaults("cannot use the data folder " + dataDir.string() + " (" + ec.message() + ")");

  const fs::path file = dataDir / "prefs.db";
  // SQLite would wait for ever on a FIFO there, and cannot use a folder or a device.
  for (const char* part : {"", "-wal", "-shm", "-journal"})
    if (const std::string kind = notAFile(withSuffix(file, part)); !kind.empty())
      return onDefaults("cannot use the preferences file " + withSuffix(file, part).string() + " (it is " + kind + ")");
  using Failure = SqlitePreferenceStore::Failure;
  Failure failure;
  std::string why;
  if (auto store = SqlitePreferenceStore::open(file, failure, why)) return {std::move(store), StoreReach::ReadWrite, ""};
  if (failure == Failure::Unusable) return readOnly(file, why);

  const bool foreign = failure == Failure::Foreign;
  const std::string found = "the preferences file " + file.string() + (foreign ? " is not ours (" : " is damaged (") + why + ")";
  auto kept = moveAside(file, foreign ? "foreign" : "damaged", ec);
  if (!kept) return onDefaults(found + " and could not be moved aside (" + ec.message() + ")");
  const std::string head = found + "; kept it as " + kept->string();
  if (auto store = SqlitePreferenceStore::open(file, failure, why))
    return {std::move(store), StoreReach::ReadWrite, head + " and started a fresh one with default settings"};
  return onDefaults(head + ", but a fresh one could not be made (" + why + ")");
}

fs::path defaultDataDir() {
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG convention asks.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "wulin";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "";
  }
  return fs::path(home) / ".local" / "share" / "wulin";
}

}  // namespace wl
