// The socket layer over both transports: factories, endpoints, receive
// modes, interruption and the poller's capacity.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "common/testing/test_env.h"
#include "tavlo/messaging/impl_msgq.h"
#include "tavlo/messaging/impl_zmq.h"
#include "tavlo/messaging/tests/bus_test_util.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs one set of socket tests against both the shared-memory and the ZMQ transport, then checks
// the behaviour that differs between them. The fixtures select the transport through the
// environment before creating a context, because the factories decide by it which classes to
// build. Test bodies then create a publisher before its subscriber, wait for the connection where
// ZMQ needs it, and only then send. Sockets are locals of the test body, so they are gone before
// TearDown drops the context. This helper gives the elapsed milliseconds used for the timing
// bounds.
double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The bool parameter is true for ZMQ. Members are destroyed in reverse order, so the port lock,
// declared first, is released last, after the context and the environment are gone.
class SocketTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Only ZMQ uses fixed TCP ports, so only that variant takes the lock, and it does so before
    // any socket can bind.
    if (GetParam()) ports.emplace();
    use_transport(GetParam());
    ctx.reset(Context::create());
  }
  // The variables are process-wide, so they are cleared here to keep one test's transport and bind
  // address from leaking into the next.
  void TearDown() override {
    ctx.reset();
    unsetenv("ZMQ");
    unsetenv("ZMQ_BIND_ADDR");
  }
  bool zmq() const { return GetParam(); }

  std::optional<ZmqPortsLock> ports;
  TestEnv env;
  std::unique_ptr<Context> ctx;
};

// Names the variants in the test output, for example Transports/SocketTest.PublishAndReceive/zmq
// instead of a bare index.
std::string transport_name(const testing::TestParamInfo<bool> &info) { return info.param ? "zmq" : "msgq"; }

// Each object is cast to both implementations, and exactly one cast must succeed. A factory that
// ignored the setting would fail under one of the two parameters.
TEST_P(SocketTest, FactoriesFollowTheZmqVariable) {
  std::unique_ptr<SubSocket> sub(SubSocket::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create());
  std::unique_ptr<Poller> poller(Poller::create());
  EXPECT_EQ(dynamic_cast<ZMQContext *>(ctx.get()) != nullptr, zmq());
  EXPECT_EQ(dynamic_cast<ZMQSubSocket *>(sub.get()) != nullptr, zmq());
  EXPECT_EQ(dynamic_cast<ZMQPubSocket *>(pub.get()) != nullptr, zmq());
  EXPECT_EQ(dynamic_cast<ZMQPoller *>(poller.get()) != nullptr, zmq());
  EXPECT_EQ(dynamic_cast<MSGQContext *>(ctx.get()) != nullptr, !zmq());
  EXPECT_EQ(dynamic_cast<MSGQSubSocket *>(sub.get()) != nullptr, !zmq());
  EXPECT_EQ(dynamic_cast<MSGQPubSocket *>(pub.get()) != nullptr, !zmq());
  EXPECT_EQ(dynamic_cast<MSGQPoller *>(poller.get()) != nullptr, !zmq());
}

TEST_P(SocketTest, PublishAndReceive) {
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "carState"));
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "carState"));
  ASSERT_TRUE(pub && sub);
  // A ZMQ subscription reaches the publisher asynchronously, and messages sent before that are
  // dropped. The shared-memory reader is registered once it is created, so it needs no wait.
  if (zmq()) {
    ASSERT_TRUE(wait_connected(pub.get(), sub.get()));
  }

  char first[] = "first", second[] = "second";
  EXPECT_EQ(pub->send(first, 5), 5);
  EXPECT_EQ(pub->send(second, 6), 6);
  for (const char *want : {"first", "second"}) {
    auto msg = receive_within(sub.get(), 2000);
    ASSERT_TRUE(msg) << want;
    EXPECT_EQ(std::string(msg->getData(), msg->getSize()), want);
  }
}

