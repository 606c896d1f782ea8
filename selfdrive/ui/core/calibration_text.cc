#include "selfdrive/ui/core/calibration_text.h"

#include <capnp/serialize.h>

#include <QCoreApplication>
#include <cmath>

#include "common/swaglog.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

const double RAD_TO_DEG = 57.29577951308232;

// One significant digit below 10° (0.4°, 7°) so a small tilt does not read
// as level; whole degrees from there up, where one digit would print 12 as
// "1e+01". 9.5 and above rounds to 10 at one digit, hence the bound.
// Below 0.0001 one digit would again take exponent form: that is level.
QString degrees(double deg) {
  const double a = std::abs(deg);
  if (a < 0.0001) return "0";
  if (a < 9.5) return QString::number(a, 'g', 1);
  return QString::number(a, 'f', 0);
}

}  // namespace

// The texts are the Device panel's, which shows them.
QString calibrationDescription(const std::string &calibration) {
  QString desc = QCoreApplication::translate(
      "DevicePanel",
      "lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is "
      "continuously calibrating, resetting is rarely required.");
  if (calibration.empty()) return desc;
  try {
    // The stored bytes need not be word-aligned, nor a whole number of
    // words long: read from a zero-padded aligned copy.
    AlignedBuffer buf;
    capnp::FlatArrayMessageReader msg(buf.align(calibration.data(), calibration.size()));
    auto event = msg.getRoot<tavlo::Event>();
    if (!event.isLiveCalibration()) return desc;
    auto cal = event.getLiveCalibration();
    if (cal.getCalStatus() == 0) return desc;
    auto rpy = cal.getRpyCalib();
    if (rpy.size() < 3 || !std::isfinite(rpy[1]) || !std::isfinite(rpy[2])) return desc;
    const double pitch = rpy[1] * RAD_TO_DEG;
    const double yaw = rpy[2] * RAD_TO_DEG;
    desc += QCoreApplication::translate("DevicePanel", " Your device is pointed %1° %2 and %3° %4.")
                .arg(degrees(pitch),
                     pitch > 0 ? QCoreApplication::translate("DevicePanel", "down")
                               : QCoreApplication::translate("DevicePanel", "up"),
                     degrees(yaw),
                     yaw > 0 ? QCoreApplication::translate("DevicePanel", "left")
                             : QCoreApplication::translate("DevicePanel", "right"));
  } catch (const kj::Exception &e) {
    LOG("invalid CalibrationParams");
  }
  return desc;
}
