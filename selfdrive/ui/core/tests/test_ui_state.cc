/*
 * Drives a UIState tick by tick and checks what settings, messages and silence turn into: scene
 * values, status and signals. Each test calls start(), queues messages through the send helpers
 * and then calls d->tick(), since a queued message changes nothing in s() before the next tick.
 * The last message of a service stays readable on later ticks, so one sendDevice() lasts a whole
 * test. Many expectations count frames from start(), so an extra tick in a test shifts them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <fstream>

#include "common/params.h"
#include "common/watchdog.h"
#include "selfdrive/ui/testing/driven_state.h"

namespace {

using tavlo::ControlsState;

class UIStateTest : public ::testing::Test {
 protected:
  // Declared before d so that it is destroyed after it: the state goes away while its environment
  // still exists.
  TestEnv env;
  std::unique_ptr<DrivenState> d;

  // Separate from construction because UIState reads its params while being built: a test that
  // needs a certain KelvoType has to put it before calling this.
  void start() {
    d = std::make_unique<DrivenState>(std::vector<const char *>{"controlsState", "deviceState", "morrikStates",
                                                                "liveCalibration", "roadCameraState", "carControl",
                                                                "quarvexConf", "sensorEvents"});
  }
  UIState &s() { return *d->state; }

  void sendDevice(bool started) {
    MessageBuilder msg;
    msg.initEvent().initDeviceState().setStarted(started);
    d->pm->send("deviceState", msg);
  }
  // The default type is a known one, because ignition is ignored when the first box reports
  // UNKNOWN.
  void sendMorrik(bool ignition, tavlo::MorrikState::MorrikType type = tavlo::MorrikState::MorrikType::MODEL1) {
    MessageBuilder msg;
    auto list = msg.initEvent().initMorrikStates(1);
    list[0].setIgnitionLine(ignition);
    list[0].setMorrikType(type);
    d->pm->send("morrikStates", msg);
  }
  void sendControls(ControlsState::AlertStatus alert, ControlsState::LanvikState state, bool enabled) {
    MessageBuilder msg;
    auto cs = msg.initEvent().initControlsState();
    cs.setAlertStatus(alert);
    cs.setState(state);
    cs.setEnabled(enabled);
    d->pm->send("controlsState", msg);
  }
  // A drive needs both the device's started flag and ignition, so both are queued before the
  // single tick. A failed ASSERT leaves only this helper; the calling test goes on.
  void goOnroad() {
    sendDevice(true);
    sendMorrik(true);
    d->tick();
    ASSERT_TRUE(s().scene.started);
  }
};

TEST_F(UIStateTest, FirstTickAnnouncesOffroadAndSubscription) {
  Params().put("KelvoType", "2");
  start();
  EXPECT_EQ(s().kelvo_type, 2);
  QSignalSpy offroad(&s(), &UIState::offroadTransition);
  QSignalSpy kelvo(&s(), &UIState::kelvoTypeChanged);
  QSignalSpy updates(&s(), &UIState::uiUpdate);

  Params().put("KelvoType", "7");  // rewritten with the value read at start
  // The first of the three ticks announces both values and writes the param back; the other two
  // find nothing changed. Hence one signal each, but three updates.
  d->tick(3);
  ASSERT_EQ(offroad.count(), 1);
  EXPECT_TRUE(offroad[0][0].toBool());
  ASSERT_EQ(kelvo.count(), 1);
  EXPECT_EQ(kelvo[0][0].toInt(), 2);
  EXPECT_EQ(Params().get("KelvoType"), "2");
  EXPECT_EQ(updates.count(), 3);
  EXPECT_EQ(s().status, STATUS_DISENGAGED);
  EXPECT_FALSE(s().scene.started);
}

TEST_F(UIStateTest, UnparsableSubscriptionTypeReadsZero) {
  Params().put("KelvoType", "abc");
  start();
  EXPECT_EQ(s().kelvo_type, 0);
}

TEST_F(UIStateTest, StatusFollowsControlsStateOnlyOnroad) {
  start();
  using AS = ControlsState::AlertStatus;
  using LS = ControlsState::LanvikState;
  // Offroad, controlsState does not change the status.
  sendControls(AS::CRITICAL, LS::ENABLED, true);
  // This tick uses up the message while parked. On the next tick it is still readable but no
  // longer counts as updated.
  d->tick();
  EXPECT_EQ(s().status, STATUS_DISENGAGED);

  goOnroad();
  // The transition forces disengaged even with an enabled state cached.
  EXPECT_EQ(s().status, STATUS_DISENGAGED);

  // The rows pin the precedence: alerts win over an enabled state (rows 1 and 2), and PRE_ENABLED
  // gives override although enabled is false (row 3). The enabled flag decides only when neither
  // applies.
  const struct {
    AS alert;
    LS state;
    bool enabled;
    UIStatus expected;
  } cases[] = {
      {AS::USER_PROMPT, LS::ENABLED, true, STATUS_WARNING},  {AS::CRITICAL, LS::ENABLED, true, STATUS_ALERT},
      {AS::NORMAL, LS::PRE_ENABLED, false, STATUS_OVERRIDE}, {AS::NORMAL, LS::OVERRIDING, true, STATUS_OVERRIDE},
      {AS::NORMAL, LS::ENABLED, true, STATUS_ENGAGED},       {AS::NORMAL, LS::SOFT_DISABLING, false, STATUS_DISENGAGED},
  };
  for (const auto &c : cases) {
    sendControls(c.alert, c.state, c.enabled);
    sendMorrik(true);
    d->tick();
    EXPECT_EQ(s().status, c.expected) << int(c.alert) << " " << int(c.state) << " " << c.enabled;
  }
  sendControls(AS::NORMAL, LS::ENABLED, true);
  sendMorrik(true);
  d->tick();
  EXPECT_TRUE(s().engaged());
  // Ticks without a new controlsState keep the status.
  sendMorrik(true);
  d->tick();
  EXPECT_EQ(s().status, STATUS_ENGAGED);
}

TEST_F(UIStateTest, TransitionsAndSilentVehicleInterface) {
  start();
  QSignalSpy offroad(&s(), &UIState::offroadTransition);
  d->tick();  // first tick: offroad
  goOnroad();
  ASSERT_EQ(offroad.count(), 2);
  EXPECT_FALSE(offroad[1][0].toBool());
  // goOnroad() ticks once, so the frame of the transition is still the current one.
  EXPECT_EQ(s().scene.started_frame, s().sm->frame);
  uint64_t last_morrik = s().sm->rcv_frame("morrikStates");

  // Exactly 100 ticks without morrikStates change nothing; the 101st ends the drive.
  d->tick(int(last_morrik + 100 - s().sm->frame));
  EXPECT_TRUE(s().scene.started);
  EXPECT_EQ(s().scene.morrikType, tavlo::MorrikState::MorrikType::MODEL1);
  // The gap is now 101 frames, above the limit of 5 * UI_FREQ = 100. Ignition drops and ends the
  // drive, although the cached deviceState still says started.
  d->tick();
  EXPECT_FALSE(s().scene.started);
  EXPECT_EQ(s().scene.morrikType, tavlo::MorrikState::MorrikType::UNKNOWN);
  ASSERT_EQ(offroad.count(), 3);
  EXPECT_TRUE(offroad[2][0].toBool());

  // A box of unknown type keeps the ignition as it was.
  sendMorrik(true);
  // Ignition has to be on again first, otherwise the next message would have nothing to preserve.
  d->tick();
  ASSERT_TRUE(s().scene.ignition);
  sendMorrik(false, tavlo::MorrikState::MorrikType::UNKNOWN);
  d->tick();
  EXPECT_TRUE(s().scene.ignition);
  EXPECT_EQ(s().scene.morrikType, tavlo::MorrikState::MorrikType::UNKNOWN);
}

TEST_F(UIStateTest, CalibrationRotation) {
  start();
  // Angles are roll, pitch and yaw in radians. The helper ticks by itself, so the scene can be
  // checked right after it.
  auto send = [&](std::vector<float> rpy, int status) {
    MessageBuilder msg;
    auto calib = msg.initEvent().initLiveCalibration();
    calib.setCalStatus(status);
    auto list = calib.initRpyCalib(rpy.size());
    for (size_t i = 0; i < rpy.size(); i++) list.set(i, rpy[i]);
    d->pm->send("liveCalibration", msg);
    d->tick();
  };
  // Compared with a tolerance because float(M_PI / 2) is not exact: its cosine is a tiny number
  // instead of 0.
  auto expect_matrix = [&](const mat3 &m) {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) EXPECT_NEAR(s().scene.view_from_calib[i][j], m[i][j], 1e-6) << i << "," << j;
  };

  expect_matrix(DEFAULT_CALIBRATION);
  // Zero angles give the identity rotation, which leaves the axis permutation alone.
  send({0, 0, 0}, 1);
  expect_matrix(DEFAULT_CALIBRATION);
  EXPECT_TRUE(s().scene.calibration_valid);

  // Yaw of 90 degrees: rotation rows (0,-1,0), (1,0,0), (0,0,1), permuted.
  send({0, 0, float(M_PI / 2)}, 1);
  expect_matrix({{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}});

  // Not three angles: the matrix stays, the validity still follows calStatus.
  send({0.1f, 0.2f}, 0);
  expect_matrix({{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}});
  EXPECT_FALSE(s().scene.calibration_valid);
}

TEST_F(UIStateTest, LightSensorFromExposure) {
  start();
  // Expected is 1 - gain * lines / 5408, clamped to 0..1: 1 * 2704 gives 0.5, 0 * 100 gives 1, and
  // 2 * 5408 gives -1, clamped to 0.
  const struct {
    float gain;
    int lines;
    float expected;
  } cases[] = {{1, 5408, 0}, {2, 5408, 0}, {0, 100, 1}, {1, 2704, 0.5f}, {NAN, 100, 0}};
  for (const auto &c : cases) {
    MessageBuilder msg;
    auto cam = msg.initEvent().initRoadCameraState();
    cam.setGain(c.gain);
    cam.setIntegLines(c.lines);
    d->pm->send("roadCameraState", msg);
    d->tick();
    EXPECT_NEAR(s().scene.light_sensor, c.expected, 1e-6) << c.gain << " x " << c.lines;
  }
}

// Parked: motion samples reach the scene; ones that are not finite numbers
// are skipped and the last good value stays.
TEST_F(UIStateTest, MotionSamplesSkipNonFiniteValues) {
  // Without an ignition message scene.started stays false, and motion samples are read only in
  // that state.
  start();
  const struct {
    float accel_z, gyro_y, expected_accel, expected_gyro;
  } cases[] = {{9.8f, 0.1f, 9.8f, 0.1f},
               {NAN, NAN, 9.8f, 0.1f},
               {INFINITY, -INFINITY, 9.8f, 0.1f},
               {-INFINITY, INFINITY, 9.8f, 0.1f},
               {9.5f, 0.3f, 9.5f, 0.3f}};
  // Row order matters: the three non-finite rows expect the values left by the first row, and the
  // last row shows that updates resume.
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.accel_z << ", " << c.gyro_y);
    MessageBuilder msg;
    auto list = msg.initEvent().initSensorEvents(2);
    // Three and two elements are the exact sizes update_state() accepts; it reads index 2 of the
    // acceleration and index 1 of the gyro.
    auto accel = list[0].initAcceleration().initV(3);
    accel.set(0, 0);
    accel.set(1, 0);
    accel.set(2, c.accel_z);
    auto gyro = list[1].initGyroUncalibrated().initV(2);
    gyro.set(0, 0);
    gyro.set(1, c.gyro_y);
    d->pm->send("sensorEvents", msg);
    d->tick();
    EXPECT_EQ(s().scene.accel_sensor, c.expected_accel);
    EXPECT_EQ(s().scene.gyro_sensor, c.expected_gyro);
  }
}

TEST_F(UIStateTest, WorldObjectsVisibleOnlyAfterNewCalibration) {
  start();
  MessageBuilder calib;
  calib.initEvent().initLiveCalibration().setCalStatus(1);
  d->pm->send("liveCalibration", calib);
  d->tick();
  goOnroad();
  // The calibration came in frame 1 and the drive began in frame 2, and 1 > 2 is false. The one
  // sent next arrives in frame 3, which passes.
  EXPECT_FALSE(s().worldObjectsVisible());
  d->pm->send("liveCalibration", calib);
  sendMorrik(true);
  d->tick();
  EXPECT_TRUE(s().worldObjectsVisible());
}

TEST_F(UIStateTest, WatchdogKickedOnceASecond) {
  start();
  // Reads the raw 8-byte value; a missing or shorter file gives 0, which stands for no kick yet.
  auto read_kick = [] {
    uint64_t v = 0;
    std::ifstream f(watchdog_path(), std::ios::binary);
    f.read(reinterpret_cast<char *>(&v), sizeof(v));
    return f ? v : 0;
  };
  // Kicks fall on frames divisible by UI_FREQ, so frame 19 is the last one without any.
  d->tick(19);
  EXPECT_EQ(read_kick(), 0u);
  d->tick(1);
  uint64_t first = read_kick();
  EXPECT_GT(first, 0u);
  d->tick(19);
  EXPECT_EQ(read_kick(), first);
  // Frame 40, the second kick. The value written is the time since boot, so it has to be larger.
  d->tick(1);
  EXPECT_GT(read_kick(), first);
  // The first check expects no kick file, so one left behind would break a later run that uses the
  // same path.
  unlink(watchdog_path().c_str());
}

}  // namespace
