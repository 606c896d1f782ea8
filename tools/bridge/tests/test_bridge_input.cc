// Malformed input from the network, at both ends: each bad record is
// dropped and counted, the end keeps running, and a good record after them
// still goes through. The test plays the other end on a loopback socket.

#include <gtest/gtest.h>
#include <signal.h>
#include <zmq.h>

#include <string>
#include <vector>

#include "tavlo/messaging/messaging.h"
#include "tools/bridge/tests/bridge_fixture.h"
#include "tools/bridge/wire.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

struct Bad {
  const char *what;
  std::string record;
};

std::string garbage_words(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; i++) s[i] = char(i * 37 + 11);
  return s;
}

// Records neither end may act on, whichever end gets them.
std::vector<Bad> common_bad() {
  const std::string event = fixture_event("carState", 1, 1);
  return {
      {"empty", ""},
      {"one byte", std::string(1, char(BRIDGE_MESSAGE))},
      {"unknown kind", std::string("\x63\x01", 2)},
      {"hello of another version", std::string{char(BRIDGE_HELLO), char(99)}},
      {"unknown service", bridge_message(200, 0, event.data(), event.size())},
      {"not a bus message", bridge_message(14, 0, garbage_words(64).data(), 64)},
      {"a message cut short", bridge_message(14, 0, event.data(), event.size() - 8)},
      {"oversized message",
       bridge_message(14, 0, std::string(BRIDGE_MAX_MESSAGE + 8, '\0').data(), BRIDGE_MAX_MESSAGE + 8)},
      {"ack of an unknown stream", bridge_ack(9, 1)},
      {"ack of a wrong size", bridge_ack(3, 1) + "x"},
      {"taken of a wrong size", bridge_taken(100) + "x"},
  };
}

class BridgeInput : public ::testing::Test {
 protected:
  PrivateEnv side;
  void *ctx = zmq_ctx_new();
  void *sock = nullptr;
  ~BridgeInput() override {
    if (sock != nullptr) zmq_close(sock);
    zmq_ctx_term(ctx);
  }
  void send(const std::string &record, const std::string *id = nullptr) {
    const int linger = 0;
    zmq_setsockopt(sock, ZMQ_LINGER, &linger, sizeof(linger));
    if (id != nullptr) zmq_send(sock, id->data(), id->size(), ZMQ_SNDMORE);
    zmq_send(sock, record.data(), record.size(), 0);
  }
};

