#pragma once
// Times every iteration of a step benchmark on its own and reports the median and the 99th
// percentile as counters, since a mean hides the slow steps. Steps are timed on the thread's
// own CPU clock: on a machine shared with other builds, wall time would count the time the
// thread waited for a core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace wl::bench {

class StepTimer {
public:
  explicit StepTimer(std::size_t expected) { samples_.reserve(expected); }

  template <class F> void time(F&& step) {
    const double t0 = nowMicroseconds();
    step();
    const double took = nowMicroseconds() - t0;
    if (next_ < samples_.size())
      samples_[next_] = std::min(samples_[next_], took);
    else
      samples_.push_back(took);
    ++next_;
  }

  /// The same steps timed again, in an identical battle played from its start: each step
  /// keeps the least of its times. This machine's own interruptions land on about one step
  /// in a hundred at the peak step's length (a constant 35 µs loop timed 4,000 times has a
  /// 99th percentile 2 to 2.25 times its median), so on one battle the tail would be theirs;
  /// they seldom land on the same step twice.
  void again() { next_ = 0; }

  /// Adds "median_us" and "p99_us".
  void report(benchmark::State& state) {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    auto at = [&](double q) { return samples_[static_cast<std::size_t>(q * static_cast<double>(samples_.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
  }

private:
  static double nowMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  }
  std::vector<double> samples_;
  std::size_t next_ = 0;
};

/// The load of a step benchmark (shots count the explosions too), read every few steps (reading it between every step would
/// warm or cool the caches the next step runs in) and reported as averages, and what it
/// did: shots that began to overlap an enemy's hit area, and enemies killed, per second of
/// game time.
class LoadCounters {
public:
  struct Load {
    double bodies, triggerAreas, shots, pairs, contacts;
  };
  struct Tally {
    double hits, kills;  ///< since the battle began
  };
  static constexpr long kEvery = 16;

  /// Calls `read` (returning a Load) on every kEvery-th step.
  template <class F> void sample(F&& read) {
    if (step_++ % kEvery != kEvery / 2) return;
    const Load l = read();
    sum_ = {sum_.bodies + l.bodies, sum_.triggerAreas + l.triggerAreas, sum_.shots + l.shots, sum_.pairs + l.pairs,
            sum_.contacts + l.contacts};
    ++samples_;
  }
  /// The tallies before the first measured step and after the last.
  void begin(Tally t) { first_ = t; }
  void end(Tally t) { last_ = t; }

  void report(benchmark::State& state, double stepSeconds) const {
    const double n = std::max(samples_, 1.0);
    state.counters["bodies"] = sum_.bodies / n;
    state.counters["trigger_areas"] = sum_.triggerAreas / n;
    state.counters["shots"] = sum_.shots / n;
    state.counters["pairs"] = sum_.pairs / n;
    state.counters["contacts"] = sum_.contacts / n;
    const double seconds = std::max(static_cast<double>(step_), 1.0) * stepSeconds;
    state.counters["hits_per_s"] = (last_.hits - first_.hits) / seconds;
    state.counters["kills_per_s"] = (last_.kills - first_.kills) / seconds;
  }

private:
  Load sum_{};
  Tally first_{}, last_{};
  double samples_ = 0;
  long step_ = 0;
};

}  // namespace wl::bench
