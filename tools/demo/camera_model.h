#pragma once

#include <Eigen/Dense>

// The road camera of the demo: the frame size and intrinsics the road view
// assumes (focal length 910 px, principal point at the frame centre) and
// the calibration the demo publishes. The painted road and the view's
// overlay both go through view_from_calib and these intrinsics.

const int ROAD_FRAME_W = 1164, ROAD_FRAME_H = 874;
const double FOCAL = 910.0;
const double CX = 582.0, CY = 437.0;

// Roll, pitch, yaw (radians) of the camera against the car: a slight
// downward pitch and a small yaw, as a real mounting has.
const double CALIB_RPY[3] = {0.0, 0.02, -0.008};

// View-from-calibration: the view axes (x right, y down, z forward) from
// the car frame (x forward, y right, z down), rotated by the calibration.
Eigen::Matrix3d view_from_calib();

// Pixel of a car-frame point; false when it is behind the camera.
bool project_to_image(const Eigen::Matrix3d &view_from_calib, const Eigen::Vector3d &p, double *u, double *v);
