// The camera view against an in-process vision server, drawn on a real GL
// context (Xvfb). Frames of four coloured quadrants are checked in the
// framebuffer.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>
#include <QThread>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/testing/wait.h"
#include "tavlo/visionipc/visionipc_server.h"

namespace {

const char *kName = "camtest";
// 4:3, and tall enough for the CPU conversion's bands of 64 rows to end in a
// partial one (64 + 64 + 4).
constexpr int kW = 176, kH = 132;

// Sets an environment variable for a scope and puts back what was there,
// however the scope is left.
class ScopedEnv {
 public:
  ScopedEnv(const char *name, const char *value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    if (had_) old_ = qgetenv(name);
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

 private:
  const char *name_;
  bool had_;
  QByteArray old_;
};

class TestCamera : public CameraWidget {
 public:
  using CameraWidget::CameraWidget;
  std::atomic<int> paints{0};
  uint32_t lastDrawn() { return prev_frame_id; }
  int streamWidth() { return stream_width; }
  bool handOverPending() {
    std::lock_guard lk(handover_lock);
    return handover_client != nullptr;
  }

 protected:
  void paintGL() override {
    CameraWidget::paintGL();
    paints++;
  }
};

// Full-range YUV of an RGB colour, as the view's shader undoes it.
std::array<uint8_t, 3> to_yuv(QColor c) {
  double y = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
  double u = (c.blue() - y) / 1.772 + 128;
  double v = (c.red() - y) / 1.402 + 128;
  return {uint8_t(y + 0.5), uint8_t(u + 0.5), uint8_t(v + 0.5)};
}

// Quadrants of a frame: top left, top right, bottom left, bottom right.
using Quadrants = std::array<QColor, 4>;
const Quadrants kColours = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200), QColor(200, 200, 40)};

void fill(VisionBuf *buf, const Quadrants &q) {
  int w = int(buf->width), h = int(buf->height);
  for (int r = 0; r < h; r++) {
    for (int c = 0; c < w; c++) {
      auto yuv = to_yuv(q[(r >= h / 2) * 2 + (c >= w / 2)]);
      buf->y[r * w + c] = yuv[0];
      if (r % 2 == 0 && c % 2 == 0) {
        buf->u[(r / 2) * (w / 2) + c / 2] = yuv[1];
        buf->v[(r / 2) * (w / 2) + c / 2] = yuv[2];
      }
    }
  }
}

bool close_to(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
         std::abs(a.blue() - b.blue()) <= 12;
}

