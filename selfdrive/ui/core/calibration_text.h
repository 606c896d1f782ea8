#pragma once

#include <QString>
#include <string>

// The Device panel's calibration description: the mounting limits, and
// where the device points when `calibration` (a stored liveCalibration
// event) holds a finished calibration. Bytes that do not decode, and angles
// that are missing or not finite, read as no calibration.
QString calibrationDescription(const std::string &calibration);
