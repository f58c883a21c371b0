// The game binary when the saved progress cannot be used as it is: one clear line, the player's
// old file kept as it was, and a whole battle played on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "support/database.h"
#include "support/file_permissions.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace wl::test {
namespace {

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Fault {
  const char* name;
  /// Spoils the data folder holding the player's file; returns the file whose bytes must stay.
  fs::path (*spoil)(const fs::path& data);
  const char* kept;          ///< where that file is found afterwards, relative to the data folder ("" where it was)
  std::string shellPrefix;   ///< limits the game runs under
  const char* said;          ///< part of the one line about it
  bool playsOnOldProgress;   ///< the battle is fought at the saved level
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

const fs::path kDb = "prefs.db";

const Fault kFaults[] = {
    {"Damaged",
     [](const fs::path& d) {
       std::string bytes = bytesOf(d / kDb);
       for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
       std::ofstream(d / kDb, std::ios::binary) << bytes;
       return d / kDb;
     },
     "prefs.db.damaged-1", "", "is damaged", false},
    {"Truncated",
     [](const fs::path& d) {
       fs::resize_file(d / kDb, 6000);
       return d / kDb;
     },
     "prefs.db.damaged-1", "", "is damaged", false},
    {"AnotherProgramsDatabase",
     [](const fs::path& d) {
       fs::remove(d / kDb);
       makeDatabase(d / kDb, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('game_gk_index', 'x')");
       return d / kDb;
     },
     "prefs.db.foreign-1", "", "is not ours", false},
    {"ReadOnlyFolder",
     [](const fs::path& d) {
       fs::permissions(d, fs::perms::owner_write, fs::perm_options::remove);
       return d / kDb;
     },
     "prefs.db", withoutOverride(), "cannot save progress", true},
    {"DataFolderIsAFile",
     [](const fs::path& d) {
       fs::remove_all(d);
       std::ofstream(d) << "notes";
       return fs::path(d);
     },
     "", "", "cannot use the data folder", false},
    {"FullDisk",  // a file-size limit below the file's own size: nothing more can be written
     [](const fs::path& d) { return d / kDb; }, "prefs.db", "trap '' XFSZ; ulimit -f 8; ", "cannot save progress", true},
};

class StoreFaults : public testing::TestWithParam<Fault> {
protected:
  ~StoreFaults() override {
    std::error_code ec;
    fs::permissions(data_, fs::perms::owner_all, ec);
  }
  TempDir tmp_;
  fs::path data_ = tmp_.path() / "data";
};

TEST_P(StoreFaults, OneLineTheOldFileKeptAndTheGameGoesOn) {
  for (auto [key, value] : {std::pair{"game_gk_index", "4"}, {"total_gold", "300"}, {"cg_state", "1"}, {"first_game", "1"}})
    ASSERT_EQ(runWulin({"prefs", "set", key, value, "--data-dir", data_.string()}, tmp_.path()).exit, 0);
  const fs::path file = GetParam().spoil(data_);
  const std::string before = bytesOf(file);

  Outcome r = runWulin({"--headless", "--autoplay", "--battles", "1", "--data-dir", data_.string()}, tmp_.path(),
                       GetParam().shellPrefix);
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("autoplay played 1 battle(s)"));
  std::vector<std::string> aboutTheStore;
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);)
    if (line.find(data_.string()) != std::string::npos) aboutTheStore.push_back(line);
  ASSERT_EQ(aboutTheStore.size(), 1u) << r.err;
  EXPECT_THAT(aboutTheStore[0], HasSubstr(GetParam().said));

  const fs::path kept = *GetParam().kept ? data_ / GetParam().kept : file;
  EXPECT_TRUE(bytesOf(kept) == before) << kept << " changed";
  // Where the battle was fought, won or lost: at the saved level 5, or at level 1 on defaults.
  const int level = GetParam().playsOnOldProgress ? 5 : 1;
  EXPECT_THAT(r.err, testing::AnyOf(HasSubstr("next level " + std::to_string(level) + ","),
                                    HasSubstr("next level " + std::to_string(level + 1) + ",")));
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaults, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
