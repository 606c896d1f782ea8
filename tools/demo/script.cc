/*
 * Answers, for a time in seconds into the loop, which phase the drive is in and what the controls
 * show and sound. The phase comes from a table searched by start time, the cue from half-open
 * windows between the script's constants. Nothing is kept between calls, so times may be asked in
 * any order.
 */
#include "tools/demo/script.h"

using tavlo::ControlsState;
using AudibleAlert = tavlo::CarControl::HUDControl::AudibleAlert;

// Starts must ascend, because phase_at keeps the last entry whose start has passed.
const PhaseInfo PHASES[12] = {
    {Phase::PARKED, "parked", 0},
    {Phase::IGNITION, "ignition", script::IGNITION_ON},
    {Phase::CRUISE, "cruise", script::ENGAGE},
    {Phase::LEAD_CLOSING, "lead_closing", script::LEAD_APPEARS},
    {Phase::LEAD_PULLING_AWAY, "lead_pulling_away", script::LEAD_PULLS_AWAY},
    {Phase::LANE_CHANGE, "lane_change", script::BLINKER_ON},
    {Phase::SPEED_LIMIT, "speed_limit", script::SPEED_LIMIT_SHOWN},
    {Phase::TURN, "turn", 106},
    {Phase::ALERT_MID, "alert_mid", script::ALERT_MID_START},
    {Phase::ALERT_FULL, "alert_full", script::ALERT_FULL_START},
    {Phase::DISENGAGED, "disengaged", script::DISENGAGE},
    {Phase::IGNITION_OFF, "ignition_off", script::IGNITION_OFF},
};

const PhaseInfo &phase_at(double t) {
  // Starting from the first entry makes a negative t read as parked. At t = 90 the last start
  // passed is 88, giving SPEED_LIMIT.
  const PhaseInfo *found = &PHASES[0];
  for (const PhaseInfo &p : PHASES) {
    if (t >= p.start) found = &p;
  }
  return *found;
}

const PhaseInfo &phase_info(Phase phase) {
  for (const PhaseInfo &p : PHASES) {
    if (p.phase == phase) return p;
  }
  return PHASES[0];
}

const PhaseInfo *phase_by_name(const std::string &name) {
  for (const PhaseInfo &p : PHASES) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

ControlsCue controls_at(double t) {
  ControlsCue c;
  // With the ignition off the cue keeps its defaults: disabled, silent, no alert.
  if (!ignition_at(t)) return c;
  c.engageable = t >= script::GEAR_DRIVE && t < script::DISENGAGE;
  if (engaged_at(t)) {
    c.state = ControlsState::LanvikState::ENABLED;
    c.enabled = true;
  }
  if (t >= script::ENGAGE && t < script::ENGAGE + 1) c.sound = AudibleAlert::ENGAGE;
  if (t >= script::DISENGAGE && t < script::DISENGAGE + 1) c.sound = AudibleAlert::DISENGAGE;

  if (t >= script::BLINKER_ON && t < script::BLINKER_OFF) {
    c.text1 = "Changing to the left lane";
    c.type = "laneChange";
    c.size = ControlsState::AlertSize::SMALL;
  } else if (t >= script::ALERT_MID_START && t < script::ALERT_MID_END) {
    c.text1 = "Pay Attention";
    c.text2 = "Keep your eyes on the road";
    c.type = "driverDistracted";
    c.size = ControlsState::AlertSize::MID;
    c.status = ControlsState::AlertStatus::USER_PROMPT;
    // Replaces any sound set above; the engage and disengage seconds lie outside the alert
    // windows, so neither is lost.
    c.sound = AudibleAlert::PROMPT_DISTRACTED;
  } else if (t >= script::ALERT_FULL_START && t < script::DISENGAGE) {
    c.text1 = "TAKE CONTROL IMMEDIATELY";
    c.text2 = "Lane markings end ahead";
    c.type = "laneMarkingsEnd";
    c.size = ControlsState::AlertSize::FULL;
    c.status = ControlsState::AlertStatus::CRITICAL;
    c.sound = AudibleAlert::WARNING_IMMEDIATE;
  }
  return c;
}
