// What the demo writes in place of the device's processes reads back as the
// interface reads it: a decodable calibration event written at ignition when
// none is stored, the car parameters of a car with its own longitudinal
// control, and a car list of plain names.

#include <capnp/serialize.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/device_params.h"
#include "tools/demo/script.h"

namespace {

DemoDrive at(double t) {
  DemoDrive d;
  d.advance_to(t);
  return d;
}

TEST(DeviceParams, CalibrationAtIgnitionOnlyWhenNoneIsStored) {
  TestEnv env;
  Params params;
  DeviceParams device;
  const DemoDrive parked = at(1), driving = at(script::IGNITION_ON + 1);

  device.update(parked);
  EXPECT_EQ(params.get("CalibrationParams"), "") << "parked before the first drive: not calibrated yet";
  device.update(driving);
  const std::string stored = params.get("CalibrationParams");
  ASSERT_FALSE(stored.empty());
  AlignedBuffer buf;
  capnp::FlatArrayMessageReader msg(buf.align(stored.data(), stored.size()));
  auto cal = msg.getRoot<tavlo::Event>().getLiveCalibration();
  EXPECT_NE(cal.getCalStatus(), 0);
  ASSERT_EQ(cal.getRpyCalib().size(), 3u);

  // A stored calibration stays; one removed (a reset) comes back at the
  // next ignition, not while the drive goes on.
  params.put("CalibrationParams", "kept");
  device.update(parked);
  device.update(driving);
  EXPECT_EQ(params.get("CalibrationParams"), "kept");
  params.remove("CalibrationParams");
  device.update(driving);
  EXPECT_EQ(params.get("CalibrationParams"), "");
  device.update(parked);
  device.update(driving);
  EXPECT_FALSE(params.get("CalibrationParams").empty());
}

TEST(DeviceParams, SerialCarAndCarList) {
  TestEnv env;
  Params params;
  DeviceParams device;
  EXPECT_FALSE(params.get("HardwareSerial").empty());

  const std::string cp = params.get("CarParamsPersistent");
  AlignedBuffer buf;
  capnp::FlatArrayMessageReader msg(buf.align(cp.data(), cp.size()));
  auto car = msg.getRoot<tavlo::CarParams>();
  // Experimental mode is offered: the car controls its speed itself.
  EXPECT_TRUE(car.getLanvikLongitudinalControl());
  EXPECT_FALSE(car.getExperimentalLongitudinalAvailable());
  EXPECT_EQ(std::string(car.getCarFingerprint()), "DEMO HYBRID SEDAN");

  const auto list = nlohmann::json::parse(params.get("qx_car_list"));
  ASSERT_TRUE(list.contains("cars") && list["cars"].is_array());
  EXPECT_GE(list["cars"].size(), 5u);
  for (const auto &name : list["cars"]) {
    ASSERT_TRUE(name.is_string());
    EXPECT_FALSE(name.get<std::string>().empty());
  }
}

}  // namespace
