// Storage faults injected under the store: this program replaces fsync()
// with one that can fail for files or for directories on request.

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

enum class FailSync { NONE, FILES, DIRECTORIES };
FailSync g_fail = FailSync::NONE;

}  // namespace

extern "C" int fsync(int fd) {
  struct stat st;
  if (g_fail != FailSync::NONE && fstat(fd, &st) == 0) {
    bool dir = S_ISDIR(st.st_mode);
    if ((dir && g_fail == FailSync::DIRECTORIES) || (!dir && g_fail == FailSync::FILES)) {
      errno = EIO;
      return -1;
    }
  }
  return int(syscall(SYS_fsync, fd));
}

namespace {

class ParamsFaults : public ::testing::Test {
 protected:
  void TearDown() override { g_fail = FailSync::NONE; }
  size_t tmp_values() const {
    size_t n = 0;
    for (const auto &e : std::filesystem::directory_iterator(util::dir_name(p.getParamPath()))) {
      n += e.path().filename().string().rfind(".tmp_value_", 0) == 0;
    }
    return n;
  }
  TestEnv env;
  Params p;
};

TEST_F(ParamsFaults, FailedValueSyncChangesNothing) {
  ASSERT_EQ(p.put("IsMetric", "old"), PARAMS_OK);
  g_fail = FailSync::FILES;
  EXPECT_EQ(p.put("IsMetric", "new"), PARAMS_FAILED);
  EXPECT_EQ(p.put("DongleId", "abc"), PARAMS_FAILED);
  g_fail = FailSync::NONE;
  EXPECT_EQ(p.get("IsMetric"), "old");
  EXPECT_FALSE(util::file_exists(p.getParamPath("DongleId")));
  EXPECT_EQ(tmp_values(), 0u);
}

// After the rename the change is visible; only its durability is unknown,
// and that is reported apart from "nothing written".
TEST_F(ParamsFaults, FailedDirectorySyncReportsAppliedButNotDurable) {
  ASSERT_EQ(p.put("IsMetric", "old"), PARAMS_OK);
  g_fail = FailSync::DIRECTORIES;
  EXPECT_EQ(p.put("IsMetric", "new"), PARAMS_NOT_DURABLE);
  EXPECT_EQ(p.get("IsMetric"), "new");
  EXPECT_EQ(p.remove("IsMetric"), PARAMS_NOT_DURABLE);
  EXPECT_FALSE(util::file_exists(p.getParamPath("IsMetric")));
  EXPECT_EQ(p.remove("IsMetric"), PARAMS_FAILED) << "nothing to remove";
  EXPECT_EQ(tmp_values(), 0u);
}

}  // namespace
