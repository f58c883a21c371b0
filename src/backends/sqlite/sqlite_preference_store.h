#pragma once
// The player's preferences on disk: one SQLite file in WAL mode, each write or transaction one commit.
#include <filesystem>
#include <functional>
#include <map>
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
  using Pairs = std::vector<std::pair<std::string, int>>;
  /// Damaged: the file is broken. Foreign: a sound database, but not one of ours (another
  /// program's, or a "prefs" table of another shape). Unusable: the place cannot be written.
  enum class Failure { Damaged, Foreign, Unusable };
  /// Opens the database at `file`, creating it when absent. On failure returns null and says what
  /// is wrong and why. A file that fails its checks is left exactly as it was.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file, Failure& failure,
                                                     std::string& why);
  /// What our file at `file` holds, read without writing anything beside it (for a folder or file
  /// that cannot be written); nullopt when it cannot be read or is not ours.
  static std::optional<Pairs> readWithoutWriting(const std::filesystem::path& file);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int getInt(const std::string& key, int fallback) const override;
  bool hasKey(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  Pairs all() const override;
  /// BEGIN IMMEDIATE ... COMMIT; a write of its own is a transaction too. After a write of the
  /// transaction fails, its later writes are not tried and it is rolled back: a transaction never
  /// commits in part. What a failed transaction held is read from memory from then on and
  /// written again with the next commit, so the file always holds whole actions, in order.
  void beginTransaction() override;
  void endTransaction() override;

  /// Told of every commit: with committed false just before it (the writes it holds), with true
  /// once it is on disk. Shows from outside which writes a crash can no longer take away.
  using CommitObserver = std::function<void(const Pairs& writes, bool committed)>;
  /// Adds one: each observer is told, in the order they were added (the log, the browser's copy).
  void observeCommits(CommitObserver observer) { observers_.push_back(std::move(observer)); }

private:
  SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
  /// The value under `key`; a row someone edited into a non-integer or out of range counts as absent.
  std::optional<int> lookup(const std::string& key) const;
  /// One write inside the open transaction.
  void write(const std::string& key, int value);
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
  Pairs pending_;  ///< the open transaction's writes
  std::map<std::string, int> unsaved_;  ///< writes whose commit failed, newest value per key
  std::vector<CommitObserver> observers_;
  mutable bool reported_ = false;
};

}  // namespace wl
