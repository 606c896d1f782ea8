// Storage faults injected under the store: syncs that fail for files or
// for directories, and a system without /proc to name files through.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

class ParamsFaults : public ::testing::Test {
 protected:
  size_t tmp_values() const {
    size_t n = 0;
    for (const auto &e : std::filesystem::directory_iterator(util::dir_name(p.getParamPath()))) {
      n += e.path().filename().string().rfind(".tmp_value_", 0) == 0;
    }
    return n;
  }
  TestEnv env;
  Params p;
  StorageFaults faults;
};

TEST_F(ParamsFaults, FailedValueSyncChangesNothing) {
  ASSERT_EQ(p.put("IsMetric", "old"), PARAMS_OK);
  faults.failSync(StorageFaults::SYNC_FILES);
  EXPECT_EQ(p.put("IsMetric", "new"), PARAMS_FAILED);
  EXPECT_EQ(p.put("DongleId", "abc"), PARAMS_FAILED);
  faults.failSync(StorageFaults::SYNC_OK);
  EXPECT_EQ(p.get("IsMetric"), "old");
  EXPECT_FALSE(util::file_exists(p.getParamPath("DongleId")));
  EXPECT_EQ(tmp_values(), 0u);
}

// After the rename the change is visible; only its durability is unknown,
// and that is reported apart from "nothing written".
TEST_F(ParamsFaults, FailedDirectorySyncReportsAppliedButNotDurable) {
  ASSERT_EQ(p.put("IsMetric", "old"), PARAMS_OK);
  faults.failSync(StorageFaults::SYNC_DIRECTORIES);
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
  faults.noProc();
  EXPECT_EQ(p.put("IsMetric", "new"), PARAMS_OK);
  EXPECT_EQ(p.put("DongleId", std::string(100000, 'd')), PARAMS_OK);
  EXPECT_EQ(p.get("IsMetric"), "new");
  EXPECT_EQ(p.get("DongleId"), std::string(100000, 'd'));
  EXPECT_EQ(tmp_values(), 0u);

  // A failed sync still changes nothing there.
  faults.failSync(StorageFaults::SYNC_FILES);
  EXPECT_EQ(p.put("IsMetric", "newer"), PARAMS_FAILED);
  EXPECT_EQ(p.get("IsMetric"), "new");
  EXPECT_EQ(tmp_values(), 0u);
}

}  // namespace
