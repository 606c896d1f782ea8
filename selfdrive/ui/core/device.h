#pragma once

#include <QFuture>
#include <QObject>

#include "common/util.h"
#include "selfdrive/ui/core/ui.h"

// Display power and brightness, decided once per interface tick.
class Device : public QObject {
  Q_OBJECT

 public:
  explicit Device(QObject *parent = nullptr);
  bool isAwake() const { return awake; }
  int lastBrightness() const { return last_brightness; }
  int interactiveTimeoutTicks() const { return interactive_timeout; }

 private:
  // Auto brightness: time constant 10 s at the 20 Hz tick.
  const float BACKLIGHT_DT = 0.05;
  const float BACKLIGHT_TS = 10.00;
  const float BACKLIGHT_OFFROAD = 50;

  bool awake = false;
  int interactive_timeout = 0;
  bool ignition_on = false;
  int last_brightness = 0;
  FirstOrderFilter brightness_filter;
  QFuture<void> brightness_future;

  void updateBrightness(const UIState &s);
  void updateWakefulness(const UIState &s);
  void setAwake(bool on);

 signals:
  void displayPowerChanged(bool on);
  void interactiveTimout();

 public slots:
  void resetInteractiveTimout();
  void update(const UIState &s);
};

// Samples over which the parked device's acceleration is averaged.
const float accel_samples = 5 * UI_FREQ;

// Whether the parked device was picked up: both acceleration and rotation
// moved beyond their thresholds. Keeps the process-wide previous readings.
bool motion_detected(float accel, float gyro);
void reset_motion_detector();
