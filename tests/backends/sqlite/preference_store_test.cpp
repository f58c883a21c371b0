// The preference store: the shared contract of both stores, then what only the file on disk must promise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "backends/sqlite/preference_file.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/memory_preference_store.h"
#include "support/database.h"
#include "support/file_permissions.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace wl {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// Keys a player never types but a careless store would mangle or execute.
const std::vector<std::string> kAwkwardKeys = {
    "it's", "say \"hi\"", "a;b", "x'); DROP TABLE prefs; --", "%_*?", "", "caf\xc3\xa9", "level.3.stars"};

// Reads the raw bytes. A file that cannot be opened gives an empty string, the same as an empty
// file, so a test that must tell the two apart checks for existence first.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file if it exists. It creates no parent folders and reports no failure, so
// the folder has to be there beforehand.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The bytes depend only on the seed, so a test can call this again to get the expected content
// instead of keeping a copy. junk('a') starts with 97, then 97 + 37 = 134, and wraps modulo 256 in
// the cast.
std::string junk(char seed) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(seed + i * 37));
  return bytes;
}

// Opens a store that is expected to have nothing to report and hands ownership to the caller. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value, so a failed
// check still returns whatever was opened. Used as a temporary, as in
// openClean(dir_)->setInt(...), the store is closed again at the end of the statement.
std::unique_ptr<PreferenceStore> openClean(const fs::path& dir) {
  auto opened = openPreferenceStore(dir);
  EXPECT_EQ(opened.problem, "");
  EXPECT_EQ(opened.reach, StoreReach::ReadWrite);
  return std::move(opened.store);
}

// Casting the address gives null for any other type, where casting the reference would throw.
bool inMemory(const PreferenceStore& s) { return dynamic_cast<const MemoryPreferenceStore*>(&s) != nullptr; }

// --- Both stores -------------------------------------------------------------------------------------------

struct StoreKind {
  const char* name;
  // A plain function pointer, so openClean serves as it is and openMemory only has to accept a
  // folder it ignores.
  std::unique_ptr<PreferenceStore> (*make)(const fs::path& dir);
};

class PreferenceStoreContract : public testing::TestWithParam<StoreKind> {
protected:
  // Must stay above store_: its path is needed to make the store, and members are destroyed in
  // reverse, so the store closes while the folder object still exists.
  test::TempDir tmp_;
  std::unique_ptr<PreferenceStore> store_ = GetParam().make(tmp_.path() / "data");
};

TEST_P(PreferenceStoreContract, MissingKeysGiveTheFallback) {
  store_->setInt("coins", 7);
  EXPECT_EQ(store_->getInt("gems", -5), -5);
  // "coin" is a prefix of the stored "coins", so a lookup that matched loosely would return 7
  // here.
  EXPECT_EQ(store_->getInt("coin", 0), 0);
  EXPECT_FALSE(store_->hasKey("gems"));
  EXPECT_TRUE(store_->hasKey("coins"));
}

TEST_P(PreferenceStoreContract, LatestWriteWinsAcrossTheWholeIntRange) {
  // Each value overwrites the one before, and the fallback 12345 is not among them, so a lost
  // write cannot pass for a good one.
  for (int v : {1, INT_MAX, INT_MIN, 0, -1}) {
    store_->setInt("coins", v);
    EXPECT_EQ(store_->getInt("coins", 12345), v);
  }
  // A single pair proves that the five writes replaced one another instead of adding rows.
  EXPECT_EQ(store_->all(), (Pairs{{"coins", -1}}));
}

TEST_P(PreferenceStoreContract, AllListsEveryPairOrderedByKey) {
  store_->setInt("b", 2);
  store_->setInt("a b", 3);
  store_->setInt("a", 1);
  store_->setInt("B", 4);
  // The order is by byte value, not by alphabet: 'B' (0x42) comes before 'a' (0x61), and "a" comes
  // before the longer "a b".
  EXPECT_EQ(store_->all(), (Pairs{{"B", 4}, {"a", 1}, {"a b", 3}, {"b", 2}}));
}

