// The demo's vehicle model and road geometry: positions for given
// curvatures and speeds, lane geometry around the car, and the motion
// limits of the speed controller.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/demo/road.h"
#include "tools/demo/vehicle_model.h"

namespace {

// Centre of a constant bend of curvature k starting at the car, in the car
// frame (y right): a left bend (k > 0) curves towards negative y.
struct Circle {
  double cx, cy, r;
};
Circle bend_circle(double k, double d_car) { return {0, -d_car - 1.0 / k, std::fabs(1.0 / k)}; }

}  // namespace

TEST(RoadView, ConstantBendPositionsLieOnTheCircle) {
  // Curvature (left positive) and the station along the road.
  const struct {
    double k, ds;
  } cases[] = {{1.0 / 500, 50}, {1.0 / 500, 150}, {-1.0 / 200, 80}, {-1.0 / 200, 180}, {1.0 / 110, 120}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "k " << c.k << " ds " << c.ds);
    const Road road({{1000, c.k, c.k}});
    const RoadView view(road, 0, 0);
    const RoadView::Point p = view.point(c.ds, 0);
    // Arc of angle k * ds: x = sin / k, y = -(1 - cos) / k.
    EXPECT_NEAR(p.x, std::sin(c.k * c.ds) / c.k, 0.05);
    EXPECT_NEAR(p.y, -(1 - std::cos(c.k * c.ds)) / c.k, 0.05);
    // Lines d metres to the right stay concentric: radius 1/k + d for a
    // left bend, 1/|k| - d for a right one.
    const Circle circle = bend_circle(c.k, 0);
    for (double d : {-7.2, -1.8, 1.8, 7.2}) {
      const RoadView::Point q = view.point(c.ds, d);
      const double r = std::hypot(q.x - circle.cx, q.y - circle.cy);
      EXPECT_NEAR(r, c.k > 0 ? circle.r + d : circle.r - d, 0.05) << "d " << d;
    }
  }
}

TEST(RoadView, StraightRoadAndTheCarsLateralPosition) {
  const Road road({{1000, 0, 0}});
  // The car 1.8 m right of the centre: the centre line is 1.8 m to its left.
  const RoadView view(road, 250, 1.8);
  for (double x : {0.0, 10.0, 60.0, 190.0}) {
    EXPECT_NEAR(view.y_at(x, 0), -1.8, 1e-9);
    EXPECT_NEAR(view.y_at(x, 1.8), 0, 1e-9);
    EXPECT_NEAR(view.y_at(x, 3.6), 1.8, 1e-9);
  }
  EXPECT_DOUBLE_EQ(view.s_car(), 250);
  EXPECT_NEAR(view.reach(), RoadView::RANGE, 1e-6);
}

TEST(RoadView, RoadPositionInvertsPoint) {
  // A clothoid into a sharp bend: the hardest part of the demo road.
  const Road road({{40, 0, 0}, {60, 0, 1.0 / 110}, {300, 1.0 / 110, 1.0 / 110}});
  const RoadView view(road, 0, 1.8);
  for (double ds = 2; ds < view.length() - 2; ds += 13.7) {
    for (double d = -9; d <= 9; d += 2.25) {
      const RoadView::Point p = view.point(ds, d);
      double back_ds, back_d;
      ASSERT_TRUE(view.road_position(p.x, p.y, &back_ds, &back_d)) << ds << " " << d;
      EXPECT_NEAR(back_ds, ds, 0.05) << "d " << d;
      EXPECT_NEAR(back_d, d, 0.01) << "ds " << ds;
    }
  }
}

TEST(RoadView, LinesAtForwardDistancesKeepTheirOffset) {
  // y_at places a line point at a forward distance; mapped back it must be
  // on the same line: what the model reports is what the picture paints.
  const Road road({{30, 0, 0}, {100, 0, -1.0 / 300}, {400, -1.0 / 300, -1.0 / 300}});
  const RoadView view(road, 0, -1.8);
  for (double x = 1; x < 150; x += 9.5) {
    for (double d : {-7.2, -3.6, 0.0, 3.6, 7.2}) {
      double ds, back_d;
      ASSERT_TRUE(view.road_position(x, view.y_at(x, d), &ds, &back_d));
      EXPECT_NEAR(back_d, d, 0.01) << "x " << x;
    }
  }
}

