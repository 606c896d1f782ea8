#pragma once

#include <Eigen/Dense>

// Orientation conversions. Euler angles are (roll, pitch, yaw) in radians and
// compose as Rz(yaw) * Ry(pitch) * Rx(roll). Quaternions are unit
// quaternions, returned with a positive w.

Eigen::Quaterniond ensure_unique(const Eigen::Quaterniond &quat);

Eigen::Quaterniond euler2quat(const Eigen::Vector3d &euler);
Eigen::Vector3d quat2euler(const Eigen::Quaterniond &quat);
Eigen::Matrix3d quat2rot(const Eigen::Quaterniond &quat);
Eigen::Quaterniond rot2quat(const Eigen::Matrix3d &rot);
Eigen::Matrix3d euler2rot(const Eigen::Vector3d &euler);
Eigen::Vector3d rot2euler(const Eigen::Matrix3d &rot);
Eigen::Matrix3d rot_matrix(double roll, double pitch, double yaw);
// Rotation by angle (radians) about a unit axis.
Eigen::Matrix3d rot(const Eigen::Vector3d &axis, double angle);
