#pragma once

#include <string>

#include "tavlo/log.capnp.h"

// The timeline of the demo drive: what happens when, in seconds from the
// start of one loop. The drive itself (drive.h) turns it into motion.

enum class Phase {
  PARKED,             // offroad, ignition off, offroad alerts shown
  IGNITION,           // ignition on, standing, controls not yet engaged
  CRUISE,             // engaged, accelerating to the set speed
  LEAD_CLOSING,       // a slower car ahead; we close in and follow
  LEAD_PULLING_AWAY,  // the lead speeds up and leaves
  LANE_CHANGE,        // blinker, small alert, move one lane to the left
  SPEED_LIMIT,        // a lower limit ahead: sign, distance, slowing down
  TURN,               // a sharp bend ahead: turn-speed warning
  ALERT_MID,          // driver distracted: mid-size prompt
  ALERT_FULL,         // take control: full-screen alert
  DISENGAGED,         // driver took over and brakes to a stop
  IGNITION_OFF,       // parked again
};

struct PhaseInfo {
  Phase phase;
  const char *name;
  double start;  // s into the loop
};

// Fixed moments of the script, seconds into the loop.
namespace script {
const double IGNITION_ON = 12;
const double GPS_FIX = 16;
const double GEAR_DRIVE = 17;
const double ENGAGE = 20;
const double SET_SPEED_KPH = 100;
const double LEAD_APPEARS = 40;
const double LEAD_GAP = 90;          // m, where it appears
const double LEAD_SPEED = 70 / 3.6;  // m/s
const double LEAD_BRAKES = 50;
const double LEAD_SLOW_SPEED = 60 / 3.6;
const double LEAD_PULLS_AWAY = 58;
const double LEAD_FAST_SPEED = 125 / 3.6;
// A car passes on the right: the right blind-spot warning alone.
const double RIGHT_BLINDSPOT_ON = 66, RIGHT_BLINDSPOT_OFF = 70;
const double BLINKER_ON = 76;
// A car in the left blind spot while the blinker waits to change lane.
const double LEFT_BLINDSPOT_OFF = 77.5;
const double LANE_CHANGE_START = 78;
const double LANE_CHANGE_DURATION = 5;
const double BLINKER_OFF = 84;
const double ROAD_SPEED_LIMIT = 100 / 3.6;  // m/s, until the lower one
const double SPEED_LIMIT_SHOWN = 88;
const double SPEED_LIMIT = 80 / 3.6;   // m/s
const double SPEED_LIMIT_AHEAD = 350;  // m from where it is first shown
const double ALERT_MID_START = 132, ALERT_MID_END = 138;
const double ALERT_FULL_START = 140;
const double DISENGAGE = 146;
// Stopped after the disengagement: hazard lights, and the driver turns the
// wheel to pull in (past 30 degrees, then past 50), seconds after the stop.
const double WHEEL_TURN_AFTER_STOP = 1, WHEEL_FULL_TURN_AFTER_STOP = 3;
const double WHEEL_TURN_DEG = 38, WHEEL_FULL_TURN_DEG = 62;
const double PARK = 164;
const double IGNITION_OFF = 168;
const double LOOP = 180;
}  // namespace script

// The phases in time order.
extern const PhaseInfo PHASES[12];

const PhaseInfo &phase_at(double t);
const PhaseInfo &phase_info(Phase phase);
// Looks a phase up by name; nullptr when there is none of that name.
const PhaseInfo *phase_by_name(const std::string &name);

// What the controls say at time t: engagement and the alert on screen.
struct ControlsCue {
  tavlo::ControlsState::LanvikState state = tavlo::ControlsState::LanvikState::DISABLED;
  bool enabled = false;
  bool engageable = false;
  std::string text1, text2, type;
  tavlo::ControlsState::AlertSize size = tavlo::ControlsState::AlertSize::NONE;
  tavlo::ControlsState::AlertStatus status = tavlo::ControlsState::AlertStatus::NORMAL;
  tavlo::CarControl::HUDControl::AudibleAlert sound = tavlo::CarControl::HUDControl::AudibleAlert::NONE;
};
ControlsCue controls_at(double t);

// Whether the car's ignition is on at time t.
inline bool ignition_at(double t) { return t >= script::IGNITION_ON && t < script::IGNITION_OFF; }
// Whether the controls are engaged at time t.
inline bool engaged_at(double t) { return t >= script::ENGAGE && t < script::DISENGAGE; }
