// Arbitrary bytes published on interface services and taken by SubMaster:
// nothing may throw out of update(), and whatever it accepts must read
// without an exception, field by field, as the interface reads it.
//
// Input: one byte choosing the service, then the message bytes.

#include <capnp/dynamic.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tavlo/messaging/socketmaster.h"

namespace {

const char *const kServices[] = {"controlsState", "modelV2", "carState", "morrikStates", "sensorEvents",
                                 "deviceState",   "radarState", "liveCalibration", "quarvexConf", "managerState"};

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
  return 0;
}
