// The stored calibration (CalibrationParams, written by another process):
// whatever the bytes, the Device panel's description never fails hard, it
// always starts with the mounting limits, and where it adds the device's
// direction, the degrees are plain numbers: one significant digit below
// 9.5 (0.4, 7), whole numbers from there up, never an exponent.
//
// Input: the stored bytes.

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <string>

#include "selfdrive/ui/core/calibration_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const QString base = calibrationDescription("");
  static const QString number = "0|0\\.0{0,3}[1-9]|[1-9]|[1-9]\\d+";
  static const QRegularExpression pointed(QRegularExpression::anchoredPattern(
      QString(" Your device is pointed (D)° (up|down) and (D)° (left|right)\\.").replace("D", number)));
  const QString desc = calibrationDescription(std::string(reinterpret_cast<const char *>(data), size));
  if (!desc.startsWith(base)) __builtin_trap();
  const QString rest = desc.mid(base.size());
  if (!rest.isEmpty() && !pointed.match(rest).hasMatch()) __builtin_trap();
  return 0;
}
