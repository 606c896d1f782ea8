#pragma once

// Longitudinal motion of the demo car and of the lead car: speed follows a
// target with limited acceleration and jerk, position integrates speed.
// Lateral motion is a smooth move between lane centres.

struct Longitudinal {
  double s = 0;  // m along the road
  double v = 0;  // m/s
  double a = 0;  // m/s^2
};

struct AccelLimits {
  double min = -3.0, max = 1.5;  // m/s^2
  double jerk = 2.5;             // m/s^3
};

// Advances the motion by dt towards target speed v_target: the wanted
// acceleration is proportional to the speed error, limited, and reached at
// the jerk limit. Speed never goes below zero.
void step_longitudinal(Longitudinal *m, double v_target, const AccelLimits &limits, double dt);

// Speed to follow a lead gap metres ahead going at v_lead, keeping a time
// gap of 1.5 s plus 5 m.
double follow_speed(double gap, double v_lead);

// Steady speed at which a bend of curvature k gives lateral acceleration
// a_lat; a very large speed for a straight road.
double curve_speed(double k, double a_lat = 2.0);

// Smooth move from one lateral position to another over a duration:
// position at time t after the start (0 before, the end after).
double lane_change_d(double d_from, double d_to, double duration, double t);

// Steering wheel angle, degrees, that holds curvature k (bicycle model).
double steering_angle_deg(double k);