TEST_P(PreferenceStoreContract, KeysAreTakenLiterally) {
  // All keys are written before any is read back. If two of them were taken for the same key, the
  // later index would overwrite the earlier one and the second loop would see the wrong number.
  // The fallback -1 lies outside the stored range 0 to 7.
  for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) store_->setInt(kAwkwardKeys[i], static_cast<int>(i));
  for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i)
    EXPECT_EQ(store_->getInt(kAwkwardKeys[i], -1), static_cast<int>(i)) << kAwkwardKeys[i];
  EXPECT_EQ(store_->all().size(), kAwkwardKeys.size());
}

TEST_P(PreferenceStoreContract, WritesInsideATransactionReadBackAtOnceAndNestedOnesJoinTheOuter) {
  {
    PreferenceTransaction outer(*store_);
    store_->setInt("coins", 5);
    EXPECT_EQ(store_->getInt("coins", 0), 5);
    {
      PreferenceTransaction inner(*store_);
      store_->setInt("stage", 2);
    }
    store_->setInt("coins", 6);
  }
  // Written after both scopes have closed, so the final listing mixes writes from the outer
  // transaction, from the inner one and from none.
  store_->setInt("gems", 1);
  EXPECT_EQ(store_->all(), (Pairs{{"coins", 6}, {"gems", 1}, {"stage", 2}}));
}

std::unique_ptr<PreferenceStore> openMemory(const fs::path&) { return std::make_unique<MemoryPreferenceStore>(); }

// The last argument turns the kind's name into the test's suffix, such as /Sqlite. GoogleTest
// requires these suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract,
                         testing::Values(StoreKind{"Memory", openMemory}, StoreKind{"Sqlite", openClean}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The file on disk --------------------------------------------------------------------------------------

class SqlitePreferenceStoreTest : public testing::Test {
protected:
  test::TempDir tmp_;
  // Built from tmp_, and db_ from this, so the three must keep their order. Nothing creates the
  // folder here: opening a store does, while a test that plants files by hand creates it first.
  fs::path dir_ = tmp_.path() / "data";
  fs::path db_ = dir_ / "prefs.db";
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
  // A std::map sorts its string keys by byte value, the order all() promises, so its contents can
  // be compared directly with the listing.
  std::map<std::string, int> expected;
  {
    // The store lives only inside this block. It has to be closed before the reopening below,
    // which then can know the values only from the file.
    auto store = openClean(dir_);
    ASSERT_FALSE(inMemory(*store));
    for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
      store->setInt(kAwkwardKeys[i], -100 * static_cast<int>(i));
      expected[kAwkwardKeys[i]] = -100 * static_cast<int>(i);
    }
    store->setInt("coins", 1);
    store->setInt("coins", INT_MAX);
    expected["coins"] = INT_MAX;
  }
  EXPECT_TRUE(fs::is_regular_file(db_));
  auto reopened = openClean(dir_);
  EXPECT_EQ(reopened->all(), Pairs(expected.begin(), expected.end()));
}

TEST_F(SqlitePreferenceStoreTest, EveryWriteIsOnDiskWhenItReturns) {
  // The fork comes before any store is opened in the parent, because an SQLite connection must not
  // be carried across a fork.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Killed mid-session: no destructor, no close, no flush of anything still in the process.
    auto store = openPreferenceStore(dir_).store;
    store->setInt("coins", 1);
    store->setInt("coins", 1234);
    store->setInt("stage", 3);
    // SIGKILL cannot be caught, so no cleanup code runs. The _exit after it is reached only if the
    // signal fails, and the parent then sees a normal exit and fails the test.
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Checks for this very signal, so that a child that crashed on its own before finishing its
  // writes is not mistaken for the planned kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  auto store = openClean(dir_);
  EXPECT_EQ(store->all(), (Pairs{{"coins", 1234}, {"stage", 3}}));
}

TEST_F(SqlitePreferenceStoreTest, ATransactionIsOnDiskWholeWhenItEndsAndNotAtAllBefore) {
  // The child does the same work in both rounds, except that only the second ends the transaction.
  // After the kill the first round must still show coins 1 and no stage, the second coins 2 and
  // stage 3.
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "ended" : "open");
    fs::remove_all(dir_);
    // The temporary store closes at the end of this statement, so no connection is open in the
    // parent when it forks. The committed value 1 is what an unfinished transaction must leave in
    // place.
    openClean(dir_)->setInt("coins", 1);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      auto store = openPreferenceStore(dir_).store;
      store->beginTransaction();
      store->setInt("coins", 2);
      store->setInt("stage", 3);
      if (ended) store->endTransaction();
      raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(openClean(dir_)->all(), ended ? (Pairs{{"coins", 2}, {"stage", 3}}) : (Pairs{{"coins", 1}}));
  }
}

