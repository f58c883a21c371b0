// The balance report through the real binary: seeded autoplay battles in their own processes,
// summed up per level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// A file that cannot be opened gives an empty list, so a missing report fails the size checks
// below instead of stopping the test here. A line break at the end of the file adds no extra
// entry.
std::vector<std::string> lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(BalanceTest, ReportsEachLevelFromItsSeededBattles) {
  TempDir dir;
  const auto out = dir.path() / "report";
  // Both runs use the same arguments and the same output directory, so the second writes its
  // report over the first.
  auto run = [&] {
    return runWulin({"--headless", "--balance", "--levels", "1-2", "--runs", "2", "--build", "full", "--jobs", "2",
                     "--out", out.string()},
                    dir.path());
  };
  const Outcome first = run();
  ASSERT_EQ(first.exit, 0) << first.err;
  // Two levels with two runs each make 4 battles.
  EXPECT_NE(first.err.find("4 battles (full build)"), std::string::npos) << first.err;
  const auto summary = lines(out / "balance.csv");
  // The heading and one row per level.
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(summary[0], "level,build,runs,unfinished,win_rate,battle_seconds,hearts_lost,points");
  // rfind from position 0 tests how the row begins: level, build, 2 runs and none unfinished. The
  // measured columns after that are left open, so that tuning the game does not break this test.
  EXPECT_EQ(summary[1].rfind("1,full,2,0,", 0), 0u) << summary[1];
  EXPECT_EQ(summary[2].rfind("2,full,2,0,", 0), 0u) << summary[2];
  // The heading and one row for each of the 4 battles.
  EXPECT_EQ(lines(out / "battles.csv").size(), 5u);
  const auto chart = lines(out / "balance.svg");
  ASSERT_FALSE(chart.empty());
  EXPECT_EQ(chart[0].rfind("<svg", 0), 0u);
  // Every battle is seeded: the same report again.
  const auto battles = lines(out / "battles.csv");
  // The rows have to match in order as well as in content, although two jobs share the battles and
  // may finish them in either order.
  ASSERT_EQ(run().exit, 0);
  EXPECT_EQ(lines(out / "battles.csv"), battles);
}

TEST(BalanceTest, OneBattleOfTheReportRunsAlone) {
  TempDir dir;
  const Outcome o = runWulin({"--headless", "--balance-battle", "1", "--seed", "7", "--build", "full"}, dir.path());
  ASSERT_EQ(o.exit, 0) << o.err;
  // The whole of standard output has to be one JSON document, because parse throws if anything
  // else is printed around it.
  const auto result = nlohmann::json::parse(o.out);
  EXPECT_EQ(result["level"], 1);
  EXPECT_EQ(result["won"], true);
  EXPECT_EQ(result["finished"], true);
  EXPECT_EQ(result["points"], 60);  // thirty kills, doubled for the win
}

TEST(BalanceTest, TheCommandLineNeedsLevelsAndRuns) {
  TempDir dir;
  // In turn: no levels, a range that runs backwards, a build that does not exist, and runs without
  // a balance report to use them. Each must be refused with status 2.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--headless", "--balance", "--runs", "2"}, {"--headless", "--balance", "--levels", "3-1", "--runs", "2"},
        {"--headless", "--balance", "--levels", "1-2", "--runs", "2", "--build", "most"},
        {"--headless", "--runs", "2"}})
    EXPECT_EQ(runWulin(args, dir.path()).exit, 2) << args[1];
}

}  // namespace
}  // namespace wl::test
