// Storage faults injected under the store: this program replaces fsync()
// with one that can fail for files or for directories on request, and
// linkat() with one that can behave as on a system without /proc.

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

enum class FailSync { NONE, FILES, DIRECTORIES };
FailSync g_fail = FailSync::NONE;
bool g_no_proc = false;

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

extern "C" int linkat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, int flags) {
  if (g_no_proc && strncmp(oldpath, "/proc/", 6) == 0) {
    errno = ENOENT;
    return -1;
  }
  return int(syscall(SYS_linkat, olddirfd, oldpath, newdirfd, newpath, flags));
}

namespace {

class ParamsFaults : public ::testing::Test {
 protected:
  void TearDown() override {
    g_fail = FailSync::NONE;
    g_no_proc = false;
  }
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

// Naming the unnamed temporary file goes through /proc; without it writes
// still succeed (through a named file) and leave nothing behind.
TEST_F(ParamsFaults, WritesWorkWithoutProc) {
  ASSERT_EQ(p.put("IsMetric", "old"), PARAMS_OK);
  g_no_proc = true;
  EXPECT_EQ(p.put("IsMetric", "new"), PARAMS_OK);
  EXPECT_EQ(p.put("DongleId", std::string(100000, 'd')), PARAMS_OK);
  EXPECT_EQ(p.get("IsMetric"), "new");
  EXPECT_EQ(p.get("DongleId"), std::string(100000, 'd'));
  EXPECT_EQ(tmp_values(), 0u);

  // A failed sync still changes nothing there.
  g_fail = FailSync::FILES;
  EXPECT_EQ(p.put("IsMetric", "newer"), PARAMS_FAILED);
  EXPECT_EQ(p.get("IsMetric"), "new");
  EXPECT_EQ(tmp_values(), 0u);
}

}  // namespace
