// The main job as a new user sees it: the demo drive and the interface
// together on a virtual screen, once at 2160x1080 and once at 1920x1080.
// After a warm-up, a stretch of the engaged drive is measured (60 s by
// default) from the interface's own frame statistics and /proc:
//   - road-view frames painted per camera frame sent;
//   - the interface's CPU time per painted frame;
//   - the demo drive's share of one core;
//   - the interface's resident memory at the end;
//   - "slow frame rate" warnings during the stretch.
//
//   build/bench/bench_main_job [--seconds N] [--size WxH]
//
// Each size runs in its own Xvfb through tools/with_xvfb.sh; a quiet
// machine gives figures that mean something (nothing else busy).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal.h"
#include "bench/process.h"
#include "bench/rss.h"
#include "common/params.h"
#include "common/testing/test_env.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmupS = 12;
// The drive starts here: a few seconds before engaging, so that the
// measured stretch lies in the engaged drive (it ends at 146 s).
constexpr int kDriveStart = 25;

std::string g_self, g_build_dir;

std::string self_path() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  return n > 0 ? std::string(buf, n) : std::string();
}

// One statistics line of the road view with the CPU times when it came.
struct Sample {
  double t;  // s since the interface started
  unsigned long long received = 0, painted = 0;
  unsigned last_id = 0;
  double ui_cpu = 0, demo_cpu = 0;
  int slow_lines = 0;  // "slow frame rate" lines before this one
};

// Inside the virtual screen: runs the set and writes key=value results.
int measure(int seconds, const std::string &out_path) {
  TestEnv env;
  setenv("LANVIK_HARDWARE", "pc", 1);
  {
    Params params;
    for (const char *key : {"HasAcceptedTerms", "CompletedTrainingVersion", "TermsVersion", "TrainingVersion",
                            "SpeedLimitControl", "IsMetric", "qx_following_profile", "qx_accel_profile"}) {
      params.put(key, "1");
    }
  }
  const std::string demo_log = env.tmp_dir() + "/demo.log";
  const int demo_out = open(demo_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t demo = spawn({g_build_dir + "/tools/demo/demo_drive", "--start", std::to_string(kDriveStart)}, demo_out);
  close(demo_out);
  if (demo < 0) return 1;
  const std::string camera_socket = env.shm_dir() + "/visionipc_camerad";
  for (int i = 0; i < 100; i++) {
    struct stat st;
    if (stat(camera_socket.c_str(), &st) == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  int err[2];
  if (pipe2(err, O_CLOEXEC) != 0) return 1;
  setenv("LOGPRINT", "info", 1);
  if (chdir((g_build_dir + "/selfdrive/ui").c_str()) != 0) return 1;
  const auto t0 = Clock::now();
  const pid_t ui = spawn({g_build_dir + "/selfdrive/ui/ui"}, err[1]);
  close(err[1]);
  if (ui < 0) {
    stop(demo);
    return 1;
  }

  // Without statistics lines the read below would wait for ever.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    const auto deadline = t0 + std::chrono::seconds(kWarmupS + seconds + 60);
    while (!done && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!done) kill(ui, SIGKILL);
  });
  std::vector<Sample> samples;
  int first = -1;  // the first sample after the warm-up
  int slow = 0;
  std::string renderer;
  // The interface's log (printed on its standard output), line by line,
  // until the stretch is over.
  FILE *log = fdopen(err[0], "r");
  char line[4096];
  double end_rss = -1;
  while (std::fgets(line, sizeof(line), log)) {
    const double t = std::chrono::duration<double>(Clock::now() - t0).count();
    if (std::strstr(line, "slow frame rate")) slow++;
    if (const char *r = std::strstr(line, "OpenGL surfaces with")) renderer = std::string(r, std::strcspn(r, "\n"));
    const char *stats = std::strstr(line, "road view frames:");
    if (stats == nullptr) continue;
    Sample s;
    s.t = t;
    if (std::sscanf(stats, "road view frames: %llu received, last id %u, %llu painted", &s.received, &s.last_id,
                    &s.painted) != 3) {
      continue;
    }
    s.ui_cpu = cpu_seconds(ui);
    s.demo_cpu = cpu_seconds(demo);
    s.slow_lines = slow;
    samples.push_back(s);
    if (first < 0 && t >= kWarmupS) first = int(samples.size()) - 1;
    if (first >= 0 && s.t - samples[first].t >= seconds - 1) {
      end_rss = resident_mb(ui);
      break;
    }
  }
  done = true;
  watchdog.join();
  stop(ui);
  fclose(log);
  stop(demo);

  if (first < 0 || end_rss < 0 || samples.back().t - samples[first].t < 1) {
    std::fprintf(stderr, "bench_main_job: the interface gave no frame statistics\n");
    return 1;
  }
  const Sample *a = &samples[first], &b = samples.back();
  const double wall = b.t - a->t;
  std::ofstream out(out_path);
  out << "seconds=" << wall << "\n"
      << "sent=" << (b.last_id - a->last_id) << "\n"
      << "received=" << (b.received - a->received) << "\n"
      << "painted=" << (b.painted - a->painted) << "\n"
      << "ui_cpu=" << (b.ui_cpu - a->ui_cpu) << "\n"
      << "demo_cpu=" << (b.demo_cpu - a->demo_cpu) << "\n"
      << "ui_rss=" << end_rss << "\n"
      << "slow_lines=" << (b.slow_lines - a->slow_lines) << "\n"
      << "renderer=" << renderer << "\n";
  return out.good() ? 0 : 1;
}

struct Result {
  std::map<std::string, double> v;
  std::string renderer;
  bool ok = false;
};

// Runs this program in measuring mode under its own Xvfb of that size.
Result run_size(int w, int h, int seconds) {
  Result r;
  char dir_template[] = "/tmp/bench_main_job_XXXXXX";
  if (mkdtemp(dir_template) == nullptr) return r;
  const std::string out_path = std::string(dir_template) + "/result";
  const std::string source_dir = LANVIK_SOURCE_DIR;
  const pid_t pid = spawn({"/bin/bash", source_dir + "/tools/with_xvfb.sh", "--screen",
                           std::to_string(w) + "x" + std::to_string(h) + "x24", g_self, "--measure",
                           std::to_string(seconds), out_path});
  int status = 1;
  if (pid > 0) waitpid(pid, &status, 0);
  std::ifstream in(out_path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (line.compare(0, eq, "renderer") == 0) {
      r.renderer = line.substr(eq + 1);
    } else {
      r.v[line.substr(0, eq)] = std::atof(line.c_str() + eq + 1);
    }
  }
  std::remove(out_path.c_str());
  rmdir(dir_template);
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.v.count("seconds") && r.v["seconds"] > 0;
  return r;
}

int g_seconds = 60;
std::vector<std::pair<int, int>> g_sizes = {{2160, 1080}, {1920, 1080}};
std::map<std::string, Result> g_results;

void BM_MainJob(benchmark::State &state, int w, int h) {
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  for (auto _ : state) {
    Result r = run_size(w, h, g_seconds);
    if (!r.ok) {
      state.SkipWithError("the demo drive and the interface did not run");
      return;
    }
    state.SetIterationTime(r.v["seconds"]);
    g_results[size] = r;
  }
  auto &v = g_results[size].v;
  state.counters["painted_per_sent"] = v["painted"] / std::max(1.0, v["sent"]);
  state.counters["ui_ms_per_frame"] = 1000 * v["ui_cpu"] / std::max(1.0, v["painted"]);
  state.counters["ui_cores"] = v["ui_cpu"] / v["seconds"];
  state.counters["demo_cores"] = v["demo_cpu"] / v["seconds"];
  state.counters["ui_rss_mb"] = v["ui_rss"];
}

}  // namespace