TEST_P(SocketTest, ReceiveOnAnIdleService) {
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "radarState"));
  ASSERT_TRUE(sub);

  auto t0 = Clock::now();
  // Preset errno to an arbitrary value, so that the zero expected below proves the receive cleared
  // it rather than left it alone. ZMQ makes no such promise here, so it is not checked.
  errno = 123;
  EXPECT_EQ(sub->receive(true), nullptr);
  if (!zmq()) {
    EXPECT_EQ(errno, 0);
  }
  EXPECT_LT(ms_since(t0), 50);

  t0 = Clock::now();
  EXPECT_FALSE(receive_within(sub.get(), 200));
  // The lower bound leaves 50 ms of slack under the 200 ms asked for, and the upper one is loose
  // enough for a busy machine.
  EXPECT_GE(ms_since(t0), 150);
  EXPECT_LT(ms_since(t0), 2000);
}

TEST_P(SocketTest, BlockingReceiveWakesForAMessage) {
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "modelV2"));
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "modelV2"));
  ASSERT_TRUE(pub && sub);
  if (zmq()) {
    ASSERT_TRUE(wait_connected(pub.get(), sub.get()));
  }

  // The delay gives the main thread time to block in receive first. Sending at once could leave
  // the message already waiting, and the wake-up would go untested.
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    char data[] = "late";
    pub->send(data, 4);
  });
  sub->setTimeout(-1);
  std::unique_ptr<Message> msg(sub->receive(false));
  // Join before the assertion: ASSERT_TRUE returns from the test on failure, and destroying a
  // thread that is still joinable terminates the program.
  sender.join();
  ASSERT_TRUE(msg);
  EXPECT_EQ(std::string(msg->getData(), msg->getSize()), "late");
}

TEST_P(SocketTest, PollerRefusesThe128thSocket) {
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "deviceState"));
  ASSERT_TRUE(sub);
  std::unique_ptr<Poller> poller(Poller::create());
  // Registering the same socket repeatedly is enough to fill the poller, since duplicates take up
  // entries too. MAX_POLLERS - 1 registrations succeed and the next one returns -1.
  for (int i = 0; i < MAX_POLLERS - 1; i++) ASSERT_EQ(poller->registerSocket(sub.get()), 0) << i;
  testing::internal::CaptureStderr();
  EXPECT_EQ(poller->registerSocket(sub.get()), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("refusing"), std::string::npos);
}

TEST_P(SocketTest, PollerReportsReadySocketsInOrder) {
  const char *names[] = {"carState", "carControl", "controlsState"};
  std::vector<std::unique_ptr<PubSocket>> pubs;
  std::vector<std::unique_ptr<SubSocket>> subs;
  for (const char *name : names) {
    pubs.emplace_back(PubSocket::create(ctx.get(), name));
    subs.emplace_back(SubSocket::create(ctx.get(), name));
    ASSERT_TRUE(pubs.back() && subs.back());
    if (zmq()) {
      ASSERT_TRUE(wait_connected(pubs.back().get(), subs.back().get()));
    }
  }
  std::unique_ptr<Poller> poller(Poller::create({subs[0].get(), subs[1].get(), subs[2].get()}));
  // Nothing has been published yet, so a zero timeout must return an empty list at once. It also
  // shows that connecting left no stray message behind.
  EXPECT_TRUE(poller->poll(0).empty());

  char data[] = "x";
  // Sent in the reverse of registration order: the result must still list socket 0 before socket
  // 2, and leave out the idle socket 1.
  pubs[2]->send(data, 1);
  pubs[0]->send(data, 1);
  // Over ZMQ the two messages may arrive at different moments, so one poll may report just one
  // socket. Polling does not consume messages, so the loop can ask again until both show up or two
  // seconds pass.
  std::vector<SubSocket *> ready;
  auto t0 = Clock::now();
  while (ready.size() < 2 && ms_since(t0) < 2000) ready = poller->poll(100);
  EXPECT_EQ(ready, (std::vector<SubSocket *>{subs[0].get(), subs[2].get()}));
}

