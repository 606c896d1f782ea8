// The feed on the bus: each service at its own rate, onroad services only
// while driving; the parameters the demo writes; the painted road.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tools/demo/camera_feed.h"
#include "tools/demo/camera_model.h"
#include "tools/demo/feed_publisher.h"
#include "tools/demo/model_output.h"
#include "tools/demo/offroad_params.h"
#include "tools/demo/road_scene.h"

namespace {

// Messages received per service after publishing one second of ticks.
std::map<std::string, int> one_second(const DemoDrive &drive) {
  FeedPublisher publisher;  // before the subscribers, as on the device
  std::unique_ptr<Context> ctx(Context::create());
  std::map<std::string, std::unique_ptr<SubSocket>> subs;
  for (const FeedService &s : FEED_SERVICES) {
    subs[s.name].reset(SubSocket::create(ctx.get(), s.name));
    EXPECT_NE(subs[s.name], nullptr) << s.name;
  }
  std::map<std::string, int> counts;
  // A loop going round every 10 ms for one second.
  for (int tick = 0; tick < 100; tick++) {
    publisher.publish_due(tick * 0.01, drive, FeedOptions{}, FeedClock{});
    // Drain every tick so no queue overruns.
    for (auto &[name, sock] : subs) {
      while (std::unique_ptr<Message> m{sock->receive(true)}) counts[name]++;
    }
  }
  return counts;
}

}  // namespace

TEST(FeedPublisher, EveryServiceAtItsTableRate) {
  for (const FeedService &s : FEED_SERVICES) {
    const struct service *row = service_lookup(s.name);
    ASSERT_NE(row, nullptr) << s.name;
    EXPECT_DOUBLE_EQ(FeedPublisher::period(s.name), row->frequency > 0 ? 1.0 / row->frequency : 1.0) << s.name;
  }
  EXPECT_DOUBLE_EQ(FeedPublisher::period("carState"), 0.01);
  EXPECT_DOUBLE_EQ(FeedPublisher::period("modelV2"), 0.05);
  EXPECT_DOUBLE_EQ(FeedPublisher::period("deviceState"), 0.5);
  EXPECT_DOUBLE_EQ(FeedPublisher::period("carParams"), 1.0);  // irregular: once a second
  // The frame-bound services are exactly the three that describe a frame.
  int framed = 0;
  for (const FeedService &s : FEED_SERVICES) framed += FeedPublisher::with_frames(s.name);
  EXPECT_EQ(framed, 3);
  EXPECT_TRUE(FeedPublisher::with_frames("modelV2"));
  EXPECT_FALSE(FeedPublisher::with_frames("carState"));
}

TEST(FeedPublisher, SlowLoopsGetNoBursts) {
  // A loop that stalls for half a second publishes each service once when
  // it resumes, then goes on at the service's rate.
  TestEnv env;
  FeedPublisher publisher;
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "carState"));
  ASSERT_NE(sub, nullptr);
  DemoDrive d;
  d.advance_to(30);
  auto drain = [&] {
    int n = 0;
    while (std::unique_ptr<Message> m{sub->receive(true)}) n++;
    return n;
  };
  publisher.publish_due(0, d, FeedOptions{}, FeedClock{});
  publisher.publish_due(0.005, d, FeedOptions{}, FeedClock{});  // not yet due
  EXPECT_EQ(drain(), 1);
  publisher.publish_due(0.5, d, FeedOptions{}, FeedClock{});
  EXPECT_EQ(drain(), 1);
  for (int i = 1; i <= 10; i++) publisher.publish_due(0.5 + i * 0.01, d, FeedOptions{}, FeedClock{});
  EXPECT_EQ(drain(), 10);
}

TEST(FeedPublisher, OneSecondOnTheBus) {
  TestEnv env;
  DemoDrive driving;
  driving.advance_to(40);
  std::map<std::string, int> on = one_second(driving);
  const std::map<std::string, int> expected_on = {
      {"carState", 100},      {"controlsState", 100},
      {"carControl", 100},    {"sensorEvents", 100},
      {"modelV2", 20},        {"uiPlan", 20},
      {"radarState", 20},     {"roadCameraState", 20},
      {"driverState", 10},    {"gpsLocationExternal", 10},
      {"liveCalibration", 4}, {"deviceState", 2},
      {"morrikStates", 2},    {"navInstruction", 1},
      {"quarvexConf", 1},     {"carParams", 1},
      {"navRoute", 1},        {"liveMapData", 1},
  };
  for (const auto &[name, n] : expected_on) EXPECT_EQ(on[name], n) << name;
  // Every subscribed service is heard at least once a second.
  for (const FeedService &s : FEED_SERVICES) EXPECT_GE(on[s.name], 1) << s.name;

  // Parked: the drive's services are silent, the device still reports.
  DemoDrive parked;
  parked.advance_to(5);
  std::map<std::string, int> off = one_second(parked);
  for (const FeedService &s : FEED_SERVICES) {
    if (s.onroad_only) {
      EXPECT_EQ(off[s.name], 0) << s.name;
    }
  }
  EXPECT_EQ(off["deviceState"], 2);
  EXPECT_EQ(off["morrikStates"], 2);
  EXPECT_EQ(off["sensorEvents"], 100);
}

