// Parameter store: get against a raw open/read/close of the same file, and
// put against a hand-written mkstemp/write/fsync/rename/directory-fsync
// sequence on the same file system.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/goal.h"
#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kValue(120, 'v');  // a typical small setting or state value

void BM_RawRead(benchmark::State &state) {
  Params p;
  p.put("LanguageSetting", kValue);
  const std::string path = p.getParamPath("LanguageSetting");
  char buf[4096];
  for (auto _ : state) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t n = read(fd, buf, sizeof(buf));
    close(fd);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_RawRead);

void BM_ParamsGet(benchmark::State &state) {
  Params p;
  p.put("LanguageSetting", kValue);
  for (auto _ : state) {
    std::string v = p.get("LanguageSetting");
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_ParamsGet);

// The same steps put takes, without the lock and the checks.
int raw_put(const std::string &root, const std::string &store, const std::string &dest, const std::string &value) {
  std::string tmp = root + "/.tmp_value_XXXXXX";
  int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  int r = -1;
  if (write(fd, value.data(), value.size()) == ssize_t(value.size()) && fsync(fd) == 0 &&
      rename(tmp.c_str(), dest.c_str()) == 0) {
    int dfd = open(store.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    r = dfd >= 0 && fsync(dfd) == 0 ? 0 : -1;
    if (dfd >= 0) close(dfd);
  }
  close(fd);
  if (r != 0) unlink(tmp.c_str());
  return r;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double g_raw_put_us = 0, g_params_put_us = 0;

// Both sequences alternate, so that both see the same state of a disk that
// other processes share; the medians are compared.
void BM_PutInterleaved(benchmark::State &state) {
  Params p;
  const std::string store = p.getParamPath();
  const std::string root = util::dir_name(store);
  const std::string dest = p.getParamPath("LanguageSetting");
  std::vector<double> raw, ours;
  for (auto _ : state) {
    for (int i = 0; i < 300; i++) {
      auto t0 = Clock::now();
      if (raw_put(root, store, dest, kValue) != 0) state.SkipWithError("raw put failed");
      auto t1 = Clock::now();
      if (p.put("LanguageSetting", kValue) != 0) state.SkipWithError("put failed");
      auto t2 = Clock::now();
      raw.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      ours.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
  }
  g_raw_put_us = median(raw);
  g_params_put_us = median(ours);
  state.counters["raw_median_us"] = g_raw_put_us;
  state.counters["put_median_us"] = g_params_put_us;
}
BENCHMARK(BM_PutInterleaved)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  TestEnv env;  // private store under a temporary directory, removed at exit
  run_benchmarks(argc, argv);

  double raw_ns = bench_ns("BM_RawRead"), get_ns = bench_ns("BM_ParamsGet");
  if (raw_ns > 0 && get_ns > 0) add_goal("params get vs raw open/read/close", get_ns / raw_ns, 1.5);
  if (g_raw_put_us > 0 && g_params_put_us > 0) {
    std::printf("put median %.0f us, hand-written sequence median %.0f us (%s)\n", g_params_put_us, g_raw_put_us,
                env.tmp_dir().c_str());
    add_goal("params put vs mkstemp/write/fsync/rename/dir-fsync", g_params_put_us / g_raw_put_us, 1.3);
  }
  print_goals();
  return 0;
}
