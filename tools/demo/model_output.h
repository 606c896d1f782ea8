#pragma once

#include <array>

#include "tools/demo/drive.h"

// What the driving model would report for the demo drive: the car's path
// and the lane lines and road edges around its lane, as 33-point
// trajectories in the car frame the road view projects (x forward, y to the
// right, z down, metres, origin at the camera; the road lies at
// z = CAMERA_HEIGHT). The path is at camera height: the view adds the
// height itself.

constexpr int TRAJECTORY_POINTS = 33;
// Times (s) of the path points and distances (m) of the line points: both
// spaced quadratically, denser near the car.
extern const std::array<double, TRAJECTORY_POINTS> T_IDXS;
extern const std::array<double, TRAJECTORY_POINTS> X_IDXS;

struct Trajectory {
  std::array<float, TRAJECTORY_POINTS> x{}, y{}, z{}, t{};
};

struct ModelOutput {
  Trajectory position;
  Trajectory velocity;
  Trajectory acceleration;
  std::array<Trajectory, 4> lane_lines;  // left to right around the car's lane
  std::array<float, 4> lane_line_probs{};
  std::array<float, 4> lane_line_stds{};
  std::array<Trajectory, 2> road_edges;  // left, right
  std::array<float, 2> road_edge_stds{};
  // Painted boundary (0..4) behind each lane line.
  std::array<int, 4> line_boundary{};
};

ModelOutput model_output(const DemoDrive &drive);

// Where the lead car's rear centre is, in the car frame (x, y), for the
// radar and the picture.
struct LeadPosition {
  double x, y;
};
LeadPosition lead_position(const DemoDrive &drive);
