// The run command's process manager, with a small script standing in for
// the interface: each start follows one line of a plan.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "common/params.h"
#include "common/testing/test_env.h"

extern char **environ;

namespace {

// Start n runs plan line n: "exit N", "reboot" or "shutdown" (write the
// request, then wait to be stopped), "reboot-exit N" (write it and exit at
// once, deaf to a stop meanwhile), "wait". Starts and stops are logged to the events file.
const char *STUB = R"(#!/usr/bin/env bash
dir=$(dirname "$0")
n=$(( $(cat "$dir/starts" 2>/dev/null || echo 0) + 1 ))
echo "$n" >"$dir/starts"
echo "start $n" >>"$dir/events"
trap 'echo "stop $n" >>"$dir/events"; exit 0' TERM
action=$(sed -n "${n}p" "$dir/plan")
case $action in
  exit*) exit "${action#exit }" ;;
  reboot) "$PARAMS_TOOL" put DoReboot 1 >/dev/null ;;
  shutdown) "$PARAMS_TOOL" put DoShutdown 1 >/dev/null ;;
  reboot-exit*) trap '' TERM; "$PARAMS_TOOL" put DoReboot 1 >/dev/null; exit "${action#reboot-exit }" ;;
esac
while true; do sleep 0.02; done
)";