TEST_F(SqlitePreferenceStoreTest, EachObserverHearsOfEachCommitBeforeAndAfterIt) {
  auto opened = openClean(dir_);
  // Observers belong to the SQLite store alone. Casting to a reference throws if the memory store
  // was returned, which ends the test here.
  auto& store = dynamic_cast<SqlitePreferenceStore&>(*opened);
  std::vector<std::pair<Pairs, bool>> heard, alsoHeard;
  store.observeCommits([&](const Pairs& writes, bool committed) { heard.emplace_back(writes, committed); });
  store.observeCommits([&](const Pairs& writes, bool committed) { alsoHeard.emplace_back(writes, committed); });
  store.setInt("coins", 1);
  {
    // Two writes in one transaction count as one commit, so observers get both pairs in a single
    // list, once with false and once with true. The empty transaction below must add nothing,
    // which leaves four entries in all.
    PreferenceTransaction both(store);
    store.setInt("coins", 2);
    store.setInt("stage", 3);
  }
  { PreferenceTransaction none(store); }
  const Pairs one{{"coins", 1}}, two{{"coins", 2}, {"stage", 3}};
  EXPECT_EQ(heard, (std::vector<std::pair<Pairs, bool>>{{one, false}, {one, true}, {two, false}, {two, true}}));
  EXPECT_EQ(alsoHeard, heard);
}

TEST_F(SqlitePreferenceStoreTest, OnAFullDiskWritesWaitInMemoryAndGoWithTheNextCommitThatFits) {
  const fs::path err = tmp_.path() / "stderr";
  const pid_t child = fork();
  if (child == 0) {
    // Redirected in the child only, so the parent's own error output stays where it was and the
    // message can be read from the file afterwards.
    freopen(err.c_str(), "w", stderr);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
    auto store = openPreferenceStore(dir_).store;
    // This write succeeds and leaves a -wal file, whose size is measured below.
    store->setInt("stage", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is set to the log's present size, so any write that would make the log longer
    // fails as on a full disk. Only the soft limit is lowered: an ordinary process may raise it
    // again up to the hard limit, but could not restore a lowered hard one. Here += appends to the
    // file name without a separator, on a copy of db_.
    const rlimit full{static_cast<rlim_t>(fs::file_size(fs::path(db_) += "-wal")), limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    store->setInt("coins", 500);
    {
      // A second commit that does not fit. Its coins 0 must replace the waiting 500, so that only
      // the latest value is saved later.
      PreferenceTransaction purchase(*store);
      store->setInt("coins", 0);
      store->setInt("skill", 1);
    }
    const bool readBack = store->getInt("coins", -1) == 0 && store->getInt("skill", -1) == 1 &&
                          store->all() == Pairs{{"coins", 0}, {"skill", 1}, {"stage", 1}};
    setrlimit(RLIMIT_FSIZE, &limit);  // room again
    // The first commit with room again. It has to carry the waiting coins 0 and skill 1 to disk
    // along with its own stage 2.
    store->setInt("stage", 2);
    raise(SIGKILL);  // what the last commit wrote must be on disk without a clean close
    _exit(readBack ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the values that could not be saved did not read back";
  EXPECT_EQ(openClean(dir_)->all(), (Pairs{{"coins", 0}, {"skill", 1}, {"stage", 2}}));
  const std::string said = readFile(err);
  // Two commits failed, the single write and the purchase, but the message appears only once.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_THAT(said, HasSubstr("could not save in " + db_.string()));
}

// Ways a healthy file gets spoiled: by a failing disk, or by something else writing over it.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& db);
};
// GoogleTest finds this by its name and prints the case by its label instead of dumping the bytes
// of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"JunkOverTheFileAndItsLog",
     [](const fs::path& db) {
       writeFile(db, junk('a'));
       // The log gets a different seed from the main file, so a mix-up of the two kept copies
       // would show.
       writeFile(fs::path(db) += "-wal", junk('w'));
     }},
    {"ScribbledTablePage",
     [](const fs::path& db) {
       auto bytes = readFile(db);
       // ASSERT works here because the lambda returns void. A failure leaves only the lambda and
       // not the test that called it.
       ASSERT_GE(bytes.size(), 3u * 4096);  // the schema page, then the table's own page
       // Overwrites bytes 4096 to 8191, the second page, and leaves the first page with the file
       // header intact. The page now starts with 0xA5, which is no valid b-tree page type, so the
       // file still looks like a database until this page is read.
       for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
       writeFile(db, bytes);
     }},
};

// The base is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test.
class DamagedStoreTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsKeptAsideUntouchedAndAFreshOneTakesOver) {
  {
    auto store = openClean(dir_);
    // The store closes at the end of this block, so the damage is done to files that no connection
    // holds open.
    for (int i = 0; i < 200; ++i) store->setInt("key" + std::to_string(i), i);
  }
  GetParam().apply(db_);
  // Taken after the damage and before the opening, because the spoiled bytes are what must be
  // preserved. Files that do not exist are left out, so no kept copy is demanded for them.
  std::map<std::string, std::string> before;  // suffix -> bytes, for every file of the database
  for (const char* suffix : {"", "-wal", "-shm"})
    if (fs::exists(fs::path(db_) += suffix)) before[suffix] = readFile(fs::path(db_) += suffix);

