/*
 * Converts positions between geodetic, ECEF and local NED coordinates, and orientations between
 * NED and ECEF axes. ECEF is the hub: a geodetic point is first turned into ECEF, then shifted and
 * rotated into the local frame, and the way back runs in reverse. The angle conversions build a
 * temporary local frame and use only its rotation.
 */
#include "common/transformations/coordinates.h"

#include <cmath>

#include "common/transformations/orientation.h"

namespace {

// WGS-84: semi-major and semi-minor axes, first and second eccentricity squared.
constexpr double a = 6378137.0;
constexpr double b = 6356752.3142;
// These follow from the axes: esq = 1 - b*b/(a*a) and e1sq = a*a/(b*b) - 1, so the four constants
// must change together.
constexpr double esq = 6.69437999014e-3;
constexpr double e1sq = 6.73949674228e-3;

constexpr double DEG2RAD = M_PI / 180.0;
constexpr double RAD2DEG = 180.0 / M_PI;

// Works on a copy, and the flag keeps angles already in radians from being scaled twice.
Geodetic to_radians(Geodetic g) {
  if (!g.radians) {
    g.lat *= DEG2RAD;
    g.lon *= DEG2RAD;
    g.radians = true;
  }
  return g;
}

}  // namespace

ECEF geodetic2ecef(const Geodetic &geodetic) {
  Geodetic g = to_radians(geodetic);
  // a / xi is the radius of curvature in the east-west direction. At the equator xi is 1, so x is
  // a at zero height and longitude.
  double xi = std::sqrt(1.0 - esq * std::pow(std::sin(g.lat), 2));
  double x = (a / xi + g.alt) * std::cos(g.lat) * std::cos(g.lon);
  double y = (a / xi + g.alt) * std::cos(g.lat) * std::sin(g.lon);
  double z = (a / xi * (1.0 - esq) + g.alt) * std::sin(g.lat);
  return {x, y, z};
}

// Ferrari's closed-form solution.
Geodetic ecef2geodetic(const ECEF &e) {
  double x = e.x, y = e.y, z = e.z;
  double r = std::sqrt(x * x + y * y);
  double Esq = a * a - b * b;
  double F = 54 * b * b * z * z;
  double G = r * r + (1 - esq) * z * z - esq * Esq;
  double C = (esq * esq * F * r * r) / std::pow(G, 3);
  double S = std::cbrt(1 + C + std::sqrt(C * C + 2 * C));
  double P = F / (3 * std::pow(S + 1 / S + 1, 2) * G * G);
  double Q = std::sqrt(1 + 2 * esq * esq * P);
  double r_0 = -(P * esq * r) / (1 + Q) +
               std::sqrt(0.5 * a * a * (1 + 1.0 / Q) - P * (1 - esq) * z * z / (Q * (1 + Q)) - 0.5 * P * r * r);
  double U = std::sqrt(std::pow(r - esq * r_0, 2) + z * z);
  double V = std::sqrt(std::pow(r - esq * r_0, 2) + (1 - esq) * z * z);
  double Z_0 = b * b * z / (a * V);
  double h = U * (1 - b * b / (a * V));
  // r is not negative, so atan covers latitude; longitude needs atan2 to keep the quadrant.
  double lat = std::atan((z + e1sq * Z_0) / r);
  double lon = std::atan2(y, x);
  return {lat * RAD2DEG, lon * RAD2DEG, h, false};
}

// Both arguments must describe the same point, which is not checked; the one-argument constructors
// derive one from the other.
LocalCoord::LocalCoord(const Geodetic &geodetic, const ECEF &e) {
  init_ecef = e.to_vector();
  Geodetic g = to_radians(geodetic);
  double slat = std::sin(g.lat), clat = std::cos(g.lat);
  double slon = std::sin(g.lon), clon = std::cos(g.lon);
  // Columns: north, east and down at the reference point, in ECEF axes.
  ned2ecef_matrix << -slat * clon, -slon, -clat * clon,  //
      -slat * slon, clon, -clat * slon,                  //
      clat, 0, -slat;
  // The columns are orthogonal unit vectors, so the transpose is the inverse.
  ecef2ned_matrix = ned2ecef_matrix.transpose();
}

NED LocalCoord::ecef2ned(const ECEF &e) const {
  // The origin is subtracted before rotating; ned2ecef rotates first and then adds it.
  Eigen::Vector3d ned = ecef2ned_matrix * (e.to_vector() - init_ecef);
  return {ned(0), ned(1), ned(2)};
}

ECEF LocalCoord::ned2ecef(const NED &n) const {
  Eigen::Vector3d ecef = ned2ecef_matrix * n.to_vector() + init_ecef;
  return {ecef(0), ecef(1), ecef(2)};
}

NED LocalCoord::geodetic2ned(const Geodetic &g) const { return ecef2ned(::geodetic2ecef(g)); }

Geodetic LocalCoord::ned2geodetic(const NED &n) const { return ::ecef2geodetic(ned2ecef(n)); }

Eigen::Vector3d ecef_euler_from_ned(const ECEF &ecef_init, const Eigen::Vector3d &ned_pose) {
  LocalCoord converter(ecef_init);
  // euler2rot maps body axes to NED, and the matrix on its left carries them on to ECEF.
  return rot2euler(converter.ned2ecef_matrix * euler2rot(ned_pose));
}

Eigen::Vector3d ned_euler_from_ecef(const ECEF &ecef_init, const Eigen::Vector3d &ecef_pose) {
  LocalCoord converter(ecef_init);
  return rot2euler(converter.ecef2ned_matrix * euler2rot(ecef_pose));
}
