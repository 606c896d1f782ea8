// SubMaster bookkeeping that does not depend on the transport (run on the
// shared-memory one), MessageBuilder and the traversal budget of readers.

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

TEST_F(SubMasterState, DefaultsBeforeTheFirstMessage) {
  SubMaster sm({"controlsState", "carState", "carParams"});
  for (const char *s : {"controlsState", "carState", "carParams"}) {
    EXPECT_FALSE(sm.updated(s)) << s;
    EXPECT_FALSE(sm.alive(s)) << s;
    EXPECT_TRUE(sm.valid(s)) << s;
    EXPECT_EQ(sm.rcv_frame(s), 0u) << s;
    EXPECT_EQ(sm.rcv_time(s), 0u) << s;
  }
  EXPECT_EQ(sm["carState"].getCarState().getVEgo(), 0.0f);
  EXPECT_EQ(sm["controlsState"].getControlsState().getAlertText1(), "");
  EXPECT_TRUE(sm["controlsState"].getValid());
  EXPECT_EQ(sm["carParams"].getLogMonoTime(), 0u);

  sm.update(0);
  EXPECT_EQ(sm.frame, 1u) << "an update without messages still counts";
  EXPECT_FALSE(sm.updated("carState"));
  EXPECT_TRUE(sm.alive("carParams")) << "frequency 0: always alive";
}

TEST_F(SubMasterState, NamesNotSubscribedThrow) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"userFlag"});
  auto expect_out_of_range = [](auto &&call) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range &e) {
      EXPECT_STREQ(e.what(), "map::at:  key not found");
    }
  };
  expect_out_of_range([&] { sm["carState"]; });
  expect_out_of_range([&] { sm.updated("carState"); });
  expect_out_of_range([&] { sm.alive("carState"); });
  expect_out_of_range([&] { sm.valid("carState"); });
  expect_out_of_range([&] { sm.rcv_frame("carState"); });
  expect_out_of_range([&] { sm.rcv_time("carState"); });
  MessageBuilder mb;
  mb.initEvent().initUserFlag();
  expect_out_of_range([&] { pm.send("uiDebug", mb); });
  EXPECT_GT(pm.send("userFlag", mb), 0);
}

TEST_F(SubMasterState, UnknownServicesStopTheProcess) {
  EXPECT_DEATH(SubMaster({"controlsState", "controlState"}), "controlState is not a bus service");
  EXPECT_DEATH(PubMaster({"userFlags"}), "userFlags is not a bus service");
}

TEST_F(SubMasterState, FrameCountsUpdatesAndSkipsAllOnes) {
  SubMaster sm({"carState"});
  sm.update(0);
  sm.update_msgs(boot_ns(), {});
  sm.update(0);
  EXPECT_EQ(sm.frame, 3u);
  sm.frame = UINT64_MAX - 2;
  sm.update(0);
  EXPECT_EQ(sm.frame, UINT64_MAX - 1);
  sm.update(0);
  EXPECT_EQ(sm.frame, 1u);
}

TEST_F(SubMasterState, AliveWithinTenPeriods) {
  struct Case {
    const char *service;  // frequency in the table
    double age_s;
    bool alive;
  };
  const Case cases[] = {
      {"modelV2", 0.49, true},        {"modelV2", 0.5, false},         {"modelV2", 0.51, false},  // 20 Hz
      {"deviceState", 4.99, true},    {"deviceState", 5.01, false},                               // 2 Hz
      {"controlsState", 0.099, true}, {"controlsState", 0.101, false},                            // 100 Hz
      {"navInstruction", 9.9, true},  {"navInstruction", 10.1, false},                            // 1 Hz
      {"carParams", 100000.0, true},  {"liveMapData", 100000.0, true}, {"navRoute", 1e6, true},   // 0 Hz
  };
  MessageBuilder mb;
  mb.initEvent();
  auto bytes = mb.toBytes();
  kj::ArrayPtr<const capnp::word> words(reinterpret_cast<const capnp::word *>(bytes.begin()), bytes.size() / 8);
  capnp::FlatArrayMessageReader reader(words);
  auto event = reader.getRoot<tavlo::Event>();

  const uint64_t t0 = 1000 * kSecond;
  for (const Case &c : cases) {
    SubMaster sm({c.service});
    sm.update_msgs(t0, {{c.service, event}});
    EXPECT_TRUE(sm.updated(c.service));
    EXPECT_EQ(sm.rcv_time(c.service), t0);
    sm.update_msgs(t0 + uint64_t(c.age_s * kSecond + 0.5), {});
    EXPECT_EQ(sm.alive(c.service), c.alive) << c.service << " after " << c.age_s << " s";
  }
}

TEST_F(SubMasterState, AllChecksTheListedServices) {
  MessageBuilder good, bad;
  good.initEvent(true);
  bad.initEvent(false);
  auto gb = good.toBytes(), bb = bad.toBytes();
  capnp::FlatArrayMessageReader good_reader({reinterpret_cast<const capnp::word *>(gb.begin()), gb.size() / 8});
  capnp::FlatArrayMessageReader bad_reader({reinterpret_cast<const capnp::word *>(bb.begin()), bb.size() / 8});
  auto valid_event = good_reader.getRoot<tavlo::Event>();
  auto invalid_event = bad_reader.getRoot<tavlo::Event>();

  // controlsState fresh and valid, carState fresh and invalid, deviceState
  // never sent (not alive), carParams never sent but always alive.
  SubMaster sm({"controlsState", "carState", "deviceState", "carParams"}, {}, nullptr, {"deviceState"});
  uint64_t now = boot_ns();
  sm.update_msgs(now, {{"controlsState", valid_event}, {"carState", invalid_event}});

  EXPECT_TRUE(sm.allAlive()) << "deviceState is exempt";
  EXPECT_FALSE(sm.allValid());
  EXPECT_FALSE(sm.allAliveAndValid());
  EXPECT_TRUE(sm.allAliveAndValid({"controlsState", "carParams"}));
  EXPECT_FALSE(sm.allValid({"controlsState", "carState"}));
  EXPECT_TRUE(sm.all_({"carState"}, false, true));
  EXPECT_FALSE(sm.all_({"controlsState", "radarState"}, false, false)) << "radarState is not subscribed";
  EXPECT_TRUE(sm.all_({}, false, false));

  SubMaster strict({"controlsState", "deviceState"});
  strict.update_msgs(now, {{"controlsState", valid_event}});
  EXPECT_FALSE(strict.allAlive()) << "deviceState never sent";
  EXPECT_TRUE(strict.allAlive({"controlsState"}));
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