  auto [store, reach, problem] = openPreferenceStore(dir_);
  // The number goes before the suffix of a side file: the log becomes prefs.db.damaged-1-wal,
  // which still matches its database by SQLite's naming.
  const fs::path kept = fs::path(db_) += ".damaged-1";
  EXPECT_THAT(problem, HasSubstr(db_.string()));
  EXPECT_THAT(problem, HasSubstr(kept.string()));
  EXPECT_THAT(problem, Not(HasSubstr("\n")));
  for (const auto& [suffix, bytes] : before) EXPECT_EQ(readFile(fs::path(kept) += suffix), bytes) << suffix;

  ASSERT_FALSE(inMemory(*store));
  // key7 held 7 before the damage. The fallback shows that no old row was carried into the fresh
  // store.
  EXPECT_EQ(store->getInt("key7", -1), -1);
  EXPECT_EQ(store->all(), Pairs{});
  store->setInt("coins", 50);
  // Closes the fresh store so the next opening reads its file. The kept copy is compared once more
  // at the end, after the new database has been written, closed and reopened beside it.
  store.reset();
  auto reopened = openClean(dir_);
  EXPECT_EQ(reopened->all(), (Pairs{{"coins", 50}}));
  EXPECT_EQ(readFile(kept), before[""]);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, AnEarlierKeptCopyIsNeverReplaced) {
  fs::create_directories(dir_);
  writeFile(fs::path(db_) += ".damaged-1", "first");
  // Only a side file of number 2 exists, without a main file. That is enough to make the number
  // taken, so the new copy must go to 3.
  writeFile(fs::path(db_) += ".damaged-2-shm", "second's index");
  writeFile(db_, junk('z'));
  auto [store, reach, problem] = openPreferenceStore(dir_);
  EXPECT_THAT(problem, HasSubstr(db_.string() + ".damaged-3"));
  EXPECT_EQ(readFile(fs::path(db_) += ".damaged-1"), "first");
  EXPECT_EQ(readFile(fs::path(db_) += ".damaged-2-shm"), "second's index");
  EXPECT_EQ(readFile(fs::path(db_) += ".damaged-3"), junk('z'));
  EXPECT_FALSE(inMemory(*store));
}

// Places where no database can live: the game carries on in memory, and nothing there is moved or changed.
struct Unusable {
  const char* name;
  fs::path (*prepare)(const fs::path& root);  // returns the data folder to open
};
void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

const Unusable kUnusable[] = {
    {"DataFolderIsAFile",
     [](const fs::path& root) {
       writeFile(root / "data", "a file");
       return root / "data";
     }},
    {"FolderUnderAFile",
     [](const fs::path& root) {
       writeFile(root / "data", "a file");
       return root / "data" / "wulin";
     }},
    {"DatabaseIsAFolder",
     [](const fs::path& root) {
       fs::create_directories(root / "data" / "prefs.db");
       return root / "data";
     }},
};

class UnusableLocationTest : public testing::TestWithParam<Unusable> {
protected:
  test::TempDir tmp_;
};

