/*
 * Fills the parameter store with fixed entries and with messages serialized from build_message.
 * The constructor writes its entries at once, while the calibration waits until update sees the
 * ignition come on.
 */
#include "tools/demo/device_params.h"

#include <capnp/serialize.h>

#include "tools/demo/messages.h"

namespace {

// Made-up makers and models: never a real car.
const char *CAR_LIST = R"({"cars": ["DEMO HYBRID SEDAN", "Ardenne Tourer 2021", "Bexley Hatch 1.4", )"
                       R"("Corvale Estate Hybrid", "Dunmere Cargo Van", "Farrow & Quill Coupé", )"
                       R"("Halvorsen Nordic 7", "Keswyn Pulse EV", "Marrow Ridge 4x4"]})";

std::string to_string(capnp::MessageBuilder &msg) {
  const kj::Array<capnp::word> words = capnp::messageToFlatArray(msg);
  const auto bytes = words.asBytes();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string calibration_params(const DemoDrive &drive) {
  MessageBuilder msg;
  build_message("liveCalibration", drive, FeedOptions{}, FeedClock::now(), &msg);
  return to_string(msg);
}

std::string car_params_persistent(bool body) {
  MessageBuilder event;
  FeedOptions opt;
  opt.body = body;
  build_message("carParams", DemoDrive{}, opt, FeedClock::now(), &event);
  // The struct alone, not the event around it.
  capnp::MallocMessageBuilder msg;
  // setRoot deep-copies the struct, so msg does not depend on event afterwards.
  msg.setRoot(event.getRoot<tavlo::Event>().asReader().getCarParams());
  return to_string(msg);
}

DeviceParams::DeviceParams(bool body) : body_(body) {
  params_.put("HardwareSerial", "DV7A3K92X1");
  params_.put("CarParamsPersistent", car_params_persistent(body));
  params_.put("qx_car_list", CAR_LIST);
}

void DeviceParams::update(const DemoDrive &drive) {
  const bool ignition = drive.state().ignition || body_;
  // Only the off-to-on step gets past the first two tests, so the store is not read on every call.
  // With body_ set, that step is the first update and never recurs. A calibration removed
  // mid-drive is rewritten only after the ignition has gone off and on again.
  if (ignition && !ignition_ && params_.get("CalibrationParams").empty()) {
    params_.put("CalibrationParams", calibration_params(drive));
  }
  ignition_ = ignition;
}
