// One game at a time on a data folder: a second game started while one runs says so in one line
// and stops before it touches the store, whichever of two different runs comes first, so the
// store ends as the first game's commits alone. `prefs set` waits for the folder and gives up
// with a line. The lock goes with its holder however it ends: after a SIGKILL the next game
// takes the folder at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/sqlite/preference_file.h"
#include "support/game_child.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace wl::test {
namespace {

constexpr int kFolderInUse = 75;
constexpr auto kLimit = std::chrono::seconds(120);  // only stops a hung run
const std::string kInUse = "another game is running on the data folder";

// Two games that save different progress: a few battles of the whole game from two seeds.
const std::vector<std::string> kGames[] = {
    {"--headless", "--autoplay", "--battles", "3", "--seed", "1"},
    {"--headless", "--autoplay", "--battles", "1", "--seed", "5"},
};

class OneGamePerFolder : public testing::Test {
protected:
  Values stored() const {
    auto opened = openPreferenceStore(data_);
    EXPECT_EQ(opened.problem, "");
    const auto pairs = opened.store->all();
    return {pairs.begin(), pairs.end()};
  }
  std::vector<std::string> on(std::vector<std::string> args) const {
    args.insert(args.end(), {"--log-saves", "--data-dir", data_.string()});
    return args;
  }
  /// Starts `args` on the folder and reads its lines until its first commit is on disk (by then it
  /// holds the folder), feeding them to `log`.
  static void untilFirstSave(Child& game, SaveLog& log) {
    ASSERT_TRUE(game.started());
    while (auto line = game.line(Clock::now() + kLimit))
      if (log.take(*line), line == "wulin: saved") return;
    FAIL() << "the game ended or hung before its first save";
  }

  TempDir tmp_;
  fs::path data_ = tmp_.path() / "data";
};

class BothOrders : public OneGamePerFolder, public testing::WithParamInterface<int> {};

TEST_P(BothOrders, TheSecondGameStopsWithALineAndTheStoreHoldsTheFirstGamesCommits) {
  const auto& first = kGames[GetParam()];
  const auto& second = kGames[1 - GetParam()];
  SaveLog log;
  Child running(on(first));
  untilFirstSave(running, log);
  // Held still in the middle of its run, it still holds the folder.
  running.signal(SIGSTOP);
  Child late(on(second));
  std::vector<std::string> lateLines;
  const int lateStatus = late.finish(kLimit, &lateLines);
  running.signal(SIGCONT);
  EXPECT_EQ(lateStatus, kFolderInUse);
  EXPECT_THAT(lateLines, testing::ElementsAre(HasSubstr(kInUse + " " + data_.string())));

  std::vector<std::string> lines;
  ASSERT_EQ(running.finish(kLimit, &lines), 0);
  for (const auto& line : lines) log.take(line);
  EXPECT_FALSE(log.inFlight);
  EXPECT_EQ(stored(), log.committed);
}

INSTANTIATE_TEST_SUITE_P(Games, BothOrders, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "LongerFirst" : "ShorterFirst"; });

TEST_F(OneGamePerFolder, PrefsSetWaitsForARunningGameThenGivesUpWithALineButListingReads) {
  SaveLog log;
  Child running(on({"--headless", "--autoplay", "--battles", "100000"}));
  untilFirstSave(running, log);
  running.signal(SIGSTOP);
  const Outcome set = runWulin({"prefs", "set", "total_gold", "999999", "--data-dir", data_.string()}, tmp_.path());
  const Outcome list = runWulin({"prefs", "list", "--data-dir", data_.string()}, tmp_.path());
  running.signal(SIGCONT);
  EXPECT_EQ(set.exit, 1);
  EXPECT_THAT(set.err, HasSubstr("a game is running on the data folder " + data_.string()));
  EXPECT_EQ(list.exit, 0) << list.err;
  EXPECT_THAT(list.out, HasSubstr("cg_state=1"));
  running.killAndDrain();
  EXPECT_NE(stored().count("total_gold") ? stored().at("total_gold") : 0, 999999);
}

TEST_F(OneGamePerFolder, AKilledHoldersFolderIsTakenAtOnceByTheNextGame) {
  SaveLog log;
  Child running(on({"--headless", "--autoplay", "--battles", "100000"}));
  untilFirstSave(running, log);
  running.killAndDrain();
  // A game does not wait for the folder: a lock left behind would stop it at once.
  const Outcome next = runWulin({"--headless", "--scene", "Main", "--frames", "1", "--data-dir", data_.string()},
                                tmp_.path(), "timeout 60 ");
  EXPECT_EQ(next.exit, 0) << next.err;
  EXPECT_THAT(next.err, testing::Not(HasSubstr(kInUse)));
  const Outcome set = runWulin({"prefs", "set", "total_gold", "7", "--data-dir", data_.string()}, tmp_.path());
  EXPECT_EQ(set.exit, 0) << set.err;
}

}  // namespace
}  // namespace wl::test
