/*
 * Converts between Euler angles, quaternions and rotation matrices, with quaternions as the link:
 * euler2rot and rot2euler both pass through one. Quaternions built here go through ensure_unique,
 * since q and -q describe the same rotation.
 */
#include "common/transformations/orientation.h"

#include <algorithm>
#include <cmath>

Eigen::Quaterniond ensure_unique(const Eigen::Quaterniond &quat) {
  if (quat.w() > 0) return quat;
  return Eigen::Quaterniond(-quat.w(), -quat.x(), -quat.y(), -quat.z());
}

Eigen::Quaterniond euler2quat(const Eigen::Vector3d &euler) {
  // The rightmost factor acts first on a vector, so roll is applied before pitch and yaw.
  Eigen::Quaterniond q = Eigen::AngleAxisd(euler(2), Eigen::Vector3d::UnitZ()) *
                         Eigen::AngleAxisd(euler(1), Eigen::Vector3d::UnitY()) *
                         Eigen::AngleAxisd(euler(0), Eigen::Vector3d::UnitX());
  return ensure_unique(q);
}

Eigen::Vector3d quat2euler(const Eigen::Quaterniond &quat) {
  double w = quat.w(), x = quat.x(), y = quat.y(), z = quat.z();
  double roll = std::atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y));
  // Rounding can push the value just past 1, where asin would return NaN.
  double pitch = std::asin(std::clamp(2 * (w * y - x * z), -1.0, 1.0));
  double yaw = std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z));
  return {roll, pitch, yaw};
}

Eigen::Matrix3d quat2rot(const Eigen::Quaterniond &quat) { return quat.toRotationMatrix(); }

Eigen::Quaterniond rot2quat(const Eigen::Matrix3d &rot) { return ensure_unique(Eigen::Quaterniond(rot)); }

Eigen::Matrix3d euler2rot(const Eigen::Vector3d &euler) { return quat2rot(euler2quat(euler)); }

Eigen::Vector3d rot2euler(const Eigen::Matrix3d &rot) { return quat2euler(rot2quat(rot)); }

Eigen::Matrix3d rot_matrix(double roll, double pitch, double yaw) { return euler2rot({roll, pitch, yaw}); }

Eigen::Matrix3d rot(const Eigen::Vector3d &axis, double angle) {
  // Normalizing lets callers pass an axis of any nonzero length.
  return Eigen::AngleAxisd(angle, axis.normalized()).toRotationMatrix();
}
