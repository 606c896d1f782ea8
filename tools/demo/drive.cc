#include "tools/demo/drive.h"

#include <algorithm>
#include <cmath>

using tavlo::CarState;
using SLCState = tavlo::LongitudinalPlan::SpeedLimitControlState;

namespace {

const double LOOKAHEAD = 300;      // m the planner looks for bends
const double COMFORT_DECEL = 1.2;  // m/s^2 the planner slows down with
const double RADAR_RANGE = 120;    // m
const double DRIVER_STOP_DECEL = 2.0;

// Speed from which one can still slow to v_end within dist at decel.
double approach_speed(double v_end, double dist, double decel) {
  return std::sqrt(v_end * v_end + 2 * decel * std::max(0.0, dist));
}

}  // namespace

Road DemoDrive::demo_road() {
  // Straight start; a long gentle right bend while following the lead; a
  // gentle left bend around the lane change and the speed limit; the sharp
  // left bend of the turn-speed warning; then easy curves to the end.
  return Road({
      {300, 0, 0},
      {100, 0, -1.0 / 900},
      {300, -1.0 / 900, -1.0 / 900},
      {100, -1.0 / 900, 0},
      {500, 0, 0},
      {100, 0, 1.0 / 1200},
      {400, 1.0 / 1200, 1.0 / 1200},
      {100, 1.0 / 1200, 0},
      {320, 0, 0},
      {60, 0, 1.0 / 110},
      {150, 1.0 / 110, 1.0 / 110},
      {60, 1.0 / 110, 0},
      {300, 0, 0},
      {150, 0, -1.0 / 600},
      {400, -1.0 / 600, -1.0 / 600},
      {150, -1.0 / 600, 0},
  });
}

DemoDrive::DemoDrive() : road_(demo_road()) {}

void DemoDrive::advance_to(double t) {
  const int64_t target = std::llround(std::min(t, script::LOOP) / STEP);
  while (steps_ < target) step();
}

double DemoDrive::planned_d(double t_ahead) const {
  const double t = st_.t + t_ahead;
  return lane_change_d(lane_centre_d(2), lane_centre_d(1), script::LANE_CHANGE_DURATION, t - script::LANE_CHANGE_START);
}

int DemoDrive::ego_lane() const {
  return std::clamp(static_cast<int>(std::floor(st_.d_car / LANE_WIDTH + 2)), 0, LANE_COUNT - 1);
}

double DemoDrive::target_speed() const {
  const double t = st_.t;
  if (!ignition_at(t) || t < script::ENGAGE) return 0;
  // The driver brakes to a stop and holds the brake.
  if (t >= script::DISENGAGE) return -1.0;
  double v = st_.set_speed;
  if (st_.lead_tracked) v = std::min(v, follow_speed(st_.lead.s, st_.lead.v));
  if (st_.speed_limit > 0) v = std::min(v, approach_speed(st_.speed_limit, st_.dist_to_speed_limit, COMFORT_DECEL));
  if (st_.turn_speed > 0) v = std::min(v, approach_speed(st_.turn_speed, st_.dist_to_turn, COMFORT_DECEL));
  return v;
}

void DemoDrive::update_lead(double dt) {
  const double t = st_.t;
  if (t >= script::LEAD_APPEARS && !st_.lead_present && t < script::LEAD_APPEARS + dt) {
    st_.lead_present = true;
    st_.lead = {script::LEAD_GAP, script::LEAD_SPEED, 0};
    st_.lead_d = lane_centre_d(2);
  }
  if (!st_.lead_present) return;

  double v_lead = script::LEAD_SPEED;
  if (t >= script::LEAD_BRAKES) v_lead = script::LEAD_SLOW_SPEED;
  if (t >= script::LEAD_PULLS_AWAY) v_lead = script::LEAD_FAST_SPEED;
  // The lead's own motion; its s is kept as the gap to us.
  Longitudinal own = {0, st_.lead.v, st_.lead.a};
  step_longitudinal(&own, v_lead, AccelLimits{-2.0, 1.8, 3.0}, dt);
  st_.lead.v = own.v;
  st_.lead.a = own.a;
  st_.lead.s += own.s - (st_.ego.v * dt);
  if (st_.lead.s > RoadView::RANGE - 50) st_.lead_present = false;  // out of sight
  st_.lead_tracked = st_.lead_present && st_.lead.s < RADAR_RANGE && std::fabs(st_.lead_d - st_.d_car) < LANE_WIDTH / 2;
}

