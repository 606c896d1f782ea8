#pragma once

#include <string>

#include "common/params.h"
#include "tools/demo/drive.h"

// What the demo writes into the parameter store in place of the device's
// own processes: the serial number (hardware daemon), the car's parameters
// kept across drives and the list of cars to pin (car interface), and the
// calibration once a drive has calibrated the device (calibration daemon).
class DeviceParams {
 public:
  // Writes the serial, the car parameters and the car list.
  explicit DeviceParams(bool body = false);
  // At ignition: stores the drive's calibration unless one is stored
  // already (a reset removes it, and the next drive writes it again).
  void update(const DemoDrive &drive);

 private:
  Params params_;
  bool body_;
  bool ignition_ = false;
};

// The stored forms, as the device's processes write them: a serialized
// liveCalibration event, and a serialized CarParams struct.
std::string calibration_params(const DemoDrive &drive);
std::string car_params_persistent(bool body);
