// SubMaster and PubMaster over the transport this process runs on (the
// suite runs once per transport: with ZMQ set and without).

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/tests/bus_test_util.h"

namespace {

using Clock = std::chrono::steady_clock;

// The services of the interface's state, in its order.
const std::vector<const char *> kInterfaceServices = {
    "modelV2",
    "controlsState",
    "liveCalibration",
    "radarState",
    "deviceState",
    "roadCameraState",
    "morrikStates",
    "carParams",
    "driverMonitoringState",
    "carState",
    "liveLocationKalman",
    "managerState",
    "navInstruction",
    "navRoute",
    "gnssMeasurements",
    "uiPlan",
    "longitudinalPlan",
    "lateralPlan",
    "liveMapData",
    "quarvexConf",
    "carControl",
    "gpsLocationExternal",
    "sensorEvents",
};

int send_cruise(PubMaster &pm, float v, bool valid = true) {
  MessageBuilder mb;
  mb.initEvent(valid).initControlsState().setVCruise(v);
  return pm.send("controlsState", mb);
}

int send_empty(PubMaster &pm, const char *service) {
  MessageBuilder mb;
  mb.initEvent();
  return pm.send(service, mb);
}

float cruise(const SubMaster &sm) { return sm["controlsState"].getControlsState().getVCruise(); }

// ZeroMQ delivers asynchronously and drops what is sent before a
// subscription reaches the publisher. A plain subscriber beside the
// SubMaster tells when messages have arrived; on shared memory delivery is
// complete when send returns.
class Delivery {
 public:
  explicit Delivery(const char *service) : service_(service) {
    if (!zmq_mode()) return;
    ctx_.reset(Context::create());
    witness_.reset(SubSocket::create(ctx_.get(), service));
  }

  // Publishes empty events until both the SubMaster and the witness see
  // them, then lets the stream settle. On shared memory a new publisher
  // makes readers register again, which their next update does.
  void connect(PubMaster &pm, SubMaster &sm) {
    if (!zmq_mode()) {
      sm.update(0);
      return;
    }
    bool sm_seen = false, witness_seen = false;
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!(sm_seen && witness_seen) && Clock::now() < deadline) {
      send_empty(pm, service_);
      sm.update(20);
      sm_seen = sm_seen || sm.updated(service_);
      while (std::unique_ptr<Message>(witness_->receive(true))) witness_seen = true;
    }
    ASSERT_TRUE(sm_seen && witness_seen) << service_;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    while (std::unique_ptr<Message>(witness_->receive(true))) {
    }
    sm.update(0);
  }

  // Returns once n more messages have arrived.
  void wait(int n) {
    if (!zmq_mode()) return;
    for (int i = 0; i < n; i++) ASSERT_TRUE(receive_within(witness_.get(), 2000)) << service_ << " #" << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }

 private:
  const char *service_;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<SubSocket> witness_;
};

class BusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (zmq_mode()) {
      ports.emplace();
      unsetenv("LANVIK_PREFIX");
    }
  }
  std::optional<ZmqPortsLock> ports;
  TestEnv env;
};

TEST_F(BusTest, NewestMessageOnceBetweenUpdates) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  uint64_t frame0 = sm.frame;
  for (float v : {1.0f, 2.0f, 3.0f}) ASSERT_GT(send_cruise(pm, v), 0);
  delivery.wait(3);

  sm.update(0);
  EXPECT_EQ(sm.frame, frame0 + 1);
  EXPECT_TRUE(sm.updated("controlsState"));
  EXPECT_EQ(cruise(sm), 3.0f);
  EXPECT_EQ(sm.rcv_frame("controlsState"), sm.frame);
  EXPECT_GT(sm.rcv_time("controlsState"), 0u);
  EXPECT_TRUE(sm.alive("controlsState"));

  uint64_t rcv_time = sm.rcv_time("controlsState");
  sm.update(0);
  EXPECT_EQ(sm.frame, frame0 + 2);
  EXPECT_FALSE(sm.updated("controlsState"));
  EXPECT_EQ(cruise(sm), 3.0f) << "the newest event stays readable";
  EXPECT_EQ(sm.rcv_frame("controlsState"), frame0 + 1);
  EXPECT_EQ(sm.rcv_time("controlsState"), rcv_time);
}

TEST_F(BusTest, ValidFlagOfTheNewestMessage) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  send_cruise(pm, 1, false);
  delivery.wait(1);
  sm.update(0);
  ASSERT_TRUE(sm.updated("controlsState"));
  EXPECT_FALSE(sm.valid("controlsState"));
  EXPECT_FALSE(sm.allValid());

  send_cruise(pm, 2, true);
  delivery.wait(1);
  sm.update(0);
  EXPECT_TRUE(sm.valid("controlsState"));
  EXPECT_TRUE(sm.allValid());
}

