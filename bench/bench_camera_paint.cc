// The camera view end to end, run by hand on a display (tools/with_xvfb.sh):
// the synthetic camera server produces its three streams at 20 Hz, a
// full-panel road view draws the road stream. After a 5 s warm-up, 30 s are measured:
// new frames painted per frame sent, and resident memory growth.
//
//   tools/with_xvfb.sh build/bench/bench_camera_paint [--seconds N] [--size WxH]
//
// The default size is the full 2160x1080 panel.

#include <QApplication>
#include <QSurfaceFormat>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "bench/goal.h"
#include "bench/rss.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "tools/synthetic_camera.h"

namespace {

const char *kName = "benchcam";
constexpr int kFps = 20;
constexpr int kWarmupMs = 5000;

class CountingCamera : public CameraWidget {
 public:
  using CameraWidget::CameraWidget;
  std::atomic<int> new_frames_painted{0};

 protected:
  void paintGL() override {
    uint32_t before = prev_frame_id;
    CameraWidget::paintGL();
    if (prev_frame_id != before) new_frames_painted++;
  }
};

}  // namespace

int main(int argc, char **argv) {
  int seconds = 30;
  int width = 2160, height = 1080;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--size") == 0) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
  }
  if (qgetenv("DISPLAY").isEmpty()) {
    std::fprintf(stderr, "bench_camera_paint needs a display: run it through tools/with_xvfb.sh\n");
    return 2;
  }

  TestEnv env;
  QSurfaceFormat fmt;
  fmt.setRenderableType(QSurfaceFormat::OpenGLES);
  fmt.setVersion(3, 0);
  QSurfaceFormat::setDefaultFormat(fmt);
  QApplication app(argc, argv);

  SyntheticCamera camera(kName);
  if (!camera.start()) return 1;
  std::atomic<bool> running{true};
  std::atomic<uint32_t> sent{0};
  std::thread producer([&] {
    auto next = std::chrono::steady_clock::now();
    while (running) {
      camera.step();
      sent = camera.frames_sent();
      next += std::chrono::milliseconds(1000 / kFps);
      std::this_thread::sleep_until(next);
    }
  });

  CountingCamera view(kName, VISION_STREAM_ROAD, true);
  view.resize(width, height);
  view.show();

  int painted0 = 0;
  uint32_t sent0 = 0;
  double rss0 = 0;
  QTimer::singleShot(kWarmupMs, [&] {
    painted0 = view.new_frames_painted;
    sent0 = sent;
    rss0 = resident_mb();
  });
  QTimer::singleShot(kWarmupMs + seconds * 1000, [&] { app.quit(); });
  app.exec();

  int painted = view.new_frames_painted - painted0;
  uint32_t frames = sent - sent0;
  double growth = resident_mb() - rss0;
  running = false;
  producer.join();

  std::printf("%u frames sent and %d painted in %d s (after %d s warm-up)\n", frames, painted, seconds,
              kWarmupMs / 1000);
  std::string what =
      std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(seconds) + " s at 20 Hz";
  add_goal("camera view new frames painted per frame sent (" + what + ")", frames > 0 ? double(painted) / frames : 0.0,
           0.95, false, "");
  add_goal("camera view resident memory growth after warm-up", growth, 2.0, true, " MB");
  return print_goals() == 0 ? 0 : 1;
}
