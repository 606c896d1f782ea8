#include "tools/demo/road.h"

#include <algorithm>
#include <cmath>

Road::Road(std::vector<RoadSegment> segments) : segments_(std::move(segments)) {
  double s = 0, heading = 0;
  for (const RoadSegment &seg : segments_) {
    starts_.push_back(s);
    start_headings_.push_back(heading);
    s += seg.length;
    heading -= (seg.k_start + seg.k_end) / 2 * seg.length;  // a left bend turns left
  }
  start_headings_.push_back(heading);
}

double Road::curvature(double s) const {
  if (s < 0 || segments_.empty()) return 0;
  auto it = std::upper_bound(starts_.begin(), starts_.end(), s);
  size_t i = static_cast<size_t>(it - starts_.begin()) - 1;
  const RoadSegment &seg = segments_[i];
  double f = (s - starts_[i]) / seg.length;
  if (f > 1) return 0;  // past the last segment
  return seg.k_start + (seg.k_end - seg.k_start) * f;
}

double Road::heading(double s) const {
  if (s <= 0 || segments_.empty()) return 0;
  auto it = std::upper_bound(starts_.begin(), starts_.end(), s);
  size_t i = static_cast<size_t>(it - starts_.begin()) - 1;
  const RoadSegment &seg = segments_[i];
  const double u = std::min(s - starts_[i], seg.length);
  if (s - starts_[i] > seg.length) return start_headings_.back();
  return start_headings_[i] - (seg.k_start * u + (seg.k_end - seg.k_start) * u * u / (2 * seg.length));
}

RoadView::RoadView(const Road &road, double s_car, double d_car) : s_car_(s_car) {
  const int n = static_cast<int>(RANGE / STEP) + 1;
  samples_.reserve(n);
  // Integrate the centre line from the car's station; it starts d_car to
  // the left of the car.
  double x = 0, y = -d_car, heading = 0;
  for (int i = 0; i < n; i++) {
    const double s = s_car + i * STEP;
    if (std::fabs(heading) > 1.3) break;  // the road turns away
    samples_.push_back({x, y, std::cos(heading), std::sin(heading), road.curvature(s)});
    // Midpoint rule over one step; a left bend turns the heading left,
    // which is negative here (y points right).
    const double k_mid = road.curvature(s + STEP / 2);
    const double h_mid = heading - k_mid * STEP / 2;
    x += STEP * std::cos(h_mid);
    y += STEP * std::sin(h_mid);
    heading -= k_mid * STEP;
  }
  reach_ = samples_.back().x;
}

RoadView::Point RoadView::point(double ds, double d) const {
  const Sample c = at(ds);
  // The right normal of heading (cos, sin) is (-sin, cos).
  return {c.x - d * c.s, c.y + d * c.c};
}

double RoadView::y_at(double x, double d) const {
  // The line's x grows with ds up to the cut; bisect for the station.
  double lo = 0, hi = length();
  if (x <= point(lo, d).x) return point(lo, d).y;
  if (x >= point(hi, d).x) return point(hi, d).y;
  for (int i = 0; i < 40 && hi - lo > 1e-4; i++) {
    const double mid = (lo + hi) / 2;
    (point(mid, d).x < x ? lo : hi) = mid;
  }
  return point((lo + hi) / 2, d).y;
}

double RoadView::ds_at_x(double x) const {
  size_t lo = 0, hi = samples_.size() - 1;
  if (x <= samples_[lo].x) return 0;
  if (x >= samples_[hi].x) return length();
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    (samples_[mid].x <= x ? lo : hi) = mid;
  }
  return (lo + (x - samples_[lo].x) / (samples_[hi].x - samples_[lo].x)) * STEP;
}

bool RoadView::refine(double x, double y, double ds0, double *ds, double *d, int steps) const {
  // Newton steps towards the station whose normal passes through the point:
  // the tangential offset shrinks to zero. Off the centre line a station
  // step moves the foot point by (1 + k d) times as much.
  double s = ds0;
  for (int i = 0; i < steps; i++) {
    const Sample c = at(s);
    const double dx = x - c.x, dy = y - c.y;
    const double along = dx * c.c + dy * c.s, across = -dx * c.s + dy * c.c;
    s += along / std::max(0.2, 1.0 + c.k * across);
  }
  const Sample c = at(s);
  *ds = s;
  *d = -(x - c.x) * c.s + (y - c.y) * c.c;
  return s >= -STEP && s <= length() + STEP;
}

bool RoadView::road_position(double x, double y, double *ds, double *d) const {
  return refine(x, y, ds_at_x(x), ds, d);
}

double RoadView::curvature_along(double ds) const { return at(ds).k; }
