// The interface tick: one UIState update with all 23 services publishing at
// their real rates from another process (and the main window's receivers
// connected), against a bare SubMaster::update(0) on the same sockets. Also
// the cold start: process start to the first painted main window.

#include <benchmark/benchmark.h>
#include <capnp/dynamic.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "bench/goal.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/window.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTicks = 200;  // 10 s of ticks at 20 Hz per phase

// Publishes every interface service at its table rate (1 Hz for the
// irregular ones) with payloads of realistic size until killed.
[[noreturn]] void publish_forever() {
  std::vector<const char *> names(std::begin(UI_SERVICES), std::end(UI_SERVICES));
  PubMaster pm(names);
  auto t0 = Clock::now();
  std::vector<int64_t> sent(names.size(), 0);
  while (true) {
    double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    for (size_t i = 0; i < names.size(); i++) {
      int freq = std::max(service_lookup(names[i])->frequency, 1);
      if (sent[i] >= int64_t(elapsed * freq)) continue;
      sent[i]++;
      MessageBuilder msg;
      auto ev = msg.initEvent();
      std::string name = names[i];
      if (name == "modelV2") {
        auto model = ev.initModelV2();
        auto fill = [](tavlo::XYZTData::Builder d) {
          for (auto l : {d.initX(33), d.initY(33), d.initZ(33), d.initT(33)})
            for (int k = 0; k < 33; k++) l.set(k, float(k));
        };
        fill(model.initPosition());
        fill(model.initAcceleration());
        auto lanes = model.initLaneLines(4);
        for (int k = 0; k < 4; k++) fill(lanes[k]);
        auto edges = model.initRoadEdges(2);
        for (int k = 0; k < 2; k++) fill(edges[k]);
      } else if (name == "controlsState") {
        ev.initControlsState().setEnabled(true);
      } else if (name == "deviceState") {
        ev.initDeviceState().setStarted(true);
      } else if (name == "morrikStates") {
        auto m = ev.initMorrikStates(1);
        m[0].setIgnitionLine(true);
        m[0].setMorrikType(tavlo::MorrikState::MorrikType::MODEL1);
      } else if (name == "sensorEvents") {
        auto se = ev.initSensorEvents(2);
        se[0].initAcceleration().initV(3);
        se[1].initGyroUncalibrated().initV(3);
      } else if (name == "carState") {
        ev.initCarState().setVEgo(20);
      } else {
        // Every other service: its own (empty) payload, so `which` matches.
        capnp::DynamicStruct::Builder dyn = ev;
        auto field = dyn.getSchema().getFieldByName(name);
        if (field.getType().isStruct()) {
          dyn.init(field);
        } else {
          dyn.init(field, 1);
        }
      }
      pm.send(names[i], msg);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

double g_tick_p50 = 0, g_tick_p99 = 0, g_bare_p50 = 0, g_bare_p99 = 0, g_cold_ms = 0;
bool g_cold_failed = false;

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * v.size()))];
}

