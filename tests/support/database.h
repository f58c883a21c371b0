#pragma once
// An SQLite file made by hand, as another program (or an older wulin) would leave it.
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wl::test {

inline void makeDatabase(const std::filesystem::path& file, const std::string& sql) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  const std::string why = sqlite3_errmsg(db);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot make " + file.string() + ": " + why);
}

}  // namespace wl::test
