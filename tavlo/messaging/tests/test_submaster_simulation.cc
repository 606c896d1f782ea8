// Runs with SIMULATION=1 in the environment (set by the test registration).

#include <capnp/serialize.h>
#include <gtest/gtest.h>

#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"

namespace {

TEST(SubMasterSimulation, AliveFromTheFirstMessageOn) {
  ASSERT_TRUE(SIMULATION) << "run with SIMULATION=1";
  TestEnv env;
  MessageBuilder mb;
  mb.initEvent();
  auto bytes = mb.toBytes();
  capnp::FlatArrayMessageReader reader({reinterpret_cast<const capnp::word *>(bytes.begin()), bytes.size() / 8});

  SubMaster sm({"controlsState", "carState"});
  sm.update_msgs(1000000000ULL, {});
  EXPECT_FALSE(sm.alive("controlsState"));

  sm.update_msgs(2000000000ULL, {{"controlsState", reader.getRoot<tavlo::Event>()}});
  EXPECT_TRUE(sm.alive("controlsState"));
  EXPECT_FALSE(sm.alive("carState"));
  // Far past the 0.1 s window of a 100 Hz service.
  sm.update_msgs(1000000000000ULL, {});
  EXPECT_TRUE(sm.alive("controlsState"));
}

}  // namespace
