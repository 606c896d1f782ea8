// Logging cost per record with a collector that drains the socket (the
// baseline), with one that never reads and with none at all; and the
// slowest single call in each case.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zmq.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/goal.h"
#include "common/swaglog.h"
#include "common/testing/test_env.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCalls = 200000;
std::string g_endpoint;

// A collector in its own process: binds the endpoint and either drains it
// or never reads. Runs until killed.
class Collector {
 public:
  explicit Collector(bool drain) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      void *ctx = zmq_ctx_new();
      void *pull = zmq_socket(ctx, ZMQ_PULL);
      if (zmq_bind(pull, g_endpoint.c_str()) != 0) _exit(1);
      char c = 1;
      if (write(ready[1], &c, 1) != 1) _exit(1);
      char buf[4096];
      while (true) {
        if (drain) {
          zmq_recv(pull, buf, sizeof(buf), 0);
        } else {
          pause();
        }
      }
    }
    char c;
    if (read(ready[0], &c, 1) != 1) pid_ = -1;
    close(ready[0]);
    close(ready[1]);
    usleep(300000);  // the logger reconnects every 100 ms
  }
  ~Collector() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

struct Latency {
  double slowest_ms = 0;              // any call
  double slowest_unpreempted_ms = 0;  // calls the scheduler did not interrupt
  int over_1ms = 0;
  int preempted = 0;  // involuntary context switches during the call
  int slept = 0;      // voluntary ones: the call blocked
};
std::map<std::string, Latency> g_latency;

long switches(long rusage::*field) {
  struct rusage r;
  getrusage(RUSAGE_THREAD, &r);
  return r.*field;
}

// Times kCalls single calls of f. A call that took long because another
// process had the CPU shows an involuntary context switch; a call that
// blocked shows a voluntary one.
template <typename F>
void measure_calls(const char *name, F &&f) {
  Latency l;
  for (int i = 0; i < kCalls; i++) {
    long inv0 = switches(&rusage::ru_nivcsw), vol0 = switches(&rusage::ru_nvcsw);
    auto t0 = Clock::now();
    f(i);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    bool preempted = switches(&rusage::ru_nivcsw) != inv0;
    l.slept += switches(&rusage::ru_nvcsw) != vol0;
    l.preempted += preempted;
    l.over_1ms += ms > 1.0;
    l.slowest_ms = std::max(l.slowest_ms, ms);
    if (!preempted) l.slowest_unpreempted_ms = std::max(l.slowest_unpreempted_ms, ms);
  }
  g_latency[name] = l;
}

void log_one(int i) {
  cloudlog(CLOUDLOG_INFO, "benchmark record %d with a little payload %s", i, "abcdefghijklmnopqrstuvwxyz");
}

// The mean cost per record (timed by the library), then every call timed on
// its own.
void run_scenario(benchmark::State &state, const char *name) {
  int i = 0;
  for (auto _ : state) log_one(i++);
  measure_calls(name, log_one);
}

void BM_LogDrainingCollector(benchmark::State &state) {
  Collector c(true);
  for (int i = 0; i < 1000; i++) LOG("warm-up %d", i);
  run_scenario(state, "draining collector");
}
BENCHMARK(BM_LogDrainingCollector)->Iterations(kCalls);

void BM_LogCollectorNeverReads(benchmark::State &state) {
  Collector c(false);
  run_scenario(state, "collector never reads");
}
BENCHMARK(BM_LogCollectorNeverReads)->Iterations(kCalls);

void BM_LogNoCollector(benchmark::State &state) { run_scenario(state, "no collector"); }
BENCHMARK(BM_LogNoCollector)->Iterations(kCalls);

}  // namespace

int main(int argc, char **argv) {
  TestEnv env;
  g_endpoint = "ipc://" + env.tmp_dir() + "/logmessage";
  setenv("LANVIK_LOG_ENDPOINT", g_endpoint.c_str(), 1);
  unsetenv("LOGPRINT");  // level 20 is below the console threshold
  run_benchmarks(argc, argv);

  double base = bench_ns("BM_LogDrainingCollector/iterations:" + std::to_string(kCalls));
  double stuck = bench_ns("BM_LogCollectorNeverReads/iterations:" + std::to_string(kCalls));
  double absent = bench_ns("BM_LogNoCollector/iterations:" + std::to_string(kCalls));
  if (base > 0 && stuck > 0) add_goal("cloudlog_e, collector never reads vs draining collector", stuck / base, 2.0);
  if (base > 0 && absent > 0) add_goal("cloudlog_e, no collector vs draining collector", absent / base, 2.0);
  // The machine's own noise floor: the same timing around a call that only
  // formats the text.
  measure_calls("format only (reference)", [](int i) {
    char buf[128];
    snprintf(buf, sizeof(buf), "benchmark record %d with a little payload %s", i, "abcdefghijklmnopqrstuvwxyz");
    benchmark::DoNotOptimize(buf);
  });
  for (const auto &[name, l] : g_latency) {
    std::printf("%s: slowest call %.3f ms (%.3f ms without preemption), %d over 1 ms, %d preempted, %d blocked\n",
                name.c_str(), l.slowest_ms, l.slowest_unpreempted_ms, l.over_1ms, l.preempted, l.slept);
    if (name.find("reference") != std::string::npos) continue;
    add_goal("cloudlog_e slowest of " + std::to_string(kCalls) + " calls (ms), " + name, l.slowest_ms, 1.0, true, "");
    add_goal("cloudlog_e slowest call not preempted (ms), " + name, l.slowest_unpreempted_ms, 1.0, true, "");
  }
  print_goals();
  return 0;
}