TEST(RoadView, EndsWhereTheRoadTurnsAway) {
  // A full circle of radius 50: the description stops at about 75 degrees.
  const Road road({{1000, 1.0 / 50, 1.0 / 50}});
  const RoadView view(road, 0, 0);
  EXPECT_NEAR(view.length(), 1.3 * 50, 1.0);
  EXPECT_NEAR(view.reach(), 50 * std::sin(1.3), 1.0);
  // Beyond the end, along its last direction: not a road position.
  const RoadView::Point end = view.point(view.length(), 0), before = view.point(view.length() - 1, 0);
  double ds, d;
  EXPECT_FALSE(view.road_position(end.x + 20 * (end.x - before.x), end.y + 20 * (end.y - before.y), &ds, &d));
  EXPECT_TRUE(view.road_position(end.x, end.y, &ds, &d));
}

TEST(Road, CurvatureAndHeadingOfSegments) {
  const Road road({{100, 0, 0}, {50, 0, 0.01}, {100, 0.01, 0.01}});
  EXPECT_DOUBLE_EQ(road.curvature(-5), 0);
  EXPECT_DOUBLE_EQ(road.curvature(50), 0);
  EXPECT_NEAR(road.curvature(125), 0.005, 1e-12);
  EXPECT_NEAR(road.curvature(200), 0.01, 1e-12);
  EXPECT_DOUBLE_EQ(road.curvature(300), 0);  // straight after the last segment
  // Left bends turn the heading left (negative).
  EXPECT_DOUBLE_EQ(road.heading(100), 0);
  EXPECT_NEAR(road.heading(150), -0.25, 1e-9);
  EXPECT_NEAR(road.heading(250), -1.25, 1e-9);
  EXPECT_NEAR(road.heading(400), -1.25, 1e-9);
}

TEST(VehicleModel, SpeedFollowsTargetWithinLimits) {
  const AccelLimits limits;
  Longitudinal m;
  double prev_a = 0, max_a = 0;
  for (int i = 0; i < 3000; i++) {  // 30 s
    step_longitudinal(&m, 25, limits, 0.01);
    EXPECT_LE(std::fabs(m.a - prev_a), limits.jerk * 0.01 + 1e-9);
    prev_a = m.a;
    max_a = std::max(max_a, m.a);
  }
  EXPECT_NEAR(m.v, 25, 0.05);
  EXPECT_NEAR(max_a, limits.max, 1e-9);
  // Braking to a standstill never rolls back and leaves no braking force.
  for (int i = 0; i < 3000; i++) step_longitudinal(&m, -1, limits, 0.01);
  EXPECT_EQ(m.v, 0);
  EXPECT_EQ(m.a, 0);
}

TEST(VehicleModel, DistanceIsTheIntegralOfSpeed) {
  Longitudinal m{100, 20, 0};
  for (int i = 0; i < 500; i++) step_longitudinal(&m, 20, AccelLimits{}, 0.01);
  EXPECT_NEAR(m.s, 100 + 20 * 5, 1e-6);
  // Constant acceleration from rest: s = a t^2 / 2 once at the limit.
  Longitudinal a{0, 0, 1.5};
  for (int i = 0; i < 400; i++) step_longitudinal(&a, 100, AccelLimits{}, 0.01);
  EXPECT_NEAR(a.v, 6.0, 1e-6);
  EXPECT_NEAR(a.s, 0.5 * 1.5 * 16, 1e-6);
}

TEST(VehicleModel, FollowingCurveSpeedAndLaneChange) {
  // At the wanted gap (5 m + 1.5 s) the follow speed is the lead's speed;
  // closer means slower, further means faster.
  EXPECT_DOUBLE_EQ(follow_speed(5 + 1.5 * 20, 20), 20);
  EXPECT_LT(follow_speed(20, 20), 20);
  EXPECT_GT(follow_speed(60, 20), 20);
  EXPECT_EQ(follow_speed(0, 1), 0);
  // Curve speed for 2 m/s^2 of lateral acceleration, either direction.
  EXPECT_NEAR(curve_speed(1.0 / 110), std::sqrt(220.0), 1e-9);
  EXPECT_NEAR(curve_speed(-1.0 / 200), 20, 1e-9);
  EXPECT_GT(curve_speed(0), 100);
  // Lane change: ends in place, halfway at half time, no jump.
  EXPECT_EQ(lane_change_d(1.8, -1.8, 5, -1), 1.8);
  EXPECT_EQ(lane_change_d(1.8, -1.8, 5, 7), -1.8);
  EXPECT_NEAR(lane_change_d(1.8, -1.8, 5, 2.5), 0, 1e-12);
  for (double t = 0; t < 5; t += 0.1) {
    EXPECT_LT(std::fabs(lane_change_d(1.8, -1.8, 5, t + 0.1) - lane_change_d(1.8, -1.8, 5, t)), 0.12);
  }
  // Steering: left bends turn the wheel left (positive), both ways alike.
  EXPECT_GT(steering_angle_deg(1.0 / 110), 15);
  EXPECT_DOUBLE_EQ(steering_angle_deg(-0.01), -steering_angle_deg(0.01));
}