// The C functions hand back owned objects, held here in unique_ptrs. The context is declared first
// and therefore outlives the sockets and the poller.
TEST_P(SocketTest, CEntryPoints) {
  std::unique_ptr<Context> c(messaging_context_create());
  std::unique_ptr<PubSocket> pub(messaging_pubsocket_create(c.get(), "liveCalibration"));
  std::unique_ptr<SubSocket> sub(messaging_subsocket_create(c.get(), "liveCalibration"));
  ASSERT_TRUE(pub && sub);
  SubSocket *list[] = {sub.get()};
  std::unique_ptr<Poller> poller(messaging_poller_create(list, 1));
  if (zmq()) {
    ASSERT_TRUE(wait_connected(pub.get(), sub.get()));
  }
  char data[] = "c";
  pub->send(data, 1);
  EXPECT_EQ(poller->poll(2000), std::vector<SubSocket *>{sub.get()});
  // A null service name yields a null socket instead of a crash.
  EXPECT_EQ(messaging_subsocket_create(c.get(), nullptr), nullptr);
}

// Bool() supplies false and then true, so each TEST_P above runs once per transport.
INSTANTIATE_TEST_SUITE_P(Transports, SocketTest, ::testing::Bool(), transport_name);

// Transport-specific behaviour.

class MsgqSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    use_transport(false);
    ctx.reset(Context::create());
  }
  TestEnv env;
  std::unique_ptr<Context> ctx;
};

TEST_F(MsgqSocketTest, UnknownServiceWarnsAndStillWorks) {
  testing::internal::CaptureStdout();
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "notAService"));
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "notAService"));
  std::string out = testing::internal::GetCapturedStdout();
  // One warning per endpoint: creating the publisher prints the first and creating the subscriber
  // the second.
  EXPECT_EQ(out, "Warning, notAService is not in service list.\nWarning, notAService is not in service list.\n");
  ASSERT_TRUE(sub && pub);
  char data[] = "ok";
  pub->send(data, 2);
  // The queue is addressed by name and needs no port from the service table, so an unlisted name
  // still carries messages. A non-blocking receive suffices, as the send has already put the
  // message in shared memory.
  EXPECT_TRUE(std::unique_ptr<Message>(sub->receive(true)));

  // Without the check there is no warning.
  testing::internal::CaptureStdout();
  std::unique_ptr<SubSocket> quiet(SubSocket::create(ctx.get(), "notAService", "127.0.0.1", false, false));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(quiet);
}

