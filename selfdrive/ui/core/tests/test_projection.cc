// Model projection: points pinned against values computed by hand for a
// 2160x1080 road view (on-screen focal length 2138.5 px, principal point at
// the centre), and the scene polygons built from model and radar messages.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "selfdrive/ui/core/projection.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

using Line = std::function<void(int i, float *x, float *y, float *z)>;

void fillLine(tavlo::XYZTData::Builder b, const Line &line, int n = TRAJECTORY_SIZE) {
  auto x = b.initX(n), y = b.initY(n), z = b.initZ(n), t = b.initT(n);
  for (int i = 0; i < n; i++) {
    float xi, yi, zi;
    line(i, &xi, &yi, &zi);
    x.set(i, xi);
    y.set(i, yi);
    z.set(i, zi);
    t.set(i, i * 0.1f);
  }
}

// Straight ahead, 3 m apart: x = 0, 3, ..., 96.
Line straight(float y, float z) {
  return [=](int i, float *xo, float *yo, float *zo) {
    *xo = 3.0f * i;
    *yo = y;
    *zo = z;
  };
}

class ProjectionTest : public ::testing::Test {
 protected:
  TestEnv env;
  DrivenState d{{"radarState", "lateralPlan"}};
  UIState *s = d.state.get();

  void SetUp() override { update_car_space_transform(s, 2160, 1080); }

  void setCalibration(std::initializer_list<std::initializer_list<float>> rows) {
    int r = 0;
    for (auto row : rows) {
      int c = 0;
      for (float v : row) s->scene.view_from_calib[r][c++] = v;
      r++;
    }
  }
  // Yaw about the car's vertical axis, then permuted into view axes.
  void setYaw(float a) { setCalibration({{std::sin(a), std::cos(a), 0}, {0, 0, 1}, {std::cos(a), -std::sin(a), 0}}); }
  void setPitch(float a) { setCalibration({{0, 1, 0}, {-std::sin(a), 0, std::cos(a)}, {std::cos(a), 0, std::sin(a)}}); }

  void sendLead(bool status, float d_rel, float y_rel = 0, bool lead_two = false) {
    MessageBuilder msg;
    auto radar = msg.initEvent().initRadarState();
    auto lead = lead_two ? radar.initLeadTwo() : radar.initLeadOne();
    lead.setStatus(status);
    lead.setDRel(d_rel);
    lead.setYRel(y_rel);
    d.pm->send("radarState", msg);
    d.tick();
  }
  void sendLateralPlan(bool use_lane_lines) {
    MessageBuilder msg;
    msg.initEvent().initLateralPlan().setUseLaneLines(use_lane_lines);
    d.pm->send("lateralPlan", msg);
    d.tick();
  }

  // A model message: four lane lines at -5.4, -1.8, 1.8, 5.4 m, road edges
  // at -7 and 7 m (on the road, 1.22 m below the camera), and `position`.
  struct Model {
    MessageBuilder msg;
    tavlo::ModelDataV2::Builder b = msg.initEvent().initModelV2();
    explicit Model(const Line &position = straight(0, 0), int lanes = 4, int edges = 2) {
      fillLine(b.initPosition(), position);
      auto lane_lines = b.initLaneLines(lanes);
      auto probs = b.initLaneLineProbs(lanes);
      const float ys[4] = {-5.4f, -1.8f, 1.8f, 5.4f};
      for (int i = 0; i < lanes; i++) {
        fillLine(lane_lines[i], straight(ys[i % 4], 1.22f));
        probs.set(i, 0.8f);
      }
      auto road_edges = b.initRoadEdges(edges);
      auto stds = b.initRoadEdgeStds(edges);
      for (int i = 0; i < edges; i++) {
        fillLine(road_edges[i], straight(i == 0 ? -7.0f : 7.0f, 1.22f));
        stds.set(i, 0.3f);
      }
    }
    tavlo::ModelDataV2::Reader reader() { return b.asReader(); }
  };
};

TEST_F(ProjectionTest, CarSpaceTransformCentresThePrincipalPoint) {
  EXPECT_EQ(s->fb_w, 2160);
  EXPECT_EQ(s->fb_h, 1080);
  QPointF c = s->car_space_transform.map(QPointF(582, 437));
  EXPECT_NEAR(c.x(), 1080.0, 1e-9);
  EXPECT_NEAR(c.y(), 540.0, 1e-9);
  QPointF origin = s->car_space_transform.map(QPointF(0, 0));
  EXPECT_NEAR(origin.x(), -287.7, 1e-3);  // 1080 - 2.35 * 582
  EXPECT_NEAR(origin.y(), -486.95, 1e-3);
}

