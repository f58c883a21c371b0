#include "backends/sqlite/sqlite_preference_store.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <iostream>
#include <limits>
#include <map>
#include <vector>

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

// Marks the files this store writes, so that a database of any other program is never taken for one.
constexpr int kApplicationId = 0x57756c6e;  // "Wuln"
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

enum class Origin { Ours, Unmarked, Foreign };

// Ours by the mark; unmarked when it holds our table alone (written before the mark) or nothing
// at all (new); anything else is another program's. `rc` tells a file that cannot be read.
Origin originOf(sqlite3* db, int& rc) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  const int id = rc == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) return Origin::Foreign;
  rc = SQLITE_OK;
  if (id == kApplicationId) return Origin::Ours;
  if (id != 0) return Origin::Foreign;
  rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &s, nullptr);
  bool ours = true;
  auto text = [&s](int column) {
    const unsigned char* t = sqlite3_column_text(s, column);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    const bool table = text(0) == "table" && text(1) == "prefs" && text(2) == kTableSql;
    const bool index = text(0) == "index" && text(1) == "sqlite_autoindex_prefs_1";
    ours = ours && (table || index);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return ours ? Origin::Unmarked : Origin::Foreign;
}

// "file:" URI of a path, for opening it with URI parameters.
std::string fileUri(const fs::path& file) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      uri += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  return uri;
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
  // SQLite opens a file it may not write for reading alone, without a word.
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = Failure::Unusable;
    why = "it cannot be written";
    return nullptr;
  }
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

  const Origin origin = originOf(db, rc);
  if (rc != SQLITE_OK) return fail(kindOf(rc));
  if (origin == Origin::Foreign) {
    failure = Failure::Foreign;
    why = "it is another program's database";
    return nullptr;
  }

  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") +
                            (origin == Origin::Unmarked ? "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                                                          "value INTEGER NOT NULL); PRAGMA application_id=" +
                                                              std::to_string(kApplicationId)
                                                        : "");
  rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(kindOf(rc));

  const std::array<std::pair<sqlite3_stmt**, const char*>, 3> statements{{
      {&store->select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&store->upsert_,
       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&store->list_, "SELECT key, value FROM prefs ORDER BY key"},
  }};
  for (auto [target, sql] : statements) {
    rc = sqlite3_prepare_v2(db, sql, -1, target, nullptr);
    // A plain error here means a marked file whose table was changed since: not ours to write any more.
    if (rc != SQLITE_OK) return fail(rc == SQLITE_ERROR ? Failure::Foreign : kindOf(rc));
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
  return store;
}

std::optional<SqlitePreferenceStore::Pairs> SqlitePreferenceStore::readWithoutWriting(const fs::path& file) {
  // With no -wal beside it the file holds everything and "immutable" reads it alone, creating nothing.
  // A -wal left by a crash holds the last saves: reading it needs a -shm, which SQLite makes if it can.
  std::error_code ec;
  const bool log = fs::exists(fs::path(file) += "-wal", ec);
  const std::vector<const char*> tries = log ? std::vector<const char*>{"", "&immutable=1"} : std::vector<const char*>{"&immutable=1"};
  for (const char* extra : tries) {
    sqlite3* db = nullptr;
    const std::string uri = fileUri(file) + "?mode=ro" + extra;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::optional<Pairs> pairs;
    if (rc == SQLITE_OK && originOf(db, rc) != Origin::Foreign && rc == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &s, nullptr);
      pairs.emplace();
      while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (auto value = readInt(s, 1))
          pairs->emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0)), *value);
        rc = SQLITE_OK;
      }
      sqlite3_finalize(s);
      if (rc != SQLITE_DONE) pairs.reset();
    }
    sqlite3_close(db);
    if (pairs) return pairs;
  }
  return std::nullopt;
}

std::optional<int> SqlitePreferenceStore::lookup(const std::string& key) const {
  if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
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
  // A write of its own is a transaction of one, so it carries what earlier commits could not save.
  const PreferenceTransaction own(*this);
  write(key, value);
}

void SqlitePreferenceStore::write(const std::string& key, int value) {
  pending_.emplace_back(key, value);
  if (!writeFailed_) {
    StatementUse use(upsert_);
    bindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, value);
    if (sqlite3_step(upsert_) == SQLITE_DONE) return;
    report("save '" + key + "'");
    writeFailed_ = true;
  }
  // SQLite may have rolled the transaction back already (a full disk does): from now on its
  // writes are read from memory, and tried again with the next commit.
  for (const auto& [k, v] : pending_) unsaved_[k] = v;
}

void SqlitePreferenceStore::beginTransaction() {
  if (depth_++ > 0) return;
  pending_.clear();
  // IMMEDIATE takes the write lock now, so no other writer can make the commit fail later.
  writeFailed_ = !exec("BEGIN IMMEDIATE", "start saving");
  // What earlier commits could not save goes first: the file never holds a later action without an earlier one.
  const auto earlier = unsaved_;
  for (const auto& [key, value] : earlier) write(key, value);
}

void SqlitePreferenceStore::endTransaction() {
  if (depth_ == 0 || --depth_ > 0) return;
  auto tell = [this](bool committed) {
    if (pending_.empty()) return;
    for (const auto& observer : observers_) observer(pending_, committed);
  };
  if (!writeFailed_) tell(false);
  const bool committed = !writeFailed_ && exec("COMMIT", "save");
  if (committed) {
    unsaved_.clear();
    tell(true);
  } else {
    // Nothing of it may stay half done in the file; it all waits in memory for the next commit.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (const auto& [key, value] : pending_) unsaved_[key] = value;
  }
  pending_.clear();
  writeFailed_ = false;
}

bool SqlitePreferenceStore::exec(const char* sql, const std::string& action) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  report(action);
  return false;
}

SqlitePreferenceStore::Pairs SqlitePreferenceStore::all() const {
  std::map<std::string, int> pairs;
  StatementUse use(list_);
  int rc;
  while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
    if (auto value = readInt(list_, 1)) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
      pairs.emplace(std::string(text, sqlite3_column_bytes(list_, 0)), *value);
    }
  }
  if (rc != SQLITE_DONE) report("list the preferences");
  for (const auto& [key, value] : unsaved_) pairs[key] = value;
  return {pairs.begin(), pairs.end()};
}

// The game cannot stop for a failed save, so it is said out loud rather than thrown; once, as a
// full disk would otherwise repeat it at every later save.
void SqlitePreferenceStore::report(const std::string& action) const {
  if (reported_) return;
  reported_ = true;
  std::cerr << "wulin: could not " << action << " in " << file_.string() << ": " << sqlite3_errmsg(db_)
            << "; the game goes on, and what is not saved is tried again with the next save\n";
}

}  // namespace wl
