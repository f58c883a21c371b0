// The benchmark program: the usual table, then the speed targets checked against this run's
// own figures (ratios within one run, so they hold on any machine).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// Shows the table as the console reporter does and keeps every repetition's median.
class TargetReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      if (median || !seen_.count(name)) {
        Figures& f = figures_[name];
        f.seconds = r.GetAdjustedRealTime() * unitSeconds(r.time_unit);
        for (auto& [key, counter] : r.counters) f.counters[key] = counter.value;
      }
      seen_[name] = true;
    }
  }

  void printTargets() const {
    std::printf("\nTargets (figures of this run):\n");
    const Figures* ours = find("PeakLoadStep");
    const Figures* bare = find("PeakLoadStepBareBox2D");
    if (ours && bare) {
      const double ratio = ours->counter("median_us") / bare->counter("median_us");
      line("PeakLoadStep median / bare Box2D median", ratio, "<= 1.2", ratio <= 1.2);
      const double tail = ours->counter("p99_us") / ours->counter("median_us");
      line("PeakLoadStep p99 / its median", tail, "<= 2", tail <= 2);
    }
    if (const Figures* battle = find("Level1Battle")) {
      const double r = battle->counter("realtime_ratio");
      line("Level1Battle game time / wall time", r, ">= 1500", r >= 1500);
    }
    if (const Figures* open = find("OpenBattleScene")) {
      const double ms = open->seconds * 1e3;
      line("OpenBattleScene ms", ms, "<= 1", ms <= 1);
    }
  }

private:
  struct Figures {
    double seconds = 0;
    std::map<std::string, double> counters;
    double counter(const std::string& key) const {
      auto it = counters.find(key);
      return it == counters.end() ? 0 : it->second;
    }
  };
  static double unitSeconds(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      case benchmark::kSecond: return 1;
    }
    return 1;
  }
  const Figures* find(const std::string& name) const {
    auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
  }
  static void line(const char* what, double value, const char* target, bool met) {
    std::printf("  %-42s %10.2f   target %-8s %s\n", what, value, target, met ? "met" : "NOT MET");
  }
  std::map<std::string, Figures> figures_;
  std::map<std::string, bool> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTargets();
  benchmark::Shutdown();
  return 0;
}