TEST(OffroadParams, AlertBeforeTheDriveUpdateAfterItNothingOnroad) {
  TestEnv env;
  Params params;
  OffroadParams offroad;
  EXPECT_FALSE(params.get("UpdaterCurrentDescription").empty());
  // An updater at rest: the software panel's CHECK is usable.
  EXPECT_EQ(params.get("UpdaterState"), "idle");

  offroad.update(false, false);
  EXPECT_NE(params.get("Offroad_ConnectivityNeededPrompt").find("\"text\""), std::string::npos);
  EXPECT_FALSE(params.getBool("UpdateAvailable"));

  offroad.update(true, false);
  EXPECT_TRUE(params.get("Offroad_ConnectivityNeededPrompt").empty());

  offroad.update(false, true);
  EXPECT_TRUE(params.get("Offroad_ConnectivityNeededPrompt").empty());
  EXPECT_TRUE(params.getBool("UpdateAvailable"));
  EXPECT_FALSE(params.get("UpdaterNewReleaseNotes").empty());
  EXPECT_FALSE(params.get("UpdaterNewDescription").empty());

  // Writes only on change: a value changed behind its back stays.
  params.put("UpdaterNewReleaseNotes", "edited");
  offroad.update(false, true);
  EXPECT_EQ(params.get("UpdaterNewReleaseNotes"), "edited");

  offroad.clear();
  EXPECT_FALSE(params.getBool("UpdateAvailable"));
  EXPECT_TRUE(params.get("UpdaterNewReleaseNotes").empty());
  EXPECT_TRUE(params.get("UpdaterNewDescription").empty());
}

class RoadSceneTest : public ::testing::Test {
 protected:
  struct Frame {
    std::vector<uint8_t> data = std::vector<uint8_t>(size_t(ROAD_FRAME_W) * ROAD_FRAME_H * 3 / 2);
    uint8_t *y() { return data.data(); }
    uint8_t *u() { return y() + size_t(ROAD_FRAME_W) * ROAD_FRAME_H; }
    uint8_t *v() { return u() + size_t(ROAD_FRAME_W) * ROAD_FRAME_H / 4; }
    int luma(double u, double v) { return y()[size_t(v) * ROAD_FRAME_W + size_t(u)]; }
  };
  Frame render(const DemoDrive &d) {
    Frame f;
    scene.render(d, f.y(), f.u(), f.v());
    return f;
  }
  RoadScene scene;
};

TEST_F(RoadSceneTest, ModelLinesProjectOntoThePaintedLines) {
  // Where the model's solid outer line projects, the picture is paint; half
  // a lane inside it, asphalt. Checked on a straight and in the sharp bend,
  // near and far.
  for (double t : {35.0, 127.0}) {
    DemoDrive d;
    d.advance_to(t);
    Frame f = render(d);
    const ModelOutput m = model_output(d);
    const Eigen::Matrix3d vfc = view_from_calib();
    int checked = 0;
    for (int i = 0; i < 4; i++) {
      const int b = m.line_boundary[i];
      if (b != 0 && b != BOUNDARY_COUNT - 1) continue;  // dashed: gaps
      const Trajectory &line = m.lane_lines[i];
      const double inward = b == 0 ? LANE_WIDTH / 2 : -LANE_WIDTH / 2;
      for (int j = 4; j + 1 < TRAJECTORY_POINTS && line.x[j] < 45; j++) {
        double u, v, u2, v2, u_in, v_in;
        ASSERT_TRUE(project_to_image(vfc, {line.x[j], line.y[j], line.z[j]}, &u, &v));
        ASSERT_TRUE(project_to_image(vfc, {line.x[j + 1], line.y[j + 1], line.z[j + 1]}, &u2, &v2));
        ASSERT_TRUE(project_to_image(vfc, {line.x[j], line.y[j] + inward, line.z[j]}, &u_in, &v_in));
        // Follow the line to the centre of the pixel row it crosses.
        const double vc = std::floor(v) + 0.5;
        const double uc = u + (vc - v) * (u2 - u) / (v2 - v);
        if (uc < 0 || uc >= ROAD_FRAME_W || v >= ROAD_FRAME_H) continue;
        EXPECT_GT(f.luma(uc, vc), 180) << "t " << t << " x " << line.x[j];
        EXPECT_LT(f.luma(u_in, v_in), 130) << "t " << t << " x " << line.x[j];
        checked++;
      }
    }
    EXPECT_GE(checked, 5) << "t " << t;
  }
}

