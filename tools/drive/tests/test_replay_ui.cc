// The interface under replay, on the virtual screen: the replay tool plays
// a drive into the bus and the camera server, and the unmodified road view
// shows the recorded picture of the moment and the recorded speed.

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "common/testing/tool.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "selfdrive/ui/testing/wait.h"
#include "system/video/video.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

constexpr int W = 2160, H = 1080;
constexpr uint32_t FRAMES = 60;  // 3 s at 20 fps
// Where only the camera frame is drawn: no path, lane or heads-up display.
const QPoint kFrameOnly(W - 200, H - 100);

// Each frame one grey level of its own, so a pixel tells which frame it shows.
void paint_grey(uint32_t id, uint8_t *i420) {
  const size_t luma = size_t(FIXTURE_FRAME_W) * FIXTURE_FRAME_H;
  std::memset(i420, 10 + 4 * int(id), luma);
  std::memset(i420 + luma, 128, luma / 2);
}

TEST(ReplayIntoTheInterface, TheRoadViewShowsTheRecordedPictureAndTheHudTheRecordedSpeed) {
  TestEnv env;
  const std::string dir = env.tmp_dir() + "/drive";
  FixtureDrive shape;
  shape.controls = true;
  shape.paint = paint_grey;
  make_fixture_drive(dir, shape);
  // The recorded picture, as a player decodes it: the grey of each frame.
  std::map<uint32_t, int> grey_of;
  {
    VideoDecoder *dec = video_decoder_open((dir + "/000/road.mkv").c_str(), nullptr, 0);
    ASSERT_NE(dec, nullptr);
    std::vector<uint8_t> frame(size_t(FIXTURE_FRAME_W) * FIXTURE_FRAME_H * 3 / 2);
    VideoFrameInfo info;
    while (video_decoder_next(dec, frame.data(), &info, nullptr) == 1) grey_of[info.frame_id] = frame[frame.size() / 3];
    video_decoder_close(dec);
    ASSERT_EQ(grey_of.size(), FRAMES);
  }

  Tool replay({REPLAY, "--loop", dir});
  ASSERT_TRUE(waitUntil([&] { return access((env.shm_dir() + "/visionipc_camerad").c_str(), F_OK) == 0; }, 20000));
  UIState *s = uiState();
  AnnotatedCameraWidget view(VISION_STREAM_ROAD);
  QObject::connect(s, &UIState::uiUpdate, &view, &AnnotatedCameraWidget::updateState);
  std::vector<float> shown;  // the speed the heads-up display shows, at each update
  QObject::connect(s, &UIState::uiUpdate, &view, [&] { shown.push_back(view.property("speed").toFloat()); });
  view.resize(W, H);
  view.show();

  ASSERT_TRUE(waitUntil([&] { return view.frameStats().painted > 5 && shown.size() > 5 && shown.back() > 0; }, 30000,
                        "frames and a speed"));
  const float unit = view.property("is_metric").toBool() ? MS_TO_KPH : MS_TO_MPH;
  // Three looks a little apart: each shows a frame the camera server just
  // sent (the grey of one of the last few ids received), in its own grey.
  for (int look = 0; look < 3; look++) {
    const uint64_t painted = view.frameStats().painted;
    ASSERT_TRUE(waitUntil([&] { return view.frameStats().painted > painted + 3; }, 20000));
    const QImage img = view.grabFramebuffer();
    const uint32_t newest = view.frameStats().last_frame_id;
    const QColor c = img.pixelColor(kFrameOnly);
    SCOPED_TRACE(::testing::Message() << "look " << look << ": " << c.name().toStdString() << ", newest frame "
                                      << newest);
    EXPECT_NEAR(c.green(), c.red(), 2);
    EXPECT_NEAR(c.blue(), c.red(), 2);
    bool recent = false;
    for (uint32_t back = 0; back <= 10; back++)
      recent = recent || std::abs(grey_of[(newest + FRAMES - back) % FRAMES] - c.red()) <= 3;
    EXPECT_TRUE(recent) << "not the picture of one of the last frames sent";

    // The speed: a carState vEgo of the drive (it counts up 1 m/s every
    // 10 ms), in the display's unit, painted in the header in white or a
    // colour over the grey picture.
    const float speed = view.property("speed").toFloat();
    EXPECT_GT(speed, 0);
    EXPECT_NEAR(speed / unit, std::round(speed / unit), 1e-3) << speed;
    EXPECT_LT(speed / unit, 300);
    int text = 0;
    for (int y = 60; y < 210; y += 2) {
      for (int x = W / 2 - 250; x < W / 2 + 250; x += 2) {
        const QColor p = img.pixelColor(x, y);
        text += p.saturation() > 100 || p.lightness() > 240;
      }
    }
    EXPECT_GT(text, 300) << "no speed in the header";
  }
  // Played at its pace: the speed went up between updates, except where the
  // loop starts the drive again.
  int rises = 0, falls = 0;
  for (size_t i = 1; i < shown.size(); i++) {
    rises += shown[i] > shown[i - 1];
    falls += shown[i] < shown[i - 1];
  }
  EXPECT_GT(rises, 10);
  EXPECT_LE(falls, rises / 10 + 1);

  replay.signal(SIGINT);
  EXPECT_EQ(replay.finish(), 0) << replay.err;
}

}  // namespace
