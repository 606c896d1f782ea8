// SubMaster and PubMaster over the transport this process runs on (the
// suite is registered once per transport: with ZMQ set and without).

#include <capnp/serialize.h>
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/messaging/tests/bus_test_util.h"

namespace {

using Clock = std::chrono::steady_clock;

// Copies the pointers, not the text, so PubMaster and SubMaster in EveryInterfaceServiceDelivers
// are built from the same names. The size later serves as the expected count, which holds as long
// as the array has no duplicates.
const std::vector<const char *> kInterfaceServices(std::begin(UI_SERVICES), std::end(UI_SERVICES));

// The value v doubles as a tag: tests read it back through cruise() to tell which message arrived.
// Returns the size sent, or -1 when the socket refuses, as SecondPublisherIsRefused expects.
int send_cruise(PubMaster &pm, float v, bool valid = true) {
  MessageBuilder mb;
  mb.initEvent(valid).initControlsState().setVCruise(v);
  return pm.send("controlsState", mb);
}

// Sets the service's own member and not just the envelope, since a SubMaster drops an event that
// carries a different member and updated() would then stay false.
int send_empty(PubMaster &pm, const char *service) {
  MessageBuilder mb;
  init_service_event(mb, service);
  return pm.send(service, mb);
}

// Reads the newest event kept, whether or not the last update brought one. The tests send small
// whole numbers, which a float holds exactly, so EXPECT_EQ needs no tolerance.
float cruise(const SubMaster &sm) { return sm["controlsState"].getControlsState().getVCruise(); }

// ZeroMQ delivers asynchronously and drops what is sent before a
// subscription reaches the publisher. A plain subscriber beside the
// SubMaster tells when messages have arrived; on shared memory delivery is
// complete when send returns.
class Delivery {
 public:
  // Keeps the pointer without copying the name, so the argument must outlive this object; the
  // tests pass string literals. On shared memory no witness exists, and connect() and wait()
  // return before touching it.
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
    // Both flags stick once set, because the two subscriptions can take effect in different
    // rounds, while updated() speaks for the latest cycle only.
    bool sm_seen = false, witness_seen = false;
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!(sm_seen && witness_seen) && Clock::now() < deadline) {
      send_empty(pm, service_);
      sm.update(20);
      sm_seen = sm_seen || sm.updated(service_);
      while (std::unique_ptr<Message>(witness_->receive(true))) witness_seen = true;
    }
    // A failed ASSERT here returns from connect() alone; the calling test is marked failed but
    // carries on with its next statement.
    ASSERT_TRUE(sm_seen && witness_seen) << service_;
    // Probes may still be on their way after the loop. They are given time to land and are then
    // removed from both receivers, as a leftover probe would be counted by wait() as one of the
    // test's messages or be taken for a fresh update.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    while (std::unique_ptr<Message>(witness_->receive(true))) {
    }
    sm.update(0);
  }

  // Returns once n more messages have arrived. The witness and the
  // SubMaster receive independently: the pause gives the SubMaster's socket
  // the same messages, also under a slow sanitizer build (30 ms was not
  // always enough under TSan).
  void wait(int n) {
    if (!zmq_mode()) return;
    // Each receive takes one message off the witness and waits up to 2 s for it, so wait(3) gives
    // up after 6 s at most. A probe left by connect() would end the count too early.
    for (int i = 0; i < n; i++) ASSERT_TRUE(receive_within(witness_.get(), 2000)) << service_ << " #" << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }

 private:
  const char *service_;
  // Declared before witness_ because members are destroyed in reverse order: the socket must be
  // gone before the context it was created from.
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<SubSocket> witness_;
};

class BusTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are constructed and before the test body, so the port lock is
  // held and the prefix is gone before the first socket is created.
  void SetUp() override {
    if (zmq_mode()) {
      ports.emplace();
      unsetenv("LANVIK_PREFIX");
    }
  }
  // Optional because only the socket transport needs the lock. Being declared before env, it is
  // released last, after env has cleaned up.
  std::optional<ZmqPortsLock> ports;
  TestEnv env;
};

constexpr uint64_t kSecond = 1000000000ULL;

// Reads the boot-time clock, which also advances during suspend and is the one initEvent stamps
// events with. The cast comes first so that the multiplication is done in unsigned 64 bits.
uint64_t boot_ns() {
  timespec ts;
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return uint64_t(ts.tv_sec) * kSecond + uint64_t(ts.tv_nsec);
}

TEST_F(BusTest, DefaultsBeforeTheFirstMessage) {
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

  // Aliveness is worked out during an update: carParams was not alive in the loop above and is
  // now, though no message came.
  sm.update(0);
  EXPECT_EQ(sm.frame, 1u) << "an update without messages still counts";
  EXPECT_FALSE(sm.updated("carState"));
  EXPECT_TRUE(sm.alive("carParams")) << "frequency 0: always alive";
}

