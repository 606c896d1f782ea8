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
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/tests/bus_test_util.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// A tool run with its standard output and error collected.
class Tool {
 public:
  explicit Tool(std::vector<std::string> args) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    out_fd_ = out[0];
    err_fd_ = err[0];
  }
  ~Tool() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_fd_);
    close(err_fd_);
  }

  // Collects output until the tool exits (or the time is up, then it is
  // killed). Returns its exit code, -1 when it had to be killed.
  int finish(int timeout_ms = 15000) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    bool out_open = true, err_open = true;
    while ((out_open || err_open) && Clock::now() < deadline) {
      pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
      if (::poll(fds, 2, 100) <= 0) continue;
      out_open = drain(out_fd_, fds[0].revents, &out) && out_open;
      err_open = drain(err_fd_, fds[1].revents, &err) && err_open;
    }
    if (out_open || err_open) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string out, err;

 private:
  static bool drain(int fd, short revents, std::string *into) {
    if (!(revents & (POLLIN | POLLHUP))) return true;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof(buf));
    if (n <= 0) return false;
    into->append(buf, size_t(n));
    return true;
  }
  pid_t pid_ = -1;
  int out_fd_ = -1, err_fd_ = -1;
};

class BusTools : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      ports.emplace();
      unsetenv("LANVIK_PREFIX");
      setenv("ZMQ", "1", 1);
    }
  }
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
    for (int i = 0; i < 200 && !done; i++) {
      pub->send(garbage, 8);
      pub->send(reinterpret_cast<char *>(bytes.begin()), bytes.size());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  int code = dump.finish();
  done = true;
  sender.join();
  ASSERT_EQ(code, 0) << dump.err;
  EXPECT_NE(dump.out.find("radarState = (leadOne = (dRel = 31, "), std::string::npos) << dump.out << dump.err;
  EXPECT_NE(dump.err.find("radarState: message of 8 bytes does not decode"), std::string::npos) << dump.err;
}

INSTANTIATE_TEST_SUITE_P(Transports, BusTools, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "zmq" : "msgq"; });

}  // namespace
