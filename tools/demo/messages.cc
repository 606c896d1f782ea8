/*
 * Turns the state of a demo drive into bus messages, with one builder function for each service
 * name. build_message() looks the name up in the builders() table, stamps the event with the
 * clock's boot time and hands the builder a Ctx of references to the drive, its state, the options
 * and the clock. Builders keep nothing between calls, so messages built from the same drive
 * moment, options and clock agree with each other. FEED_SERVICES lists the same names as the
 * table, so a new service needs an entry in both.
 */
#include "tools/demo/messages.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>

#include "common/timing.h"
#include "tools/demo/camera_model.h"
#include "tools/demo/driver_face.h"
#include "tools/demo/model_output.h"

using namespace tavlo;

namespace {

// Sent by controls_state() in place of a speed in km/h while the drive has no set speed.
const float SET_SPEED_NOT_SET = 255;

// Seconds: of each 60 s cycle the first 30 are spent rolling about and the other 30 charging.
const double BODY_CYCLE = 60, BODY_ROLLING = 30;
// Battery fractions at the two ends of the cycle. Draining ends at the level where charging starts
// and the other way round, so the gauge never jumps.
const double BODY_FULL = 0.9, BODY_LOW = 0.15;

// What a builder may read. It holds references only and lives for one build_message() call, so a
// builder must not keep it.
struct Ctx {
  const DemoDrive &drive;
  const DriveState &st;
  const FeedOptions &opt;
  const FeedClock &clock;
};

// The list must already have been initialised with at least as many elements as values holds. It
// is a handle passed by value; the writes still land in the message.
template <typename List, typename Array>
void fill_list(List list, const Array &values) {
  for (size_t i = 0; i < values.size(); i++) list.set(i, values[i]);
}

void fill_xyzt(XYZTData::Builder b, const Trajectory &tr) {
  fill_list(b.initX(TRAJECTORY_POINTS), tr.x);
  fill_list(b.initY(TRAJECTORY_POINTS), tr.y);
  fill_list(b.initZ(TRAJECTORY_POINTS), tr.z);
  fill_list(b.initT(TRAJECTORY_POINTS), tr.t);
}

// The hybrid's engine runs while it pulls; standing or coasting it is off.
// Its speed rises with road speed and steeply with the load: full
// acceleration takes it past 4000.
float engine_rpm(const DriveState &st) {
  // Below 3 m/s, or when slowing by more than 0.2 m/s², the engine is off and reads 0 rather than
  // the idling floor of 900.
  if (!st.ignition || st.ego.v < 3 || st.ego.a < -0.2) return 0;
  // A steady 20 m/s gives 900 + 1100 = 2000; accelerating there at 1.5 m/s² adds 2400, which makes
  // 4400. Slight braking adds nothing, because negative acceleration is cut to 0.
  return static_cast<float>(std::clamp(900 + st.ego.v * 55 + std::max(st.ego.a, 0.0) * 1600, 900.0, 5500.0));
}

// The road name at the car's position.
const char *road_name(const DriveState &st) { return st.ego.s < 1500 ? "Harbour Ring Road" : "Valley Parkway"; }

// One model_output() call supplies the path, lines and edges, so they all describe the same
// moment. The frame id is the one that road_camera_state() sends for the same clock, which lets a
// reader pair the two messages.
void model_v2(const Ctx &c, Event::Builder e) {
  const ModelOutput m = model_output(c.drive);
  auto model = e.initModelV2();
  model.setFrameId(c.clock.frame_id);
  model.setTimestampEof(c.clock.boot_ns);
  fill_xyzt(model.initPosition(), m.position);
  fill_xyzt(model.initVelocity(), m.velocity);
  fill_xyzt(model.initAcceleration(), m.acceleration);
  auto lanes = model.initLaneLines(4);
  for (int i = 0; i < 4; i++) fill_xyzt(lanes[i], m.lane_lines[i]);
  fill_list(model.initLaneLineProbs(4), m.lane_line_probs);
  fill_list(model.initLaneLineStds(4), m.lane_line_stds);
  auto edges = model.initRoadEdges(2);
  for (int i = 0; i < 2; i++) fill_xyzt(edges[i], m.road_edges[i]);
  fill_list(model.initRoadEdgeStds(2), m.road_edge_stds);
}

// Runs model_output() again for the same drive state, so its path equals the one in modelV2. Only
// the forward part of the acceleration is sent.
void ui_plan(const Ctx &c, Event::Builder e) {
  const ModelOutput m = model_output(c.drive);
  auto plan = e.initUiPlan();
  plan.setFrameId(c.clock.frame_id);
  fill_xyzt(plan.initPosition(), m.position);
  fill_list(plan.initAccel(TRAJECTORY_POINTS), m.acceleration.x);
}

void controls_state(const Ctx &c, Event::Builder e) {
  const ControlsCue &cue = c.st.controls;
  auto cs = e.initControlsState();
  cs.setEnabled(cue.enabled);
  cs.setEngageable(cue.engageable);
  cs.setState(cue.state);
  cs.setAlertText1(cue.text1);
  cs.setAlertText2(cue.text2);
  cs.setAlertType(cue.type);
  cs.setAlertSize(cue.size);
  cs.setAlertStatus(cue.status);
  cs.setAlertSound(cue.sound);
  // The drive keeps speeds in m/s and this message carries km/h: 25 m/s goes out as 90. Zero or a
  // negative set speed means none is set.
  const float v_cruise = c.st.set_speed > 0 ? static_cast<float>(c.st.set_speed * 3.6) : SET_SPEED_NOT_SET;
  cs.setVCruise(v_cruise);
  cs.setVCruiseCluster(v_cruise);
  cs.setCurvature(static_cast<float>(c.st.curvature));
}

void live_calibration(const Ctx &, Event::Builder e) {
  auto cal = e.initLiveCalibration();
  cal.setCalStatus(1);
  cal.setCalPerc(100);
  cal.setValidBlocks(20);
  fill_list(cal.initRpyCalib(3), std::array<float, 3>{float(CALIB_RPY[0]), float(CALIB_RPY[1]), float(CALIB_RPY[2])});
  fill_list(cal.initRpyCalibSpread(3), std::array<float, 3>{0.001f, 0.002f, 0.002f});
}

void radar_state(const Ctx &c, Event::Builder e) {
  auto radar = e.initRadarState();
  radar.setMdMonoTime(c.clock.boot_ns);
  // Without a tracked lead leadOne is left unset, so its fields read as their defaults; readers
  // have to look at the status before using the distances.
  if (c.st.lead_tracked) {
    const LeadPosition p = lead_position(c.drive);
    auto lead = radar.initLeadOne();
    lead.setDRel(static_cast<float>(p.x));
    lead.setYRel(static_cast<float>(-p.y));  // the radar counts left as positive
    // Relative values are the lead's minus the car's own: a lead at 20 m/s ahead of a car at 25
    // gives -5, a closing gap.
    lead.setVRel(static_cast<float>(c.st.lead.v - c.st.ego.v));
    lead.setARel(static_cast<float>(c.st.lead.a - c.st.ego.a));
    lead.setVLead(static_cast<float>(c.st.lead.v));
    lead.setStatus(true);
    lead.setModelProb(0.9f);
  }
  radar.initLeadTwo().setStatus(false);
}

void device_state(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto ds = e.initDeviceState();
  ds.setStarted(st.ignition || c.opt.body);
  // Parked in a garage before the drive: no network. Driving: LTE. Parked
  // at home after it: Wi-Fi. Online, the backend was reached 2 s ago.
  const bool home = st.t >= script::IGNITION_OFF;
  // Also decides the ping time below, so an offline device never reports a recent contact with the
  // backend.
  const bool online = st.ignition || home;
  using NT = DeviceState::NetworkType;
  using NS = DeviceState::NetworkStrength;
  ds.setNetworkType(st.ignition ? NT::CELL4_G : home ? NT::WIFI : NT::NONE);
  ds.setNetworkStrength(st.ignition ? NS::GOOD : home ? NS::GREAT : NS::UNKNOWN);
  ds.setThermalStatus(DeviceState::ThermalStatus::GREEN);
  // The device warms up while driving and cools down when parked.
  const double since_on = std::clamp(st.t - script::IGNITION_ON, 0.0, script::IGNITION_OFF - script::IGNITION_ON);
  const double since_off = std::max(0.0, st.t - script::IGNITION_OFF);
  ds.setAmbientTempC(static_cast<float>(29.0 + 9.0 * since_on / 150.0 - 4.0 * since_off / 12.0));
  // The clock is unsigned, so subtracting 2 s right after boot would wrap to a huge time. The
  // fallback is 1 and not 0, because 0 is what an offline device sends.
  const uint64_t ago_2s = c.clock.boot_ns > 2'000'000'000ULL ? c.clock.boot_ns - 2'000'000'000ULL : 1;
  ds.setLastOstrelPingTime(online ? ago_2s : 0);
  ds.setMemoryUsagePercent(static_cast<int8_t>(st.ignition ? 46 : 31));
  ds.setFreeSpacePercent(71.5f);
  const int8_t load = st.ignition ? 40 : 5;
  // The four cores are spread around the base load: 38, 40, 35 and 44 while driving, 3, 5, 0 and 9
  // when parked. A base below 5 would make the third one negative.
  fill_list(ds.initCpuUsagePercent(4),
            std::array<int8_t, 4>{int8_t(load - 2), load, int8_t(load - 5), int8_t(load + 4)});
  // Script time since the ignition came on, in nanoseconds; taken off the boot clock it gives the
  // moment the drive started. The comparison in the next step keeps the unsigned subtraction from
  // wrapping, and 0 stands for not started.
  const uint64_t since_start = static_cast<uint64_t>(std::max(0.0, st.t - script::IGNITION_ON) * 1e9);
  ds.setStartedMonoTime(st.ignition && c.clock.boot_ns > since_start ? c.clock.boot_ns - since_start : 0);
}

void road_camera_state(const Ctx &c, Event::Builder e) {
  auto f = e.initRoadCameraState();
  f.setFrameId(c.clock.frame_id);
  f.setTimestampEof(c.clock.boot_ns);
  // Daylight: a short exposure.
  f.setIntegLines(820);
  f.setGain(1.3f);
  f.setMeasuredGreyFraction(0.22f);
  f.setTargetGreyFraction(0.2f);
}

void morrik_states(const Ctx &c, Event::Builder e) {
  auto list = e.initMorrikStates(1);
  // A robot body counts as switched on whatever the script's ignition says, as it does in
  // device_state() and manager_state().
  list[0].setIgnitionLine(c.st.ignition || c.opt.body);
  list[0].setIgnitionCan(c.st.ignition || c.opt.body);
  list[0].setMorrikType(MorrikState::MorrikType::MODEL2);
  list[0].setControlsAllowed(c.st.controls.enabled);
  list[0].setVoltage(c.st.ignition ? 14100 : 12400);
  list[0].setCurrent(c.st.ignition ? 1450 : 320);
}

void car_params(const Ctx &c, Event::Builder e) {
  auto cp = e.initCarParams();
  cp.setCarName(c.opt.body ? "body" : "demo");
  cp.setCarFingerprint(c.opt.body ? "DEMO ROBOT BODY" : "DEMO HYBRID SEDAN");
  cp.setNotCar(c.opt.body);
  cp.setLanvikLongitudinalControl(true);
  cp.setExperimentalLongitudinalAvailable(false);
  cp.setMinEnableSpeed(-1);
  cp.setMinSteerSpeed(0);
  cp.setPcmCruise(false);
}

// The script phase in which the driver looks away. Driver monitoring takes both the flag and the
// lowered awareness from here, so the two change together.
bool distracted(const DriveState &st) { return st.phase == Phase::ALERT_MID; }

void driver_monitoring_state(const Ctx &c, Event::Builder e) {
  auto dm = e.initDriverMonitoringState();
  dm.setFaceDetected(true);
  dm.setIsDistracted(distracted(c.st));
  dm.setAwarenessStatus(distracted(c.st) ? 0.3f : 1.0f);
  dm.setIsActiveMode(true);
  dm.setIsRHD(c.opt.rhd);
}

// Stands in for car_state() when the feed plays a robot body. Speed and battery come from the
// body's own cycle, not from the scripted drive.
void body_car_state(const Ctx &c, Event::Builder e) {
  const BodyMotion m = body_motion(c.st.t);
  auto cs = e.initCarState();
  cs.setVEgo(static_cast<float>(m.v));
  cs.setVEgoCluster(static_cast<float>(m.v));
  // An exact comparison works here: body_motion() returns a literal zero when resting or charging,
  // and at least 0.2 m/s while rolling.
  cs.setStandstill(m.v == 0);
  cs.setFuelGauge(static_cast<float>(m.level));
  cs.setCharging(m.charging);
  cs.setGearShifter(CarState::GearShifter::DRIVE);
}

void car_state(const Ctx &c, Event::Builder e) {
  if (c.opt.body) return body_car_state(c, e);
  const DriveState &st = c.st;
  auto cs = e.initCarState();
  cs.setVEgo(static_cast<float>(st.ego.v));
  cs.setVEgoCluster(static_cast<float>(st.ego.v));
  cs.setAEgo(static_cast<float>(st.ego.a));
  // The angle needed for the road's curve plus the script's extra turn of the wheel. A non-zero
  // extra turn also counts as the driver's hand on the wheel in the next field.
  cs.setSteeringAngleDeg(static_cast<float>(steering_angle_deg(st.curvature) + st.wheel_deg));
  cs.setSteeringPressed(st.steering_pressed || st.wheel_deg != 0);
  cs.setGearShifter(st.gear);
  // Switching the blinkers option off silences the blind spots too, even while the script has them
  // active.
  cs.setLeftBlinker(st.left_blinker && c.opt.blinkers);
  cs.setRightBlinker(st.right_blinker && c.opt.blinkers);
  cs.setLeftBlindspot(st.left_blindspot && c.opt.blinkers);
  cs.setRightBlindspot(st.right_blindspot && c.opt.blinkers);
  const bool standstill = st.ego.v < 0.01;
  // Lit by the pedal, by slowing harder than 1 m/s² or by standing still, but only with the
  // ignition on, so a parked car stays dark.
  cs.setBrakeLightsDEPRECATED(st.ignition && (st.brake_pressed || st.ego.a < -1.0 || standstill));
  cs.setEngineRPM(engine_rpm(st));
  cs.setCharging(false);
  cs.setFuelGauge(0.62f);
  cs.setStandstill(standstill);
  cs.setBrakePressed(st.brake_pressed);
  cs.setGasPressed(false);
  auto cruise = cs.initCruiseState();
  cruise.setEnabled(st.controls.enabled);
  cruise.setAvailable(st.ignition);
  cruise.setSpeed(static_cast<float>(st.set_speed));
}

void live_location_kalman(const Ctx &c, Event::Builder e) {
  auto llk = e.initLiveLocationKalman();
  llk.setGpsOK(c.st.gps_ok);
  llk.setInputsOK(true);
  llk.setPosenetOK(true);
  llk.setSensorsOK(true);
  llk.setUnixTimestampMillis(c.clock.wall_ms);
}

void manager_state(const Ctx &c, Event::Builder e) {
  struct Proc {
    const char *name;
    bool onroad;
  };
  const Proc procs[] = {{"camerad", true},  {"modeld", true},       {"controlsd", true}, {"plannerd", true},
                        {"radard", true},   {"dmonitoringd", true}, {"locationd", true}, {"loggerd", true},
                        {"deviced", false}, {"ui", false},          {"updated", false}};
  const bool on = c.st.ignition || c.opt.body;
  auto list = e.initManagerState().initProcesses(std::size(procs));
  for (size_t i = 0; i < std::size(procs); i++) {
    // The logger runs while on, unless logging is switched off.
    const bool logger = std::string_view(procs[i].name) == "loggerd";
    // Driving processes need the car or body to be on, the others run all the time, and the logger
    // also needs logging enabled. The same value goes out as running and as should-be-running, so
    // no process ever looks as if it had died.
    const bool running = (!procs[i].onroad || on) && !(logger && c.opt.logging_disabled);
    list[i].setName(procs[i].name);
    // Running processes get distinct non-zero ids, from 1000 for the first to 1070 for the last; a
    // stopped one has 0.
    list[i].setPid(running ? int32_t(1000 + i * 7) : 0);
    list[i].setRunning(running);
    list[i].setShouldBeRunning(running);
  }
}

void nav_instruction(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto nav = e.initNavInstruction();
  nav.setManeuverPrimaryText(road_name(st));
  nav.setManeuverSecondaryText("Continue straight");
  // Counts down to the 2400 m mark of the road but stops at 50 m, so the instruction keeps a
  // positive distance after the car has passed it.
  nav.setManeuverDistance(static_cast<float>(std::max(50.0, 2400 - st.ego.s)));
  nav.setManeuverType("continue");
  nav.setManeuverModifier("straight");
  nav.setDistanceRemaining(static_cast<float>(std::max(0.0, 4500 - st.ego.s)));
  // Assumes an average of 22 m/s: at 100 m along the road, 4400 m remain, which is 200 s. Past
  // 4500 m both the distance and the time stay at 0.
  nav.setTimeRemaining(static_cast<float>(std::max(0.0, 4500 - st.ego.s) / 22.0));
  // The limit in force where the car is now.
  const double limit = st.speed_limit > 0 && st.dist_to_speed_limit <= 0 ? st.speed_limit : script::ROAD_SPEED_LIMIT;
  // A scripted limit counts only once its distance has run down to 0 or less; until then the
  // road's general limit applies. live_map_data() uses the same rule, so the two messages show the
  // same limit.
  nav.setSpeedLimit(static_cast<float>(limit));
  nav.setSpeedLimitSign(c.opt.metric ? NavInstruction::SpeedLimitSign::VIENNA : NavInstruction::SpeedLimitSign::MUTCD);
}

void nav_route(const Ctx &, Event::Builder e) {
  auto coords = e.initNavRoute().initCoordinates(3);
  // The first point is also the start position in gps_location_external(); change the two together
  // to keep the car at the start of its route.
  const double pts[3][2] = {{47.3720, 8.5410}, {47.3890, 8.5450}, {47.4010, 8.5600}};
  for (int i = 0; i < 3; i++) {
    coords[i].setLatitude(static_cast<float>(pts[i][0]));
    coords[i].setLongitude(static_cast<float>(pts[i][1]));
  }
}

void gnss_measurements(const Ctx &c, Event::Builder e) {
  auto g = e.initGnssMeasurements();
  g.setMeasTime(static_cast<int64_t>(c.clock.boot_ns));
  g.setGpsWeek(2300);
  g.setGpsTimeOfWeek(static_cast<double>(c.clock.wall_ms % (7 * 86400000LL)) / 1000.0);
}

void longitudinal_plan(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto lp = e.initLongitudinalPlan();
  lp.setHasLead(st.lead_tracked);
  lp.setSpeedLimitControlState(st.speed_limit_state);
  lp.setSpeedLimit(static_cast<float>(st.speed_limit));
  lp.setSpeedLimitOffset(0);
  lp.setDistToSpeedLimit(static_cast<float>(st.dist_to_speed_limit));
  lp.setIsMapSpeedLimit(true);
  lp.setTurnSpeedControlState(st.turn_state);
  lp.setTurnSpeed(static_cast<float>(st.turn_speed));
  lp.setDistToTurn(static_cast<float>(st.dist_to_turn));
  lp.setTurnSign(static_cast<int16_t>(st.turn_sign));
  // Speeds and accelerations are the forward parts of the modelled path, so the plan matches what
  // modelV2 shows for the same state.
  const ModelOutput m = model_output(c.drive);
  fill_list(lp.initAccels(TRAJECTORY_POINTS), m.acceleration.x);
  fill_list(lp.initSpeeds(TRAJECTORY_POINTS), m.velocity.x);
}

void lateral_plan(const Ctx &c, Event::Builder e) {
  const ModelOutput m = model_output(c.drive);
  auto lat = e.initLateralPlan();
  lat.setUseLaneLines(c.st.controls.enabled);
  lat.setLaneWidth(static_cast<float>(LANE_WIDTH));
  // The path is given by its sideways offsets alone, one for each model point.
  fill_list(lat.initDPathPoints(TRAJECTORY_POINTS), m.position.y);
  auto curv = lat.initCurvatures(TRAJECTORY_POINTS);
  // The present curvature is repeated along the whole horizon; it does not follow the bends ahead.
  for (int i = 0; i < TRAJECTORY_POINTS; i++) curv.set(i, static_cast<float>(c.st.curvature));
}

void live_map_data(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto map = e.initLiveMapData();
  map.setSpeedLimitValid(true);
  map.setSpeedLimit(static_cast<float>(st.speed_limit > 0 && st.dist_to_speed_limit <= 0 ? st.speed_limit
                                                                                         : script::ROAD_SPEED_LIMIT));
  // The limit ahead is valid only while some distance to it remains. Its value and distance are
  // sent either way, so readers must check this flag first.
  map.setSpeedLimitAheadValid(st.dist_to_speed_limit > 0);
  map.setSpeedLimitAhead(static_cast<float>(st.speed_limit));
  map.setSpeedLimitAheadDistance(static_cast<float>(st.dist_to_speed_limit));
  map.setTurnSpeedLimitValid(st.turn_speed > 0);
  map.setTurnSpeedLimit(static_cast<float>(st.turn_speed));
  // Without a fix the map data is stale: no road name.
  map.setLastGpsTimestamp(st.gps_ok ? c.clock.wall_ms - 500 : 0);
  map.setCurrentRoadName(st.gps_ok ? road_name(st) : "");
}

// Copies the feed's display switches into the settings message. The locale is not an option of its
// own but follows the choice of units, and the fields set to 0 are fixed.
void quarvex_conf(const Ctx &c, Event::Builder e) {
  auto q = e.initQuarvexConf();
  q.setQxAccelProfile(static_cast<uint8_t>(c.opt.accel_profile));
  q.setQxAccelProfileCtrl(c.opt.accel_ctrl);
  q.setQxAtl(0);
  q.setQxFollowingProfile(static_cast<uint8_t>(c.opt.following_profile));
  q.setQxFollowingProfileCtrl(c.opt.following_ctrl);
  q.setQxIpAddr(c.opt.ip_address);
  q.setQxLocale(c.opt.metric ? "en-GB" : "en-US");
  q.setQxMapd(c.opt.road_name);
  q.setQxUiBrightness(0);
  q.setQxUiChevron(c.opt.chevron);
  q.setQxUiDisplayMode(0);
  q.setQxUiDmCam(c.opt.dm_cam);
  q.setQxUiEvent(c.opt.events);
  q.setQxUiFace(c.opt.face);
  q.setQxUiLaneline(c.opt.lane_lines);
  q.setQxUiLeadInfo(c.opt.lead_info);
  q.setQxUiRainbow(c.opt.rainbow);
  q.setQxUiSide(c.opt.side_panel);
  q.setQxUiSpeed(c.opt.speed);
  q.setQxUiTop(c.opt.clock_bar);
}

void car_control(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto cc = e.initCarControl();
  cc.setEnabled(st.controls.enabled);
  cc.setLatActive(st.controls.enabled);
  cc.setLongActive(st.controls.enabled);
  // Requested and applied actuators carry the same values, as if the car followed every command
  // exactly. The loop variables are handles into the message, so copying them is harmless.
  for (auto act : {cc.initActuators(), cc.initActuatorsOutput()}) {
    // Acceleration is reported only while engaged; curvature and steering angle follow the road in
    // either case.
    act.setAccel(static_cast<float>(st.controls.enabled ? st.ego.a : 0));
    act.setCurvature(static_cast<float>(st.curvature));
    act.setSteeringAngleDeg(static_cast<float>(steering_angle_deg(st.curvature)));
  }
  auto hud = cc.initHudControl();
  hud.setSpeedVisible(st.controls.enabled);
  hud.setSetSpeed(static_cast<float>(st.set_speed));
  hud.setLanesVisible(st.controls.enabled);
  hud.setLeadVisible(st.lead_tracked);
  hud.setAudibleAlert(st.controls.sound);
  cc.setLatController("torque");
}

// The position is derived from the distance driven alone: 1112 m adds 0.01 degrees of latitude. It
// keeps moving without a fix; only the accuracy and the flag show that the fix is lost.
void gps_location_external(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto gps = e.initGpsLocationExternal();
  // Heading roughly north from a made-up start.
  gps.setLatitude(47.3720 + st.ego.s / 111'200.0);
  gps.setLongitude(8.5410 + st.ego.s / 300'000.0);
  gps.setAltitude(412.0);
  gps.setSpeed(static_cast<float>(st.ego.v));
  gps.setBearingDeg(8.0f);
  gps.setAccuracy(st.gps_ok ? 3.2f : 48.0f);
  gps.setUnixTimestampMillis(c.clock.wall_ms);
  gps.setFlags(st.gps_ok ? 1 : 0);
}

// Two events share one timestamp: accelerations first, turn rates second. The sideways
// acceleration is speed squared times curvature, so 20 m/s on a curvature of 0.005 gives 2 m/s².
void sensor_events(const Ctx &c, Event::Builder e) {
  const DriveState &st = c.st;
  auto list = e.initSensorEvents(2);
  const int64_t ts = static_cast<int64_t>(c.clock.boot_ns);
  list[0].setSensor(1);
  list[0].setType(1);
  list[0].setTimestamp(ts);
  // The device lies in its mount: gravity along its third axis.
  fill_list(list[0].initAcceleration().initV(3),
            std::array<float, 3>{float(st.ego.a), float(st.ego.v * st.ego.v * st.curvature), 9.81f});
  list[1].setSensor(4);
  list[1].setType(16);
  list[1].setTimestamp(ts);
  // Turning about the third axis is speed times curvature: 20 m/s at 0.005 gives 0.1 rad/s. The
  // other two axes hold small constants.
  fill_list(list[1].initGyroUncalibrated().initV(3),
            std::array<float, 3>{0.001f, 0.002f, float(st.ego.v * st.curvature)});
}

void driver_state(const Ctx &c, Event::Builder e) {
  auto ds = e.initDriverState();
  ds.setFrameId(c.clock.frame_id);
  // What the painted driver does: where the face is, how sure the model is.
  const DriverPose pose = driver_pose(c.st);
  // The estimate depends on the side the driver sits on, so the rhd option here must match the one
  // used to paint the picture, or the face marker misses the face.
  const FaceEstimate f = face_estimate(pose, c.opt.rhd);
  const float yaw = pose == DriverPose::TURNED_AWAY ? 0.45f : 0.02f;
  fill_list(ds.initFaceOrientation(3), std::array<float, 3>{0.01f, -0.05f, yaw});
  fill_list(ds.initFaceOrientationStd(3), std::array<float, 3>{f.spread, f.spread * 0.8f, f.spread});
  fill_list(ds.initFacePosition(2), std::array<float, 2>{f.x, f.y});
  fill_list(ds.initFacePositionStd(2), std::array<float, 2>{0.01f, 0.01f});
  ds.setFaceProb(f.prob);
  // The eyes stay visible even when the driver turns away; only an empty seat loses them.
  const float eyes = pose == DriverPose::EMPTY_SEAT ? 0.01f : 0.93f;
  ds.setLeftEyeProb(eyes);
  ds.setRightEyeProb(eyes);
}

using Builder = void (*)(const Ctx &, Event::Builder);

// Built on first use and shared by later calls. The keys are views of string literals, which live
// as long as the program, so nothing dangles.
const std::map<std::string_view, Builder> &builders() {
  static const std::map<std::string_view, Builder> table = {
      {"modelV2", model_v2},
      {"controlsState", controls_state},
      {"liveCalibration", live_calibration},
      {"radarState", radar_state},
      {"deviceState", device_state},
      {"roadCameraState", road_camera_state},
      {"morrikStates", morrik_states},
      {"carParams", car_params},
      {"driverMonitoringState", driver_monitoring_state},
      {"carState", car_state},
      {"liveLocationKalman", live_location_kalman},
      {"managerState", manager_state},
      {"navInstruction", nav_instruction},
      {"navRoute", nav_route},
      {"gnssMeasurements", gnss_measurements},
      {"uiPlan", ui_plan},
      {"longitudinalPlan", longitudinal_plan},
      {"lateralPlan", lateral_plan},
      {"liveMapData", live_map_data},
      {"quarvexConf", quarvex_conf},
      {"carControl", car_control},
      {"gpsLocationExternal", gps_location_external},
      {"sensorEvents", sensor_events},
      {"driverState", driver_state},
  };
  return table;
}

}  // namespace

// Each name needs a builder of the same spelling in builders(); without one build_message()
// returns false and the publisher sends nothing. The flag silences a service while the car is off.
const std::vector<FeedService> FEED_SERVICES = {
    {"modelV2", true},
    {"controlsState", true},
    {"liveCalibration", true},
    {"radarState", true},
    {"deviceState", false},
    {"roadCameraState", true},
    {"morrikStates", false},
    {"carParams", false},
    {"driverMonitoringState", true},
    {"carState", true},
    {"liveLocationKalman", true},
    {"managerState", false},
    {"navInstruction", true},
    {"navRoute", true},
    {"gnssMeasurements", true},
    {"uiPlan", true},
    {"longitudinalPlan", true},
    {"lateralPlan", true},
    {"liveMapData", true},
    {"quarvexConf", false},
    {"carControl", true},
    {"gpsLocationExternal", true},
    {"sensorEvents", false},
    {"driverState", true},
};

// Depends on t alone, so the same moment gives the same motion. Times before 0 count as 0. At t =
// 75 the cycle is at 15 s: rolling, with the battery at 0.9 - 0.75 / 2 = 0.525. At t = 105 it is
// at 45 s: docked and charged back to 0.525.
BodyMotion body_motion(double t) {
  const double u = std::fmod(std::max(t, 0.0), BODY_CYCLE);
  if (u >= BODY_ROLLING) {
    return {0, BODY_LOW + (BODY_FULL - BODY_LOW) * (u - BODY_ROLLING) / (BODY_CYCLE - BODY_ROLLING), true};
  }
  // Rolls for 8 s, rests for 2, three times; the battery drains throughout.
  const double level = BODY_FULL - (BODY_FULL - BODY_LOW) * u / BODY_ROLLING;
  // True from 8 to 10, 18 to 20 and 28 to 30 s into the cycle.
  const bool resting = std::fmod(u, 10.0) >= 8.0;
  // Rolling speed swings between 0.2 and 1.0 m/s with a period of 7 s.
  return {resting ? 0.0 : 0.6 + 0.4 * std::sin(2 * M_PI * u / 7.0), level, false};
}

FeedClock FeedClock::now(uint32_t frame_id) {
  struct timespec ts;
  // Wall time can be set or stepped, so it serves only as a date; intervals and message times use
  // the boot clock.
  clock_gettime(CLOCK_REALTIME, &ts);
  return {nanos_since_boot(), int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000, frame_id};
}

bool build_message(std::string_view service, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock,
                   MessageBuilder *msg) {
  auto it = builders().find(service);
  // An unknown name returns before the message is touched, so the caller must not send it.
  if (it == builders().end()) return false;
  Event::Builder e = msg->initEvent();
  e.setLogMonoTime(clock.boot_ns);
  // The Ctx is a temporary that lasts until the builder returns.
  it->second(Ctx{drive, drive.state(), opt, clock}, e);
  return true;
}
