// `wulin prefs` as support staff use it: the real binary, its output and its exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>
#include <map>

#include "support/database.h"
#include "support/file_permissions.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace wl {
namespace {

using test::Outcome;

// Checks the contract that shell users of the command depend on: stdout carries only values or
// KEY=VALUE lines, remarks go to stderr, and the exit status is 0 for success, 1 for a missing key
// or a store that fails, and 2 for bad usage or a bad value. Each prefs() call is a separate run
// of the program, so a get after a set proves that the value reached the disk. The later tests
// spoil the folder or the file first and check what is reported and what is kept.
class PrefsCommand : public testing::Test {
protected:
  test::TempDir tmp_;
  // Must stay below tmp_: members are initialised in the order of their declaration, and this one
  // uses its path.
  fs::path data_ = tmp_.path() / "data";

  // A failed assertion here skips the test body, so a missing binary shows up as one clear message
  // rather than as odd exit statuses.
  void SetUp() override { ASSERT_TRUE(fs::is_regular_file(WULIN_BINARY)) << WULIN_BINARY << " is not built"; }

  Outcome prefs(std::vector<std::string> args, const fs::path& dataDir) {
    args.insert(args.begin(), "prefs");
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    return test::runWulin(args, tmp_.path());
  }
  Outcome prefs(const std::vector<std::string>& args) { return prefs(args, data_); }
};

TEST_F(PrefsCommand, GetOfAMissingKeyPrintsNothingAndFails) {
  // Creates the store first, so that the failure below comes from the missing key and not from a
  // missing file.
  ASSERT_EQ(prefs({"set", "coins", "3"}).exit, 0);
  Outcome run = prefs({"get", "gems"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.out, "");
}

TEST_F(PrefsCommand, SetThenGetPrintsTheValueAlone) {
  // The last two are the ends of the int32 range. Each round also overwrites the value of the
  // round before.
  for (const std::string value : {"42", "-7", "0", "2147483647", "-2147483648"}) {
    Outcome set = prefs({"set", "coins", value});
    EXPECT_EQ(set.exit, 0) << set.err;
    EXPECT_EQ(set.out, "");
    Outcome get = prefs({"get", "coins"});
    EXPECT_EQ(get.exit, 0) << get.err;
    EXPECT_EQ(get.out, value + "\n");
  }
}

TEST_F(PrefsCommand, ListPrintsEveryPairSortedByKey) {
  EXPECT_EQ(prefs({"list"}).out, "");
  // Keys arrive unsorted and coins comes twice, so the list must show it once, with 125. The quote
  // and semicolon in a'b;c would break an SQL statement put together by pasting in the key.
  for (auto [key, value] : {std::pair{"stage", "4"}, {"coins", "120"}, {"a'b;c", "-1"}, {"coins", "125"}})
    ASSERT_EQ(prefs({"set", key, value}).exit, 0);
  Outcome run = prefs({"list"});
  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.out, "a'b;c=-1\ncoins=125\nstage=4\n");
}

TEST_F(PrefsCommand, ListQuotesTheKeysAReaderCouldMisread) {
  // Pairs of a raw key and the way list shows it.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"plain_key7", "plain_key7"}, {"a=b", "\"a=b\""}, {"two\nlines", "\"two\\nlines\""}, {"", "\"\""},
      {"\"quoted", "\"\\\"quoted\""}, {"back\\slash", "\"back\\\\slash\""}, {"a b", "\"a b\""},
      {"bell\x07", "\"bell\\x07\""}, {"修为", "修为"}};
  std::string expected;
  // The order follows the bytes of the raw key, not its quoted form: "a b" precedes "a=b" because
  // a space is 0x20 and "=" is 0x3d, and the non-ASCII key comes last.
  std::map<std::string, std::string> sorted(keys.begin(), keys.end());
  for (const auto& [key, shown] : sorted) {
    ASSERT_EQ(prefs({"set", key, "1"}).exit, 0) << key;
    expected += shown + "=1\n";
  }
  EXPECT_EQ(prefs({"list"}).out, expected);
}