TEST_F(RoadSceneTest, LinesMoveWithTheCarAndTheSkyStays) {
  DemoDrive d;
  d.advance_to(35);
  Frame a = render(d);
  d.advance_to(35.1);
  Frame b = render(d);
  int road_changed = 0, sky_changed = 0;
  for (int v = 0; v < ROAD_FRAME_H; v += 2) {
    for (int u = 0; u < ROAD_FRAME_W; u += 2) {
      const bool changed = a.luma(u, v) != b.luma(u, v);
      (v < 300 ? sky_changed : road_changed) += changed;
    }
  }
  EXPECT_EQ(sky_changed, 0);
  EXPECT_GT(road_changed, 1000);
  // The same state paints the same picture.
  Frame c = render(d);
  EXPECT_EQ(b.data, c.data);
}

TEST_F(RoadSceneTest, TextureStaysOnTheRoadWhereThePatternBaseMoves) {
  // Along-road distances are painted from the last multiple of the pattern
  // period behind the car. A step of the drive across such a multiple
  // changes the picture no more than a step elsewhere: in the middle
  // distance (pixels tenths of a metre long, soft cells of two) the texture
  // only slides.
  const double target = 2 * RoadScene::PATTERN_PERIOD;
  DemoDrive d;
  d.advance_to(35);
  ASSERT_LT(d.state().ego.s, target);
  std::vector<DemoDrive> steps{d};
  while (d.state().ego.s < target) {
    d.advance_to(d.state().t + DemoDrive::STEP);
    steps.push_back(d);
  }
  ASSERT_GE(steps.size(), 12u);
  auto difference = [&](const DemoDrive &a, const DemoDrive &b) {
    Frame fa = render(a), fb = render(b);
    int sum = 0;
    for (int v = 470; v < 520; v++) {
      for (int u = 300; u < 860; u++) sum += std::abs(fa.luma(u, v) - fb.luma(u, v));
    }
    return sum;
  };
  const size_t n = steps.size();
  const int across = difference(steps[n - 2], steps[n - 1]), before = difference(steps[n - 12], steps[n - 11]);
  EXPECT_LT(across, 2 * before) << "a step elsewhere changes " << before;
}

TEST_F(RoadSceneTest, LeadCarIsPaintedWhereTheRadarSeesIt) {
  DemoDrive d;
  d.advance_to(50);
  ASSERT_TRUE(d.state().lead_tracked);
  Frame f = render(d);
  const LeadPosition p = lead_position(d);
  double u, v;
  // 1.2 m above the road at the lead's rear centre: its rear window, dark.
  ASSERT_TRUE(project_to_image(view_from_calib(), {p.x, p.y, CAMERA_HEIGHT - 1.2}, &u, &v));
  EXPECT_LT(f.luma(u, v), 80);
  // Without a lead the same spot is open road or sky, brighter.
  DemoDrive empty;
  empty.advance_to(35);
  Frame g = render(empty);
  EXPECT_GT(g.luma(u, v), 88);
}

TEST_F(RoadSceneTest, CameraFeedSendsTheDrivesPictureInEveryBuffer) {
  // Moving, then standing for more frames than the ring has buffers (each
  // repeats the last picture), then moving on: every frame received holds
  // the picture of the drive's state when it was sent.
  TestEnv env;
  CameraFeed feed;
  ASSERT_TRUE(feed.start());
  VisionIpcClient client("camerad", VISION_STREAM_ROAD, false);
  ASSERT_TRUE(client.connect(true));
  DemoDrive d;
  uint32_t frame_id = 0;
  auto check = [&](double t) {
    SCOPED_TRACE(testing::Message() << "frame " << frame_id + 1 << " t " << t);
    if (d.state().t != t) d.advance_to(t);
    const Frame expected = render(d);
    feed.send_road(d, ++frame_id);
    VisionIpcBufExtra extra;
    VisionBuf *buf = client.recv(&extra, 2000);
    ASSERT_NE(buf, nullptr);
    ASSERT_EQ(extra.frame_id, frame_id);
    EXPECT_EQ(std::vector<uint8_t>(buf->y, buf->y + expected.data.size()), expected.data);
  };
  check(35);
  for (int i = 0; i < CameraFeed::BUFFERS + 2; i++) check(35);
  check(35.05);
  check(35.1);
}