int main(int argc, char **argv) {
  g_self = self_path();
  // <build>/bench/bench_main_job
  g_build_dir = g_self.substr(0, g_self.rfind('/', g_self.rfind('/') - 1));
  if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) return measure(std::atoi(argv[2]), argv[3]);

  std::vector<char *> rest = {argv[0]};
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      g_seconds = std::max(10, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: bench_main_job [--seconds N] [--size WxH]\n");
        return 2;
      }
      g_sizes = {{w, h}};
    } else {
      rest.push_back(argv[i]);
    }
  }
  for (auto [w, h] : g_sizes) {
    benchmark::RegisterBenchmark(("main_job/" + std::to_string(w) + "x" + std::to_string(h)).c_str(), BM_MainJob, w, h)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
  run_benchmarks(int(rest.size()), rest.data());

  int missing = 0;
  for (auto [w, h] : g_sizes) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    auto it = g_results.find(size);
    if (it == g_results.end()) {
      missing++;
      continue;
    }
    auto &v = it->second.v;
    std::printf("%s: %s; %.0f s measured, %.0f camera frames sent, %.0f painted, %d \"slow frame rate\" lines\n",
                size.c_str(), it->second.renderer.c_str(), v["seconds"], v["sent"], v["painted"], int(v["slow_lines"]));
    std::printf("%s: interface CPU %.1f ms per painted frame (%.2f cores), demo drive %.2f cores\n", size.c_str(),
                1000 * v["ui_cpu"] / std::max(1.0, v["painted"]), v["ui_cpu"] / v["seconds"],
                v["demo_cpu"] / v["seconds"]);
    add_goal("road-view frames painted per camera frame sent (" + size + ")", v["painted"] / std::max(1.0, v["sent"]),
             0.9, false, "");
    add_goal("demo drive's share of one core (" + size + ")", v["demo_cpu"] / v["seconds"], 0.15, true, "");
    add_goal("interface resident memory after " + std::to_string(g_seconds) + " s (" + size + ")", v["ui_rss"], 200,
             true, " MB");
    add_goal("\"slow frame rate\" lines during the engaged drive (" + size + ")", v["slow_lines"], 0, true, "");
  }
  return print_goals() + missing == 0 ? 0 : 1;
}
