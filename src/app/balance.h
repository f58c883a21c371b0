#pragma once
// The balance report: autoplay battles of a range of levels, many seeded runs of each, one
// process per battle on every core, summed up per level in a CSV file and an SVG chart.
//   wulin --headless --balance --levels A-B --runs N [--build none|arrows|full] [--out DIR] [--jobs N]
// Each battle is its own run of this program ("--balance-battle LEVEL --seed S --build B"),
// which prints one line of JSON with the outcome; run alone it shows a single battle.
// Builds: "none" buys nothing (one arrow, one heart); "arrows" opens the six arrow skills
// (seven arrows, one heart); "full" opens and learns every skill, four hearts, every pickup,
// and one level of damage for every level played before this one.
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace wl {

struct BattleResult {
  int level = 0;
  unsigned seed = 0;
  bool won = false;
  double seconds = 0;  ///< battle time (time scale 1) until the end panel
  int heartsLost = 0;
  int points = 0;
  bool finished = true;  ///< false when the battle made no progress or ran over its time
};

/// One battle, as a child process runs it; prints its result line. Returns the exit status.
int runBalanceBattle(const Options& o, const std::filesystem::path& assets);

/// The whole report; returns the exit status.
int runBalance(const Options& o, const std::filesystem::path& assets);

struct LevelSummary {
  int level = 0, runs = 0, unfinished = 0;
  double winRate = 0, seconds = 0, heartsLost = 0, points = 0;  ///< means over the runs
};
std::vector<LevelSummary> summarize(const std::vector<BattleResult>& results);
/// The chart: win rate, battle time, hearts lost and points by level, one panel each.
std::string balanceChart(const std::vector<LevelSummary>& levels, const std::string& build);

}  // namespace wl