TEST_F(PrefsCommand, ListAndSetSayWhatTheGameMakesOfAKeyItDoesNotKeepOrAValueOutOfRange) {
  const struct {
    const char *key, *value, *note;  // note: "" when the game loads the value as it is
  } cases[] = {
      {"total_gold", "300", ""},
      {"total_glod", "300", "total_glod is not a key of the game's saved progress; the game ignores it"},
      {"is_sound", "7", "is_sound=7 lies outside 0 to 1; the game loads it as 1"},
      {"role_max_hp", "0", "role_max_hp=0 lies outside 1 to 9; the game loads it as 1"},
      {"role_skill_lv7", "100", "role_skill_lv7=100 lies outside 0 to 99; the game loads it as 99"},
      {"role_skill_lv07", "1", "role_skill_lv07 is not a key of the game's saved progress"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A fresh folder for each case, so the list holds one key and no remark about an earlier key
    // can slip in.
    test::TempDir dir;
    Outcome set = prefs({"set", c.key, c.value}, dir.path());
    Outcome list = prefs({"list"}, dir.path());
    EXPECT_EQ(set.exit, 0) << "stored all the same: support may need to";
    // The value is listed as it was typed: is_sound stays 7 here, though the remark says the game
    // loads it as 1.
    EXPECT_EQ(list.out, std::string(c.key) + "=" + c.value + "\n") << "stdout stays KEY=VALUE lines";
    for (const Outcome& run : {set, list}) {
      // An empty note demands silence: a known key with a value in range must cause no remark at
      // all.
      if (*c.note) EXPECT_THAT(run.err, HasSubstr(c.note));
      else EXPECT_EQ(run.err, "");
    }
  }
}

TEST_F(PrefsCommand, ListAndGetReadAFileThatCannotBeWritten) {
  ASSERT_EQ(prefs({"set", "coins", "12"}).exit, 0);
  // Only the folder loses its write permission. SQLite needs to create a journal beside the
  // database, so that is enough to stop a write.
  fs::permissions(data_, fs::perms::owner_write, fs::perm_options::remove);
  // Goes in front of the three commands run on the locked folder, since permission bits alone do
  // not stop root.
  const std::string plainUser = test::withoutOverride();
  Outcome list = test::runWulin({"prefs", "list", "--data-dir", data_.string()}, tmp_.path(), plainUser);
  Outcome get = test::runWulin({"prefs", "get", "coins", "--data-dir", data_.string()}, tmp_.path(), plainUser);
  Outcome set = test::runWulin({"prefs", "set", "coins", "13", "--data-dir", data_.string()}, tmp_.path(), plainUser);
  // Restored before the checks, because the last get and the removal of the temporary folder need
  // it.
  fs::permissions(data_, fs::perms::owner_all);
  EXPECT_EQ(list.exit, 0) << list.err;
  EXPECT_EQ(list.out, "coins=12\n");
  EXPECT_THAT(list.err, HasSubstr("cannot save progress in " + (data_ / "prefs.db").string()));
  EXPECT_EQ(get.exit, 0);
  EXPECT_EQ(get.out, "12\n");
  EXPECT_EQ(set.exit, 1);
  EXPECT_THAT(set.err, HasSubstr("cannot save progress"));
  // Still 12: the refused 13 left no trace.
  EXPECT_EQ(prefs({"get", "coins"}).out, "12\n");
}

TEST_F(PrefsCommand, SetOnAnotherProgramsFileKeepsItAsideAndSaysSo) {
  // A valid SQLite file whose table even has the name prefs, so neither the format nor that name
  // is enough to pass as the game's own store.
  test::makeDatabase(data_ / "prefs.db", "CREATE TABLE prefs(key TEXT, value TEXT)");
  Outcome set = prefs({"set", "coins", "5"});
  EXPECT_EQ(set.exit, 0);
  EXPECT_THAT(set.err, HasSubstr("prefs.db is not ours"));
  EXPECT_THAT(set.err, HasSubstr("prefs.db.foreign-1"));
  EXPECT_EQ(prefs({"get", "coins"}).out, "5\n");
}

TEST_F(PrefsCommand, RejectsValuesThatAreNotInt32AndStoresNothing) {
  // Includes input that a lenient parser would accept: "12x" up to the x, " 5" after the blank. Of
  // the numbers, two lie one step outside int32 and the last exceeds even 64 bits.
  for (const std::string value : {"abc", "12x", "1.5", "", " 5", "2147483648", "-2147483649", "99999999999999999999"}) {
    Outcome run = prefs({"set", "coins", value});
    EXPECT_EQ(run.exit, 2) << "'" << value << "'";
    EXPECT_THAT(run.err, HasSubstr(value)) << "the message should quote what was refused";
  }
  EXPECT_EQ(prefs({"list"}).out, "");
}

TEST_F(PrefsCommand, BadUsageShowsTheUsage) {
  // prefs() still appends --data-dir, so the empty case is the command with no action, not with no
  // arguments at all.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"get"}, {"set", "coins"}, {"list", "extra"}, {"get", "a", "b"}, {"set", "a", "1", "2"}, {"remove", "a"}};
  for (const auto& args : cases) {
    Outcome run = prefs(args);
    EXPECT_EQ(run.exit, 2) << testing::PrintToString(args);
    EXPECT_THAT(run.err, HasSubstr("usage"));
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(PrefsCommand, AStoreProblemIsReportedAndNothingClaimsSuccess) {
  // A file stands where the data folder should be. The temporary stream closes at the end of the
  // statement, so the file is complete before the command starts.
  std::ofstream(tmp_.path() / "blocker") << "not a folder";
  Outcome run = prefs({"set", "coins", "5"}, tmp_.path() / "blocker");
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.err, HasSubstr((tmp_.path() / "blocker").string()));
}

TEST_F(PrefsCommand, ADamagedFileIsReportedOnStderrAndWorkGoesOn) {
  // Needed because ofstream creates a file but not the folder around it.
  fs::create_directories(data_);
  std::ofstream(data_ / "prefs.db") << std::string(3000, 'x');
  Outcome run = prefs({"set", "coins", "8"});
  // Success, since the value does get stored: the damaged file is moved aside and a new one takes
  // its place.
  EXPECT_EQ(run.exit, 0);
  EXPECT_THAT(run.err, HasSubstr("prefs.db.damaged-1"));
  EXPECT_EQ(prefs({"get", "coins"}).out, "8\n");
}

}  // namespace
}  // namespace wl