TEST_P(UnusableLocationTest, FallsBackToMemoryAndSaysSo) {
  const fs::path dir = GetParam().prepare(tmp_.path());
  // Taken after the case is prepared, so it lists just what was there before the opening. It holds
  // paths only; the content of the planted file is checked at the end.
  std::vector<fs::path> entries(fs::recursive_directory_iterator(tmp_.path()), {});
  auto [store, reach, problem] = openPreferenceStore(dir);
  ASSERT_TRUE(store);
  EXPECT_TRUE(inMemory(*store));
  EXPECT_THAT(problem, HasSubstr(tmp_.path().string()));
  EXPECT_THAT(problem, Not(HasSubstr("\n")));
  store->setInt("coins", 9);
  EXPECT_EQ(store->getInt("coins", 0), 9);
  EXPECT_EQ(std::vector<fs::path>(fs::recursive_directory_iterator(tmp_.path()), {}), entries);
  // True for the two cases that plant a file named data. In the third it is a folder, and the
  // listing above covers it.
  if (fs::is_regular_file(tmp_.path() / "data")) {
    EXPECT_EQ(readFile(tmp_.path() / "data"), "a file");
  }
}

INSTANTIATE_TEST_SUITE_P(Places, UnusableLocationTest, testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// Sound databases that are not ours: kept aside as found, and a fresh store takes over.
struct Foreign {
  const char* name;
  const char* sql;
};
void PrintTo(const Foreign& f, std::ostream* os) { *os << f.name; }

// The last two cases have exactly the table that is accepted when it stands alone with no mark.
// One extra table, or one different application id, is therefore enough to make a file foreign.
const Foreign kForeign[] = {
    {"PrefsTableOfAnotherShape", "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('coins', '12')"},
    {"OtherTablesOnly", "CREATE TABLE notes(x); INSERT INTO notes VALUES(1)"},
    {"OurTableAndAnother", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); CREATE TABLE extra(y)"},
    {"OurTableUnderAnotherMark",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); PRAGMA application_id=1234"},
};

// Reads the mark through a connection of its own. SQLite reports 0 for a file that was never
// marked, and -1 here means the query gave no row. The statement is finalized before the close,
// since sqlite3_close refuses while one is still open.
int applicationId(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr);
  const int id = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return id;
}

class ForeignStoreTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<Foreign> {};

