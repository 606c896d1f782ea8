// The demo drive as a process: with --body, its managerState lists the
// logger running while "DisableLogging" is not "1", and follows the
// parameter as it changes.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/socketmaster.h"

extern char **environ;

namespace {

// The running state of "loggerd" in the newest managerState, once one comes
// within the timeout that matches `want`.
bool loggerBecomes(SubMaster &sm, bool want, double timeout_s) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_s);
  while (std::chrono::steady_clock::now() < end) {
    sm.update(100);
    if (!sm.updated("managerState")) continue;
    for (auto p : sm["managerState"].getManagerState().getProcesses()) {
      if (std::string(p.getName()) == "loggerd" && p.getRunning() == want) return true;
    }
  }
  return false;
}

TEST(DemoProcess, LoggerFollowsDisableLogging) {
  TestEnv env;
  Params params;
  params.putBool("DisableLogging", false);

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const char *argv[] = {DEMO_DRIVE, "--body", "--seconds", "40", nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, DEMO_DRIVE, &actions, nullptr, const_cast<char **>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);

  // Subscribe once its publishers exist.
  FILE *f = fdopen(out[0], "r");
  char line[256];
  bool ready = false;
  while (!ready && fgets(line, sizeof(line), f)) ready = std::string(line).find("demo_drive: ready") == 0;
  ASSERT_TRUE(ready);
  {
    SubMaster sm({"managerState"});
    EXPECT_TRUE(loggerBecomes(sm, true, 5));
    params.putBool("DisableLogging", true);
    EXPECT_TRUE(loggerBecomes(sm, false, 5));
    params.putBool("DisableLogging", false);
    EXPECT_TRUE(loggerBecomes(sm, true, 5));
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(f);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
