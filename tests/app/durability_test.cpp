// Saved progress survives being killed at any moment: the real binary saving through the real
// store is killed with SIGKILL over and over (at random times, and right as it commits). After
// each kill the store opens cleanly, holds every write the game reported committed, and holds
// each commit whole or not at all, so no player action is half applied.
// WULIN_DURABILITY_SECONDS sets how long each test kills (default 5 s).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "backends/sqlite/preference_file.h"
#include "support/game_child.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace wl::test {
namespace {

Clock::duration budget() {
  const char* s = std::getenv("WULIN_DURABILITY_SECONDS");
  return std::chrono::milliseconds(static_cast<long>(1000 * (s ? std::atof(s) : 5.0)));
}

Values storeAt(const fs::path& dir, std::string& problem) {
  auto opened = openPreferenceStore(dir);
  problem = opened.problem;
  const auto pairs = opened.store->all();
  return {pairs.begin(), pairs.end()};
}

Values with(Values base, const Values& more) {
  for (const auto& [k, v] : more) base[k] = v;
  return base;
}

TEST(Durability, AWholeGameKilledAtAnyMomentKeepsEveryCommittedWriteAndNoHalfAction) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  std::mt19937 random(20240611);
  SaveLog log;
  long kills = 0, killsInACommit = 0, selfEnds = 0;
  const auto stop = Clock::now() + budget();
  while (Clock::now() < stop) {
    Child child({"--headless", "--autoplay", "--battles", "100000", "--log-saves", "--seed",
                 std::to_string(random() % 1000), "--data-dir", data.string()});
    ASSERT_TRUE(child.started());
    // Four kills in ten come at a random moment early on, five right as one of the first commits
    // begins, and one at the first commit after a second, so that battles get won and the game
    // moves on.
    const int kind = static_cast<int>(random() % 10);
    const bool atACommit = kind >= 4, late = kind == 9;
    const auto started = Clock::now();
    const auto deadline = started + std::chrono::milliseconds(!atACommit ? random() % 80 : late ? 4000 : 300);
    int commitsToSee = late ? 1 : 1 + static_cast<int>(random() % 3);
    while (auto line = child.line(deadline)) {
      const bool due = !late || Clock::now() - started > std::chrono::seconds(1);
      if (log.take(*line) && atACommit && due && --commitsToSee == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 800));
        break;
      }
    }
    for (const auto& line : child.killAndDrain()) log.take(line);
    ++kills;
    if (child.endedByItself()) {
      ++selfEnds;
      ADD_FAILURE() << "the game ended before it was killed, status " << child.status();
    }
    if (log.inFlight) ++killsInACommit;

    std::string problem;
    const Values stored = storeAt(data, problem);
    ASSERT_EQ(problem, "") << "after kill " << kills;
    const bool withoutLast = stored == log.committed;
    const bool withLast = log.inFlight && stored == with(log.committed, *log.inFlight);
    ASSERT_TRUE(withoutLast || withLast) << "after kill " << kills << ": the store holds part of a commit, or lost one";
    if (withLast) log.take("wulin: saved");
    log.inFlight.reset();
    // The hub's hearts: one, one per level of the first skill, one per video heart.
    auto at = [&stored](const char* key, int fallback) { return stored.contains(key) ? stored.at(key) : fallback; };
    ASSERT_EQ(at("role_max_hp", 1), 1 + at("role_skill_lv0", 0) + at("hp_free_add", 0)) << "after kill " << kills;
  }
  std::cout << "durability: " << kills << " kills (" << killsInACommit << " while a commit was under way), "
            << log.commits << " commits with " << log.writes << " writes checked\n";
  RecordProperty("kills", static_cast<int>(kills));
  RecordProperty("committed_writes", static_cast<int>(log.writes));
  EXPECT_GE(kills, 5);
  EXPECT_GE(log.commits, 5) << "the game got far enough to save";
  EXPECT_EQ(selfEnds, 0);
}

TEST(Durability, PrefsSetKilledAtAnyMomentKeepsEveryValueItReportedSaved) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  std::mt19937 random(7);
  Values confirmed;
  long kills = 0, confirmedWrites = 0;
  const auto stop = Clock::now() + budget();
  for (int i = 0; Clock::now() < stop; ++i) {
    const std::string key = "key" + std::to_string(i % 7);
    const int value = i;
    Child child({"prefs", "set", key, std::to_string(value), "--data-dir", data.string()});
    ASSERT_TRUE(child.started());
    // Most runs are killed somewhere in their short life; every fourth is left to finish.
    if (i % 4 == 0) {
      while (child.line(Clock::now() + std::chrono::seconds(10))) {
      }
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    }
    child.killAndDrain();
    const bool saved = child.endedByItself() && WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0;
    if (!child.endedByItself()) ++kills;
    std::string problem;
    const Values stored = storeAt(data, problem);
    ASSERT_EQ(problem, "") << "after run " << i;
    if (saved) {
      confirmed[key] = value;
      ++confirmedWrites;
    }
    for (const auto& [k, v] : confirmed) {
      // A later run of the same key that was killed may or may not have got its value in.
      const bool later = stored.contains(k) && stored.at(k) >= v && stored.at(k) % 7 == v % 7;
      ASSERT_TRUE(later) << k << " lost its saved value " << v << " after run " << i;
    }
    if (stored.contains(key)) confirmed[key] = stored.at(key);
  }
  std::cout << "durability: prefs set killed " << kills << " times, " << confirmedWrites << " confirmed writes checked\n";
  EXPECT_GE(kills, 10);
  EXPECT_GE(confirmedWrites, 10);
}

}  // namespace
}  // namespace wl::test