TEST_F(MsgqSocketTest, RefusesOtherHostsAndBadNames) {
  testing::internal::CaptureStderr();
  // Shared memory reaches only this machine, so another host is refused with an error instead of
  // quietly reading the local queue.
  EXPECT_EQ(SubSocket::create(ctx.get(), "carState", "192.0.2.1"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("only 127.0.0.1"), std::string::npos);
  EXPECT_EQ(SubSocket::create(nullptr, "carState"), nullptr);

  // Opening a queue under a refused name prints a warning to stdout. It is captured only to keep
  // the test output tidy, and its text is not compared.
  testing::internal::CaptureStdout();
  EXPECT_EQ(SubSocket::create(ctx.get(), "../escape", "127.0.0.1", false, false), nullptr);
  EXPECT_EQ(PubSocket::create(ctx.get(), "../escape", false), nullptr);
  testing::internal::GetCapturedStdout();
}

// The newest publisher owns the queue. Both live in one process here, so telling them apart takes
// more than the process id.
TEST_F(MsgqSocketTest, SecondPublisherSupersedesTheFirst) {
  std::unique_ptr<PubSocket> first(PubSocket::create(ctx.get(), "carParams"));
  std::unique_ptr<PubSocket> second(PubSocket::create(ctx.get(), "carParams"));
  char data[] = "x";
  testing::internal::CaptureStdout();
  // Cleared first, so that EADDRINUSE can only come from the refused send.
  errno = 0;
  EXPECT_EQ(first->send(data, 1), -1);
  EXPECT_EQ(errno, EADDRINUSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Killing old publisher: carParams\n");
  EXPECT_EQ(second->send(data, 1), 1);
}

// Stands for a handler the application installed itself. The count shows whether it ran while a
// receive was waiting.
int g_foreign_handler_calls = 0;
void foreign_handler(int) { g_foreign_handler_calls++; }

// Every negative timeout waits without limit, like -1: asleep, and ended by
// the signal.
TEST_F(MsgqSocketTest, BlockingReceiveStopsOnSigintAndSigterm) {
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "deviceState"));
  ASSERT_TRUE(sub);
  // Both signals are tried with -1, then each with another negative timeout, so a wait that treats
  // only -1 as endless fails here.
  for (auto [sig, timeout] :
       {std::pair{SIGINT, -1}, std::pair{SIGTERM, -1}, std::pair{SIGINT, -2}, std::pair{SIGTERM, INT_MIN}}) {
    SCOPED_TRACE(timeout);
    sub->setTimeout(timeout);
    struct sigaction mine = {}, old = {};
    mine.sa_handler = foreign_handler;
    sigemptyset(&mine.sa_mask);
    sigaction(sig, &mine, &old);
    g_foreign_handler_calls = 0;

    // The 150 ms pause lets the receive install its own handling and block. A signal arriving
    // earlier would run foreign_handler and break the zero count expected below.
    std::thread killer([sig] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      kill(getpid(), sig);
    });
    auto t0 = Clock::now();
    errno = 0;
    Message *msg = sub->receive(false);  // no timeout: only the signal ends it
    // Copy errno at once, because joining the thread may change it.
    int err = errno;
    killer.join();
    EXPECT_EQ(msg, nullptr) << sig;
    EXPECT_EQ(err, EINTR) << sig;
    EXPECT_LT(ms_since(t0), 2000) << sig;
    EXPECT_EQ(g_foreign_handler_calls, 0) << "the wait took the signal over";

    struct sigaction now = {};
    // Passing a null new action only queries, so this reads the handler that receive left in place
    // without altering it.
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, foreign_handler) << "handler restored";
    // Put back the handler from before the test, so that the next round and later tests start from
    // the original state.
    sigaction(sig, &old, nullptr);
  }
}

// Here the port lock is a plain member, since every test of this fixture uses TCP ports.
class ZmqSocketTest : public ::testing::Test {
 protected:
  ZmqPortsLock ports;
  void SetUp() override {
    use_transport(true);
    ctx.reset(Context::create());
  }
  void TearDown() override {
    ctx.reset();
    unsetenv("ZMQ");
    unsetenv("ZMQ_BIND_ADDR");
  }
  TestEnv env;
  std::unique_ptr<Context> ctx;
};

TEST_F(ZmqSocketTest, EndpointsFromTheServiceTable) {
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "deviceState"));
  std::unique_ptr<SubSocket> remote(SubSocket::create(ctx.get(), "liveMapData", "192.0.2.7"));
  // With the service check off, a name that is not in the table is taken as the port itself:
  // "8123" becomes port 8123.
  std::unique_ptr<SubSocket> raw_port(SubSocket::create(ctx.get(), "8123", "127.0.0.1", false, false));
  ASSERT_TRUE(sub && remote && raw_port);
  // deviceState maps to port 8001 and liveMapData to 8058. No publisher is needed, because a ZMQ
  // connect succeeds before anyone listens.
  EXPECT_EQ(zmq_endpoint(sub->getRawSocket()), "tcp://127.0.0.1:8001");
  EXPECT_EQ(zmq_endpoint(remote->getRawSocket()), "tcp://192.0.2.7:8058");
  EXPECT_EQ(zmq_endpoint(raw_port->getRawSocket()), "tcp://127.0.0.1:8123");
}

