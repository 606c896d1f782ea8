// Arbitrary bytes published on interface services and taken by SubMaster:
// nothing may throw out of update(), and whatever it accepts must read
// without an exception, field by field, as the interface reads it. The
// carState and driverState it takes also go through the overlays' values,
// the driver preview's face box and the body's battery filter.
//
// Input: one byte choosing the service, then the message bytes.

#include <capnp/dynamic.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "selfdrive/ui/core/driver_view_geometry.h"
#include "selfdrive/ui/core/overlay_values.h"
#include "selfdrive/ui/qt/body_battery.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

const char *const kServices[] = {"controlsState", "modelV2",      "carState",   "morrikStates",
                                 "sensorEvents",  "deviceState",  "radarState", "liveCalibration",
                                 "quarvexConf",   "managerState", "driverState"};

// Reads every field that is set, as a screen would.
void read_all(const capnp::DynamicValue::Reader &value, int depth) {
  if (depth > 64) return;
  switch (value.getType()) {
    case capnp::DynamicValue::STRUCT: {
      auto s = value.as<capnp::DynamicStruct>();
      for (auto field : s.getSchema().getNonUnionFields()) read_all(s.get(field), depth + 1);
      KJ_IF_MAYBE (active, s.which()) {
        read_all(s.get(*active), depth + 1);
      }
      break;
    }
    case capnp::DynamicValue::LIST:
      for (auto element : value.as<capnp::DynamicList>()) read_all(element, depth + 1);
      break;
    case capnp::DynamicValue::TEXT:
      (void)value.as<capnp::Text>().size();
      break;
    default:
      break;
  }
}

struct Bus {
  std::unique_ptr<PubMaster> pm;
  std::unique_ptr<SubMaster> sm;
  Bus() {
    // A private prefix whose files are unlinked at once: the mappings stay,
    // nothing is left behind however the process ends.
    std::string prefix = "fuzz_sm_" + std::to_string(getpid());
    std::string dir = "/dev/shm/" + prefix;
    mkdir(dir.c_str(), 0700);
    setenv("LANVIK_PREFIX", prefix.c_str(), 1);
    std::vector<const char *> names(std::begin(kServices), std::end(kServices));
    pm = std::make_unique<PubMaster>(names);
    sm = std::make_unique<SubMaster>(names);
    for (const char *n : kServices) unlink((dir + "/" + n).c_str());
    rmdir(dir.c_str());
  }
};

// What the road view's side panel, the driver preview and the body page
// compute from carState and driverState: whatever arrives, no undefined
// conversion, and results in range.
void compute_car_state(tavlo::CarState::Reader cs) {
  (void)steeringAngleText(cs.getSteeringAngleDeg());
  (void)steeringAngleWarning(cs.getSteeringAngleDeg());
  if (auto rpm = engineRpmShown(cs.getEngineRPM())) {
    if (*rpm <= 0 || *rpm > RPM_DISPLAY_MAX) __builtin_trap();
    (void)engineRpmWarning(*rpm);
  }
  static FirstOrderFilter fuel(1.0, 5., 0.05);
  feedFuelGauge(&fuel, cs.getFuelGauge());
  if (!(fuel.x() >= 0 && fuel.x() <= 1)) __builtin_trap();
  (void)bodyStandstill(cs.getVEgo());
}

void compute_driver_state(tavlo::DriverState::Reader ds) {
  std::vector<float> position, orientation_std;
  for (float v : ds.getFacePosition()) position.push_back(v);
  for (float v : ds.getFaceOrientationStd()) orientation_std.push_back(v);
  for (bool rhd : {false, true}) {
    const QRect bounds(0, 0, 2160, 1080);
    const QRect strip = driverStrip(driverCameraArea(bounds.width(), bounds.height()), rhd);
    if (auto box = faceBox(ds.getFaceProb(), position, orientation_std, rhd, bounds.height(), strip, bounds)) {
      if (!bounds.contains(box->rect.topLeft() + QPoint(162, 162)) || box->alpha < 0 || box->alpha > 178) {
        __builtin_trap();
      }
    }
  }
}

// Only an event that holds the service's own member: a message on a service
// that holds another member is not what these computations get.
void compute_overlays(const SubMaster &sm) {
  if (sm["carState"].which() == tavlo::Event::CAR_STATE) compute_car_state(sm["carState"].getCarState());
  if (sm["driverState"].which() == tavlo::Event::DRIVER_STATE) compute_driver_state(sm["driverState"].getDriverState());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Bus bus;
  if (size < 2) return 0;
  const char *service = kServices[data[0] % (sizeof(kServices) / sizeof(kServices[0]))];
  bus.pm->send(service, const_cast<capnp::byte *>(data + 1), size - 1);
  bus.sm->update(0);
  for (const char *name : kServices) {
    capnp::DynamicStruct::Reader event = (*bus.sm)[name];
    read_all(event, 0);
  }
  compute_overlays(*bus.sm);
  return 0;
}
