#include "tools/demo/vehicle_model.h"

#include <algorithm>
#include <cmath>

namespace {

const double WHEELBASE = 2.7;     // m
const double STEER_RATIO = 15.0;  // steering wheel to road wheel
const double SPEED_GAIN = 0.6;    // 1/s, wanted acceleration per speed error

}  // namespace

void step_longitudinal(Longitudinal *m, double v_target, const AccelLimits &limits, double dt) {
  const double a_want = std::clamp(SPEED_GAIN * (v_target - m->v), limits.min, limits.max);
  const double da = std::clamp(a_want - m->a, -limits.jerk * dt, limits.jerk * dt);
  m->a += da;
  double v = m->v + m->a * dt;
  if (v <= 0) {
    // Standing: no rolling back, no braking force left over.
    v = 0;
    m->a = std::max(m->a, 0.0);
  }
  m->s += (m->v + v) / 2 * dt;
  m->v = v;
}

double follow_speed(double gap, double v_lead) {
  const double wanted_gap = 5.0 + 1.5 * v_lead;
  return std::max(0.0, v_lead + 0.35 * (gap - wanted_gap));
}

double curve_speed(double k, double a_lat) {
  const double ak = std::fabs(k);
  return ak < 1e-6 ? 1e3 : std::sqrt(a_lat / ak);
}

double lane_change_d(double d_from, double d_to, double duration, double t) {
  if (t <= 0) return d_from;
  if (t >= duration) return d_to;
  // Half a cosine: no lateral speed at either end.
  const double f = 0.5 - 0.5 * std::cos(M_PI * t / duration);
  return d_from + (d_to - d_from) * f;
}

double steering_angle_deg(double k) { return std::atan(WHEELBASE * k) * STEER_RATIO * 180.0 / M_PI; }
