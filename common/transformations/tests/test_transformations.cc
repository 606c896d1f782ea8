/*
 * Checks the orientation and coordinate conversions against hand-derived values and by converting
 * there and back. Random Euler angles drive the orientation tests, while fixed points drive the
 * geodetic ones. Known values matter besides the round trips, because a sign or order mistake made
 * in both directions would cancel out in a round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/transformations/coordinates.h"
#include "common/transformations/orientation.h"

namespace {

// Compares by Euclidean distance. For Euler triples no angle is wrapped, so values either side of
// pi count as far apart.
void expect_near(const Eigen::Vector3d &got, const Eigen::Vector3d &want, double tol) {
  EXPECT_LT((got - want).norm(), tol) << "got " << got.transpose() << ", want " << want.transpose();
}

// Random angles with |pitch| < pi/2, where Euler angles are unique.
std::vector<Eigen::Vector3d> random_eulers(int n) {
  // The fixed seed restarts the generator, so a given build sees the same angles on each call.
  std::mt19937 rng(7);
  // The 1e-3 margins stay clear of the jump at plus or minus pi and of pitch at plus or minus
  // pi/2, where roll and yaw cannot be told apart.
  std::uniform_real_distribution<double> any(-M_PI + 1e-3, M_PI - 1e-3), half(-M_PI / 2 + 1e-3, M_PI / 2 - 1e-3);
  std::vector<Eigen::Vector3d> out;
  for (int i = 0; i < n; i++) out.emplace_back(any(rng), half(rng), any(rng));
  return out;
}

TEST(Orientation, Euler2RotKnownValues) {
  EXPECT_TRUE(euler2rot({0, 0, 0}).isApprox(Eigen::Matrix3d::Identity()));
  // Yaw turns x onto y; pitch turns z onto x; roll turns y onto z.
  expect_near(euler2rot({0, 0, M_PI / 2}) * Eigen::Vector3d::UnitX(), Eigen::Vector3d::UnitY(), 1e-12);
  expect_near(euler2rot({0, M_PI / 2, 0}) * Eigen::Vector3d::UnitZ(), Eigen::Vector3d::UnitX(), 1e-12);
  expect_near(euler2rot({M_PI / 2, 0, 0}) * Eigen::Vector3d::UnitY(), Eigen::Vector3d::UnitZ(), 1e-12);
}

TEST(Orientation, ComposesYawPitchRoll) {
  for (const auto &e : random_eulers(50)) {
    // Built from single-axis rotations, so the expected matrix does not depend on euler2quat.
    Eigen::Matrix3d expected =
        rot(Eigen::Vector3d::UnitZ(), e(2)) * rot(Eigen::Vector3d::UnitY(), e(1)) * rot(Eigen::Vector3d::UnitX(), e(0));
    EXPECT_TRUE(euler2rot(e).isApprox(expected, 1e-12));
    EXPECT_TRUE(rot_matrix(e(0), e(1), e(2)).isApprox(expected, 1e-12));
    EXPECT_TRUE(quat2rot(euler2quat(e)).isApprox(expected, 1e-12));
  }
}

TEST(Orientation, RoundTrips) {
  for (const auto &e : random_eulers(200)) {
    expect_near(quat2euler(euler2quat(e)), e, 1e-9);
    expect_near(rot2euler(euler2rot(e)), e, 1e-9);
    Eigen::Quaterniond q = euler2quat(e);
    EXPECT_GT(q.w(), 0);
    // Comparing coefficients works only because both quaternions have positive w; otherwise q and
    // -q could differ here yet mean the same rotation.
    EXPECT_TRUE(rot2quat(quat2rot(q)).coeffs().isApprox(q.coeffs(), 1e-9));
  }
}

TEST(Orientation, EnsureUniqueFlipsNegativeW) {
  // Already a unit quaternion: four times 0.25 is 1.
  Eigen::Quaterniond q(-0.5, 0.5, -0.5, 0.5);
  Eigen::Quaterniond u = ensure_unique(q);
  EXPECT_DOUBLE_EQ(u.w(), 0.5);
  EXPECT_DOUBLE_EQ(u.x(), -0.5);
  EXPECT_TRUE(quat2rot(u).isApprox(quat2rot(q)));
}

TEST(Coordinates, KnownPoints) {
  ECEF e = geodetic2ecef({0, 0, 0});
  EXPECT_NEAR(e.x, 6378137.0, 1e-6);
  EXPECT_NEAR(e.y, 0, 1e-6);
  EXPECT_NEAR(e.z, 0, 1e-6);
  ECEF pole = geodetic2ecef({90, 0, 0});
  EXPECT_NEAR(pole.x, 0, 1e-6);
  // The pole is one semi-minor axis from the centre. The wider tolerance allows for esq and b
  // being rounded constants.
  EXPECT_NEAR(pole.z, 6356752.3142, 1e-3);
}

TEST(Coordinates, GeodeticRoundTrip) {
  // The points cover both hemispheres, a height below the ellipsoid, and places near the equator,
  // the 180 degree meridian and the south pole.
  const Geodetic points[] = {{37.7749, -122.4194, 10}, {-33.8688, 151.2093, 500}, {52.52, 13.405, -20},
                             {0.001, 179.9, 8000},     {-89.0, -45.0, 1200},      {12.34, 56.78, 0}};
  for (const auto &g : points) {
    Geodetic back = ecef2geodetic(geodetic2ecef(g));
    // 1e-8 degrees of latitude is about a millimetre on the ground.
    EXPECT_NEAR(back.lat, g.lat, 1e-8);
    EXPECT_NEAR(back.lon, g.lon, 1e-8);
    EXPECT_NEAR(back.alt, g.alt, 1e-3);
  }
}

TEST(Coordinates, LocalFrameAxesAndRoundTrip) {
  // At latitude 0, longitude 0: north is +z, east is +y, down is -x.
  LocalCoord origin(Geodetic{0, 0, 0});
  NED north = origin.ecef2ned({6378137.0, 0, 100});
  EXPECT_NEAR(north.n, 100, 1e-6);
  NED east = origin.ecef2ned({6378137.0, 100, 0});
  EXPECT_NEAR(east.e, 100, 1e-6);
  // Moving 100 m towards the earth's centre lowers x, which must show up as positive down.
  NED down = origin.ecef2ned({6378137.0 - 100, 0, 0});
  EXPECT_NEAR(down.d, 100, 1e-6);

  Geodetic ref{32.8, -117.2, 30};
  LocalCoord local(ref);
  EXPECT_TRUE((local.ned2ecef_matrix * local.ecef2ned_matrix).isApprox(Eigen::Matrix3d::Identity()));
  for (NED n : {NED{10, 20, 30}, NED{-500, 250, -3}, NED{0, 0, 0}}) {
    NED back = local.ecef2ned(local.ned2ecef(n));
    expect_near(back.to_vector(), n.to_vector(), 1e-6);
    // This route also passes through ecef2geodetic, hence the looser tolerance than for the direct
    // round trip.
    NED via_geo = local.geodetic2ned(local.ned2geodetic(n));
    expect_near(via_geo.to_vector(), n.to_vector(), 1e-4);
  }
  // A point 1 km north is about 0.009 degrees of latitude further.
  Geodetic g = local.ned2geodetic({1000, 0, 0});
  // The expected step is about 0.00901 degrees, and the tolerance corresponds to roughly 22 m.
  EXPECT_NEAR(g.lat - ref.lat, 1000.0 / 110950.0, 2e-4);
  // A step due north stays in the plane of the meridian, so longitude does not change.
  EXPECT_NEAR(g.lon, ref.lon, 1e-9);
}

TEST(Coordinates, EulerBetweenNedAndEcef) {
  ECEF init = geodetic2ecef({45.0, 7.0, 100});
  for (const auto &e : random_eulers(100)) {
    Eigen::Vector3d ecef_pose = ecef_euler_from_ned(init, e);
    // Only the NED angles are compared, as they lie in the range where Euler angles are unique;
    // the ECEF angles in between may fall anywhere.
    expect_near(ned_euler_from_ecef(init, ecef_pose), e, 1e-9);
  }
  // Level and facing north at (0, 0): the body's x axis is ECEF +z.
  Eigen::Vector3d facing_north = ecef_euler_from_ned(geodetic2ecef({0, 0, 0}), {0, 0, 0});
  expect_near(euler2rot(facing_north) * Eigen::Vector3d::UnitX(), Eigen::Vector3d::UnitZ(), 1e-12);
}

}  // namespace
