#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>
#include <cmath>

#include "common/testing/test_env.h"
#include "selfdrive/ui/core/device.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  TestEnv env;
  HardwarePC *pc = nullptr;
  std::unique_ptr<UIState> s;
  std::unique_ptr<Device> device;

  void SetUp() override {
    pc = HardwareDovra::pc();
    ASSERT_NE(pc, nullptr);
    pc->reset();
    reset_motion_detector();
    s = std::make_unique<UIState>();
    for (QTimer *t : s->findChildren<QTimer *>()) t->stop();
    device = std::make_unique<Device>();
  }
  void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

  // Runs ticks, letting each backlight write finish before the next.
  void ticks(int n) {
    for (int i = 0; i < n; i++) {
      device->update(*s);
      QThreadPool::globalInstance()->waitForDone();
    }
  }
};

TEST_F(DeviceTest, ScreenOnAtStartAndOffroadBrightness) {
  EXPECT_TRUE(device->isAwake());
  EXPECT_TRUE(pc->state().display_on);
  ticks(1);
  EXPECT_EQ(pc->state().brightness, 50);  // the filter starts at the offroad target
}

TEST_F(DeviceTest, BrightnessCurveThroughTheFilter) {
  s->scene.started = true;
  s->scene.ignition = true;
  const struct {
    float light;
    int expected;
  } cases[] = {{0.0f, 10}, {0.08f, 10}, {1.0f, 99}, {0.5f, 18}};
  for (const auto &c : cases) {
    s->scene.light_sensor = c.light;
    ticks(3000);  // 150 s: fifteen filter time constants
    EXPECT_NEAR(pc->state().brightness, c.expected, 1) << c.light;
  }
}

TEST_F(DeviceTest, FixedBrightnessAndScreenOff) {
  s->scene.qxUiBrightness = 30;
  ticks(5);
  EXPECT_EQ(pc->state().brightness, 30);
  int writes = pc->state().brightness_writes;
  ticks(5);
  EXPECT_EQ(pc->state().brightness_writes, writes) << "an unchanged level is not written again";

  // Ignition off and no touches: after 600 ticks the screen goes dark and 0 is written once.
  QSignalSpy timeout(device.get(), &Device::interactiveTimout);
  QSignalSpy power(device.get(), &Device::displayPowerChanged);
  ticks(600);
  EXPECT_EQ(timeout.count(), 1);
  EXPECT_FALSE(device->isAwake());
  EXPECT_FALSE(uiState()->awake);
  ASSERT_EQ(power.count(), 1);
  EXPECT_FALSE(power[0][0].toBool());
  EXPECT_FALSE(pc->state().display_on);
  ticks(2);
  EXPECT_EQ(pc->state().brightness, 0);
  EXPECT_EQ(pc->state().brightness_writes, writes + 1);

  // A touch wakes it with the fixed level again.
  device->resetInteractiveTimout();
  ticks(2);
  EXPECT_TRUE(device->isAwake());
  EXPECT_EQ(pc->state().brightness, 30);
}

TEST_F(DeviceTest, OneBacklightWriteInFlight) {
  pc->set_brightness_delay_ms(300);
  s->scene.qxUiBrightness = 40;
  device->update(*s);  // starts a write of 40 that takes 300 ms
  s->scene.qxUiBrightness = 60;
  device->update(*s);  // still running: retried later
  device->update(*s);
  EXPECT_EQ(device->lastBrightness(), 40);
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(pc->state().brightness_writes, 1);
  pc->set_brightness_delay_ms(0);
  ticks(1);
  EXPECT_EQ(pc->state().brightness, 60);
  EXPECT_EQ(pc->state().brightness_writes, 2);
}

TEST_F(DeviceTest, DisplayModeDarkensWhileDrivingUntilAWarning) {
  s->scene.ignition = true;
  s->scene.started = true;
  s->scene.qxUiDisplayMode = 1;
  ticks(599);
  EXPECT_TRUE(device->isAwake());
  ticks(1);
  EXPECT_FALSE(device->isAwake());
  s->status = STATUS_WARNING;
  ticks(1);
  EXPECT_TRUE(device->isAwake());
  EXPECT_EQ(device->interactiveTimeoutTicks(), 600);

  // Normal mode keeps it on while the ignition is on, however long.
  s->status = STATUS_ENGAGED;
  s->scene.qxUiDisplayMode = 0;
  ticks(700);
  EXPECT_TRUE(device->isAwake());
}

TEST_F(DeviceTest, IgnitionOffAndMotionWake) {
  s->scene.ignition = true;
  ticks(700);
  s->scene.ignition = false;
  ticks(1);  // just turned off: 30 s more
  EXPECT_EQ(device->interactiveTimeoutTicks(), 600);
  ticks(600);
  ASSERT_FALSE(device->isAwake());

  // Only acceleration moving is not enough; acceleration and rotation together wake it.
  s->scene.accel_sensor = 1.0f;
  ticks(1);
  EXPECT_FALSE(device->isAwake());
  s->scene.accel_sensor = 2.0f;
  s->scene.gyro_sensor = 0.5f;
  ticks(1);
  EXPECT_TRUE(device->isAwake());
  EXPECT_EQ(device->interactiveTimeoutTicks(), 600);
}

// One sample that is not a finite number must not decide the detector's
// later answers: still samples stay still, a real pick-up still counts.
TEST_F(DeviceTest, MotionDetectorSurvivesOneOddSample) {
  const struct { float accel, gyro; } odd[] = {{NAN, 0}, {INFINITY, 0}, {-INFINITY, 0}, {0, NAN}, {0, INFINITY}};
  for (const auto &o : odd) {
    SCOPED_TRACE(testing::Message() << o.accel << ", " << o.gyro);
    reset_motion_detector();
    EXPECT_FALSE(motion_detected(o.accel, o.gyro));
    for (int i = 0; i < 3; i++) EXPECT_FALSE(motion_detected(0, 0));
    EXPECT_FALSE(motion_detected(0, 0.5f)) << "rotation alone";
    EXPECT_FALSE(motion_detected(0, 0));
    EXPECT_TRUE(motion_detected(2.0f, 0.5f)) << "acceleration and rotation together";
  }
}

}  // namespace
