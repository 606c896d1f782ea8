#pragma once

#include <Eigen/Dense>

// Geodesy on the WGS-84 ellipsoid: geodetic (degrees, metres), earth-centred
// earth-fixed (ECEF, metres) and local north-east-down (NED, metres) frames.

struct ECEF {
  double x, y, z;
  Eigen::Vector3d to_vector() const { return {x, y, z}; }
};

struct NED {
  double n, e, d;
  Eigen::Vector3d to_vector() const { return {n, e, d}; }
};

struct Geodetic {
  double lat, lon, alt;
  bool radians = false;
};

ECEF geodetic2ecef(const Geodetic &g);
Geodetic ecef2geodetic(const ECEF &e);

// A local NED frame whose origin is a reference point.
class LocalCoord {
 public:
  Eigen::Matrix3d ned2ecef_matrix;
  Eigen::Matrix3d ecef2ned_matrix;
  Eigen::Vector3d init_ecef;

  LocalCoord(const Geodetic &g, const ECEF &e);
  explicit LocalCoord(const Geodetic &g) : LocalCoord(g, ::geodetic2ecef(g)) {}
  explicit LocalCoord(const ECEF &e) : LocalCoord(::ecef2geodetic(e), e) {}

  NED ecef2ned(const ECEF &e) const;
  ECEF ned2ecef(const NED &n) const;
  NED geodetic2ned(const Geodetic &g) const;
  Geodetic ned2geodetic(const NED &n) const;
};

// Orientation (roll, pitch, yaw) of a body given in the NED frame at
// ecef_init, expressed against the ECEF axes, and back.
Eigen::Vector3d ecef_euler_from_ned(const ECEF &ecef_init, const Eigen::Vector3d &ned_pose);
Eigen::Vector3d ned_euler_from_ecef(const ECEF &ecef_init, const Eigen::Vector3d &ecef_pose);