std::string read(const std::string &path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class UiManagerTest : public ::testing::Test {
 protected:
  UiManagerTest() : dir(env.tmp_dir() + "/ui") {
    mkdir(dir.c_str(), 0700);
    std::ofstream(dir + "/ui") << STUB;
    chmod((dir + "/ui").c_str(), 0700);
    setenv("PARAMS_TOOL", PARAMS_TOOL, 1);
    setenv("MANAGER_POLL_SECONDS", "0.05", 1);
  }

  void plan(const std::vector<std::string> &lines) {
    std::ofstream f(dir + "/plan");
    for (const auto &l : lines) f << l << "\n";
  }
  // The manager running `command` (the stub by default), its own output
  // in manager.out, the interface's in ui.log.
  pid_t start(std::vector<std::string> command = {}) {
    if (command.empty()) command = {dir + "/ui"};
    const std::string log = dir + "/ui.log";
    std::vector<const char *> argv = {"bash", UI_MANAGER, "--log", log.c_str(), PARAMS_TOOL};
    for (const auto &arg : command) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    const std::string out = dir + "/manager.out";
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A group of its own, so a manager that hangs goes with its interface.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    // A suite started in the background by a script inherits SIGINT
    // ignored, and bash cannot trap a signal ignored on entry: the manager
    // starts as it would from a terminal.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawnp(&pid, "bash", &fa, &attr, const_cast<char **>(argv.data()), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    return pid;
  }
  // The manager's exit status, or -1 when it has not ended within 10 s
  // (then it is killed, with whatever it started).
  static int finish(pid_t pid) {
    for (int i = 0; i < 1000; i++) {
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // An interface the manager left running (a fault) goes too.
        kill(-pid, SIGKILL);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  bool waitFor(const std::string &event) {
    for (int i = 0; i < 500; i++) {
      if (read(dir + "/events").find(event) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string events() { return read(dir + "/events"); }
  std::string said() { return read(dir + "/manager.out"); }

  TestEnv env;
  std::string dir;
  Params params;
};

TEST_F(UiManagerTest, RestartsOnStatus18AndRebootEndsOnPowerOffOrAnyOtherExit) {
  struct Case {
    const char *what;
    std::vector<std::string> plan;
    int status;          // the manager's
    std::string events;  // the interface's starts and stops, in order
    std::string said;    // a line the manager printed
  } cases[] = {
      {"language changes", {"exit 18", "exit 18", "exit 5"}, 5, "start 1\nstart 2\nstart 3\n", "status 18"},
      {"ends with the interface", {"exit 0"}, 0, "start 1\n", "ended with status 0"},
      {"crash", {"exit 134"}, 134, "start 1\n", "ended with status 134"},
      {"reboot", {"reboot", "exit 3"}, 3, "start 1\nstop 1\nstart 2\n", "reboot requested"},
      {"reboot as it exits", {"reboot-exit 1", "exit 0"}, 0, "start 1\nstart 2\n", "reboot requested"},
      {"power-off", {"shutdown", "exit 9"}, 0, "start 1\nstop 1\n", "power-off requested"},
      {"reboot, then power-off",
       {"reboot", "shutdown"},
       0,
       "start 1\nstop 1\nstart 2\nstop 2\n",
       "power-off requested"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    unlink((dir + "/starts").c_str());
    unlink((dir + "/events").c_str());
    plan(c.plan);
    EXPECT_EQ(finish(start()), c.status);
    EXPECT_EQ(events(), c.events);
    EXPECT_NE(said().find(c.said), std::string::npos) << said();
    // Requests acted on are gone: the next start must not act on them again.
    EXPECT_EQ(params.get("DoReboot"), "");
    EXPECT_EQ(params.get("DoShutdown"), "");
  }
}

TEST_F(UiManagerTest, StoppedManagerStopsTheInterfaceFirst) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    unlink((dir + "/starts").c_str());
    unlink((dir + "/events").c_str());
    plan({"wait"});
    const pid_t pid = start();
    ASSERT_TRUE(waitFor("start 1"));
    kill(pid, sig);
    EXPECT_EQ(finish(pid), sig == SIGTERM ? 143 : 130);
    EXPECT_EQ(events(), "start 1\nstop 1\n");
  }
}

TEST_F(UiManagerTest, InterfaceOutputGoesToTheLog) {
  EXPECT_EQ(finish(start({"echo", "hello"})), 0);
  EXPECT_EQ(read(dir + "/ui.log"), "hello\n");
  EXPECT_EQ(said().find("hello"), std::string::npos);
}

}  // namespace

namespace {

// Processes (other than this one) whose environment holds `needle`.
std::vector<pid_t> processesWithEnv(const std::string &needle) {
  std::vector<pid_t> found;
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = pid_t(std::stol(name));
    if (pid == getpid()) continue;
    const std::string env = read(entry.path().string() + "/environ");
    if (env.find(needle) != std::string::npos) found.push_back(pid);
  }
  return found;
}

}  // namespace

// A program under the virtual screen that uses the session message bus
// leaves no bus behind: libdbus would autolaunch one for the display that
// outlives the command. The run's own temporary directory marks whatever
// it started.
TEST(WithXvfb, LeavesNoSessionBusBehind) {
  TestEnv env;
  const std::string tmp = env.tmp_dir() + "/xvfb_tmp";
  mkdir(tmp.c_str(), 0700);
  const std::string with_xvfb = std::filesystem::path(UI_MANAGER).parent_path() / "with_xvfb.sh";
  const std::string cmd = "TMPDIR=" + tmp + " " + with_xvfb +
                          " dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus"
                          " org.freedesktop.DBus.ListNames >/dev/null 2>&1";
  ASSERT_NE(system(cmd.c_str()), -1);
  // Nothing it started may outlive it (an autolaunched bus ends some time
  // after the X server, not with the command).
  const std::vector<pid_t> left = processesWithEnv("TMPDIR=" + tmp);
  for (pid_t pid : left) kill(pid, SIGKILL);  // leave nothing behind either way
  EXPECT_TRUE(left.empty()) << left.size() << " processes outlived the command";
}

// Every tool answers --help with its usage and status 0, and a bad argument
// with its usage and a non-zero status, without a display (and without the
// offscreen platform either).
TEST(ToolUsage, HelpAndBadArgumentsWithoutADisplay) {
  TestEnv env;
  std::vector<std::string> env_strings;
  for (char **e = environ; *e != nullptr; e++) {
    const std::string var = *e;
    if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        var.rfind("QT_QPA_PLATFORM=", 0) == 0) {
      continue;
    }
    env_strings.push_back(var);
  }
  std::vector<char *> child_env;
  for (std::string &v : env_strings) child_env.push_back(v.data());
  child_env.push_back(nullptr);

  // Status, standard output and standard error of one run.
  auto run = [&](const std::string &tool, const char *arg) {
    const std::string out = env.tmp_dir() + "/out", err = env.tmp_dir() + "/err";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char *> argv = {const_cast<char *>(tool.c_str()), const_cast<char *>(arg), nullptr};
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, tool.c_str(), &fa, nullptr, argv.data(), child_env.data()) == 0) {
      waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&fa);
    return std::make_tuple(WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err));
  };
  auto lower = [](std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };

  std::stringstream paths(TOOL_BINARIES);
  std::string tool;
  int tools = 0;
  while (std::getline(paths, tool, ':')) {
    SCOPED_TRACE(tool);
    tools++;
    auto [help_status, help_out, help_err] = run(tool, "--help");
    EXPECT_EQ(help_status, 0) << help_err;
    EXPECT_NE(lower(help_out + help_err).find("usage"), std::string::npos) << help_out;
    auto [bad_status, bad_out, bad_err] = run(tool, "--no-such-option");
    EXPECT_NE(bad_status, 0);
    EXPECT_NE(lower(bad_err).find("usage"), std::string::npos) << bad_err;
  }
  EXPECT_EQ(tools, 16);
}
