#pragma once
// Times every iteration of a step benchmark on its own and reports the median and the 99th
// percentile as counters, since a mean hides the slow steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace wl::bench {

class StepTimer {
public:
  explicit StepTimer(std::size_t expected) { samples_.reserve(expected); }

  template <class F> void time(F&& step) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    const auto t1 = std::chrono::steady_clock::now();
    samples_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }

  /// Adds "median_us" and "p99_us".
  void report(benchmark::State& state) {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    auto at = [&](double q) { return samples_[static_cast<std::size_t>(q * static_cast<double>(samples_.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
  }

private:
  std::vector<double> samples_;
};

/// A counter averaged over the iterations.
inline benchmark::Counter perStep(double total, const benchmark::State& state) {
  return benchmark::Counter(total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
}

}  // namespace wl::bench