void DemoDrive::update_planner() {
  const double t = st_.t;
  // Speed limit: the road's limit while the ignition is on; from
  // SPEED_LIMIT_SHOWN a lower one a fixed distance ahead.
  if (!ignition_at(t)) {
    st_.speed_limit = 0;
    st_.dist_to_speed_limit = 0;
  } else if (t < script::SPEED_LIMIT_SHOWN) {
    st_.speed_limit = script::ROAD_SPEED_LIMIT;
    st_.dist_to_speed_limit = 0;
  } else {
    if (speed_limit_at_s_ == 0) speed_limit_at_s_ = st_.ego.s + script::SPEED_LIMIT_AHEAD;
    st_.speed_limit = script::SPEED_LIMIT;
    st_.dist_to_speed_limit = std::max(0.0, speed_limit_at_s_ - st_.ego.s);
  }
  if (!st_.controls.enabled || st_.speed_limit == 0) {
    st_.speed_limit_state = SLCState::INACTIVE;
  } else {
    st_.speed_limit_state = st_.dist_to_speed_limit > 0 ? SLCState::ADAPTING : SLCState::ACTIVE;
  }

  // Turn speed: the sharpest bend within the lookahead, if it needs a lower
  // speed than the set one. The distance runs to where the bend is sharpest.
  double k_max = 0, s_max = 0;
  for (double ds = 0; ds <= LOOKAHEAD; ds += 5) {
    const double k = road_.curvature(st_.ego.s + ds);
    if (std::fabs(k) > std::fabs(k_max) + 1e-9) {
      k_max = k;
      s_max = ds;
    }
  }
  const double v_turn = curve_speed(k_max);
  if (st_.controls.enabled && v_turn < st_.set_speed) {
    st_.turn_speed = v_turn;
    st_.dist_to_turn = s_max;
    st_.turn_sign = k_max > 0 ? 1 : -1;
    st_.turn_state = SLCState::ACTIVE;
  } else {
    st_.turn_speed = 0;
    st_.dist_to_turn = 0;
    st_.turn_sign = 0;
    st_.turn_state = SLCState::INACTIVE;
  }
}

void DemoDrive::step() {
  const double dt = STEP;
  st_.t = double(++steps_) * STEP;
  const double t = st_.t;
  st_.phase = phase_at(t).phase;
  st_.ignition = ignition_at(t);
  st_.controls = controls_at(t);
  st_.set_speed = st_.controls.enabled ? script::SET_SPEED_KPH / 3.6 : 0;
  st_.gps_ok = st_.ignition && t >= script::GPS_FIX;
  st_.gear = st_.ignition && t >= script::GEAR_DRIVE && t < script::PARK ? CarState::GearShifter::DRIVE
                                                                         : CarState::GearShifter::PARK;
  st_.left_blinker = t >= script::BLINKER_ON && t < script::BLINKER_OFF;
  st_.steering_pressed = t >= script::DISENGAGE - 0.5 && t < script::DISENGAGE + 1.5;
  st_.brake_pressed = t >= script::DISENGAGE && st_.ego.v > 0;

  st_.left_blindspot = t >= script::BLINKER_ON && t < script::LEFT_BLINDSPOT_OFF;
  st_.right_blindspot = t >= script::RIGHT_BLINDSPOT_ON && t < script::RIGHT_BLINDSPOT_OFF;

  update_lead(dt);
  update_planner();

  AccelLimits limits;
  if (t >= script::DISENGAGE) limits.min = -DRIVER_STOP_DECEL;
  step_longitudinal(&st_.ego, target_speed(), limits, dt);

  // Stopped after the drive: hazard lights until parked, and the wheel
  // turned to pull in.
  const bool stopped = t >= script::DISENGAGE && t < script::PARK && st_.ego.v == 0;
  if (stopped && st_.stopped_at == 0) st_.stopped_at = t;
  if (!stopped) st_.stopped_at = 0;
  st_.right_blinker = stopped;
  st_.left_blinker = st_.left_blinker || stopped;
  const double since_stop = stopped ? t - st_.stopped_at : -1;
  st_.wheel_deg = since_stop >= script::WHEEL_FULL_TURN_AFTER_STOP ? script::WHEEL_FULL_TURN_DEG
                  : since_stop >= script::WHEEL_TURN_AFTER_STOP    ? script::WHEEL_TURN_DEG
                                                                   : 0;
  st_.d_car = planned_d(0);
  // What the car drives: the road's bend plus the lane change's own.
  const double dd = (planned_d(dt) - planned_d(-dt)) / (2 * dt);
  const double ddd = (planned_d(dt) - 2 * planned_d(0) + planned_d(-dt)) / (dt * dt);
  const double v = std::max(st_.ego.v, 1.0);
  st_.curvature = road_.curvature(st_.ego.s) - (ddd - dd * st_.ego.a / v) / (v * v);
}