TEST_F(ZmqSocketTest, PublisherBindsLoopbackByDefault) {
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "deviceState"));
  std::unique_ptr<SubSocket> loopback(SubSocket::create(ctx.get(), "deviceState"));
  // Any other address of the machine stands for an outside interface.
  std::unique_ptr<SubSocket> other(SubSocket::create(ctx.get(), "deviceState", "127.0.0.2"));
  ASSERT_TRUE(pub && loopback && other);
  // The loopback path is proven first, so the silence on the other address comes from the binding
  // and not from a dead publisher.
  EXPECT_TRUE(wait_connected(pub.get(), loopback.get())) << "bound tcp://127.0.0.1:8001";
  EXPECT_FALSE(receive_within(other.get(), 200)) << "not bound on other addresses";
}

// Unlike the shared-memory transport, which only warns, ZMQ cannot form an endpoint without a
// port, so both creations fail.
TEST_F(ZmqSocketTest, UnknownServiceHasNoPort) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(SubSocket::create(ctx.get(), "notAService"), nullptr);
  EXPECT_EQ(PubSocket::create(ctx.get(), "notAService"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("notAService is not in service list"), std::string::npos);
}

// TCP allows one listener per address and port, so the first publisher keeps its place, the
// opposite of the shared-memory takeover. A separate context makes no difference, as the conflict
// lies in the operating system.
TEST_F(ZmqSocketTest, SecondPublisherIsRefused) {
  std::unique_ptr<PubSocket> first(PubSocket::create(ctx.get(), "carParams"));
  ASSERT_TRUE(first);
  std::unique_ptr<Context> other(Context::create());
  EXPECT_EQ(PubSocket::create(other.get(), "carParams"), nullptr);
  EXPECT_EQ(PubSocket::create(ctx.get(), "carParams"), nullptr);
}

TEST_F(ZmqSocketTest, BindAddressSetting) {
  // Another loopback address stands in for a machine's outside interface.
  setenv("ZMQ_BIND_ADDR", "127.0.0.2", 1);
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "navInstruction"));
  ASSERT_TRUE(pub);
  // The bind setting affects publishers only: this subscriber still connects to the default
  // address and so must hear nothing.
  std::unique_ptr<SubSocket> local(SubSocket::create(ctx.get(), "navInstruction"));
  std::unique_ptr<SubSocket> remote(SubSocket::create(ctx.get(), "navInstruction", "127.0.0.2"));
  ASSERT_TRUE(remote && local);
  EXPECT_TRUE(wait_connected(pub.get(), remote.get()));
  EXPECT_FALSE(std::unique_ptr<Message>(local->receive(true))) << "nothing listens on 127.0.0.1";

  // Only a plain dotted IPv4 address is accepted. The list tries an interface name, an address
  // with a port, a full endpoint, too few octets and IPv6. The service uiPlan is not bound in this
  // test, so a taken port cannot explain the null result.
  for (const char *bad : {"eth0", "127.0.0.1:9000", "tcp://0.0.0.0", "1.2.3", "::1"}) {
    setenv("ZMQ_BIND_ADDR", bad, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PubSocket::create(ctx.get(), "uiPlan"), nullptr) << bad;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ZMQ_BIND_ADDR"), std::string::npos) << bad;
  }
}

TEST(TransportChoice, PrefixWithZmqStops) {
  TestEnv env;  // sets LANVIK_PREFIX
  // The statement runs in a child process, so neither the exit nor the changed variable reaches
  // the test runner. Both the exit code 1 and the message on stderr must match.
  EXPECT_EXIT(
      {
        setenv("ZMQ", "", 1);
        Context::create();
      },
      ::testing::ExitedWithCode(1), "LANVIK_PREFIX not supported with ZMQ backend\n");
}

}  // namespace
