// LANVIK_PREFIX read the same way by every user: the bus, the camera
// sockets, the watchdog file and the parameter store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "common/bus_prefix.h"
#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/watchdog.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/ipc.h"

namespace {

TEST(BusPrefix, Rule) {
  for (const std::string &good : std::vector<std::string>{"a", "lvtest_1", "Cam-Demo_2", std::string(64, 'x')}) {
    EXPECT_TRUE(bus_prefix_valid(good)) << good;
  }
  for (const std::string &bad : std::vector<std::string>{"", ".", "..", "a.b", "../etc", "a/b", "a b", "x\n",
                                                         "caf\xc3\xa9", std::string(65, 'x')}) {
    EXPECT_FALSE(bus_prefix_valid(bad)) << bad;
  }
}

// An empty value is no prefix at all, for every user.
TEST(BusPrefix, EmptyMeansUnset) {
  TestEnv env;
  setenv("LANVIK_PREFIX", "", 1);
  EXPECT_EQ(bus_prefix(), "");
  EXPECT_EQ(ipc_socket_path("camerad"), "/tmp/visionipc_camerad");
  EXPECT_EQ(watchdog_path(), "/dev/shm/wd_" + std::to_string(getpid()));
  EXPECT_EQ(Params().getParamPath(), env.tmp_dir() + "/params/d");
  setenv("LANVIK_PREFIX", env.prefix().c_str(), 1);
}

// A prefix another user would refuse stops the process at its first use,
// whichever user that is, with a message naming the variable.
TEST(BusPrefix, EveryUserRefusesABadPrefix) {
  TestEnv env;
  for (const std::string &bad : std::vector<std::string>{"a.b", "../etc", "a/b", ".", std::string(65, 'x')}) {
    SCOPED_TRACE(bad);
    setenv("LANVIK_PREFIX", bad.c_str(), 1);
    EXPECT_EXIT(
        {
          std::unique_ptr<Context> ctx(Context::create());
          SubSocket::create(ctx.get(), "carState");
        },
        ::testing::ExitedWithCode(1), "LANVIK_PREFIX");
    EXPECT_EXIT(ipc_socket_path("camerad"), ::testing::ExitedWithCode(1), "LANVIK_PREFIX");
    EXPECT_EXIT(watchdog_kick(1), ::testing::ExitedWithCode(1), "LANVIK_PREFIX");
    EXPECT_EXIT(Params(), ::testing::ExitedWithCode(1), "LANVIK_PREFIX");
  }
  setenv("LANVIK_PREFIX", env.prefix().c_str(), 1);
}

}  // namespace