void BM_UiTick(benchmark::State &state) {
  pid_t pid = fork();
  if (pid == 0) publish_forever();

  MainWindow window;  // the receivers of uiUpdate: device, home
  UIState *s = uiState();
  for (QTimer *t : s->findChildren<QTimer *>()) t->stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  std::vector<double> tick_ms, bare_ms;
  for (auto _ : state) {
    for (int i = 0; i < kTicks; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      auto t0 = Clock::now();
      QMetaObject::invokeMethod(s, "update", Qt::DirectConnection);
      tick_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    for (int i = 0; i < kTicks; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      auto t0 = Clock::now();
      s->sm->update(0);
      bare_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  g_tick_p50 = percentile(tick_ms, 0.5);
  g_tick_p99 = percentile(tick_ms, 0.99);
  g_bare_p50 = percentile(bare_ms, 0.5);
  g_bare_p99 = percentile(bare_ms, 0.99);
  state.counters["tick_p50_ms"] = g_tick_p50;
  state.counters["tick_p99_ms"] = g_tick_p99;
  state.counters["bare_p50_ms"] = g_bare_p50;
  state.counters["bare_p99_ms"] = g_bare_p99;
}
BENCHMARK(BM_UiTick)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs this program again in cold-start mode and takes the time from the
// spawn to the child's report of its first painted main window. The report
// comes on a pipe of its own (the child's REPORT_FD): standard output carries
// the child's log lines. A run without a report fails the benchmark.
constexpr int REPORT_FD = 3;

void BM_ColdStart(benchmark::State &state) {
  std::vector<double> samples;
  for (auto _ : state) {
    for (int i = 0; i < 5; i++) {
      int report[2];
      if (pipe2(report, O_CLOEXEC) != 0) {
        state.SkipWithError("cold start: no pipe");
        return;
      }
      // Never the report's own number: a dup2 onto itself would keep close-on-exec.
      const int high = fcntl(report[1], F_DUPFD_CLOEXEC, REPORT_FD + 1);
      close(report[1]);
      report[1] = high;
      posix_spawn_file_actions_t fa;
      posix_spawn_file_actions_init(&fa);
      posix_spawn_file_actions_adddup2(&fa, report[1], REPORT_FD);
      posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      char self[] = "/proc/self/exe";
      char mode[] = "--cold-start-child";
      char *argv[] = {self, mode, nullptr};
      auto t0 = Clock::now();
      pid_t pid = -1;
      const int spawned = posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, environ);
      posix_spawn_file_actions_destroy(&fa);
      close(report[1]);
      int64_t painted_ns = 0;
      size_t got = 0;
      while (spawned == 0 && got < sizeof(painted_ns)) {
        const ssize_t n = read(report[0], reinterpret_cast<char *>(&painted_ns) + got, sizeof(painted_ns) - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
      }
      close(report[0]);
      int status = 0;
      if (spawned == 0) waitpid(pid, &status, 0);
      const double ms = (painted_ns - t0.time_since_epoch().count()) / 1e6;
      if (got != sizeof(painted_ns) || !(ms > 0 && ms < 600000)) {
        std::fprintf(stderr, "cold start: run %d gave no first-paint report (child status %d)\n", i, status);
        state.SkipWithError("cold start: no first-paint report");
        g_cold_failed = true;
        return;
      }
      samples.push_back(ms);
    }
  }
  g_cold_ms = percentile(samples, 0.5);
  state.counters["cold_start_ms"] = g_cold_ms;
}
BENCHMARK(BM_ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// The interface's own start-up, up to the first paint of the main window.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject *obj, QEvent *event) override {
    if (event->type() == QEvent::Paint && obj->isWidgetType()) {
      int64_t now = Clock::now().time_since_epoch().count();
      (void)!write(REPORT_FD, &now, sizeof(now));
      _exit(0);
    }
    return false;
  }
};

int cold_start_child(int argc, char **argv) {
  initApp(argc, argv);
  QApplication app(argc, argv);
  MainWindow w;
  FirstPaint first_paint;
  w.installEventFilter(&first_paint);
  setMainWindow(&w);
  return app.exec();
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LANVIK_HARDWARE", "pc");
  if (argc > 1 && strcmp(argv[1], "--cold-start-child") == 0) return cold_start_child(argc, argv);

  TestEnv env;
  QApplication app(argc, argv);
  run_benchmarks(argc, argv);

  if (g_tick_p99 > 0) {
    std::printf("UIState tick: p50 %.3f ms, p99 %.3f ms; bare SubMaster::update(0): p50 %.3f ms, p99 %.3f ms\n",
                g_tick_p50, g_tick_p99, g_bare_p50, g_bare_p99);
    std::printf("UIState tick p50 / bare update p50: %.2fx\n", g_tick_p50 / std::max(g_bare_p50, 1e-6));
    add_goal("UIState tick p99 (ms, budget 50)", g_tick_p99, 5.0, true, "");
  }
  if (g_cold_ms > 0) add_goal("cold start to first painted main window (ms)", g_cold_ms, 1000, true, "");
  print_goals();
  if (g_cold_failed) {
    std::fprintf(stderr, "bench_ui: the cold start was not measured\n");
    return 1;
  }
  return 0;
}
