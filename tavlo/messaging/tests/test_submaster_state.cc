// What needs no second transport (run on shared memory): fatal errors at
// construction, the SIMULATION default, the envelope MessageBuilder stamps
// and the traversal budget of the readers SubMaster hands out.

#include <capnp/serialize.h>
#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <stdexcept>

#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"

namespace {

constexpr uint64_t kSecond = 1000000000ULL;

uint64_t boot_ns() {
  timespec ts;
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return uint64_t(ts.tv_sec) * kSecond + uint64_t(ts.tv_nsec);
}

class SubMasterState : public ::testing::Test {
 protected:
  TestEnv env;
};

TEST_F(SubMasterState, UnknownServicesStopTheProcess) {
  EXPECT_DEATH(SubMaster({"controlsState", "controlState"}), "controlState is not a bus service");
  EXPECT_DEATH(PubMaster({"userFlags"}), "userFlags is not a bus service");
}

TEST_F(SubMasterState, SimulationIsOffUnlessSet) { EXPECT_FALSE(SIMULATION); }

TEST_F(SubMasterState, MessageBuilderStampsTheEnvelope) {
  for (bool valid : {true, false}) {
    MessageBuilder mb;
    uint64_t before = boot_ns();
    auto event = mb.initEvent(valid);
    uint64_t after = boot_ns();
    event.initUserFlag();
    auto bytes = mb.toBytes();
    ASSERT_EQ(bytes.size() % 8, 0u);
    capnp::FlatArrayMessageReader reader({reinterpret_cast<const capnp::word *>(bytes.begin()), bytes.size() / 8});
    auto read = reader.getRoot<tavlo::Event>();
    EXPECT_GE(read.getLogMonoTime(), before);
    EXPECT_LE(read.getLogMonoTime(), after);
    EXPECT_EQ(read.getValid(), valid);
    EXPECT_EQ(read.which(), tavlo::Event::USER_FLAG);
  }
}

// Readers charge every read against their traversal limit. A message that
// stays current for a long time (carParams is sent once) must stay
// readable, yet the limit stays bounded.
TEST_F(SubMasterState, StaleMessageStaysReadableUnderABoundedLimit) {
  PubMaster pm({"longitudinalPlan"});
  SubMaster sm({"longitudinalPlan"});
  MessageBuilder mb;
  auto speeds = mb.initEvent().initLongitudinalPlan().initSpeeds(16000);  // 8000 words
  speeds.set(15999, 42.0f);
  ASSERT_GT(pm.send("longitudinalPlan", mb), 0);
  sm.update(0);
  ASSERT_TRUE(sm.updated("longitudinalPlan"));

  // 4000 reads of 8000 words over 200 cycles: four times any fixed default.
  for (int cycle = 0; cycle < 200; cycle++) {
    sm.update(0);
    for (int i = 0; i < 20; i++) {
      ASSERT_NO_THROW(ASSERT_EQ(sm["longitudinalPlan"].getLongitudinalPlan().getSpeeds()[15999], 42.0f))
          << "cycle " << cycle;
    }
  }

  // Reading it thousands of times within one cycle runs into the limit...
  int reads = 0;
  try {
    for (; reads < 100000; reads++) sm["longitudinalPlan"].getLongitudinalPlan().getSpeeds();
  } catch (const kj::Exception &) {
  }
  EXPECT_LT(reads, 100000);
  // ...and the next cycles give the reader a fresh budget.
  for (int cycle = 0; cycle < 16; cycle++) sm.update(0);
  EXPECT_EQ(sm["longitudinalPlan"].getLongitudinalPlan().getSpeeds()[15999], 42.0f);
  EXPECT_FALSE(sm.updated("longitudinalPlan"));
}

}  // namespace