TEST_F(ProjectionTest, PointsMatchHandComputedValues) {
  struct Case {
    const char *name;
    std::function<void()> calibrate;
    float x, y, z;
    double sx, sy;
  };
  const Case cases[] = {
      {"identity ahead",
       [&] {
         setCalibration({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}});
       },
       10, 0, 0, 1080.0, 540.0},
      {"identity right and down",
       [&] {
         setCalibration({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}});
       },
       10, 1, 1.22f, 1293.85, 800.897},
      {"identity left",
       [&] {
         setCalibration({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}});
       },
       20, -2, 1.22f, 866.15, 670.4485},
      {"yaw 0.1 ahead", [&] { setYaw(0.1f); }, 10, 0, 0, 1294.5657, 540.0},
      {"yaw 0.1 off axis", [&] { setYaw(0.1f); }, 20, 1, 1.22f, 1403.1117, 671.7645},
      {"pitch 0.05 ahead", [&] { setPitch(0.05f); }, 10, 0, 0, 1080.0, 432.9858},
      {"pitch 0.05 off axis", [&] { setPitch(0.05f); }, 20, 1, 1.22f, 1186.7330, 563.3630},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.calibrate();
    QPointF out(-1, -1);
    ASSERT_TRUE(calib_frame_to_full_frame(s, c.x, c.y, c.z, &out));
    EXPECT_NEAR(out.x(), c.sx, 0.01);
    EXPECT_NEAR(out.y(), c.sy, 0.01);
  }
}

