#pragma once
// The battle's peak load, shared by the engine benchmark and its bare-Box2D twin: a still,
// invulnerable hero with every skill, chasing enemies kept on the field, seven-arrow
// piercing volleys four times a second, eighteen-shot rings and the spinning blades. The
// family scales it by the enemies kept on the field (every one killed is replaced before the
// next step, however many that is) and by the rings fired every 2 s, in the battle's own
// arena: the larger crowds are packed tight around the hero.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "step_timer.h"

namespace wl::bench {

inline constexpr int kRingPeriodSteps = 100;  // 2 s of 0.02 s steps
inline constexpr int kLevelIndex = 4;         // level 5: enemies take a few arrows each

struct PeakLoad {
  int enemies;  ///< kept on the field: before each step, as many are added as went
  int rings;    ///< eighteen-shot rings every 2 s, spread evenly over them

  /// Long enough for the first crowd to reach the hero and the first rings to be out (the
  /// largest crowd is dense from its first step).
  int warmUpSteps() const { return enemies <= 160 ? 300 : 100; }
  /// Fewer steps where each costs more, so that every load takes seconds, not many minutes
  /// (bare Box2D takes most of a second a step at 640).
  int measuredSteps() const { return enemies <= 40 ? 4000 : enemies <= 160 ? 1000 : 30; }
  bool ringAt(long step) const { return step * rings % kRingPeriodSteps < rings; }
  /// The peak battle itself, whose step must stay even.
  bool peak() const { return enemies == 10 && rings == 1; }
  /// Identical battles whose steps are timed (see StepTimer::again): the peak's tail is a
  /// target, the larger loads' steps are long beside the machine's interruptions.
  int timingRounds() const { return peak() ? 3 : 1; }
  std::string name() const { return "enemies:" + std::to_string(enemies) + "/rings:" + std::to_string(rings); }
};

/// The enemies axis at one ring, and the shots axis at the peak battle's ten enemies and at 160.
inline constexpr PeakLoad kFamily[] = {{10, 1}, {40, 1}, {160, 1}, {640, 1}, {10, 4}, {10, 16}, {160, 4}, {160, 16}};

/// Times the steps of a `Battle` made from `load`: after its warm-up, `load.measuredSteps()`
/// steps in each of `load.timingRounds()` fresh battles, the last of them the benchmark's own
/// loop. A Battle has `step()`, `load()`, `tally()` and `stepSeconds()`.
template <class Battle> void timePeakLoad(benchmark::State& state, PeakLoad load) {
  auto warmedUp = [&](Battle& battle) {
    for (int i = 0; i < load.warmUpSteps(); ++i) battle.step();
  };
  StepTimer timer(static_cast<std::size_t>(load.measuredSteps()));
  std::vector<LoadCounters::Tally> earlier;
  for (int round = 1; round < load.timingRounds(); ++round) {
    Battle battle(load);
    warmedUp(battle);
    for (int i = 0; i < load.measuredSteps(); ++i) timer.time([&] { battle.step(); });
    earlier.push_back(battle.tally());
    timer.again();
  }
  Battle battle(load);
  warmedUp(battle);
  LoadCounters counters;
  counters.begin(battle.tally());
  for (auto _ : state) {
    timer.time([&] { battle.step(); });
    counters.sample([&] { return battle.load(); });
  }
  const LoadCounters::Tally last = battle.tally();
  for (const LoadCounters::Tally& t : earlier)
    if (t.hits != last.hits || t.kills != last.kills) return state.SkipWithError("the timed rounds played different battles");
  counters.end(last);
  timer.report(state);
  counters.report(state, battle.stepSeconds());
}

/// Registers `run(state, load)` as `name/enemies:N/rings:R` for every load of the family;
/// each repetition plays a fresh battle from its start.
template <class Run> bool registerFamily(const char* name, Run run) {
  for (const PeakLoad& load : kFamily)
    benchmark::RegisterBenchmark((std::string(name) + "/" + load.name()).c_str(),
                                 [run, load](benchmark::State& state) { run(state, load); })
        ->Iterations(load.measuredSteps())
        ->Repetitions(load.peak() ? 9 : 3)
        ->Unit(benchmark::kMicrosecond);
  return true;
}

}  // namespace wl::bench
