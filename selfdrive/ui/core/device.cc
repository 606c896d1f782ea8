/*
 * Decides on each UI update how bright the screen is and whether it is on. Brightness comes from
 * the light sensor through a smoothing filter, or from a user setting. Wakefulness comes from
 * ignition, alerts, motion and a countdown of ticks that resetInteractiveTimout() restarts.
 * Brightness is worked out before wakefulness, so a change of the awake state reaches the
 * backlight on the following update.
 */
#include "selfdrive/ui/core/device.h"

#include <QtConcurrent>
#include <cmath>

#include "common/swaglog.h"
#include "system/hardware/dovra/hardware.h"

namespace {

// Counted in updates, not in time: 30 seconds' worth at UI_FREQ updates per second.
const int INTERACTIVE_TIMEOUT_TICKS = 30 * UI_FREQ;
float accel_prev = 0;
float gyro_prev = 0;

}  // namespace

bool motion_detected(float accel, float gyro) {
  // Like the brightness filter: a value that is not finite must not stick in
  // the average (NaN would never wake the screen again, infinity always).
  if (!std::isfinite(accel_prev)) accel_prev = 0;
  if (!std::isfinite(gyro_prev)) gyro_prev = 0;
  if (!std::isfinite(accel) || !std::isfinite(gyro)) return false;
  // Acceleration is compared with a running mean, rotation with just the previous sample, and both
  // must jump at once: 9.8 to 10.1 with a gyro change of 0.1 does not count.
  bool accel_trigger = std::abs(accel - accel_prev) > 0.2;
  bool gyro_trigger = std::abs(gyro - gyro_prev) > 0.15;
  gyro_prev = gyro;
  accel_prev = (accel_prev * (accel_samples - 1) + accel) / accel_samples;
  return accel_trigger && gyro_trigger;
}

void reset_motion_detector() {
  accel_prev = 0;
  gyro_prev = 0;
}

Device::Device(QObject *parent) : QObject(parent), brightness_filter(BACKLIGHT_OFFROAD, BACKLIGHT_TS, BACKLIGHT_DT) {
  setAwake(true);
  resetInteractiveTimout();
  QObject::connect(uiState(), &UIState::uiUpdate, this, &Device::update);
}

void Device::update(const UIState &s) {
  updateBrightness(s);
  updateWakefulness(s);
  uiState()->awake = awake;
}

void Device::setAwake(bool on) {
  if (on != awake) {
    awake = on;
    HardwareDovra::set_display_power(awake);
    LOGD("setting display power %d", awake);
    emit displayPowerChanged(awake);
  }
}

void Device::resetInteractiveTimout() { interactive_timeout = INTERACTIVE_TIMEOUT_TICKS; }

void Device::updateBrightness(const UIState &s) {
  float clipped_brightness = BACKLIGHT_OFFROAD;
  if (s.scene.started) {
    // CIE 1931 lightness to relative luminance.
    float l = 100.0f * s.scene.light_sensor;
    // A sensor value of 0.5 gives l = 50 and y = 0.184, so 18.4 percent; very dark readings are
    // raised to 10.
    float y = (l <= 8) ? l / 903.3f : std::pow((l + 16.0f) / 116.0f, 3.0f);
    clipped_brightness = std::clamp(100.0f * y, 10.0f, 100.0f);
  }

  // A NaN from upstream must not stick in the filter forever.
  float filtered = brightness_filter.update(clipped_brightness);
  if (!std::isfinite(filtered)) {
    brightness_filter.reset(BACKLIGHT_OFFROAD);
    filtered = BACKLIGHT_OFFROAD;
  }
  int brightness = static_cast<int>(std::clamp(filtered, 0.0f, 100.0f));
  if (!awake) {
    brightness = 0;
  } else if (s.scene.qxUiBrightness >= 1) {
    brightness = std::clamp(s.scene.qxUiBrightness, 0, 100);
  }

  // set_brightness runs on a worker thread. While one call is still running, last_brightness stays
  // unchanged, so a later update tries again with its own value.
  if (brightness != last_brightness && !brightness_future.isRunning()) {
    brightness_future = QtConcurrent::run(HardwareDovra::set_brightness, brightness);
    last_brightness = brightness;
  }
}

void Device::updateWakefulness(const UIState &s) {
  bool ignition_just_turned_off = !s.scene.ignition && ignition_on;
  ignition_on = s.scene.ignition;

  // The detector tracks its averages on every tick it is consulted; it only
  // wakes a dark screen.
  bool moved = !ignition_just_turned_off && motion_detected(s.scene.accel_sensor, s.scene.gyro_sensor) && !awake;
  if (ignition_just_turned_off || moved) {
    // The countdown stops at 0, so interactiveTimout is emitted once per expiry and not on every
    // later tick.
    resetInteractiveTimout();
  } else if (interactive_timeout > 0 && --interactive_timeout == 0) {
    emit interactiveTimout();
  }

  if (ignition_on) {
    // In this mode the screen stays on while the ignition is on; otherwise a warning or alert
    // lights it and restarts the countdown.
    if (s.scene.qxUiDisplayMode < 1) {
      setAwake(true);
    } else if (s.status == STATUS_WARNING || s.status == STATUS_ALERT) {
      resetInteractiveTimout();
      setAwake(true);
    } else {
      setAwake(interactive_timeout > 0);
    }
  } else {
    setAwake(interactive_timeout > 0);
  }
}