TEST_F(ProjectionTest, PointsAtOrBehindTheCameraAreNotOnScreen) {
  const QPointF untouched(-7, -7);
  struct Case {
    const char *name;
    float x, y, z;
  } cases[] = {
      // Mirrored through the centre, this one would land exactly on it.
      {"10 m behind", -10, 0, 0},       {"behind and aside", -5, 2, 1.22f}, {"at the camera plane", 0, 0, 1.22f},
      {"a hair in front", 1e-4f, 0, 0}, {"not a number", NAN, 0, 0},        {"infinitely far aside", 10, INFINITY, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QPointF out = untouched;
    EXPECT_FALSE(calib_frame_to_full_frame(s, c.x, c.y, c.z, &out));
    EXPECT_EQ(out, untouched);
  }
}

TEST_F(ProjectionTest, ClipRegionReachesFiveHundredPixelsOutside) {
  QPointF out;
  // 1080 + 2138.5 * y / 10 at y = 7.3 is 2641.1: inside the margin (<= 2660).
  EXPECT_TRUE(calib_frame_to_full_frame(s, 10, 7.3f, 0, &out));
  EXPECT_NEAR(out.x(), 2641.105, 0.01);
  // y = 7.5 gives 2683.9: beyond it.
  EXPECT_FALSE(calib_frame_to_full_frame(s, 10, 7.5f, 0, &out));

  // Before the view has a size (identity transform, 0x0) only points within
  // 500 px of the origin survive: image pixel (491, 437) does, (582, 437) not.
  UIState &state = *s;
  state.fb_w = state.fb_h = 0;
  state.car_space_transform.reset();
  EXPECT_TRUE(calib_frame_to_full_frame(s, 10, -1, 0, &out));
  EXPECT_NEAR(out.x(), 491.0, 1e-3);
  EXPECT_FALSE(calib_frame_to_full_frame(s, 10, 0, 0, &out));
}

TEST_F(ProjectionTest, PathLengthIndex) {
  MessageBuilder msg;
  auto line = msg.initEvent().initModelV2().initPosition();
  fillLine(line, straight(0, 0));  // x = 3 i
  auto r = line.asReader();
  EXPECT_EQ(get_path_length_idx(r, 2.9f), 0);  // x[1] = 3 is already beyond
  EXPECT_EQ(get_path_length_idx(r, 3.0f), 1);  // equal counts as within
  EXPECT_EQ(get_path_length_idx(r, 50.0f), 16);
  EXPECT_EQ(get_path_length_idx(r, 1000.0f), 32);
  EXPECT_EQ(get_path_length_idx(r, NAN), 0);

  // x[0] is never tested; the scan stops at the first point beyond.
  auto x = line.getX();
  x.set(0, 500.0f);
  x.set(5, 500.0f);
  EXPECT_EQ(get_path_length_idx(line.asReader(), 50.0f), 4);

  // Shorter lists are scanned only as far as they go.
  MessageBuilder short_msg;
  auto short_line = short_msg.initEvent().initModelV2().initPosition();
  fillLine(short_line, straight(0, 0), 3);
  EXPECT_EQ(get_path_length_idx(short_line.asReader(), 1000.0f), 2);
  EXPECT_EQ(get_path_length_idx(tavlo::XYZTData::Reader(), 1000.0f), 0);
}

TEST_F(ProjectionTest, RibbonRunsOutOnTheLeftAndBackOnTheRight) {
  MessageBuilder msg;
  auto line = msg.initEvent().initModelV2().initPosition();
  fillLine(line, straight(0, 1.22f));
  QPolygonF poly;
  update_line_data(s, line.asReader(), 0.5f, 0, &poly, 4, true);
  // Point 0 (x = 0) lies in the camera plane: points 1..4 on each side.
  ASSERT_EQ(poly.size(), 8);
  // Left edge at y = -0.5, right edge at y = +0.5, x = 3: 1080 -+ 2138.5 * 0.5 / 3.
  EXPECT_NEAR(poly[0].x(), 1080.0 - 356.4167, 0.01);
  EXPECT_NEAR(poly[7].x(), 1080.0 + 356.4167, 0.01);
  EXPECT_NEAR(poly[0].y(), 540.0 + 2138.5 * 1.22 / 3, 0.01);
  // Out along the left edge (climbing the screen), back along the right.
  for (int i = 1; i < 4; i++) EXPECT_LT(poly[i].y(), poly[i - 1].y());
  for (int i = 5; i < 8; i++) EXPECT_GT(poly[i].y(), poly[i - 1].y());

  // A polygon is replaced, not appended to; a line too short for max_idx
  // gives an empty one.
  update_line_data(s, line.asReader(), 0.5f, 0, &poly, 2, true);
  EXPECT_EQ(poly.size(), 4);
  update_line_data(s, line.asReader(), 0.5f, 0, &poly, TRAJECTORY_SIZE, true);
  EXPECT_TRUE(poly.isEmpty());
}

TEST_F(ProjectionTest, RibbonWithoutInvertNeverTurnsBackDown) {
  // A road falling away ever more steeply: each point lower on screen.
  MessageBuilder msg;
  auto line = msg.initEvent().initModelV2().initPosition();
  fillLine(line, [](int i, float *x, float *y, float *z) {
    *x = 5.0f + 3.0f * i;
    *y = 0;
    *z = 0.01f * *x * *x;
  });
  QPolygonF poly;
  update_line_data(s, line.asReader(), 0.5f, 0, &poly, 10, true);
  EXPECT_EQ(poly.size(), 22);
  update_line_data(s, line.asReader(), 0.5f, 0, &poly, 10, false);
  EXPECT_EQ(poly.size(), 2);
}

TEST_F(ProjectionTest, TrajectoryEntirelyBehindTheCarIsEmpty) {
  Model model([](int i, float *x, float *y, float *z) {
    *x = -1.0f - i;
    *y = 0;
    *z = 0;
  });
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  EXPECT_TRUE(s->scene.track_vertices.isEmpty());
  QPolygonF poly(QVector<QPointF>{QPointF(1, 1)});
  update_line_data(s, model.reader().getPosition(), 0.5f, 0, &poly, 32, true);
  EXPECT_TRUE(poly.isEmpty());
}

TEST_F(ProjectionTest, ModelFillsLanesEdgesAndPath) {
  Model model;
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  const UIScene &scene = s->scene;
  // Plan x[32] = 96 m: lines reach index 32, i.e. points 1..32 per side;
  // the outer lines' first two points (3 and 6 m) lie beyond the clip margin.
  for (int i = 0; i < 4; i++) {
    EXPECT_FLOAT_EQ(scene.lane_line_probs[i], 0.8f);
    EXPECT_EQ(scene.lane_line_vertices[i].size(), i == 0 || i == 3 ? 60 : 64) << "lane line " << i;
  }
  for (int i = 0; i < 2; i++) {
    EXPECT_FLOAT_EQ(scene.road_edge_stds[i], 0.3f);
    EXPECT_FALSE(scene.road_edge_vertices[i].isEmpty()) << "road edge " << i;
  }
  EXPECT_EQ(scene.track_vertices.size(), 64);
  // Lane line 1 (y = -1.8) at x = 3, half-width 0.025 * 0.8 = 0.02.
  EXPECT_NEAR(scene.lane_line_vertices[1][0].x(), 1080.0 + 2138.5 * (-1.8 - 0.02) / 3, 0.01);

  // The path is 0.9 m wide without lane-line following, 0.5 m with it.
  auto path_width_at_3m = [&] { return scene.track_vertices.back().x() - scene.track_vertices.front().x(); };
  EXPECT_NEAR(path_width_at_3m(), 2138.5 * 1.8 / 3, 0.01);
  sendLateralPlan(true);
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  EXPECT_NEAR(path_width_at_3m(), 2138.5 * 1.0 / 3, 0.01);
}

TEST_F(ProjectionTest, DrawDistanceIsClampedAndCutShortByTheLead) {
  Model model;
  // Plan reaching 300 m: the path stops at 100 m (index 32 has x = 96, so all).
  auto far = [](int i, float *x, float *y, float *z) {
    *x = 300.0f * i / 32;
    *y = 0;
    *z = 0;
  };
  MessageBuilder plan_msg;
  auto plan = plan_msg.initEvent().initUiPlan();
  fillLine(plan.initPosition(), far);
  update_model(s, model.reader(), plan.asReader());
  // Plan points 1..10 lie within 100 m (x[10] = 93.75, x[11] = 103.1).
  EXPECT_EQ(s->scene.track_vertices.size(), 20);

  // A lead at 20 m: 40 - min(14, 10) = 30 m of path, i.e. model x up to 30.
  sendLead(true, 20.0f);
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  EXPECT_EQ(s->scene.track_vertices.size(), 20);  // x = 3..30
  // Lanes are not cut by the lead.
  EXPECT_EQ(s->scene.lane_line_vertices[1].size(), 64);

  // A lead further than the plan keeps the plan's own distance.
  sendLead(true, 500.0f);
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  EXPECT_EQ(s->scene.track_vertices.size(), 64);

  // A lead at 0 m: path length 0, so at most point 0, which is in the
  // camera plane: nothing.
  sendLead(true, 0.0f);
  update_model(s, model.reader(), tavlo::UiPlan::Reader());
  EXPECT_LE(s->scene.track_vertices.size(), 2);
  EXPECT_TRUE(s->scene.track_vertices.isEmpty());
}

TEST_F(ProjectionTest, PlanNeedsAFullTrajectory) {
  Model model(straight(0, 0));
  auto other = [](int i, float *x, float *y, float *z) {
    *x = 3.0f * i;
    *y = 1.0f;  // 1 m to the right of the model's path
    *z = 0;
  };
  struct Case {
    const char *name;
    int x_points, yz_points;
    bool plan_used;
  } cases[] = {
      {"full plan", TRAJECTORY_SIZE, TRAJECTORY_SIZE, true},
      {"short x", 20, TRAJECTORY_SIZE, false},
      {"full x but short y and z", TRAJECTORY_SIZE, 3, false},
      {"empty", 0, 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    MessageBuilder plan_msg;
    auto position = plan_msg.initEvent().initUiPlan().initPosition();
    fillLine(position, other, TRAJECTORY_SIZE);
    MessageBuilder trimmed;
    auto p = trimmed.initEvent().initUiPlan();
    auto out = p.initPosition();
    auto src = position.asReader();
    auto x = out.initX(c.x_points), y = out.initY(c.yz_points), z = out.initZ(c.yz_points);
    for (int i = 0; i < c.x_points; i++) x.set(i, src.getX()[i]);
    for (int i = 0; i < c.yz_points; i++) {
      y.set(i, src.getY()[i]);
      z.set(i, src.getZ()[i]);
    }
    update_model(s, model.reader(), p.asReader());
    ASSERT_EQ(s->scene.track_vertices.size(), 64);
    const double centre = (s->scene.track_vertices.front().x() + s->scene.track_vertices.back().x()) / 2;
    EXPECT_NEAR(centre, c.plan_used ? 1080.0 + 2138.5 * 1 / 3 : 1080.0, 0.01);
  }
}

TEST_F(ProjectionTest, ShortListsSkipTheirElementAndClearIt) {
  // First a full model, so that every polygon has something to clear.
  Model full;
  auto fill_scene = [&] {
    update_model(s, full.reader(), tavlo::UiPlan::Reader());
    for (const auto &p : s->scene.lane_line_vertices) ASSERT_FALSE(p.isEmpty());
  };

  {
    SCOPED_TRACE("three lane lines, one road edge");
    fill_scene();
    Model m(straight(0, 0), 3, 1);
    update_model(s, m.reader(), tavlo::UiPlan::Reader());
    for (int i = 0; i < 3; i++) EXPECT_FALSE(s->scene.lane_line_vertices[i].isEmpty()) << i;
    EXPECT_TRUE(s->scene.lane_line_vertices[3].isEmpty());
    EXPECT_FLOAT_EQ(s->scene.lane_line_probs[3], 0.0f);
    EXPECT_FALSE(s->scene.road_edge_vertices[0].isEmpty());
    EXPECT_TRUE(s->scene.road_edge_vertices[1].isEmpty());
  }
  {
    SCOPED_TRACE("probabilities and deviations short");
    fill_scene();
    Model m;
    m.b.initLaneLineProbs(2);
    m.b.initRoadEdgeStds(0);
    update_model(s, m.reader(), tavlo::UiPlan::Reader());
    EXPECT_FALSE(s->scene.lane_line_vertices[1].isEmpty());
    EXPECT_TRUE(s->scene.lane_line_vertices[2].isEmpty());
    EXPECT_TRUE(s->scene.road_edge_vertices[0].isEmpty());
    EXPECT_FALSE(s->scene.track_vertices.isEmpty());
  }
  {
    SCOPED_TRACE("one lane line with a short trajectory");
    fill_scene();
    Model m;
    fillLine(m.b.getLaneLines()[2], straight(1.8f, 1.22f), 10);
    update_model(s, m.reader(), tavlo::UiPlan::Reader());
    EXPECT_TRUE(s->scene.lane_line_vertices[2].isEmpty());
    EXPECT_FALSE(s->scene.lane_line_vertices[3].isEmpty());
  }
  {
    SCOPED_TRACE("lane line 0, the length of all lines, short");
    fill_scene();
    Model m;
    fillLine(m.b.getLaneLines()[0], straight(-5.4f, 1.22f), 10);
    update_model(s, m.reader(), tavlo::UiPlan::Reader());
    for (const auto &p : s->scene.lane_line_vertices) EXPECT_TRUE(p.isEmpty());
    for (const auto &p : s->scene.road_edge_vertices) EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(s->scene.track_vertices.isEmpty());
  }
  {
    SCOPED_TRACE("empty message");
    fill_scene();
    MessageBuilder empty;
    update_model(s, empty.initEvent().initModelV2().asReader(), tavlo::UiPlan::Reader());
    update_leads(s, tavlo::RadarState::Reader(), tavlo::XYZTData::Reader());
    for (const auto &p : s->scene.lane_line_vertices) EXPECT_TRUE(p.isEmpty());
    for (const auto &p : s->scene.road_edge_vertices) EXPECT_TRUE(p.isEmpty());
    EXPECT_TRUE(s->scene.track_vertices.isEmpty());
  }
}

TEST_F(ProjectionTest, LeadPositions) {
  Model model;
  const auto position = model.reader().getPosition();
  MessageBuilder msg;
  auto radar = msg.initEvent().initRadarState();
  auto one = radar.initLeadOne();
  one.setStatus(true);
  one.setDRel(20.0f);
  one.setYRel(1.0f);  // 1 m to the left: drawn left of the centre
  auto two = radar.initLeadTwo();
  two.setStatus(false);
  two.setDRel(40.0f);

  const QPointF before(-3, -3);
  s->scene.lead_vertices[0] = s->scene.lead_vertices[1] = before;
  update_leads(s, radar.asReader(), position);
  EXPECT_NEAR(s->scene.lead_vertices[0].x(), 973.075, 0.01);
  EXPECT_NEAR(s->scene.lead_vertices[0].y(), 670.4485, 0.01);
  EXPECT_EQ(s->scene.lead_vertices[1], before);  // status off: unchanged

  // A lead at 0 m is in the camera plane: its vertex keeps its value.
  const QPointF kept = s->scene.lead_vertices[0];
  one.setDRel(0.0f);
  update_leads(s, radar.asReader(), position);
  EXPECT_EQ(s->scene.lead_vertices[0], kept);

  // Without a full position trajectory there is no height: unchanged.
  one.setDRel(30.0f);
  MessageBuilder short_msg;
  auto short_position = short_msg.initEvent().initModelV2().initPosition();
  fillLine(short_position, straight(0, 0), 5);
  update_leads(s, radar.asReader(), short_position.asReader());
  EXPECT_EQ(s->scene.lead_vertices[0], kept);
}

}  // namespace
