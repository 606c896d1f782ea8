/*
 * Turns car-frame points into road-image pixels with a fixed mounting rotation and a pinhole
 * projection.
 */
#include "tools/demo/camera_model.h"

#include "common/transformations/orientation.h"

Eigen::Matrix3d view_from_calib() {
  Eigen::Matrix3d view_from_device;
  // Reorders the axes: car point (10, 2, 1) becomes view (2, 1, 10).
  view_from_device << 0, 1, 0, 0, 0, 1, 1, 0, 0;
  return view_from_device * euler2rot(Eigen::Vector3d(CALIB_RPY[0], CALIB_RPY[1], CALIB_RPY[2]));
}

bool project_to_image(const Eigen::Matrix3d &view_from_calib, const Eigen::Vector3d &p, double *u, double *v) {
  const Eigen::Vector3d e = view_from_calib * p;
  // Also keeps the divisions below away from zero; u and v stay unwritten.
  if (e.z() <= 1e-3) return false;
  *u = FOCAL * e.x() / e.z() + CX;
  *v = FOCAL * e.y() / e.z() + CY;
  return true;
}