TEST_F(BusTest, NamesNotSubscribedThrow) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"userFlag"});
  // Compares the exact text, including the double space, so a different lookup that throws its own
  // std::out_of_range wording fails here.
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
  // The name is looked up among the publishers before anything is sent, so the same builder can
  // still go out under userFlag below.
  expect_out_of_range([&] { pm.send("uiDebug", mb); });
  EXPECT_GT(pm.send("userFlag", mb), 0);
}

TEST_F(BusTest, FrameCountsUpdatesAndSkipsAllOnes) {
  SubMaster sm({"carState"});
  sm.update(0);
  // The bookkeeping half counts as a cycle of its own, hence 3 after two updates and this call.
  sm.update_msgs(boot_ns(), {});
  sm.update(0);
  EXPECT_EQ(sm.frame, 3u);
  // From UINT64_MAX - 2 the next cycle gives UINT64_MAX - 1. The one after would be the all-ones
  // value; it is skipped and counting resumes at 1, not 0.
  sm.frame = UINT64_MAX - 2;
  sm.update(0);
  EXPECT_EQ(sm.frame, UINT64_MAX - 1);
  sm.update(0);
  EXPECT_EQ(sm.frame, 1u);
}

TEST_F(BusTest, AliveWithinTenPeriods) {
  struct Case {
    const char *service;  // frequency in the table
    double age_s;
    bool alive;
  };
  // The limit is ten periods and is exclusive: at 20 Hz a period is 0.05 s, so 0.49 s is alive
  // while exactly 0.5 s is not. A frequency of 0 has no limit, so even 1e6 s passes.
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
  // A word is 8 bytes. The reader does not copy: it points into the array mb keeps for toBytes(),
  // so mb must stay alive and toBytes() must not be called again while event is in use.
  kj::ArrayPtr<const capnp::word> words(reinterpret_cast<const capnp::word *>(bytes.begin()), bytes.size() / 8);
  capnp::FlatArrayMessageReader reader(words);
  auto event = reader.getRoot<tavlo::Event>();

  // An invented time: the cases pass their own clock to update_msgs, so no test has to sleep and
  // results do not depend on the machine's uptime.
  const uint64_t t0 = 1000 * kSecond;
  for (const Case &c : cases) {
    SubMaster sm({c.service});
    sm.update_msgs(t0, {{c.service, event}});
    EXPECT_TRUE(sm.updated(c.service));
    EXPECT_EQ(sm.rcv_time(c.service), t0);
    // Adding 0.5 rounds to the nearest nanosecond, since a product such as 0.099 * 1e9 may fall
    // just below the whole number and be cut down. The empty list makes this cycle only
    // re-evaluate the age.
    sm.update_msgs(t0 + uint64_t(c.age_s * kSecond + 0.5), {});
    EXPECT_EQ(sm.alive(c.service), c.alive) << c.service << " after " << c.age_s << " s";
  }
}

TEST_F(BusTest, AllChecksTheListedServices) {
  MessageBuilder good, bad;
  good.initEvent(true);
  bad.initEvent(false);
  // Each builder keeps its own flat array, which the readers below point into, so both builders
  // have to outlive the SubMasters' use of the events.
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
  // carParams passes without a message because a service starts out valid and one with frequency 0
  // is alive after any cycle.
  EXPECT_TRUE(sm.allAliveAndValid({"controlsState", "carParams"}));
  EXPECT_FALSE(sm.allValid({"controlsState", "carState"}));
  // With the valid flag off, carState's invalid event is not looked at; only its freshness counts.
  EXPECT_TRUE(sm.all_({"carState"}, false, true));
  EXPECT_FALSE(sm.all_({"controlsState", "radarState"}, false, false)) << "radarState is not subscribed";
  EXPECT_TRUE(sm.all_({}, false, false));

  SubMaster strict({"controlsState", "deviceState"});
  strict.update_msgs(now, {{"controlsState", valid_event}});
  EXPECT_FALSE(strict.allAlive()) << "deviceState never sent";
  EXPECT_TRUE(strict.allAlive({"controlsState"}));
}

