#include "backends/sqlite/sqlite_preference_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <system_error>

#include "engine/memory_preference_store.h"

namespace fs = std::filesystem;

namespace wl {

namespace {

bool isDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Puts a statement back to its unbound, unstepped state however the caller leaves.
class StatementUse {
public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

private:
  sqlite3_stmt* s_;
};

void bindKey(sqlite3_stmt* s, const std::string& key) {
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::optional<int> readInt(sqlite3_stmt* s, int column) {
  if (sqlite3_column_type(s, column) != SQLITE_INTEGER) return std::nullopt;
  sqlite3_int64 v = sqlite3_column_int64(s, column);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::unique_ptr<PreferenceStore> inMemory(std::string& problem, const std::string& what) {
  problem = what + "; progress will not be saved this session";
  return std::make_unique<MemoryPreferenceStore>();
}

fs::path withSuffix(fs::path p, const std::string& suffix) { return p += suffix; }

// Renames the database and its -wal/-shm to the first "<file>.damaged-N" whose three names are all free,
// so an earlier kept copy is never replaced. On failure puts back whatever was already moved.
std::optional<fs::path> moveAside(const fs::path& file, std::error_code& ec) {
  const std::array<std::string, 3> parts{"", "-wal", "-shm"};
  auto exists = [](const fs::path& p) {
    std::error_code e;
    return fs::symlink_status(p, e).type() != fs::file_type::not_found;
  };
  for (int n = 1; n < 100000; ++n) {
    const fs::path kept = withSuffix(file, ".damaged-" + std::to_string(n));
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

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(list_);
  sqlite3_close(db_);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file, Failure& failure,
                                                                   std::string& why) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (!db) {
    failure = Failure::Unusable;
    why = sqlite3_errstr(rc);
    return nullptr;
  }
  // From here the store owns the handle, so every early return closes it.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, file));
  auto fail = [&](Failure kind) {
    failure = kind;
    why = sqlite3_errmsg(db);
    return nullptr;
  };
  auto kindOf = [](int code) { return isDamage(code) ? Failure::Damaged : Failure::Unusable; };
  if (rc != SQLITE_OK) return fail(kindOf(rc));
  // Until the file has passed its checks, closing must not fold a -wal into it: a damaged copy is kept as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  // Another wulin (the game and `wulin prefs`) may hold the lock for a moment.
  sqlite3_busy_timeout(db, 5000);

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  const bool healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(kindOf(rc));
  if (!healthy) {
    failure = Failure::Damaged;
    why = "it failed its integrity check";
    return nullptr;
  }

  rc = sqlite3_exec(db,
                    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(kindOf(rc));

  const std::array<std::pair<sqlite3_stmt**, const char*>, 3> statements{{
      {&store->select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&store->upsert_,
       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&store->list_, "SELECT key, value FROM prefs ORDER BY key"},
  }};
  for (auto [target, sql] : statements) {
    rc = sqlite3_prepare_v2(db, sql, -1, target, nullptr);
    // A plain error here means a "prefs" table of another shape: some other program's file, not ours to write.
    if (rc != SQLITE_OK) return fail(rc == SQLITE_ERROR ? Failure::Damaged : kindOf(rc));
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
  return store;
}

std::optional<int> SqlitePreferenceStore::lookup(const std::string& key) const {
  StatementUse use(select_);
  bindKey(select_, key);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return readInt(select_, 0);
  if (rc != SQLITE_DONE) report("read '" + key + "'");
  return std::nullopt;
}

int SqlitePreferenceStore::getInt(const std::string& key, int fallback) const { return lookup(key).value_or(fallback); }

bool SqlitePreferenceStore::hasKey(const std::string& key) const { return lookup(key).has_value(); }

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
  if (depth_ > 0 && writeFailed_) return;
  if (depth_ == 0) pending_.clear();
  if (observer_) pending_.emplace_back(key, value);
  if (depth_ == 0 && observer_) observer_(pending_, false);
  StatementUse use(upsert_);
  bindKey(upsert_, key);
  sqlite3_bind_int(upsert_, 2, value);
  // Outside an explicit transaction the step is the commit, synced to disk before it returns.
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    report("save '" + key + "'");
    writeFailed_ = depth_ > 0;
    return;
  }
  if (depth_ == 0 && observer_) observer_(pending_, true);
}

void SqlitePreferenceStore::beginTransaction() {
  if (depth_++ > 0) return;
  pending_.clear();
  // IMMEDIATE takes the write lock now, so no other writer can make the commit fail later.
  writeFailed_ = !exec("BEGIN IMMEDIATE", "start saving");
}

void SqlitePreferenceStore::endTransaction() {
  if (depth_ == 0 || --depth_ > 0) return;
  if (writeFailed_) {
    // SQLite may have rolled back already (a full disk does); if not, nothing of it may stay.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    writeFailed_ = false;
    return;
  }
  const bool tell = observer_ && !pending_.empty();
  if (tell) observer_(pending_, false);
  const bool committed = exec("COMMIT", "save");
  if (!committed && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (committed && tell) observer_(pending_, true);
}

bool SqlitePreferenceStore::exec(const char* sql, const std::string& action) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  report(action);
  return false;
}

std::vector<std::pair<std::string, int>> SqlitePreferenceStore::all() const {
  std::vector<std::pair<std::string, int>> pairs;
  StatementUse use(list_);
  int rc;
  while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
    if (auto value = readInt(list_, 1)) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
      pairs.emplace_back(std::string(text, sqlite3_column_bytes(list_, 0)), *value);
    }
  }
  if (rc != SQLITE_DONE) report("list the preferences");
  return pairs;
}

// The game cannot stop for a failed save, so it is said out loud rather than thrown; once, as a
// full disk would otherwise repeat it at every later save.
void SqlitePreferenceStore::report(const std::string& action) const {
  if (reported_) return;
  reported_ = true;
  std::cerr << "wulin: could not " << action << " in " << file_.string() << ": " << sqlite3_errmsg(db_) << '\n';
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const fs::path& dataDir, std::string& problem) {
  problem.clear();
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return inMemory(problem, "cannot use the data folder " + dataDir.string() + " (" + ec.message() + ")");

  const fs::path file = dataDir / "prefs.db";
  SqlitePreferenceStore::Failure failure;
  std::string why;
  if (auto store = SqlitePreferenceStore::open(file, failure, why)) return store;
  if (failure == SqlitePreferenceStore::Failure::Unusable)
    return inMemory(problem, "cannot open the preferences file " + file.string() + " (" + why + ")");

  const std::string damaged = "the preferences file " + file.string() + " is damaged (" + why + ")";
  auto kept = moveAside(file, ec);
  if (!kept) return inMemory(problem, damaged + " and could not be moved aside (" + ec.message() + ")");
  const std::string head = damaged + "; kept it as " + kept->string();
  if (auto store = SqlitePreferenceStore::open(file, failure, why)) {
    problem = head + " and started a fresh one with default settings";
    return store;
  }
  return inMemory(problem, head + ", but a fresh one could not be made (" + why + ")");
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