// The laptop end against a fake car end.
TEST_F(BridgeInput, LaptopEndDropsAndCountsWhatIsMalformed) {
  sock = zmq_socket(ctx, ZMQ_ROUTER);
  ASSERT_EQ(zmq_bind(sock, "tcp://127.0.0.1:*"), 0);
  char endpoint[256];
  size_t len = sizeof(endpoint);
  zmq_getsockopt(sock, ZMQ_LAST_ENDPOINT, endpoint, &len);
  const std::string port = std::string(endpoint).substr(std::string(endpoint).rfind(':') + 1);
  auto f = start_on(side, {BRIDGE, "follow", "127.0.0.1:" + port});
  // Its hello names it.
  std::string id;
  ASSERT_TRUE(wait_for([&] {
    char buf[256];
    const int n = zmq_recv(sock, buf, sizeof(buf), ZMQ_DONTWAIT);
    if (n > 0 && id.empty()) id.assign(buf, size_t(n));
    return !id.empty();
  }));
  std::vector<Bad> bad = common_bad();
  // A frame header for a one-piece frame of `size` bytes.
  auto frame = [](uint32_t seq, uint16_t w, uint16_t h, uint32_t size, uint32_t offset = 0) {
    return bridge_frame_header(3, seq, true, w, h, size, offset);
  };
  const std::vector<Bad> more = {
      {"a tap from the car (the laptop's own service)",
       [] {
         MessageBuilder b;
         b.initEvent().initUserFlag();
         auto bytes = b.toBytes();
         return bridge_message(43, 0, bytes.begin(), bytes.size());
       }()},
      {"status of a wrong size", bridge_status(1, {{3, 64, 48}}) + "xx"},
      {"status with an odd frame size", bridge_status(1, {{3, 63, 48}})},
      {"status with an unknown stream", bridge_status(1, {{6, 64, 48}})},
      {"frame of width 0", frame(0, 0, 48, 1) + "x"},
      {"frame too large", frame(0, 8192, 48, 1) + "x"},
      {"frame with unknown flags", frame(0, 64, 48, 1).replace(6, 1, "\x07") + "x"},
      {"frame without video", frame(0, 64, 48, 1)},
      {"frame of size 0", frame(0, 64, 48, 0) + "x"},
      {"frame of over 4 MiB", frame(0, 64, 48, BRIDGE_MAX_FRAME + 1) + "x"},
      {"a piece beyond its frame", frame(0, 64, 48, 10, 8) + "xxx"},
      {"a piece of a frame never begun", frame(5, 64, 48, 10, 4) + "xx"},
      {"frame of garbage video", frame(0, 64, 48, 3000) + garbage_words(3000)},
      {"frame of a size other than its stream's",
       bridge_frame_header(3, 1, true, 128, 96, 100, 0) + garbage_words(100)},
  };
  bad.insert(bad.end(), more.begin(), more.end());
  use_side(side);
  std::unique_ptr<Context> bus(Context::create());
  std::unique_ptr<SubSocket> car_state(SubSocket::create(bus.get(), "carState"));
  delete car_state->receive(true);
  // The stream the frames claim exists: a status first.
  send(bridge_status(42, {{3, 64, 48}}), &id);
  for (const Bad &b : bad) send(b.record, &id);
  // A two-part message is not a record either.
  zmq_send(sock, id.data(), id.size(), ZMQ_SNDMORE);
  zmq_send(sock, "\x03", 1, ZMQ_SNDMORE);
  zmq_send(sock, "x", 1, 0);
  const std::string good = fixture_event("carState", 2, 3);
  send(bridge_message(14, 7, good.data(), good.size()), &id);
  // Still alive: the good message reaches the bus, and the credit of the
  // three frames that parsed comes back (the garbage one once its decoder
  // gave up on it, the piece without a beginning at once).
  int acks = 0;
  std::string got;
  ASSERT_TRUE(wait_for([&] {
    char buf[256];
    int more_parts = 0;
    size_t sz = sizeof(more_parts);
    const int n = zmq_recv(sock, buf, sizeof(buf), ZMQ_DONTWAIT);
    if (n >= 1) {
      zmq_getsockopt(sock, ZMQ_RCVMORE, &more_parts, &sz);
      if (!more_parts && buf[0] == char(BRIDGE_ACK)) acks++;
    }
    std::unique_ptr<Message> m(car_state->receive(true));
    if (m) got.assign(m->getData(), m->getSize());
    return acks >= 3 && !got.empty();
  }));
  EXPECT_EQ(got, good);
  f->signal(SIGTERM);
  ASSERT_EQ(f->finish(), 0) << f->err;
  EXPECT_EQ(last_count(f->err, "malformed"), long(bad.size() + 1)) << f->err;
  EXPECT_EQ(last_count(f->err, "messages"), 1) << f->err;
}

// The car end against a fake laptop.
TEST_F(BridgeInput, CarEndDropsAndCountsWhatIsMalformed) {
  auto s = start_on(side, {BRIDGE, "serve", "--bind", "127.0.0.1:0"});
  ASSERT_TRUE(s->wait_for_output("listening on")) << s->err;
  sock = zmq_socket(ctx, ZMQ_DEALER);
  ASSERT_EQ(zmq_connect(sock, ("tcp://127.0.0.1:" + std::to_string(listening_port(*s))).c_str()), 0);
  std::vector<Bad> bad = common_bad();
  const std::string event = fixture_event("carState", 1, 1);
  bad.push_back({"a message on a service the laptop may not send", bridge_message(14, 0, event.data(), event.size())});
  bad.push_back({"a frame from the laptop", bridge_frame_header(3, 0, true, 64, 48, 1, 0) + "x"});
  bad.push_back({"a status from the laptop", bridge_status(1, {})});
  for (const Bad &b : bad) send(b.record);
  // A good tap still goes through to the car's bus.
  use_side(side);
  std::unique_ptr<Context> bus(Context::create());
  std::unique_ptr<SubSocket> flag(SubSocket::create(bus.get(), "userFlag"));
  delete flag->receive(true);
  MessageBuilder b;
  b.initEvent().initUserFlag();
  auto bytes = b.toBytes();
  const std::string tap(reinterpret_cast<char *>(bytes.begin()), bytes.size());
  std::string got;
  ASSERT_TRUE(wait_for([&] {
    send(bridge_message(43, 0, tap.data(), tap.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::unique_ptr<Message> m(flag->receive(true));
    if (m) got.assign(m->getData(), m->getSize());
    return !got.empty();
  }));
  EXPECT_EQ(got, tap);
  s->signal(SIGTERM);
  ASSERT_EQ(s->finish(), 0) << s->err;
  EXPECT_EQ(last_count(s->err, "malformed"), long(bad.size())) << s->err;
}

}  // namespace
