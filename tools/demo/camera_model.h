#pragma once

#include <Eigen/Dense>

#include "selfdrive/ui/core/camera_model.h"

// The road camera of the demo: the frame size and intrinsics the road view
// assumes (focal length 910 px, principal point at the frame centre) and
// the calibration the demo publishes. The painted road and the view's
// overlay both go through view_from_calib and these intrinsics.

const int ROAD_FRAME_W = ROAD_CAMERA.width, ROAD_FRAME_H = ROAD_CAMERA.height;
const double FOCAL = ROAD_CAMERA.focal();
const double CX = ROAD_CAMERA.cx(), CY = ROAD_CAMERA.cy();

// Roll, pitch, yaw (radians) of the camera against the car: a slight
// downward pitch and a small yaw, as a real mounting has.
const double CALIB_RPY[3] = {0.0, 0.02, -0.008};

// View-from-calibration: the view axes (x right, y down, z forward) from
// the car frame (x forward, y right, z down), rotated by the calibration.
Eigen::Matrix3d view_from_calib();

// Pixel of a car-frame point; false when it is behind the camera.
bool project_to_image(const Eigen::Matrix3d &view_from_calib, const Eigen::Vector3d &p, double *u, double *v);