class CameraView : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<VisionIpcServer>(kName);
    ASSERT_TRUE(server->create_buffers(VISION_STREAM_ROAD, 4, false, kW, kH));
    ASSERT_TRUE(server->create_buffers(VISION_STREAM_DRIVER, 4, false, kW, kH));
    server->start_listener();
  }
  void TearDown() override {
    stop_publisher();
    server.reset();
  }

  void send(VisionStreamType type, const Quadrants &q) {
    VisionBuf *buf = server->get_buffer(type);
    fill(buf, q);
    VisionIpcBufExtra extra = {++frame_id, 0, 0};
    server->send(buf, &extra);
  }
  // Sends frames until the widget has drawn one from `type`.
  ::testing::AssertionResult show_frame(TestCamera &w, VisionStreamType type, const Quadrants &q) {
    uint32_t first = frame_id + 1;
    return waitUntil(
        [&] {
          if (w.getStreamType() == type && w.streamWidth() == kW) send(type, q);
          QApplication::processEvents(QEventLoop::AllEvents, 40);
          return w.lastDrawn() >= first;
        },
        10000, "a frame of the stream drawn");
  }
  void start_publisher(VisionStreamType type) {
    publishing = true;
    publisher = std::thread([=] {
      while (publishing) {
        send(type, kColours);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
  }
  void stop_publisher() {
    publishing = false;
    if (publisher.joinable()) publisher.join();
  }

  TestEnv env;
  std::unique_ptr<VisionIpcServer> server;
  std::atomic<uint32_t> frame_id{0};
  std::atomic<bool> publishing{false};
  std::thread publisher;
};

TEST_F(CameraView, FramesShowTheirColoursInPlace) {
  const QColor bg(10, 20, 30);
  struct Probe {
    QPoint at;
    QColor colour;
  };
  struct Case {
    const char *what;
    VisionStreamType type;
    bool zoom;
    QSize size;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"road, fitted",
       VISION_STREAM_ROAD,
       false,
       {320, 240},
       // The first and last rows too: the CPU conversion's first and partial last band.
       {{{80, 60}, kColours[0]},
        {{240, 60}, kColours[1]},
        {{80, 180}, kColours[2]},
        {{240, 180}, kColours[3]},
        {{80, 1}, kColours[0]},
        {{240, 238}, kColours[3]}}},
      {"driver, fitted: a mirror image",
       VISION_STREAM_DRIVER,
       false,
       {320, 240},
       {{{80, 60}, kColours[1]}, {{240, 60}, kColours[0]}, {{80, 180}, kColours[3]}, {{240, 180}, kColours[2]}}},
      {"road, fitted into a wide widget: letterboxed",
       VISION_STREAM_ROAD,
       false,
       {640, 240},
       {{{20, 120}, bg}, {{620, 120}, bg}, {{200, 60}, kColours[0]}, {{440, 180}, kColours[3]}}},
      {"driver, zoomed: 4:3 at full height, centred and mirrored",
       VISION_STREAM_DRIVER,
       true,
       {640, 240},
       {{{40, 120}, bg}, {{600, 120}, bg}, {{200, 60}, kColours[1]}, {{440, 180}, kColours[2]}}},
  };
  // Both conversions: in the shader (a GPU) and on the CPU (a software
  // renderer, which this machine has).
  for (const Case &c : cases) {
    for (const char *conversion : {"gpu", "cpu"}) {
      SCOPED_TRACE(std::string(c.what) + ", converted on the " + conversion);
      ScopedEnv env_conversion("LANVIK_CAMERA_YUV", conversion);
      TestCamera w(kName, c.type, c.zoom);
      w.setBackgroundColor(bg);
      w.resize(c.size);
      w.show();
      ASSERT_TRUE(show_frame(w, c.type, kColours));
      QImage img = w.grabFramebuffer();
      ASSERT_EQ(img.size(), c.size);
      for (const Probe &p : c.probes) {
        QColor got = img.pixelColor(p.at);
        EXPECT_TRUE(close_to(got, p.colour))
            << "at " << p.at.x() << "," << p.at.y() << ": got " << got.red() << "," << got.green() << "," << got.blue()
            << " want " << p.colour.red() << "," << p.colour.green() << "," << p.colour.blue();
      }
    }
  }
}

// A stream of RGB buffers has no planes to convert or upload: it is refused
// (the view shows its background), in either conversion, and no paint of it
// counts as a painted frame.
TEST_F(CameraView, RgbStreamShowsTheBackground) {
  const char *name = "camtest_rgb";
  VisionIpcServer rgb(name);
  ASSERT_TRUE(rgb.create_buffers(VISION_STREAM_ROAD, 4, true, kW, kH));
  rgb.start_listener();
  const QColor bg(10, 20, 30);
  for (const char *conversion : {"gpu", "cpu"}) {
    SCOPED_TRACE(std::string("converted on the ") + conversion);
    ScopedEnv env_conversion("LANVIK_CAMERA_YUV", conversion);
    TestCamera w(name, VISION_STREAM_ROAD, false);
    w.setBackgroundColor(bg);
    w.resize(320, 240);
    w.show();
    // Frames keep coming and the view repaints until it has had every
    // chance to take one.
    int sent = 0;
    ASSERT_TRUE(waitUntil([&] {
      VisionBuf *buf = rgb.get_buffer(VISION_STREAM_ROAD);
      VisionIpcBufExtra extra = {uint32_t(++sent), 0, 0};
      rgb.send(buf, &extra);
      w.update();
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      return w.paints >= 5 && sent >= 20;
    }));
    EXPECT_EQ(w.frameStats().painted, 0u);
    EXPECT_EQ(w.frameStats().received, 0u);
    EXPECT_TRUE(close_to(w.grabFramebuffer().pixelColor(160, 120), bg));
  }
}

TEST_F(CameraView, SwitchesStreamsOnRequest) {
  TestCamera w(kName, VISION_STREAM_ROAD, false);
  w.resize(320, 240);
  w.show();
  ASSERT_TRUE(show_frame(w, VISION_STREAM_ROAD, kColours));

  const QColor white(235, 235, 235);
  w.setStreamType(VISION_STREAM_DRIVER);
  ASSERT_TRUE(show_frame(w, VISION_STREAM_DRIVER, {white, white, white, white}));
  EXPECT_EQ(w.getStreamType(), VISION_STREAM_DRIVER);
  EXPECT_TRUE(close_to(w.grabFramebuffer().pixelColor(160, 120), white));
}

// The statistics behind the road view's "road view frames" log line: a
// repaint of a frame already shown is no new painted frame.
TEST_F(CameraView, FrameStatisticsCountNewFramesOnly) {
  TestCamera w(kName, VISION_STREAM_ROAD, false);
  w.resize(320, 240);
  w.show();
  ASSERT_TRUE(show_frame(w, VISION_STREAM_ROAD, kColours));
  // show_frame may have sent more frames than it saw drawn: count from the
  // newest one painted.
  ASSERT_TRUE(waitUntil([&] { return w.lastDrawn() == frame_id; }));
  const CameraWidget::FrameStats before = w.frameStats();
  EXPECT_EQ(before.last_frame_id, frame_id.load());
  EXPECT_GE(before.painted, 1u);
  EXPECT_LE(before.painted, before.received);

  for (int i = 0; i < 3; i++) {
    send(VISION_STREAM_ROAD, kColours);
    const uint32_t id = frame_id;
    ASSERT_TRUE(waitUntil([&] {
      QApplication::processEvents(QEventLoop::AllEvents, 40);
      return w.lastDrawn() == id;
    }));
    w.grabFramebuffer();  // paints the same frame again
  }
  const CameraWidget::FrameStats after = w.frameStats();
  EXPECT_EQ(after.received - before.received, 3u);
  EXPECT_EQ(after.painted - before.painted, 3u);
  EXPECT_EQ(after.last_frame_id, frame_id.load());
}

TEST_F(CameraView, ClosesPromptlyWhileFramesFlow) {
  start_publisher(VISION_STREAM_ROAD);
  auto *w = new TestCamera(kName, VISION_STREAM_ROAD, true);
  w->resize(320, 240);
  w->show();
  ASSERT_TRUE(waitUntil([&] { return w->paints >= 5; }));
  QElapsedTimer t;
  t.start();
  delete w;
  EXPECT_LT(t.elapsed(), 2000);
}

// The vision thread waits for the GUI thread to take a new client. If the
// widget goes away before the GUI thread gets there, neither may wait for
// the other.
TEST_F(CameraView, ClosesPromptlyDuringTheHandOver) {
  auto *w = new TestCamera(kName, VISION_STREAM_ROAD, true);
  w->resize(320, 240);
  w->show();
  QElapsedTimer wait;
  wait.start();
  while (!w->handOverPending() && wait.elapsed() < 5000) QThread::msleep(10);  // no event processing
  ASSERT_TRUE(w->handOverPending());
  QElapsedTimer t;
  t.start();
  delete w;
  EXPECT_LT(t.elapsed(), 2000);
  QApplication::processEvents();  // the hand-over event is gone with the widget
}

}  // namespace
