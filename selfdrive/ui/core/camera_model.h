#pragma once

#include <array>

// The cameras as the views assume them: frame sizes and pinhole intrinsics
// (row-major 3x3: focal lengths, principal point). The road view, the demo's
// painted road and the benchmarks all project through these.

struct CameraModel {
  int width, height;
  std::array<float, 9> intrinsics;
  constexpr float focal() const { return intrinsics[0]; }
  constexpr float cx() const { return intrinsics[2]; }
  constexpr float cy() const { return intrinsics[5]; }
};

// Road camera: focal length 910 px, principal point (582, 437).
inline constexpr CameraModel ROAD_CAMERA{1164, 874, {910., 0., 582., 0., 910., 437., 0., 0., 1.}};
// Wide road camera.
inline constexpr CameraModel WIDE_ROAD_CAMERA{1928, 1208, {567., 0., 964., 0., 567., 604., 0., 0., 1.}};
// Driver camera frames (the driver view crops frames of this width).
inline constexpr int DRIVER_CAM_WIDTH = 1928, DRIVER_CAM_HEIGHT = 1208;

// On-screen focal length of the road view, pixels.
inline constexpr float ZOOM = 2138.5;
