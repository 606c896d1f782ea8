/*
 * Runs the registered benchmarks through a reporter that stores nanoseconds per iteration under
 * each benchmark's name, and keeps a list of goals to judge and print. run_benchmarks has to come
 * before bench_ns, which reads the stored times. Goals print in the order they were added.
 */
#include "bench/goal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

std::map<std::string, double> g_times;

// Keeps the console output and remembers each run's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const auto &run : runs) {
      // Aggregates such as mean or median are skipped; repetitions sharing a name leave the last
      // time.
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        // The adjusted time is in the run's own unit: 2.5 us is stored as 2500.
        g_times[run.benchmark_name()] = run.GetAdjustedRealTime() * unit_ns(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  static double unit_ns(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1.0;
    }
  }
};

}  // namespace

std::vector<Goal> &goals() {
  static std::vector<Goal> g;
  return g;
}

void add_goal(const std::string &name, double measured, double target, bool lower_is_better, const std::string &unit) {
  goals().push_back({name, measured, target, lower_is_better, unit});
}

int print_goals() {
  int missed = 0;
  for (const auto &g : goals()) {
    bool met = g.lower_is_better ? g.measured <= g.target : g.measured >= g.target;
    if (!met) missed++;
    std::printf("goal %s: measured %.3g%s, target %.3g%s, %s\n", g.name.c_str(), g.measured, g.unit.c_str(), g.target,
                g.unit.c_str(), met ? "MET" : "MISSED");
  }
  std::fflush(stdout);
  return missed;
}

double bench_ns(const std::string &name) {
  auto it = g_times.find(name);
  // 0 means not measured, for example when a command-line filter left the benchmark out; test for
  // it before dividing.
  return it == g_times.end() ? 0.0 : it->second;
}

void run_benchmarks(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
