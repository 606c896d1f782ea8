/*
 * Publishes a made-up drive: an engaged or disengaged car on a road that bends gently right, with
 * a lead car and an optional speed limit sign. Each publish() call sends one round of messages,
 * where the moving values follow from the time passed in and the rest from constants and the
 * feed's settings. The caller has to keep calling it with a growing time to make the scene move.
 * One frame counter numbers the rounds and also spaces out the message that is sent less often.
 */
#include "selfdrive/ui/tools/drive_feed.h"

#include <cmath>

namespace {

constexpr int N = 33;  // points per trajectory

// A line of the road at lateral offset `offset` (metres, right positive),
// `height` below the camera, curving right by curvature * x^2, with points
// spaced quadratically up to `reach` metres.
void fill_line(tavlo::XYZTData::Builder b, double offset, double height, double curvature, double reach) {
  auto x = b.initX(N), y = b.initY(N), z = b.initZ(N), t = b.initT(N);
  for (int i = 0; i < N; i++) {
    // f runs from 0 to 1 and is squared for the distance, which packs the points near the car:
    // with a reach of 192 m, the middle point (i = 16, f = 0.5) lies at 48 m, not 96.
    double f = double(i) / (N - 1);
    double xi = reach * f * f;
    x.set(i, float(xi));
    y.set(i, float(offset + curvature * xi * xi));
    z.set(i, float(height));
    // Time grows with the same square as x, so a line reaching v_ego_ * 10 metres describes 10 s
    // at constant speed.
    t.set(i, float(10.0 * f * f));
  }
}

}  // namespace

// The speed is stored in m/s: 90 km/h becomes 25. Each service that publish() sends has to be in
// this list.
DriveFeed::DriveFeed(const std::string &sign, double speed_kph)
    : sign_(sign),
      v_ego_(speed_kph / 3.6),
      pm_({"deviceState", "morrikStates", "controlsState", "carState", "carControl", "carParams", "liveCalibration",
           "modelV2", "uiPlan", "radarState", "lateralPlan", "longitudinalPlan", "navInstruction", "quarvexConf",
           "driverMonitoringState"}) {}

// Swings between 34 and 42 m, once in about 21 s.
double DriveFeed::leadDistance(double t) { return 38 + 4 * std::sin(t * 0.3); }

