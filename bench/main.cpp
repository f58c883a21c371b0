// The benchmark program: the usual table, then the speed targets checked against this run's
// own figures (ratios within one run, so they hold on any machine).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "peak_load.h"

namespace {

namespace bench = wl::bench;

/// Shows the table as the console reporter does and keeps every repetition's median.
class TargetReporter : public benchmark::ConsoleReporter {
public:
  // Called by the library as results come in, possibly several times for one benchmark. A first
  // plain run fills the name's entry and a later median overwrites it, so a benchmark run only
  // once still has figures for the targets.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      // Without the iteration and repetition suffixes the library adds to the printed name, so the
      // key equals the registered name that find() is given.
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      if (median || !seen_.count(name)) {
        Figures& f = figures_[name];
        // The adjusted time is per iteration in the run's own unit: 800 in microseconds is kept as
        // 0.0008.
        f.seconds = r.GetAdjustedRealTime() * unitSeconds(r.time_unit);
        // In a median run each counter is the median of that counter over the repetitions, so
        // median_us becomes a median of medians.
        for (auto& [key, counter] : r.counters) f.counters[key] = counter.value;
      }
      seen_[name] = true;
    }
  }

  // Needs the figures ReportRuns has gathered, so it is called after the run. A row or target
  // whose benchmark did not run, for example under a filter, is left out.
  void printTargets() const {
    std::printf("\nThe peak load scaled, against bare Box2D (medians of this run):\n");
    std::printf("  %-22s %12s %12s %7s %10s %10s %9s %9s\n", "load", "bare us", "Wulin us", "ratio", "bare k/s",
                "Wulin k/s", "bare h/s", "Wulin h/s");
    for (const bench::PeakLoad& load : bench::kFamily) {
      const Figures* ours = find("PeakLoadStep/" + load.name());
      const Figures* bare = find("PeakLoadStepBareBox2D/" + load.name());
      if (!ours || !bare) continue;
      std::printf("  %-22s %12.1f %12.1f %7.2f %10.1f %10.1f %9.1f %9.1f\n", load.name().c_str(), bare->counter("median_us"),
                  ours->counter("median_us"), ours->counter("median_us") / bare->counter("median_us"),
                  bare->counter("kills_per_s"), ours->counter("kills_per_s"), bare->counter("hits_per_s"),
                  ours->counter("hits_per_s"));
    }
    std::printf("\nTargets (figures of this run):\n");
    // Enemies, and the largest share of bare Box2D's step time allowed: 50 us against 100 us is
    // 0.5, which passes at 160 enemies but would not at 640.
    for (auto [enemies, most] : {std::pair{10, 1.05}, std::pair{160, 0.5}, std::pair{640, 0.25}}) {
      const std::string load = bench::PeakLoad{enemies, 1}.name();
      const Figures* ours = find("PeakLoadStep/" + load);
      const Figures* bare = find("PeakLoadStepBareBox2D/" + load);
      if (!ours || !bare) continue;
      const double ratio = ours->counter("median_us") / bare->counter("median_us");
      line(("PeakLoadStep/" + load + " / bare Box2D").c_str(), ratio, "<= " + number(most), ratio <= most);
      // The floor is only a floor when it does the same work.
      const double kills = bare->counter("kills_per_s") / ours->counter("kills_per_s");
      // Either side may do more: 0.96 passes, 0.94 and 1.06 do not.
      line("  its kills per second, bare / ours", kills, "1 +- 0.05", std::abs(kills - 1) <= 0.05);
    }
    const Figures* at160 = find("PeakLoadStep/" + bench::PeakLoad{160, 1}.name());
    const Figures* at640 = find("PeakLoadStep/" + bench::PeakLoad{640, 1}.name());
    if (at160 && at640) {
      // Four times the enemies: closer to four times the time than to the fifteen it was.
      const double growth = at640->counter("median_us") / at160->counter("median_us");
      // 9.5 is the midpoint of 4 and 15.
      line("PeakLoadStep 640 enemies / 160 enemies", growth, "< 9.5", growth < 9.5);
    }
    if (const Figures* peak = find("PeakLoadStep/" + bench::PeakLoad{10, 1}.name())) {
      const double tail = peak->counter("p99_us") / peak->counter("median_us");
      line("PeakLoadStep/enemies:10/rings:1 p99 / median", tail, "<= 2", tail <= 2);
    }
    if (const Figures* battle = find("Level1Battle")) {
      // At 1500, a minute of game time takes 40 ms.
      const double r = battle->counter("realtime_ratio");
      line("Level1Battle game time / wall time", r, ">= 1500", r >= 1500);
    }
    if (const Figures* open = find("OpenBattleScene")) {
      // Uses the time per iteration, as this benchmark sets no counters.
      const double ms = open->seconds * 1e3;
      line("OpenBattleScene ms", ms, "<= 1", ms <= 1);
    }
  }

private:
  struct Figures {
    double seconds = 0;
    std::map<std::string, double> counters;
    // A counter the run did not set reads as 0, and the map is left unchanged.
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
  // Null when the name has no figures. The pointer leads into figures_ and stays good while its
  // entry is kept.
  const Figures* find(const std::string& name) const {
    auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
  }
  // %g drops trailing zeros, so limits print as 0.5 or 1.05.
  static std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  // The caller decides `met` on the unrounded value: a ratio of 1.054 against 1.05 prints as 1.05
  // and NOT MET.
  static void line(const char* what, double value, const std::string& target, bool met) {
    std::printf("  %-50s %10.2f   target %-10s %s\n", what, value, target.c_str(), met ? "met" : "NOT MET");
  }
  std::map<std::string, Figures> figures_;
  // Only a name's presence counts, not its value.
  std::map<std::string, bool> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever is left afterwards is unrecognized and
  // ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter;
  // The benchmarks were registered by static initializers before main began.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTargets();
  benchmark::Shutdown();
  // A missed target shows only in the printed text; the exit code is still 0.
  return 0;
}
