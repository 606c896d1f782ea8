// bus_dump and bus_send end to end, over both transports.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "common/testing/tool.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/tests/bus_test_util.h"

// Runs bus_dump and bus_send as tools and checks their exit codes and output. Each test runs once
// per transport, with SetUp choosing ZMQ through the environment that the tools and the test's own
// sockets work under. Messages are sent repeatedly, because a subscriber misses what was published
// before it connected.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

class BusTools : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      // Fixture members are built before SetUp runs, so these changes to the environment come
      // after anything TestEnv's constructor does.
      ports.emplace();
      unsetenv("LANVIK_PREFIX");
      setenv("ZMQ", "1", 1);
    }
  }
  // The variable would otherwise outlive the test in this process and carry over into a later msgq
  // case.
  void TearDown() override { unsetenv("ZMQ"); }
  std::optional<ZmqPortsLock> ports;
  TestEnv env;
};

TEST_P(BusTools, SendIsDumpedAsText) {
  Tool dump({BUS_DUMP, "-n", "2", "carState", "deviceState"});
  // Repeats cover subscribers still finding the new publisher.
  Tool send({BUS_SEND, "-n", "30", "-r", "20", "carState", "(vEgo = 12.5, gearShifter = drive)"});
  ASSERT_EQ(dump.finish(), 0) << dump.err;
  EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 2) << dump.out;
  // rfind with position 0 can match only at the start, so this checks how the output begins.
  EXPECT_EQ(dump.out.rfind("carState: (logMonoTime = ", 0), 0u) << dump.out;
  for (const char *field : {"valid = true, carState = (vEgo = 12.5, ", ", gearShifter = drive, "}) {
    EXPECT_NE(dump.out.find(field), std::string::npos) << field << " in " << dump.out;
  }
}

TEST_P(BusTools, SendRefusesBadInput) {
  const std::vector<std::vector<std::string>> cases = {
      {BUS_SEND, "carStat", "()"},                  // not a service
      {BUS_SEND, "can", "()"},                      // no payload in this schema
      {BUS_SEND, "carState", "(vEgo = fast)"},      // wrong type
      {BUS_SEND, "carState", "(noSuchField = 1)"},  // unknown field
      {BUS_SEND, "carState"},                       // no payload
  };
  for (const auto &args : cases) {
    Tool send(args);
    EXPECT_EQ(send.finish(), 1) << args.back();
    EXPECT_NE(send.err.find("bus_send"), std::string::npos) << args.back() << ": " << send.err;
  }
}

TEST_P(BusTools, DumpReportsUndecodableMessages) {
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "radarState"));
  ASSERT_TRUE(pub);
  Tool dump({BUS_DUMP, "-n", "1", "radarState"});
  MessageBuilder good;
  good.initEvent().initRadarState().initLeadOne().setDRel(31);
  auto bytes = good.toBytes();
  char garbage[] = "garbage!";
  // Keep sending until the dump has subscribed and printed one good message.
  std::atomic<bool> done{false};
  std::thread sender([&] {
    // At most 200 rounds 50 ms apart, about 10 s, so the thread ends even if the dump never gets
    // its message.
    for (int i = 0; i < 200 && !done; i++) {
      // Sends the 8 characters without the terminating zero, which is the size the error text
      // below must report.
      pub->send(garbage, 8);
      pub->send(reinterpret_cast<char *>(bytes.begin()), bytes.size());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  int code = dump.finish();
  done = true;
  // Joined before the ASSERT, which returns from the test on failure; destroying a thread that is
  // still joinable would terminate the program.
  sender.join();
  ASSERT_EQ(code, 0) << dump.err;
  EXPECT_NE(dump.out.find("radarState = (leadOne = (dRel = 31, "), std::string::npos) << dump.out << dump.err;
  EXPECT_NE(dump.err.find("radarState: message of 8 bytes does not decode"), std::string::npos) << dump.err;
}

INSTANTIATE_TEST_SUITE_P(Transports, BusTools, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "zmq" : "msgq"; });

}  // namespace
