// The scripted drive: what the messages say at given moments, and that
// speeds, path, lane lines, lead and calibration agree with each other.

#include <capnp/serialize.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "tools/demo/drive.h"
#include "tools/demo/driver_face.h"
#include "tools/demo/messages.h"
#include "tools/demo/model_output.h"

using namespace tavlo;

namespace {

// One message of the drive, read back from its wire form. The bytes are
// kept for the whole test program so readers taken from it stay valid.
Event::Reader Read(const DemoDrive &drive, const char *service, uint32_t frame_id = 7) {
  struct Stored {
    kj::Array<capnp::word> words;
    std::unique_ptr<capnp::FlatArrayMessageReader> reader;
  };
  static std::deque<Stored> store;
  MessageBuilder msg;
  FeedClock clock{123'000'000'000ULL, 1'700'000'000'000LL, frame_id};
  EXPECT_TRUE(build_message(service, drive, FeedOptions{}, clock, &msg)) << service;
  auto bytes = msg.toBytes();
  Stored &s = store.emplace_back();
  s.words = kj::heapArray<capnp::word>(bytes.size() / sizeof(capnp::word));
  memcpy(s.words.begin(), bytes.begin(), bytes.size());
  s.reader = std::make_unique<capnp::FlatArrayMessageReader>(s.words);
  return s.reader->getRoot<Event>();
}

DemoDrive drive_at(double t) {
  DemoDrive d;
  d.advance_to(t);
  return d;
}

}  // namespace

TEST(DriveScript, PhasesInOrderAndLookups) {
  double prev = -1;
  for (const PhaseInfo &p : PHASES) {
    EXPECT_GT(p.start, prev) << p.name;
    prev = p.start;
    EXPECT_EQ(&phase_at(p.start), &p);
    EXPECT_EQ(phase_by_name(p.name), &p);
    EXPECT_EQ(&phase_info(p.phase), &p);
  }
  EXPECT_LT(prev, script::LOOP);
  EXPECT_EQ(phase_by_name("no such phase"), nullptr);
  EXPECT_EQ(phase_at(script::LOOP - 0.01).phase, Phase::IGNITION_OFF);
}

TEST(DriveScript, SameCallsGiveTheSameDrive) {
  // Stepping in many small calls or one large one ends in the same state.
  DemoDrive a, b;
  for (double t = 0; t <= 131; t += 0.37) a.advance_to(t);
  a.advance_to(131);
  b.advance_to(131);
  EXPECT_EQ(a.state().ego.s, b.state().ego.s);
  EXPECT_EQ(a.state().ego.v, b.state().ego.v);
  EXPECT_EQ(a.state().lead.s, b.state().lead.s);
  // Never beyond the end of the loop.
  b.advance_to(500);
  EXPECT_DOUBLE_EQ(b.state().t, script::LOOP);
}

TEST(DriveScript, ParkedAndIgnition) {
  DemoDrive parked = drive_at(5);
  EXPECT_FALSE(Read(parked, "deviceState").getDeviceState().getStarted());
  EXPECT_FALSE(Read(parked, "morrikStates").getMorrikStates()[0].getIgnitionLine());
  EXPECT_EQ(Read(parked, "deviceState").getDeviceState().getNetworkType(), DeviceState::NetworkType::NONE);
  EXPECT_EQ(Read(parked, "deviceState").getDeviceState().getLastOstrelPingTime(), 0u);

  DemoDrive on = drive_at(15);
  EXPECT_TRUE(Read(on, "deviceState").getDeviceState().getStarted());
  auto morrik = Read(on, "morrikStates").getMorrikStates();
  EXPECT_TRUE(morrik[0].getIgnitionLine());
  EXPECT_NE(morrik[0].getMorrikType(), MorrikState::MorrikType::UNKNOWN);
  auto cs = Read(on, "controlsState").getControlsState();
  EXPECT_FALSE(cs.getEnabled());
  EXPECT_EQ(cs.getVCruise(), 255);  // not set
  EXPECT_EQ(Read(on, "carState").getCarState().getGearShifter(), CarState::GearShifter::PARK);
  EXPECT_FALSE(Read(on, "liveLocationKalman").getLiveLocationKalman().getGpsOK());

  // After the drive: parked on home Wi-Fi.
  DemoDrive home = drive_at(175);
  auto ds = Read(home, "deviceState").getDeviceState();
  EXPECT_FALSE(ds.getStarted());
  EXPECT_EQ(ds.getNetworkType(), DeviceState::NetworkType::WIFI);
  EXPECT_GT(ds.getLastOstrelPingTime(), 0u);
}

TEST(DriveScript, EngagedCruise) {
  DemoDrive d = drive_at(35);
  auto cs = Read(d, "controlsState").getControlsState();
  EXPECT_TRUE(cs.getEnabled());
  EXPECT_EQ(cs.getState(), ControlsState::LanvikState::ENABLED);
  EXPECT_FLOAT_EQ(cs.getVCruise(), 100);
  EXPECT_EQ(cs.getAlertSize(), ControlsState::AlertSize::NONE);
  auto car = Read(d, "carState").getCarState();
  EXPECT_EQ(car.getGearShifter(), CarState::GearShifter::DRIVE);
  EXPECT_GT(car.getVEgo(), 15);
  EXPECT_LT(car.getVEgo(), 100 / 3.6 + 0.1);
  auto cc = Read(d, "carControl").getCarControl();
  EXPECT_TRUE(cc.getLatActive());
  EXPECT_FLOAT_EQ(cc.getActuatorsOutput().getAccel(), car.getAEgo());
  EXPECT_TRUE(Read(d, "lateralPlan").getLateralPlan().getUseLaneLines());
  auto cal = Read(d, "liveCalibration").getLiveCalibration();
  EXPECT_EQ(cal.getCalStatus(), 1);
  EXPECT_EQ(cal.getRpyCalib().size(), 3u);
}

TEST(DriveScript, LeadClosesInAndPullsAway) {
  DemoDrive closing = drive_at(46);
  auto lead = Read(closing, "radarState").getRadarState().getLeadOne();
  EXPECT_TRUE(lead.getStatus());
  EXPECT_GT(lead.getDRel(), 25);
  EXPECT_LT(lead.getDRel(), 60);
  EXPECT_LT(lead.getVRel(), -1);  // we are faster: closing in
  EXPECT_TRUE(Read(closing, "longitudinalPlan").getLongitudinalPlan().getHasLead());

  DemoDrive away = drive_at(66);
  auto lead2 = Read(away, "radarState").getRadarState().getLeadOne();
  EXPECT_TRUE(lead2.getStatus());
  EXPECT_GT(lead2.getVRel(), 1);  // it is faster: pulling away
  EXPECT_GT(lead2.getDRel(), lead.getDRel());

  // Before and long after: no lead.
  EXPECT_FALSE(Read(drive_at(35), "radarState").getRadarState().getLeadOne().getStatus());
  EXPECT_FALSE(Read(drive_at(90), "radarState").getRadarState().getLeadOne().getStatus());
}

TEST(DriveScript, LaneChangeWithBlinkerAndSmallAlert) {
  DemoDrive before = drive_at(77), during = drive_at(80.5), after = drive_at(86);
  EXPECT_TRUE(Read(during, "carState").getCarState().getLeftBlinker());
  EXPECT_FALSE(Read(after, "carState").getCarState().getLeftBlinker());
  auto cs = Read(during, "controlsState").getControlsState();
  EXPECT_EQ(cs.getAlertSize(), ControlsState::AlertSize::SMALL);
  EXPECT_EQ(cs.getAlertStatus(), ControlsState::AlertStatus::NORMAL);
  EXPECT_FALSE(std::string(cs.getAlertText1()).empty());
  // The car moves one lane to the left; the path ahead bends that way.
  EXPECT_EQ(before.ego_lane(), 2);
  EXPECT_EQ(after.ego_lane(), 1);
  auto path = Read(before, "modelV2").getModelV2().getPosition();
  EXPECT_LT(path.getY()[TRAJECTORY_POINTS - 1] - path.getY()[0], -LANE_WIDTH + 0.2);
}

TEST(DriveScript, SpeedLimitAheadThenInForce) {
  DemoDrive ahead = drive_at(94);
  auto lp = Read(ahead, "longitudinalPlan").getLongitudinalPlan();
  EXPECT_NEAR(lp.getSpeedLimit(), 80 / 3.6, 0.01);
  EXPECT_GT(lp.getDistToSpeedLimit(), 50);
  EXPECT_EQ(lp.getSpeedLimitControlState(), LongitudinalPlan::SpeedLimitControlState::ADAPTING);
  auto nav = Read(ahead, "navInstruction").getNavInstruction();
  EXPECT_EQ(nav.getSpeedLimitSign(), NavInstruction::SpeedLimitSign::VIENNA);
  EXPECT_NEAR(nav.getSpeedLimit(), 100 / 3.6, 0.01);  // the old limit still holds here

  DemoDrive in_force = drive_at(106);
  auto lp2 = Read(in_force, "longitudinalPlan").getLongitudinalPlan();
  EXPECT_EQ(lp2.getDistToSpeedLimit(), 0);
  EXPECT_EQ(lp2.getSpeedLimitControlState(), LongitudinalPlan::SpeedLimitControlState::ACTIVE);
  EXPECT_NEAR(Read(in_force, "carState").getCarState().getVEgo(), 80 / 3.6, 0.5);
}

TEST(DriveScript, TurnSpeedWarningBeforeTheSharpBend) {
  DemoDrive d = drive_at(116);
  auto lp = Read(d, "longitudinalPlan").getLongitudinalPlan();
  EXPECT_NEAR(lp.getTurnSpeed(), curve_speed(1.0 / 110), 0.01);
  EXPECT_GT(lp.getDistToTurn(), 50);
  EXPECT_EQ(lp.getTurnSign(), 1);  // a left bend
  EXPECT_EQ(lp.getTurnSpeedControlState(), LongitudinalPlan::SpeedLimitControlState::ACTIVE);
  // In the bend: slowed to the turn speed, steering left.
  DemoDrive bend = drive_at(127);
  auto car = Read(bend, "carState").getCarState();
  EXPECT_NEAR(car.getVEgo(), curve_speed(1.0 / 110), 0.5);
  EXPECT_NEAR(car.getSteeringAngleDeg(), steering_angle_deg(1.0 / 110), 0.5);
}

TEST(DriveScript, AlertsAndDisengagement) {
  auto mid = Read(drive_at(135), "controlsState").getControlsState();
  EXPECT_EQ(mid.getAlertSize(), ControlsState::AlertSize::MID);
  EXPECT_EQ(mid.getAlertStatus(), ControlsState::AlertStatus::USER_PROMPT);
  EXPECT_TRUE(Read(drive_at(135), "driverMonitoringState").getDriverMonitoringState().getIsDistracted());
  auto full = Read(drive_at(143), "controlsState").getControlsState();
  EXPECT_EQ(full.getAlertSize(), ControlsState::AlertSize::FULL);
  EXPECT_EQ(full.getAlertStatus(), ControlsState::AlertStatus::CRITICAL);
  EXPECT_TRUE(full.getEnabled());

  DemoDrive off = drive_at(150);
  auto cs = Read(off, "controlsState").getControlsState();
  EXPECT_FALSE(cs.getEnabled());
  EXPECT_EQ(cs.getAlertSize(), ControlsState::AlertSize::NONE);
  auto car = Read(off, "carState").getCarState();
  EXPECT_TRUE(car.getBrakePressed());
  EXPECT_TRUE(car.getBrakeLightsDEPRECATED());
  EXPECT_LT(car.getAEgo(), -1);
  EXPECT_FALSE(Read(off, "carControl").getCarControl().getLongActive());
  EXPECT_EQ(drive_at(165).state().ego.v, 0);
}

// The moments that reach each of the road view's overlay rules.
TEST(DriveScript, OverlayEvents) {
  // Edge bars: which blinkers and blind spots the car reports.
  struct Bars {
    double t;
    bool left_blinker, right_blinker, left_blind, right_blind;
  } bars[] = {
      {60, false, false, false, false},  {68, false, false, false, true},  // a car passing on the right, no blinker
      {76.8, true, false, true, false},                                    // blinker on, a car in the left blind spot
      {80.5, true, false, false, false},                                   // changing lane
      {90, false, false, false, false},
  };
  for (const auto &b : bars) {
    SCOPED_TRACE(b.t);
    auto car = Read(drive_at(b.t), "carState").getCarState();
    EXPECT_EQ(car.getLeftBlinker(), b.left_blinker);
    EXPECT_EQ(car.getRightBlinker(), b.right_blinker);
    EXPECT_EQ(car.getLeftBlindspot(), b.left_blind);
    EXPECT_EQ(car.getRightBlindspot(), b.right_blind);
  }
  // The car waits with the blinker until the blind spot is clear.
  EXPECT_EQ(drive_at(77.4).ego_lane(), 2);
  EXPECT_LT(script::LEFT_BLINDSPOT_OFF, script::LANE_CHANGE_START);

  // Stopped after the disengagement: hazard lights, then the wheel turned
  // past 30 degrees and past 50, with the engine off; all gone when parked.
  DemoDrive rolling = drive_at(150);
  auto braking = Read(rolling, "carState").getCarState();
  EXPECT_FALSE(braking.getLeftBlinker() || braking.getRightBlinker());
  EXPECT_TRUE(braking.getBrakeLightsDEPRECATED());
  double stop = 150;
  while (drive_at(stop).state().ego.v > 0) stop += 0.5;
  ASSERT_LT(stop + script::WHEEL_FULL_TURN_AFTER_STOP + 1, script::PARK);
  for (double dt : {0.5, 1.5, 3.5}) {
    SCOPED_TRACE(dt);
    auto car = Read(drive_at(stop + dt), "carState").getCarState();
    EXPECT_TRUE(car.getLeftBlinker() && car.getRightBlinker());
    EXPECT_FALSE(car.getLeftBlindspot() || car.getRightBlindspot());
    EXPECT_EQ(car.getEngineRPM(), 0);
    const double angle = std::fabs(car.getSteeringAngleDeg());
    if (dt < 1) EXPECT_LT(angle, 30);
    if (dt > 1 && dt < 3) EXPECT_TRUE(angle > 30 && angle <= 50) << angle;
    if (dt > 3) EXPECT_GT(angle, 50);
  }
  auto parked = Read(drive_at(script::PARK + 1), "carState").getCarState();
  EXPECT_FALSE(parked.getLeftBlinker() || parked.getRightBlinker());
  EXPECT_LT(std::fabs(parked.getSteeringAngleDeg()), 30);

  // Full acceleration takes the engine past 4000 rpm; cruising it is lower;
  // standing it is off.
  auto pulling = Read(drive_at(32), "carState").getCarState();
  EXPECT_GT(pulling.getAEgo(), 1.2);
  EXPECT_GE(pulling.getEngineRPM(), 4000);
  EXPECT_LT(Read(drive_at(94), "carState").getCarState().getEngineRPM(), 4000);
  EXPECT_GT(Read(drive_at(94), "carState").getCarState().getEngineRPM(), 0);
  EXPECT_EQ(Read(drive_at(18), "carState").getCarState().getEngineRPM(), 0);
  // Brake lights while braking or standing, not while cruising.
  EXPECT_TRUE(Read(drive_at(18), "carState").getCarState().getBrakeLightsDEPRECATED());
  EXPECT_FALSE(Read(drive_at(94), "carState").getCarState().getBrakeLightsDEPRECATED());

  // Before the GPS fix the map data is stale and names no road.
  auto no_fix = Read(drive_at(14), "liveMapData").getLiveMapData();
  EXPECT_LT(no_fix.getLastGpsTimestamp(), 1'700'000'000'000LL - 10'000);
  EXPECT_TRUE(std::string(no_fix.getCurrentRoadName()).empty());
  EXPECT_FALSE(Read(drive_at(14), "liveLocationKalman").getLiveLocationKalman().getGpsOK());
}

// Parked, the driver goes through every pose; driverState matches what is
// painted, and the face position follows the hand of drive.
TEST(DriveScript, DriverPosesAndTheirEstimates) {
  struct Case {
    double t;
    DriverPose pose;
  } cases[] = {{2, DriverPose::CENTRED},      {6, DriverPose::LEANING},
               {10, DriverPose::TURNED_AWAY}, {174, DriverPose::EMPTY_SEAT},
               {60, DriverPose::CENTRED},     {135, DriverPose::TURNED_AWAY}};  // distracted while driving
  for (const auto &c : cases) {
    SCOPED_TRACE(c.t);
    DemoDrive d = drive_at(c.t);
    EXPECT_EQ(driver_pose(d.state()), c.pose);
    for (bool rhd : {false, true}) {
      FeedOptions opt;
      opt.rhd = rhd;
      MessageBuilder msg;
      ASSERT_TRUE(build_message("driverState", d, opt, FeedClock{}, &msg));
      auto ds = msg.getRoot<Event>().asReader().getDriverState();
      const FaceEstimate f = face_estimate(c.pose, rhd);
      EXPECT_FLOAT_EQ(ds.getFaceProb(), f.prob);
      ASSERT_EQ(ds.getFacePosition().size(), 2u);
      EXPECT_FLOAT_EQ(ds.getFacePosition()[0], f.x);
      EXPECT_FLOAT_EQ(ds.getFacePosition()[1], f.y);
      const float spread = std::max(ds.getFaceOrientationStd()[0], ds.getFaceOrientationStd()[1]);
      if (c.pose == DriverPose::EMPTY_SEAT) {
        EXPECT_LE(ds.getFaceProb(), 0.5f);
      } else {
        EXPECT_GT(ds.getFaceProb(), 0.5f);
        // A face turned away is found but uncertain: a faded box.
        EXPECT_EQ(spread > 0.1f, c.pose == DriverPose::TURNED_AWAY);
      }
      MessageBuilder dm_msg;
      ASSERT_TRUE(build_message("driverMonitoringState", d, opt, FeedClock{}, &dm_msg));
      EXPECT_EQ(dm_msg.getRoot<Event>().asReader().getDriverMonitoringState().getIsRHD(), rhd);
    }
  }
  // A driver sitting upright is in the middle of the strip on either side
  // (a right-hand-drive box sits a twentieth of a strip further out), and
  // a leaning one is off the middle, lower down.
  for (bool rhd : {false, true}) {
    const FaceEstimate centred = face_estimate(DriverPose::CENTRED, rhd);
    EXPECT_NEAR(centred.x, rhd ? -0.05 : 0, 0.01);
    EXPECT_NEAR(centred.y, 0, 0.01);
    const FaceEstimate leaning = face_estimate(DriverPose::LEANING, rhd);
    EXPECT_GT(std::fabs(leaning.x - centred.x), 0.1);
    EXPECT_GT(leaning.y, 0.03);
  }
}

// The robot body: not a car, always on; it rolls and rests with its
// battery draining, then charges at its dock.
TEST(DriveScript, RobotBody) {
  FeedOptions opt;
  opt.body = true;
  auto read = [&](double t, const char *service) {
    static std::deque<MessageBuilder> kept;
    MessageBuilder &msg = kept.emplace_back();
    EXPECT_TRUE(build_message(service, drive_at(t), opt, FeedClock{}, &msg));
    return msg.getRoot<Event>().asReader();
  };
  EXPECT_TRUE(read(5, "carParams").getCarParams().getNotCar());
  EXPECT_TRUE(read(5, "deviceState").getDeviceState().getStarted());
  EXPECT_FALSE(Read(drive_at(5), "carParams").getCarParams().getNotCar());

  double prev_level = 2;
  bool moved = false, rested = false;
  for (double t = 0.5; t < 30; t += 0.5) {
    auto cs = read(t, "carState").getCarState();
    EXPECT_FALSE(cs.getCharging()) << t;
    EXPECT_LT(cs.getFuelGauge(), prev_level) << t;
    prev_level = cs.getFuelGauge();
    (cs.getVEgo() >= 0.01f ? moved : rested) = true;
  }
  EXPECT_TRUE(moved && rested);
  EXPECT_LT(prev_level, 0.25f);  // low by the end of its round
  for (double t = 31; t < 60; t += 0.5) {
    auto cs = read(t, "carState").getCarState();
    EXPECT_TRUE(cs.getCharging()) << t;
    EXPECT_EQ(cs.getVEgo(), 0) << t;
    EXPECT_GT(cs.getFuelGauge(), prev_level) << t;
    prev_level = cs.getFuelGauge();
  }
}

// The logger runs while on, unless logging is switched off.
TEST(DriveScript, LoggerFollowsDisableLogging) {
  struct Case {
    double t;
    bool body, disabled, running;
  } cases[] = {{60, false, false, true},
               {60, false, true, false},
               {5, false, false, false},
               {5, true, false, true},
               {5, true, true, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " body " << c.body << " disabled " << c.disabled);
    FeedOptions opt;
    opt.body = c.body;
    opt.logging_disabled = c.disabled;
    MessageBuilder msg;
    ASSERT_TRUE(build_message("managerState", drive_at(c.t), opt, FeedClock{}, &msg));
    int found = 0;
    for (auto p : msg.getRoot<Event>().asReader().getManagerState().getProcesses()) {
      if (std::string(p.getName()) == "loggerd") {
        found++;
        EXPECT_EQ(p.getRunning(), c.running);
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(DriveConsistency, PathSpeedAndLaneLinesAgree) {
  // Sample the whole drive: the model's path starts at the car and runs at
  // its speed, the lines around the car's lane sit half a lane to each side,
  // and the radar's lead sits on the path.
  for (double t = 21; t < script::DISENGAGE; t += 4.5) {
    SCOPED_TRACE(testing::Message() << "t " << t);
    DemoDrive d = drive_at(t);
    auto model = Read(d, "modelV2").getModelV2();
    auto car = Read(d, "carState").getCarState();
    auto pos = model.getPosition();
    ASSERT_EQ(pos.getX().size(), unsigned(TRAJECTORY_POINTS));
    EXPECT_EQ(pos.getX()[0], 0);
    EXPECT_NEAR(pos.getY()[0], 0, 1e-3);
    EXPECT_FLOAT_EQ(model.getVelocity().getX()[0], car.getVEgo());
    // Distance along the path after 1 s (T index 10 is about 0.98 s).
    const double t10 = T_IDXS[10];
    const double travelled = std::hypot(pos.getX()[10], pos.getY()[10]);
    EXPECT_NEAR(travelled, car.getVEgo() * t10 + 0.5 * car.getAEgo() * t10 * t10, 0.3);

    auto lanes = model.getLaneLines();
    ASSERT_EQ(lanes.size(), 4u);
    const RoadView view = d.view();
    for (int i = 0; i < 4; i++) {
      EXPECT_FLOAT_EQ(lanes[i].getZ()[0], CAMERA_HEIGHT);
      // Every point maps back onto its painted boundary.
      for (int j = 0; j < TRAJECTORY_POINTS && lanes[i].getX()[j] < view.reach(); j += 4) {
        double ds, dd;
        ASSERT_TRUE(view.road_position(lanes[i].getX()[j], lanes[i].getY()[j], &ds, &dd));
        EXPECT_NEAR(dd, boundary_d(model_output(d).line_boundary[i]), 0.02);
      }
    }
    // Outside a lane change the car is centred between lines 1 and 2.
    if (t < script::LANE_CHANGE_START || t > script::LANE_CHANGE_START + script::LANE_CHANGE_DURATION) {
      EXPECT_NEAR(lanes[1].getY()[0], -LANE_WIDTH / 2, 0.01);
      EXPECT_NEAR(lanes[2].getY()[0], LANE_WIDTH / 2, 0.01);
    }
    auto lead = Read(d, "radarState").getRadarState().getLeadOne();
    if (lead.getStatus()) {
      // Its lateral offset (radar: left positive) is the lane's centre there.
      const double lane_y = view.y_at(lead.getDRel(), lane_centre_d(d.ego_lane()));
      EXPECT_NEAR(-lead.getYRel(), lane_y, 0.3);
    }
    // Steering follows the bend: same sign as the road's curvature.
    const double k = d.road().curvature(d.state().ego.s);
    if (std::fabs(k) > 1e-4) {
      EXPECT_GT(car.getSteeringAngleDeg() * k, 0);
    }
  }
}

TEST(DriveConsistency, FrameIdsAndClocks) {
  DemoDrive d = drive_at(40);
  EXPECT_EQ(Read(d, "modelV2", 812).getModelV2().getFrameId(), 812u);
  EXPECT_EQ(Read(d, "roadCameraState", 812).getRoadCameraState().getFrameId(), 812u);
  EXPECT_EQ(Read(d, "uiPlan", 812).getUiPlan().getFrameId(), 812u);
  EXPECT_EQ(Read(d, "carState").getLogMonoTime(), 123'000'000'000ULL);
  // The map data is fresh, so the road view shows its road name.
  auto map = Read(d, "liveMapData").getLiveMapData();
  EXPECT_GT(map.getLastGpsTimestamp(), 1'700'000'000'000LL - 10'000);
  EXPECT_FALSE(std::string(map.getCurrentRoadName()).empty());
}

TEST(Messages, EveryServiceBuildsAndUnknownOnesDoNot) {
  DemoDrive d = drive_at(60);
  for (const FeedService &s : FEED_SERVICES) {
    MessageBuilder msg;
    EXPECT_TRUE(build_message(s.name, d, FeedOptions{}, FeedClock{}, &msg)) << s.name;
  }
  MessageBuilder msg;
  EXPECT_FALSE(build_message("userFlag", d, FeedOptions{}, FeedClock{}, &msg));
  EXPECT_FALSE(build_message("noSuchService", d, FeedOptions{}, FeedClock{}, &msg));
}
