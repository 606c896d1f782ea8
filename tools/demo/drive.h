#pragma once

#include <cstdint>

#include "tavlo/log.capnp.h"
#include "tools/demo/road.h"
#include "tools/demo/script.h"
#include "tools/demo/vehicle_model.h"

// The state of the demo drive at one moment: the car, the lead car and the
// planner's view of what lies ahead. Every published message and the
// painted road picture are derived from it.
struct DriveState {
  double t = 0;  // s into the loop
  Phase phase = Phase::PARKED;
  bool ignition = false;
  ControlsCue controls;
  double set_speed = 0;  // m/s, 0 when not set

  Longitudinal ego;
  double d_car = lane_centre_d(2);  // lateral road position, m right of centre
  double curvature = 0;             // 1/m the car drives now
  tavlo::CarState::GearShifter gear = tavlo::CarState::GearShifter::PARK;
  bool left_blinker = false;
  bool right_blinker = false;
  bool left_blindspot = false;
  bool right_blindspot = false;
  double wheel_deg = 0;   // the driver's own turn of the wheel while standing
  double stopped_at = 0;  // s into the loop the car stopped after the drive; 0 while not stopped
  bool steering_pressed = false;
  bool brake_pressed = false;
  bool gps_ok = false;

  // The lead car, while there is one on the road ahead.
  bool lead_present = false;
  Longitudinal lead;  // its s is the gap: metres from our car to its rear
  double lead_d = lane_centre_d(2);
  // Radar: the lead counts while it is in our lane and within range.
  bool lead_tracked = false;

  // Planner: speed limit and turn speed ahead.
  double speed_limit = 0;  // m/s, 0 = none known
  double dist_to_speed_limit = 0;
  tavlo::LongitudinalPlan::SpeedLimitControlState speed_limit_state =
      tavlo::LongitudinalPlan::SpeedLimitControlState::INACTIVE;
  double turn_speed = 0;  // m/s, 0 = no bend that needs slowing
  double dist_to_turn = 0;
  int turn_sign = 0;  // +1 left bend, -1 right bend
  tavlo::LongitudinalPlan::SpeedLimitControlState turn_state =
      tavlo::LongitudinalPlan::SpeedLimitControlState::INACTIVE;
};

// The scripted drive: a fixed road, the script's cues and the vehicle
// model, advanced in fixed steps. The same sequence of advance() calls
// always gives the same states.
class DemoDrive {
 public:
  DemoDrive();
  // Advances by whole steps of STEP until the loop time reaches t (never
  // beyond the end of the loop).
  void advance_to(double t);
  const DriveState &state() const { return st_; }
  const Road &road() const { return road_; }
  // The road seen from the car now.
  RoadView view() const { return RoadView(road_, st_.ego.s, st_.d_car); }
  // The lateral position the car plans to have t_ahead seconds from now.
  double planned_d(double t_ahead) const;
  // Which lane the car is in (0 = leftmost).
  int ego_lane() const;

  static constexpr double STEP = 0.01;  // s
  static Road demo_road();

 private:
  void step();
  void update_lead(double dt);
  void update_planner();
  double target_speed() const;

  Road road_;
  DriveState st_;
  int64_t steps_ = 0;
  double speed_limit_at_s_ = 0;  // where the lower limit starts
};