TEST_F(BusTest, NewestMessageOnceBetweenUpdates) {
  SubMaster sm({"controlsState"});
  PubMaster pm({"controlsState"});
  Delivery delivery("controlsState");
  delivery.connect(pm, sm);

  // Taken after connect(), which runs a varying number of updates, so the expectations below are
  // relative.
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
  // An empty cycle clears updated but leaves the receive frame and time at those of the last real
  // message.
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
  // An event marked invalid is still received and handed out; only a message that cannot be
  // decoded is treated as absent.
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
  // The explicit length 8 is needed: without it the string would end at the first zero byte. The
  // header announces far more data than the 16 bytes that follow.
  cases.push_back({"huge segment", std::string("\x00\x00\x00\x00\xff\xff\xff\x0f", 8) + std::string(16, 'x')});

  MessageBuilder good;
  good.initEvent().initControlsState().setAlertText1("abcdefg");
  auto bytes = good.toBytes();
  std::string flat(reinterpret_cast<const char *>(bytes.begin()), bytes.size());
  // Drops two whole words, so the size stays a multiple of 8 while the segment table still
  // promises the full length.
  cases.push_back({"truncated", flat.substr(0, flat.size() - 16)});

  std::string unterminated = flat;
  // Seven letters and the terminator fill one word, and the search includes that zero byte. Index
  // at + 7 is therefore the terminator, which the next line overwrites.
  size_t at = unterminated.find(std::string("abcdefg\0", 8));
  unterminated[at + 7] = 'h';
  cases.push_back({"text without terminator", unterminated});

  // A peer with another idea of the payload: a list where a struct belongs.
  MessageBuilder list;
  list.initEvent().initSensorEvents(3);
  auto list_bytes = list.toBytes();
  std::string mismatched(reinterpret_cast<const char *>(list_bytes.begin()), list_bytes.size());
  const uint16_t controls_state = 6;
  // Offset 24 is where the two-byte discriminant lies. Changing it alone relabels the payload as
  // controlsState while its pointer still describes a list.
  std::memcpy(&mismatched[8 + 8 + 8], &controls_state, 2);  // segment table, root pointer, logMonoTime
  cases.push_back({"list for a struct", mismatched});

  // Well formed, but another service's member: reading this service's
  // member from it would meet a list where a struct belongs.
  cases.push_back(
      {"another service's member", std::string(reinterpret_cast<const char *>(list_bytes.begin()), list_bytes.size())});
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
  // The second round repeats all seven cases, so fourteen bad messages must together leave a
  // single mention of the service in the log.
  for (int round = 0; round < 2; round++) {
    for (auto &[name, bytes] : bad_messages()) {
      ASSERT_GT(pm.send("controlsState", reinterpret_cast<capnp::byte *>(bytes.data()), bytes.size()), 0) << name;
      // Without this the update could run before the bad message arrives, and the expectations
      // below would pass without testing anything.
      delivery.wait(1);
      sm.update(0);
      EXPECT_FALSE(sm.updated("controlsState")) << name;
      EXPECT_EQ(sm.rcv_frame("controlsState"), rcv_frame) << name;
      EXPECT_TRUE(sm.valid("controlsState")) << name;
      EXPECT_EQ(cruise(sm), 7.0f) << name;
      // send_cruise sets no alert text, so anything but an empty string would have leaked from one
      // of the rejected messages.
      EXPECT_EQ(sm["controlsState"].getControlsState().getAlertText1(), "") << name;
    }
  }
  std::string log = testing::internal::GetCapturedStderr();
  size_t first = log.find("controlsState");
  ASSERT_NE(first, std::string::npos) << "the first bad message is logged";
  EXPECT_EQ(log.find("controlsState", first + 1), std::string::npos) << "only once: " << log;

  // Refused messages must not block the service: the next good one is taken as usual.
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
    // Goes through PubSocket::create, which reports failure as nullptr; a PubMaster would stop the
    // test process here.
    EXPECT_EQ(PubSocket::create(ctx.get(), "controlsState"), nullptr);
    return;
  }
  PubMaster second({"controlsState"});
  testing::internal::CaptureStdout();
  // On shared memory it is the older publisher that loses: creating the second one succeeds, and
  // the first finds out at its next send.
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
  // Both messages must have arrived before drain(), or a late one would turn up in the update that
  // follows.
  delivery.wait(2);
  sm.drain();
  sm.update(0);
  EXPECT_FALSE(sm.updated("controlsState"));
}

TEST_F(BusTest, ServicesOutsideThePollAreTriedEveryUpdate) {
  // Only carState is polled and nobody publishes it, so controlsState can come through only by
  // being tried outside the poll.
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
  // Resends until each service has been seen, which covers first messages lost while subscriptions
  // or reader registrations are still settling. The deadline turns a service that never delivers
  // into a failed count instead of a hang.
  while (seen.size() < kInterfaceServices.size() && Clock::now() < deadline) {
    for (const char *s : kInterfaceServices) {
      if (!seen.count(s)) {
        ASSERT_GT(send_empty(pm, s), 0) << s;
      }
    }
    sm.update(zmq_mode() ? 50 : 0);
    for (const char *s : kInterfaceServices) {
      // updated() is reset by the next cycle, so arrivals are collected across rounds.
      if (sm.updated(s)) seen.insert(s);
    }
  }
  EXPECT_EQ(seen.size(), kInterfaceServices.size());
}

}  // namespace
