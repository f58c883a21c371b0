#pragma once
// The player's preferences on disk: one SQLite file in WAL mode, each write or transaction one commit.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wl {

class SqlitePreferenceStore : public PreferenceStore {
public:
  enum class Failure { Damaged, Unusable };
  /// Opens the database at `file`, creating it when absent. On failure returns null and says whether the file
  /// itself is damaged or merely could not be used, and why. A file that fails its checks is left as it was.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file, Failure& failure,
                                                     std::string& why);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int getInt(const std::string& key, int fallback) const override;
  bool hasKey(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  std::vector<std::pair<std::string, int>> all() const override;
  /// BEGIN IMMEDIATE ... COMMIT. After a write of the transaction fails, its later writes are
  /// not tried and it is rolled back: a transaction never commits in part.
  void beginTransaction() override;
  void endTransaction() override;

  /// Told of every commit: with committed false just before it (the writes it holds), with true
  /// once it is on disk. Shows from outside which writes a crash can no longer take away.
  using CommitObserver = std::function<void(const std::vector<std::pair<std::string, int>>& writes, bool committed)>;
  void observeCommits(CommitObserver observer) { observer_ = std::move(observer); }

private:
  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
  /// The value under `key`; a row someone edited into a non-integer or out of range counts as absent.
  std::optional<int> lookup(const std::string& key) const;
  /// Runs one statement of SQL; false (after a report) when it fails.
  bool exec(const char* sql, const std::string& action);
  void report(const std::string& action) const;

  sqlite3* db_;
  std::filesystem::path file_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* list_ = nullptr;
  int depth_ = 0;           ///< nested transactions open
  bool writeFailed_ = false;  ///< a write or the BEGIN of the open transaction failed
  std::vector<std::pair<std::string, int>> pending_;  ///< the open transaction's writes, for the observer
  CommitObserver observer_;
  mutable bool reported_ = false;
};

/// The store in `dataDir`/prefs.db, creating the folder if needed. When the file is damaged it is moved aside
/// (with its -wal and -shm) and a fresh one started; when no file can be used at all the store lives in memory.
/// Either way `problem` gets one line for the player, and is left empty when all went well.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::filesystem::path& dataDir, std::string& problem);

/// $XDG_DATA_HOME/wulin, else $HOME/.local/share/wulin.
std::filesystem::path defaultDataDir();

}  // namespace wl
