#pragma once

#include <string>
#include <vector>

// Goal lines printed after a benchmark run, one per target:
//   goal NAME: measured X, target Y, MET|MISSED
struct Goal {
  std::string name;
  double measured;
  double target;
  bool lower_is_better;
  std::string unit;  // appended to both numbers, e.g. "x" or " ms"
};

// Collects goals; benchmark mains add to it and print it at the end.
std::vector<Goal> &goals();
void add_goal(const std::string &name, double measured, double target, bool lower_is_better = true,
              const std::string &unit = "x");
// Prints every goal line; returns the number missed.
int print_goals();

// Runs the registered benchmarks with the command line and returns the
// measured real time per iteration (ns) of each, by name.
double bench_ns(const std::string &name);
void run_benchmarks(int argc, char **argv);
