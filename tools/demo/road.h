#pragma once

#include <cstddef>
#include <vector>

// The demo's road: a centre line given as curvature over arc length, with
// four lanes of LANE_WIDTH and a paved shoulder. Lateral road positions
// ("d") are metres from the centre line, positive to the right; curvature
// is positive for a left bend.

const double LANE_WIDTH = 3.6;
const int LANE_COUNT = 4;
// Painted lines: boundary i (0 = leftmost .. 4 = rightmost) lies at
// (i - 2) * LANE_WIDTH; the outer two are solid, the inner three dashed.
const int BOUNDARY_COUNT = LANE_COUNT + 1;
const double LINE_WIDTH = 0.15;     // m, painted line width
const double SHOULDER = 0.8;        // m of asphalt beyond the outer lines
const double DASH_LENGTH = 6.0;     // m of paint ...
const double DASH_PERIOD = 18.0;    // ... every so many metres
const double CAMERA_HEIGHT = 1.22;  // m, camera above the road

inline double boundary_d(int i) { return (i - 2) * LANE_WIDTH; }
// Centre of lane j (0 = leftmost).
inline double lane_centre_d(int j) { return (j - 1.5) * LANE_WIDTH; }
// Where the asphalt ends, on each side.
inline double road_edge_d(int side) { return side == 0 ? boundary_d(0) - SHOULDER : boundary_d(4) + SHOULDER; }

// One stretch of road whose curvature changes linearly (a clothoid) from
// k_start to k_end over its length.
struct RoadSegment {
  double length;          // m
  double k_start, k_end;  // 1/m, positive = left
};

class Road {
 public:
  explicit Road(std::vector<RoadSegment> segments);
  // Curvature at arc length s; straight before 0 and after the last segment.
  double curvature(double s) const;
  // Direction of travel at arc length s, radians to the right of the
  // direction at the start.
  double heading(double s) const;

 private:
  std::vector<RoadSegment> segments_;
  std::vector<double> starts_;
  std::vector<double> start_headings_;
};

// The road as seen from the car at arc length s, lateral position d_car,
// facing along the road: the centre line sampled every STEP metres ahead in
// the car frame (x forward, y right). A road position is (ds, d): ds metres
// further along the road, d metres right of the centre. Lane lines, path,
// lead and the painted picture are all placed through these functions, so
// they agree on screen.
class RoadView {
 public:
  RoadView(const Road &road, double s_car, double d_car);

  struct Point {
    double x, y;
  };
  // Car-frame point of a road position.
  Point point(double ds, double d) const;
  // Car-frame y where the line d metres right of the centre has forward
  // distance x (clamped to the described road).
  double y_at(double x, double d) const;
  // Road position of the car-frame point (x, y); false when it lies beyond
  // the described road (more than a step before its start or past its end).
  bool road_position(double x, double y, double *ds, double *d) const;
  // Along-road distance of the centre-line station at forward distance x:
  // a first guess for road_position.
  double ds_at_x(double x) const;
  // road_position from a first guess ds0 close to the answer (for callers
  // that know a neighbour's), with the given number of Newton steps.
  bool refine(double x, double y, double ds0, double *ds, double *d, int steps = 2) const;
  // Curvature of the road ds metres ahead.
  double curvature_along(double ds) const;
  // Arc length of the car's station.
  double s_car() const { return s_car_; }
  // Forward distance up to which the road is described (the centre line
  // stops at a bend of more than 75 degrees or at the end of the range).
  double reach() const { return reach_; }
  // Along-road distance at which the description ends.
  double length() const { return (samples_.size() - 1) * STEP; }

  static constexpr double STEP = 0.5;     // m between samples
  static constexpr double RANGE = 400.0;  // m of road sampled ahead

 private:
  struct Sample {
    double x, y;  // centre line
    double c, s;  // cosine and sine of the heading (positive turning right)
    double k;     // curvature
  };
  // Centre-line sample interpolated at ds.
  Sample at(double ds) const {
    double pos = ds * (1.0 / STEP);
    const double last = double(samples_.size() - 1);
    pos = pos < 0 ? 0 : pos > last ? last : pos;
    size_t i = static_cast<size_t>(pos);
    if (i + 1 >= samples_.size()) i = samples_.size() - 2;
    const double f = pos - i;
    const Sample &a = samples_[i], &b = samples_[i + 1];
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.c + (b.c - a.c) * f, a.s + (b.s - a.s) * f,
            a.k + (b.k - a.k) * f};
  }

  std::vector<Sample> samples_;
  double s_car_;
  double reach_ = 0;
};
