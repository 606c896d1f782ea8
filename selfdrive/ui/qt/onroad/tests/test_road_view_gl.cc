// The road view on a real GL context (Xvfb), fed like on the device: the
// interface state ticking over a bus carrying a drive, and camera frames
// from a vision server. Checks that a paint projects the model through the
// frame geometry and draws the heads-up display over the frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSurfaceFormat>
#include <functional>

#include "common/testing/test_env.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/tools/drive_feed.h"
#include "tools/synthetic_camera.h"

namespace {

constexpr int W = 2160, H = 1080;
// A point neither the path, the lanes nor the heads-up display covers: the
// clear colour until a camera frame is drawn there.
const QPoint kFrameOnly(W - 200, H - 100);

// Publishes the drive and serves frames while Qt runs, until done() or 10 s.
bool runUntil(DriveFeed &feed, SyntheticCamera *camera, const std::function<bool()> &done) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000) {
    feed.publish(t.elapsed() / 1000.0);
    if (camera) camera->step();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (done()) return true;
  }
  return false;
}

TEST(RoadViewGL, ProjectsTheModelAndDrawsTheHudOverTheFrame) {
  TestEnv env;
  // Publishers first: the interface state's readers then see every message.
  DriveFeed feed("us", 88);
  UIState *s = uiState();
  SyntheticCamera camera("camerad");  // started later; outlives the view
  AnnotatedCameraWidget view(VISION_STREAM_ROAD);
  QObject::connect(s, &UIState::uiUpdate, &view, &AnnotatedCameraWidget::updateState);
  view.resize(W, H);
  view.show();

  // Onroad with the speed-limit sign refreshed (every 10th tick).
  ASSERT_TRUE(runUntil(feed, nullptr, [&] {
    return s->scene.started && view.property("showSpeedLimit").toBool() && s->worldObjectsVisible() &&
           s->sm->rcv_frame("modelV2") > s->scene.started_frame;
  }));

  // No camera yet: the view clears to the disengaged colour. A grab paints.
  QImage img = view.grabFramebuffer();
  ASSERT_EQ(img.size(), QSize(W, H));
  EXPECT_EQ(s->fb_w, W);
  EXPECT_EQ(s->fb_h, H);
  const QColor clear = bg_colors[STATUS_DISENGAGED];
  EXPECT_EQ(img.pixelColor(kFrameOnly), clear);
  // The path over it, straight ahead: green at the bottom of its gradient.
  const QColor path = img.pixelColor(W / 2, H - 300);
  EXPECT_NE(path, clear);
  EXPECT_GT(path.green(), clear.green());

  // The paint projected the model: lanes, path and the lead 0.3 m to the
  // right, 1.22 m below the camera, at its radar distance.
  EXPECT_FALSE(s->scene.track_vertices.isEmpty());
  for (const auto &line : s->scene.lane_line_vertices) EXPECT_FALSE(line.isEmpty());
  const float d = (*s->sm)["radarState"].getRadarState().getLeadOne().getDRel();
  EXPECT_NEAR(s->scene.lead_vertices[0].x(), 1080 + 2138.5 * 0.3 / d, 0.05);
  EXPECT_NEAR(s->scene.lead_vertices[0].y(), 540 + 2138.5 * 1.22 / d, 0.05);

  // The heads-up display: the set-speed box with its US sign (white), the
  // current speed in the header, the driver face bottom left.
  EXPECT_EQ(img.pixelColor(100, 445), QColor(Qt::white));
  EXPECT_LT(img.pixelColor(70, 230).lightness(), clear.lightness());
  int bright = 0;
  for (int y = 60; y < 210; y += 2)
    for (int x = W / 2 - 150; x < W / 2 + 150; x += 2) bright += img.pixelColor(x, y).lightness() > 150;
  EXPECT_GT(bright, 500);  // "55"
  EXPECT_LT(img.pixelColor(156 - 90, H - 141).lightness(), clear.lightness());

  // With the camera server running, frames arrive and the picture fills the view.
  ASSERT_TRUE(camera.start());
  ASSERT_TRUE(runUntil(feed, &camera, [&] { return view.grabFramebuffer().pixelColor(kFrameOnly) != clear; }));
  img = view.grabFramebuffer();
  EXPECT_EQ(img.pixelColor(100, 445), QColor(Qt::white));  // still over the frame
}

}  // namespace
