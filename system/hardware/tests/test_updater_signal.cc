// The device backend's updater signals, with real processes: a stand-in
// updater and decoys whose command lines only mention the name. The scan
// runs over a process table of this test's own children (LANVIK_PROC_DIR),
// so nothing else on the machine can be signalled.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "system/hardware/dovra/device.h"

extern char **environ;

namespace {

using Request = HardwareBackend::UpdaterRequest;

// Records each SIGUSR1 and SIGHUP it gets, one name a line, in the file named
// by its first argument; says when its handlers are in place, and ends with
// the test process.
const char *STANDIN = R"(
import os, signal, sys, time
out = sys.argv[1]
parent = os.getppid()
def record(sig, frame):
    with open(out, 'a') as f:
        f.write(signal.Signals(sig).name + '\n')
for s in (signal.SIGUSR1, signal.SIGHUP):
    signal.signal(s, record)
open(out + '.ready', 'w').close()
while os.getppid() == parent:
    time.sleep(0.02)
)";

std::string read_text(const std::string &path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool wait_for(const std::function<bool()> &done, int ms = 5000) {
  for (int waited = 0; waited < ms; waited += 10) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

volatile sig_atomic_t signals_to_self = 0;

class UpdaterSignalTest : public ::testing::Test {
 protected:
  UpdaterSignalTest() : proc(env.tmp_dir() + "/proc") {
    mkdir(proc.c_str(), 0700);
    setenv("LANVIK_PROC_DIR", proc.c_str(), 1);
  }
  ~UpdaterSignalTest() override {
    for (pid_t pid : children) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    unsetenv("LANVIK_PROC_DIR");
  }

  // Starts argv and lists it in the test's process table.
  pid_t start(const std::vector<std::string> &argv) {
    std::vector<char *> args;
    for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // Quiet: tail would print the log into the test's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    EXPECT_EQ(posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ), 0) << argv[0];
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) return -1;
    children.push_back(pid);
    const std::string dir = proc + "/" + std::to_string(pid);
    mkdir(dir.c_str(), 0700);
    EXPECT_EQ(symlink(("/proc/" + std::to_string(pid) + "/cmdline").c_str(), (dir + "/cmdline").c_str()), 0);
    return pid;
  }

  // A stand-in whose last argument is `name`; returns the file of its record.
  std::string start_standin(const std::string &name) {
    const std::string out = env.tmp_dir() + "/record" + std::to_string(children.size());
    start({PYTHON3, "-c", STANDIN, out, name});
    return out;
  }
  // Until the stand-ins' handlers are in place (a signal before would end them).
  void wait_ready(const std::vector<std::string> &records) {
    for (const auto &out : records) {
      EXPECT_TRUE(wait_for([&] { return access((out + ".ready").c_str(), F_OK) == 0; })) << out;
    }
  }

  bool running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

  TestEnv env;
  std::string proc;
  std::vector<pid_t> children;
};

TEST_F(UpdaterSignalTest, OnlyTheUpdaterGetsOneSignalPerRequest) {
  HardwareDevice device;
  const std::string updater = start_standin("selfdrive.updated");
  // Each of these would match a pattern search of whole command lines.
  const char *decoy_names[] = {"selfdrive_updated", "selfdrive.updated.log", "xselfdrive.updated", "selfdrive.updated ",
                               "-m selfdrive.updated"};
  std::vector<std::string> decoys;
  for (const char *name : decoy_names) decoys.push_back(start_standin(name));
  wait_ready(decoys);
  wait_ready({updater});
  const std::string log = env.tmp_dir() + "/selfdrive.updated.log";
  { std::ofstream(log) << "started\n"; }
  const pid_t tail = start({"/usr/bin/tail", "-f", "--pid=" + std::to_string(getpid()), log});
  // Names that are not pids ("self" in the real table) are not processes of
  // their own: the stand-in must not be signalled twice through one.
  ASSERT_EQ(symlink((proc + "/" + std::to_string(children[0])).c_str(), (proc + "/self").c_str()), 0);
  // This process never signals itself, whatever its command line says.
  const std::string own = proc + "/" + std::to_string(getpid());
  mkdir(own.c_str(), 0700);
  { std::ofstream(own + "/cmdline") << std::string("lanvik\0selfdrive.updated\0", 26); }
  signals_to_self = 0;
  auto *old_usr1 = signal(SIGUSR1, [](int) { signals_to_self = signals_to_self + 1; });
  auto *old_hup = signal(SIGHUP, [](int) { signals_to_self = signals_to_self + 1; });

  // Signals of one kind do not queue: each request is seen before the next.
  std::string expected;
  for (auto [request, name] : {std::pair{Request::CHECK, "SIGUSR1\n"}, std::pair{Request::DOWNLOAD, "SIGHUP\n"},
                               std::pair{Request::CHECK, "SIGUSR1\n"}}) {
    EXPECT_EQ(device.signal_updater(request), 1);
    expected += name;
    EXPECT_TRUE(wait_for([&] { return read_text(updater).size() >= expected.size(); }));
  }
  // Late signals would have arrived by now as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(read_text(updater), expected);
  for (size_t i = 0; i < decoys.size(); i++) EXPECT_EQ(read_text(decoys[i]), "") << decoy_names[i];
  EXPECT_TRUE(running(tail));
  EXPECT_EQ(signals_to_self, 0);
  signal(SIGUSR1, old_usr1);
  signal(SIGHUP, old_hup);
}

TEST_F(UpdaterSignalTest, NoUpdaterIsReported) {
  HardwareDevice device;
  const std::string decoy = start_standin("selfdrive_updated");
  wait_ready({decoy});
  // Gone processes leave entries whose command line cannot be read.
  const std::string gone = proc + "/999999999";
  mkdir(gone.c_str(), 0700);
  EXPECT_EQ(device.signal_updater(Request::CHECK), 0);
  EXPECT_EQ(device.signal_updater(Request::DOWNLOAD), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(read_text(decoy), "");

  setenv("LANVIK_PROC_DIR", (env.tmp_dir() + "/missing").c_str(), 1);
  EXPECT_EQ(device.signal_updater(Request::CHECK), -1);
}

}  // namespace