TEST_P(ForeignStoreTest, IsKeptAsideUntouchedAndAFreshOneTakesOver) {
  test::makeDatabase(db_, GetParam().sql);
  // Read after makeDatabase and before the opening, so the kept copy can be compared byte for byte
  // with the file as it was found.
  const std::string before = readFile(db_);
  auto [store, reach, problem] = openPreferenceStore(dir_);
  const fs::path kept = fs::path(db_) += ".foreign-1";
  EXPECT_THAT(problem, HasSubstr(db_.string() + " is not ours"));
  EXPECT_THAT(problem, HasSubstr(kept.string()));
  EXPECT_EQ(readFile(kept), before);
  ASSERT_EQ(reach, StoreReach::ReadWrite);
  EXPECT_EQ(store->all(), Pairs{});
  store->setInt("coins", 3);
  EXPECT_EQ(store->getInt("coins", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignStoreTest, testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, OurFileFromBeforeTheMarkIsReadAndMarked) {
  test::makeDatabase(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                    "INSERT INTO prefs VALUES('coins', 40)");
  ASSERT_EQ(applicationId(db_), 0);
  // The temporary store is closed by the end of this line, so the id read next comes from the file
  // as that session left it.
  EXPECT_EQ(openClean(dir_)->all(), (Pairs{{"coins", 40}}));
  EXPECT_NE(applicationId(db_), 0);
  // This opening meets an id that is no longer 0, so the store must recognize its own mark and not
  // set the file aside as foreign.
  EXPECT_EQ(openClean(dir_)->all(), (Pairs{{"coins", 40}})) << "and known by the mark from then on";
}

// Files that can be read but not written: the game plays on from what they hold, and they stay as they are.
struct ReadOnly {
  const char* name;
  bool crashed;  ///< the last session was killed, leaving its -wal and -shm
  void (*lock)(const fs::path& dir, const fs::path& db);
};
void PrintTo(const ReadOnly& r, std::ostream* os) { *os << r.name; }

// Takes away only the write right, so the folder can still be listed and its files read, but
// nothing can be created, renamed or deleted in it.
void lockFolder(const fs::path& dir, const fs::path&) { fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove); }
// Without an option the permissions are replaced, so the owner keeps the read right and nobody has
// any other.
void lockFile(const fs::path&, const fs::path& db) { fs::permissions(db, fs::perms::owner_read); }

const ReadOnly kReadOnly[] = {
    {"Folder", false, lockFolder},
    {"File", false, lockFile},
    {"FileAfterACrash", true, lockFile},
};

class ReadOnlyStoreTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<ReadOnly> {
protected:
  // Runs before the base class destroys tmp_, and also when a check has failed, so a locked folder
  // is writable again by the time the temporary folder goes away.
  ~ReadOnlyStoreTest() override { fs::permissions(dir_, fs::perms::owner_all); }
  // The player's data: the file and its log, byte for byte (the -shm is an index SQLite may rebuild).
  std::map<fs::path, std::string> data() {
    std::map<fs::path, std::string> files;
    // The -shm is entered with empty content: its bytes may change, but its appearing or vanishing
    // still makes the maps differ.
    for (auto& entry : fs::directory_iterator(dir_))
      files[entry.path()] = entry.path().string().ends_with("-shm") ? "" : readFile(entry.path());
    return files;
  }
};

TEST_P(ReadOnlyStoreTest, IsReadAndPlayedOnWithoutAChange) {
  const pid_t child = fork();
  if (child == 0) {
    auto store = openPreferenceStore(dir_).store;
    store->setInt("coins", 70);
    store->setInt("stage", 4);
    if (GetParam().crashed) raise(SIGKILL);
    // Needed because _exit runs no destructors; without it the uncrashed cases would also end
    // without a clean close.
    store.reset();
    _exit(0);
  }
  // The child must be gone before the files are locked and recorded, or it could still be writing
  // to them.
  waitpid(child, nullptr, 0);
  GetParam().lock(dir_, db_);
  const auto before = data();

  // Declared before the store, so it is destroyed after it and stays in place while the store
  // closes.
  test::WithoutOverride plainUser;
  auto [store, reach, problem] = openPreferenceStore(dir_);
  EXPECT_EQ(reach, StoreReach::ReadOnly);
  EXPECT_THAT(problem, HasSubstr("cannot save progress in " + db_.string()));
  EXPECT_THAT(problem, Not(HasSubstr("\n")));
  EXPECT_EQ(store->all(), (Pairs{{"coins", 70}, {"stage", 4}}));
  store->setInt("coins", 71);
  EXPECT_EQ(store->getInt("coins", 0), 71) << "the session goes on in memory";
  EXPECT_TRUE(data() == before) << "the player's files changed";
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStoreTest, testing::ValuesIn(kReadOnly),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, AReadOnlyFolderWithoutAFilePlaysOnDefaults) {
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
  test::WithoutOverride plainUser;
  auto [store, reach, problem] = openPreferenceStore(dir_);
  // With no file to read, the reach is None and not ReadOnly, which is for stored values that can
  // be read but not saved.
  EXPECT_EQ(reach, StoreReach::None);
  EXPECT_THAT(problem, HasSubstr(db_.string()));
  EXPECT_TRUE(fs::is_empty(dir_));
  // This fixture does not restore the rights by itself. The checks above are EXPECT, so a failed
  // one still lets the test get here.
  fs::permissions(dir_, fs::perms::owner_all);
}

// --- Where the data lives ------------------------------------------------------------------------------------

class EnvironmentVariable {
public:
  // Sets a variable for the life of the object; a null value removes it, which is not the same as
  // setting it to "". The old value is copied first because setenv may invalidate the pointer from
  // getenv. Only the pointer to the name is kept, so the name must outlive the object.
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable did not exist, so it is removed again and not left behind
  // as an empty string.
  ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  // A copy would restore the old value a second time, at whatever moment it was destroyed.
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty and relative values all fall
// back to .local/share under HOME.
TEST(DefaultDataDir, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/wulin"},
      {nullptr, "/home/p", "/home/p/.local/share/wulin"},
      {"", "/home/p", "/home/p/.local/share/wulin"},
      {"relative/data", "/home/p", "/home/p/.local/share/wulin"},
  };
  for (const auto& c : cases) {
    // Both objects end with each round, so every case starts from the real environment and not
    // from the one before.
    EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(defaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace wl
