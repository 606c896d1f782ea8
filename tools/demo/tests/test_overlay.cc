// The road view's own projection of the demo's messages lands on the demo's
// painted picture: the interface state folds the published calibration,
// projects the model's lines and the radar's lead to the screen, and mapped
// back into the camera frame they sit on the painted lines and car.

#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>
#include <vector>

#include "common/testing/test_env.h"
#include "common/timing.h"
#include "selfdrive/ui/core/projection.h"
#include "selfdrive/ui/core/ui.h"
#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/camera_model.h"
#include "tools/demo/feed_publisher.h"
#include "tools/demo/model_output.h"
#include "tools/demo/road_scene.h"

namespace {

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() : publisher(std::make_unique<FeedPublisher>()), state(std::make_unique<UIState>()) {
    for (QTimer *t : state->findChildren<QTimer *>()) t->stop();
  }

  // Publishes the drive at time t, lets the state fold it and projects the
  // model for a 2160 x 1080 road view; returns the painted frame's luma.
  std::vector<uint8_t> show(double t) {
    drive = std::make_unique<DemoDrive>();
    drive->advance_to(t);
    publisher->publish_all(*drive, FeedOptions{}, FeedClock{nanos_since_boot(), 0, 1});
    QMetaObject::invokeMethod(state.get(), "update", Qt::DirectConnection);
    update_car_space_transform(state.get(), 2160, 1080);
    const SubMaster &sm = *state->sm;
    EXPECT_TRUE(sm.updated("modelV2"));
    update_model(state.get(), sm["modelV2"].getModelV2(), sm["uiPlan"].getUiPlan());
    update_leads(state.get(), sm["radarState"].getRadarState(), sm["modelV2"].getModelV2().getPosition());

    std::vector<uint8_t> frame(size_t(ROAD_FRAME_W) * ROAD_FRAME_H * 3 / 2);
    uint8_t *y = frame.data(), *u = y + size_t(ROAD_FRAME_W) * ROAD_FRAME_H;
    scene.render(*drive, y, u, u + size_t(ROAD_FRAME_W) * ROAD_FRAME_H / 4);
    return frame;
  }
  // Screen point to camera image point.
  QPointF to_image(const QPointF &screen) const { return state->car_space_transform.inverted().map(screen); }

  TestEnv env;
  std::unique_ptr<FeedPublisher> publisher;  // before the state subscribes
  std::unique_ptr<UIState> state;
  std::unique_ptr<DemoDrive> drive;
  RoadScene scene;
};

}  // namespace

TEST_F(OverlayTest, DrawnLaneLinesLieOnThePaintedOnes) {
  // A straight, the lane change and the sharp bend.
  for (double t : {35.0, 80.5, 127.0}) {
    SCOPED_TRACE(testing::Message() << "t " << t);
    const std::vector<uint8_t> frame = show(t);
    const ModelOutput m = model_output(*drive);
    int checked = 0;
    for (int i = 0; i < 4; i++) {
      const int b = m.line_boundary[i];
      if (b != 0 && b != BOUNDARY_COUNT - 1) continue;  // dashed lines have gaps
      // The ribbon's left edge runs out from the car: follow it from vertex
      // to vertex and look where it crosses the centre of a pixel row.
      const QPolygonF &ribbon = state->scene.lane_line_vertices[i];
      ASSERT_GE(ribbon.size(), 8);
      for (int k = 0; k + 1 < ribbon.size() / 2; k++) {
        const QPointF a = to_image(ribbon[k]), c = to_image(ribbon[k + 1]);
        const double lo = std::min(a.y(), c.y()), hi = std::max(a.y(), c.y());
        const double vc = std::floor(hi - 0.5) + 0.5;  // the lowest row centre on the segment
        if (vc < lo || hi - lo < 1e-6) continue;
        const double uc = a.x() + (vc - a.y()) * (c.x() - a.x()) / (c.y() - a.y());
        if (uc < 0 || uc >= ROAD_FRAME_W || vc >= ROAD_FRAME_H || vc < CY + 10) continue;
        EXPECT_GT(frame[size_t(vc) * ROAD_FRAME_W + size_t(uc)], 170) << "vertex " << k;
        checked++;
      }
    }
    EXPECT_GE(checked, 5);
  }
}

TEST_F(OverlayTest, LeadMarkerSitsUnderThePaintedCar) {
  show(50);
  ASSERT_TRUE(drive->state().lead_tracked);
  // The road view places the lead at the road under its rear centre; that
  // is where the picture has the car's rear bumper.
  const QPointF lead = to_image(state->scene.lead_vertices[0]);
  const LeadPosition p = lead_position(*drive);
  double u, v;
  ASSERT_TRUE(project_to_image(view_from_calib(), {p.x, p.y, CAMERA_HEIGHT}, &u, &v));
  EXPECT_NEAR(lead.x(), u, 1.5);
  EXPECT_NEAR(lead.y(), v, 1.5);
}

TEST_F(OverlayTest, PathFollowsTheModelsPosition) {
  // Each pair of the path ribbon (raised to the road by the view) is centred
  // on a point of the model's path at road level.
  show(80.5);
  const QPolygonF &path = state->scene.track_vertices;
  ASSERT_GE(path.size(), 6);
  const Trajectory &pos = model_output(*drive).position;
  for (int k = 0; k < path.size() / 2; k++) {
    const QPointF left = to_image(path[k]), right = to_image(path[path.size() - 1 - k]);
    const QPointF mid = (left + right) / 2;
    double best = 1e9, best_u = 0;
    for (int j = 0; j < TRAJECTORY_POINTS; j++) {
      double u, v;
      if (!project_to_image(view_from_calib(), {pos.x[j], pos.y[j], CAMERA_HEIGHT}, &u, &v)) continue;
      if (std::fabs(v - mid.y()) < best) {
        best = std::fabs(v - mid.y());
        best_u = u;
      }
    }
    EXPECT_LT(best, 1.0) << "pair " << k;
    EXPECT_NEAR(mid.x(), best_u, 1.5) << "pair " << k;
  }
}