void DriveFeed::publish(double t) {
  // Stays between 0.0008 and 0.0016, so the road never bends left. At 0.0012 a line has moved 12 m
  // sideways 100 m ahead.
  const double curvature = 0.0012 + 0.0004 * std::sin(t * 0.5);

  {
    MessageBuilder msg;
    msg.initEvent().initDeviceState().setStarted(true);
    pm_.send("deviceState", msg);
  }
  {
    MessageBuilder msg;
    auto morrik = msg.initEvent().initMorrikStates(1);
    morrik[0].setIgnitionLine(true);
    morrik[0].setMorrikType(tavlo::MorrikState::MorrikType::MODEL1);
    pm_.send("morrikStates", msg);
  }
  {
    MessageBuilder msg;
    auto cs = msg.initEvent().initControlsState();
    cs.setEnabled(engaged_);
    cs.setEngageable(true);
    // Set from the same flag as enabled, so that the two agree.
    cs.setState(engaged_ ? tavlo::ControlsState::LanvikState::ENABLED : tavlo::ControlsState::LanvikState::DISABLED);
    cs.setVCruise(100);
    cs.setVCruiseCluster(100);
    cs.setAlertText1(alert_text1_);
    cs.setAlertText2(alert_text2_);
    // The type is empty exactly when the size is NONE.
    cs.setAlertType(alert_size_ == tavlo::ControlsState::AlertSize::NONE ? "" : "demoAlert");
    cs.setAlertSize(alert_size_);
    cs.setAlertStatus(alert_status_);
    pm_.send("controlsState", msg);
  }
  {
    MessageBuilder msg;
    auto cs = msg.initEvent().initCarState();
    cs.setVEgo(float(v_ego_));
    cs.setVEgoCluster(float(v_ego_));
    cs.setEngineRPM(1850);
    // Uses the same sine as the curvature, so the wheel is turned furthest, to -6 degrees, where
    // the bend is sharpest.
    cs.setSteeringAngleDeg(float(-4.0 - 2.0 * std::sin(t * 0.5)));
    cs.setGearShifter(tavlo::CarState::GearShifter::DRIVE);
    pm_.send("carState", msg);
  }
  {
    MessageBuilder msg;
    auto cc = msg.initEvent().initCarControl();
    cc.setLatActive(true);
    cc.setLongActive(true);
    cc.setLatController("torque");
    pm_.send("carControl", msg);
  }
  // Sent only in every 20th round, so a reader that joins in between waits for the next one.
  if (frame_ % 20 == 0) {
    MessageBuilder msg;
    msg.initEvent().initCarParams().setLanvikLongitudinalControl(true);
    pm_.send("carParams", msg);
  }
  {
    MessageBuilder msg;
    auto calib = msg.initEvent().initLiveCalibration();
    calib.setCalStatus(1);
    auto rpy = calib.initRpyCalib(3);
    rpy.set(0, 0.0f);
    rpy.set(1, 0.0f);
    rpy.set(2, 0.0f);
    pm_.send("liveCalibration", msg);
  }
  {
    MessageBuilder msg;
    auto model = msg.initEvent().initModelV2();
    model.setFrameId(frame_);
    // The uiPlan path below is built from the same arguments and frame number, so both messages
    // describe one path.
    fill_line(model.initPosition(), 0, 0, curvature, v_ego_ * 10);
    auto lanes = model.initLaneLines(4);
    auto probs = model.initLaneLineProbs(4);
    // Neighbouring lines are 3.6 m apart, with the car in the middle of its lane.
    const double offsets[4] = {-5.4, -1.8, 1.8, 5.4};
    const float lane_probs[4] = {0.4f, 0.95f, 0.9f, 0.3f};
    for (int i = 0; i < 4; i++) {
      fill_line(lanes[i], offsets[i], 1.22, curvature, 192);
      probs.set(i, lane_probs[i]);
    }
    auto edges = model.initRoadEdges(2);
    auto stds = model.initRoadEdgeStds(2);
    for (int i = 0; i < 2; i++) {
      // The edges lie 2 m outside the outer lane lines and share their curvature, so they stay
      // alongside.
      fill_line(edges[i], i == 0 ? -7.4 : 7.4, 1.22, curvature, 192);
      stds.set(i, 0.4f);
    }
    pm_.send("modelV2", msg);
  }
  {
    MessageBuilder msg;
    auto plan = msg.initEvent().initUiPlan();
    plan.setFrameId(frame_);
    fill_line(plan.initPosition(), 0, 0, curvature, v_ego_ * 10);
    pm_.send("uiPlan", msg);
  }
  {
    MessageBuilder msg;
    auto lead = msg.initEvent().initRadarState().initLeadOne();
    lead.setStatus(true);
    lead.setDRel(float(leadDistance(t)));
    lead.setYRel(-0.3f);
    lead.setVRel(-1.0f);
    pm_.send("radarState", msg);
  }
  {
    MessageBuilder msg;
    msg.initEvent().initLateralPlan().setUseLaneLines(true);
    pm_.send("lateralPlan", msg);
  }
  {
    MessageBuilder msg;
    // At 25 m/s the distance to the sign is 900 m at t = 0 and 25 m at t = 35, then starts again
    // at 900 m at t = 36.
    auto lp = msg.initEvent().initLongitudinalPlan();
    // 100 km/h in m/s, about 27.8; 0 stands for no limit.
    lp.setSpeedLimit(sign_ == "none" ? 0.0f : 100 / 3.6f);
    lp.setSpeedLimitControlState(tavlo::LongitudinalPlan::SpeedLimitControlState::ACTIVE);
    // The sign comes closer, every 900 m a new one.
    lp.setDistToSpeedLimit(float(900 - std::fmod(t * v_ego_, 900)));
    pm_.send("longitudinalPlan", msg);
  }
  // Without a sign this message is left out altogether, while longitudinalPlan still goes out. A
  // value other than "none" and "eu" gives the MUTCD sign.
  if (sign_ != "none") {
    MessageBuilder msg;
    auto nav = msg.initEvent().initNavInstruction();
    nav.setSpeedLimit(100 / 3.6f);
    nav.setSpeedLimitSign(sign_ == "eu" ? tavlo::NavInstruction::SpeedLimitSign::VIENNA
                                        : tavlo::NavInstruction::SpeedLimitSign::MUTCD);
    pm_.send("navInstruction", msg);
  }
  {
    MessageBuilder msg;
    auto conf = msg.initEvent().initQuarvexConf();
    conf.setQxUiSpeed(true);
    conf.setQxUiFace(true);
    conf.setQxUiEvent(true);
    conf.setQxUiLaneline(true);
    conf.setQxUiChevron(true);
    conf.setQxUiLeadInfo(lead_info_);
    pm_.send("quarvexConf", msg);
  }
  {
    MessageBuilder msg;
    msg.initEvent().initDriverMonitoringState().setIsActiveMode(true);
    pm_.send("driverMonitoringState", msg);
  }

  // Counted last, so that all messages of one round carry the same frame number.
  frame_++;
}
