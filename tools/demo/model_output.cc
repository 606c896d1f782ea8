/*
 * Works out what a driving model would report for the demo drive, using the scripted road in place
 * of a camera. model_output() moves the car ahead at its present acceleration to get the path,
 * then samples lane lines and road edges at fixed distances. lead_position() places the lead car
 * in the same view. Distances are capped at the length of the described road.
 */
#include "tools/demo/model_output.h"

#include <algorithm>
#include <cmath>

namespace {

// Points lie close together near the car and spread out with distance: halfway through the indexes
// a maximum of 192 gives 48.
std::array<double, TRAJECTORY_POINTS> quadratic_idxs(double max) {
  std::array<double, TRAJECTORY_POINTS> idxs{};
  for (int i = 0; i < TRAJECTORY_POINTS; i++) {
    const double f = double(i) / (TRAJECTORY_POINTS - 1);
    idxs[i] = max * f * f;
  }
  return idxs;
}

// Distance covered in time t from speed v at constant acceleration a,
// stopping rather than reversing.
double distance_in(double v, double a, double t) {
  // Once the car would have stopped, the distance stays at the stopping distance: 10 m/s braking
  // at 2 m/s² gives 25 m for any time past 5 s.
  if (a < 0 && v + a * t < 0) return v * v / (-2 * a);
  return v * t + 0.5 * a * t * t;
}

// A line d metres right of the road centre, at the model's distances.
Trajectory road_line(const RoadView &view, double d) {
  Trajectory line;
  // Beyond the described road the line keeps its last point.
  const double x_end = view.point(view.length(), d).x;
  for (int i = 0; i < TRAJECTORY_POINTS; i++) {
    const double x = std::min(X_IDXS[i], x_end);
    line.x[i] = static_cast<float>(x);
    line.y[i] = static_cast<float>(view.y_at(x, d));
    line.z[i] = static_cast<float>(CAMERA_HEIGHT);
    line.t[i] = static_cast<float>(T_IDXS[i]);
  }
  return line;
}

}  // namespace

const std::array<double, TRAJECTORY_POINTS> T_IDXS = quadratic_idxs(10.0);
const std::array<double, TRAJECTORY_POINTS> X_IDXS = quadratic_idxs(192.0);

ModelOutput model_output(const DemoDrive &drive) {
  const DriveState &st = drive.state();
  const RoadView view = drive.view();
  ModelOutput out;

  for (int i = 0; i < TRAJECTORY_POINTS; i++) {
    const double t = T_IDXS[i];
    const double ds = std::min(distance_in(st.ego.v, st.ego.a, t), view.length());
    const double v = std::max(0.0, st.ego.v + st.ego.a * t);
    const RoadView::Point p = view.point(ds, drive.planned_d(t));
    out.position.x[i] = static_cast<float>(p.x);
    out.position.y[i] = static_cast<float>(p.y);
    out.position.z[i] = 0;
    out.position.t[i] = static_cast<float>(t);
    out.velocity.x[i] = static_cast<float>(v);
    out.velocity.t[i] = static_cast<float>(t);
    // Zero once the car has stopped, so a standing car does not report that it is still braking.
    out.acceleration.x[i] = static_cast<float>(v > 0 ? st.ego.a : 0);
    out.acceleration.y[i] = static_cast<float>(v * v * view.curvature_along(ds));
    out.acceleration.t[i] = static_cast<float>(t);
  }

  const int lane = drive.ego_lane();
  for (int i = 0; i < 4; i++) {
    // Lines 1 and 2 bound the car's lane; 0 and 3 are the next ones out.
    const int b = std::clamp(lane - 1 + i, 0, BOUNDARY_COUNT - 1);
    out.line_boundary[i] = b;
    out.lane_lines[i] = road_line(view, boundary_d(b));
    out.lane_line_probs[i] = (i == 1 || i == 2) ? 0.95f : 0.75f;
    out.lane_line_stds[i] = (i == 1 || i == 2) ? 0.1f : 0.3f;
  }
  for (int side = 0; side < 2; side++) {
    out.road_edges[side] = road_line(view, road_edge_d(side));
    out.road_edge_stds[side] = 0.3f;
  }
  return out;
}

LeadPosition lead_position(const DemoDrive &drive) {
  const DriveState &st = drive.state();
  const RoadView view = drive.view();
  // A lead beyond the described road is placed at its end.
  const RoadView::Point p = view.point(std::min(st.lead.s, view.length()), st.lead_d);
  return {p.x, p.y};
}