// Bytes another process could put on the bus that are not a readable Event.
std::vector<std::pair<std::string, std::string>> bad_messages() {
  std::vector<std::pair<std::string, std::string>> cases;
  cases.push_back({"text", "this is not a message at all"});
  cases.push_back({"zeros", std::string(64, '\0')});
  cases.push_back({"huge segment", std::string("\x00\x00\x00\x00\xff\xff\xff\x0f", 8) + std::string(16, 'x')});

  MessageBuilder good;
  good.initEvent().initControlsState().setAlertText1("abcdefg");
  auto bytes = good.toBytes();
  std::string flat(reinterpret_cast<const char *>(bytes.begin()), bytes.size());
  cases.push_back({"truncated", flat.substr(0, flat.size() - 16)});

  std::string unterminated = flat;
  size_t at = unterminated.find(std::string("abcdefg\0", 8));
  unterminated[at + 7] = 'h';
  cases.push_back({"text without terminator", unterminated});

  // A peer with another idea of the payload: a list where a struct belongs.
  MessageBuilder list;
  list.initEvent().initSensorEvents(3);
  auto list_bytes = list.toBytes();
  std::string mismatched(reinterpret_cast<const char *>(list_bytes.begin()), list_bytes.size());
  const uint16_t controls_state = 6;
  std::memcpy(&mismatched[8 + 8 + 8], &controls_state, 2);  // segment table, root pointer, logMonoTime
  cases.push_back({"list for a struct", mismatched});
  return cases;
}

TEST_F(BusTest, UndecodableMessagesCountAsNotReceived) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  send_cruise(pm, 7);
  delivery.wait(1);
  sm.update(0);
  ASSERT_EQ(cruise(sm), 7.0f);
  uint64_t rcv_frame = sm.rcv_frame("controlsState");

  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; round++) {
    for (auto &[name, bytes] : bad_messages()) {
      ASSERT_GT(pm.send("controlsState", reinterpret_cast<capnp::byte *>(bytes.data()), bytes.size()), 0) << name;
      delivery.wait(1);
      sm.update(0);
      EXPECT_FALSE(sm.updated("controlsState")) << name;
      EXPECT_EQ(sm.rcv_frame("controlsState"), rcv_frame) << name;
      EXPECT_TRUE(sm.valid("controlsState")) << name;
      EXPECT_EQ(cruise(sm), 7.0f) << name;
      EXPECT_EQ(sm["controlsState"].getControlsState().getAlertText1(), "") << name;
    }
  }
  std::string log = testing::internal::GetCapturedStderr();
  size_t first = log.find("controlsState");
  ASSERT_NE(first, std::string::npos) << "the first bad message is logged";
  EXPECT_EQ(log.find("controlsState", first + 1), std::string::npos) << "only once: " << log;

  send_cruise(pm, 8);
  delivery.wait(1);
  sm.update(0);
  EXPECT_TRUE(sm.updated("controlsState"));
  EXPECT_EQ(cruise(sm), 8.0f);
}

TEST_F(BusTest, SecondPublisherIsRefused) {
  SubMaster sm({"controlsState"});
  PubMaster first({"controlsState"});
  if (zmq_mode()) {
    // The port is taken: a second publisher cannot bind it.
    std::unique_ptr<Context> ctx(Context::create());
    EXPECT_EQ(PubSocket::create(ctx.get(), "controlsState"), nullptr);
    return;
  }
  PubMaster second({"controlsState"});
  testing::internal::CaptureStdout();
  EXPECT_EQ(send_cruise(first, 1), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Killing old publisher: controlsState\n");
  sm.update(0);  // re-registers with the new publisher
  EXPECT_GT(send_cruise(second, 2), 0);
  sm.update(0);
  EXPECT_TRUE(sm.updated("controlsState"));
  EXPECT_EQ(cruise(sm), 2.0f);
}

TEST_F(BusTest, DrainDiscardsWhatIsWaiting) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  send_cruise(pm, 1);
  send_cruise(pm, 2);
  delivery.wait(2);
  sm.drain();
  sm.update(0);
  EXPECT_FALSE(sm.updated("controlsState"));
}

TEST_F(BusTest, ServicesOutsideThePollAreTriedEveryUpdate) {
  SubMaster sm({"controlsState", "carState"}, {"carState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  send_cruise(pm, 5);
  delivery.wait(1);
  sm.update(0);
  EXPECT_TRUE(sm.updated("controlsState"));
  EXPECT_EQ(cruise(sm), 5.0f);
}

TEST_F(BusTest, EveryInterfaceServiceDelivers) {
  SubMaster sm(kInterfaceServices);
  PubMaster pm(kInterfaceServices);
  std::set<std::string> seen;
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (seen.size() < kInterfaceServices.size() && Clock::now() < deadline) {
    for (const char *s : kInterfaceServices) {
      if (!seen.count(s)) {
        ASSERT_GT(send_empty(pm, s), 0) << s;
      }
    }
    sm.update(zmq_mode() ? 50 : 0);
    for (const char *s : kInterfaceServices) {
      if (sm.updated(s)) seen.insert(s);
    }
  }
  EXPECT_EQ(seen.size(), kInterfaceServices.size());
}

}  // namespace
