#include <capnp/message.h>
#include <capnp/serialize.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/services.h"

namespace {

// The data section of the root struct of a single-segment message: segment
// table (8 bytes), root pointer (8 bytes), then the struct's data words.
const uint8_t *root_data(const kj::ArrayPtr<const capnp::word> &words) {
  return reinterpret_cast<const uint8_t *>(words.begin()) + 16;
}

TEST(Schema, EnvelopeLayoutIsPinned) {
  capnp::MallocMessageBuilder msg;
  auto event = msg.initRoot<tavlo::Event>();
  event.setLogMonoTime(0x0102030405060708ull);
  event.initControlsState();
  auto flat = capnp::messageToFlatArray(msg);
  auto words = flat.asPtr();
  const uint8_t *data = root_data(words);

  uint64_t mono;
  memcpy(&mono, data, 8);
  EXPECT_EQ(mono, 0x0102030405060708ull);
  uint16_t which;
  memcpy(&which, data + 8, 2);
  EXPECT_EQ(which, 6);  // controlsState
  EXPECT_EQ(data[10] & 1, 0) << "valid = true is stored as value XOR true";

  event.setValid(false);
  flat = capnp::messageToFlatArray(msg);
  EXPECT_EQ(root_data(flat.asPtr())[10] & 1, 1);

  // The envelope's own sections: 2 data words and 1 pointer, in the
  // schema and in the root pointer written on the wire (struct pointer:
  // bits 32-47 data words, 48-63 pointers).
  EXPECT_EQ(capnp::_::structSize<tavlo::Event>().data, 2u);
  EXPECT_EQ(capnp::_::structSize<tavlo::Event>().pointers, 1u);
  uint64_t root_pointer;
  memcpy(&root_pointer, reinterpret_cast<const uint8_t *>(flat.begin()) + 8, 8);
  EXPECT_EQ(root_pointer & 3, 0u) << "a struct pointer";
  EXPECT_EQ((root_pointer >> 32) & 0xFFFF, 2u) << "data words";
  EXPECT_EQ(root_pointer >> 48, 1u) << "pointers";
}

TEST(Schema, DiscriminantsOfTheServicesRead) {
  using W = tavlo::Event::Which;
  const std::pair<W, int> cases[] = {
      {W::ROAD_CAMERA_STATE, 1},
      {W::DEVICE_STATE, 5},
      {W::CONTROLS_STATE, 6},
      {W::SENSOR_EVENTS, 10},
      {W::RADAR_STATE, 12},
      {W::LIVE_CALIBRATION, 18},
      {W::CAR_STATE, 21},
      {W::CAR_CONTROL, 22},
      {W::LONGITUDINAL_PLAN, 23},
      {W::GPS_LOCATION_EXTERNAL, 47},
      {W::DRIVER_STATE, 58},
      {W::LATERAL_PLAN, 63},
      {W::CAR_PARAMS, 67},
      {W::DRIVER_MONITORING_STATE, 69},
      {W::LIVE_LOCATION_KALMAN, 70},
      {W::MODEL_V2, 73},
      {W::MANAGER_STATE, 76},
      {W::MORRIK_STATES, 79},
      {W::NAV_INSTRUCTION, 80},
      {W::NAV_ROUTE, 81},
      {W::GNSS_MEASUREMENTS, 89},
      {W::USER_FLAG, 91},
      {W::UI_DEBUG, 100},
      {W::UI_PLAN, 104},
      {W::QUARVEX_CONF, 105},
      {W::LIVE_MAP_DATA, 106},
  };
  for (auto [which, value] : cases) EXPECT_EQ(int(which), value);
}

TEST(Schema, ShortDataSectionReadsDefaults) {
  // An Event written by an older peer with a one-word data section: the
  // discriminant and `valid` lie beyond it and read as their defaults.
  alignas(8) const uint64_t seg[3] = {
      uint64_t(2) << 32,  // segment table: 1 segment of 2 words
      uint64_t(1) << 32,  // root pointer: struct, 1 data word, 0 pointers
      77,                 // logMonoTime
  };
  capnp::FlatArrayMessageReader reader(kj::arrayPtr(reinterpret_cast<const capnp::word *>(seg), 3));
  auto event = reader.getRoot<tavlo::Event>();
  EXPECT_EQ(event.getLogMonoTime(), 77u);
  EXPECT_TRUE(event.getValid());
  EXPECT_EQ(int(event.which()), 0);
  EXPECT_EQ(event.getControlsState().getVCruise(), 0.f);
}

TEST(Schema, ServiceTable) {
  EXPECT_EQ(SERVICE_COUNT, 57);
  std::set<int> ports;
  std::set<std::string> names;
  for (const auto &s : services) {
    ports.insert(s.port);
    names.insert(s.name);
    EXPECT_GE(s.port, 8001);
    EXPECT_LE(s.port, 8058);
    EXPECT_NE(s.port, 8022);
  }
  EXPECT_EQ(ports.size(), 57u);
  EXPECT_EQ(names.size(), 57u);

  const struct {
    const char *name;
    int port, frequency;
  } rows[] = {{"deviceState", 8001, 2}, {"controlsState", 8003, 100}, {"qcomGnss", 8023, 2},   {"carParams", 8033, 0},
              {"modelV2", 8035, 20},    {"sensorEvents", 8056, 100},  {"liveMapData", 8058, 0}};
  for (const auto &row : rows) {
    const service *s = service_lookup(row.name);
    ASSERT_NE(s, nullptr) << row.name;
    EXPECT_EQ(s->port, row.port) << row.name;
    EXPECT_EQ(s->frequency, row.frequency) << row.name;
  }
  for (const char *name : UI_SERVICES) EXPECT_NE(service_lookup(name), nullptr) << name;
  EXPECT_EQ(service_lookup("controlState"), nullptr);
  EXPECT_EQ(service_lookup(""), nullptr);
  EXPECT_EQ(service_lookup(nullptr), nullptr);
}

}  // namespace
