/*
 * Checks the heartbeat file written by watchdog_kick: its name, its eight-byte content, its
 * permissions and how it treats an existing link. Each test creates its TestEnv before asking for
 * the path, because the path lies in that environment's shared-memory directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "common/testing/test_env.h"
#include "common/util.h"
#include "common/watchdog.h"

namespace {

TEST(Watchdog, KickWritesEightBytesInPlace) {
  TestEnv env;
  const std::string path = watchdog_path();
  EXPECT_EQ(path, env.shm_dir() + "/wd_" + std::to_string(getpid()));

  ASSERT_TRUE(watchdog_kick(123));
  std::string content = util::read_file(path);
  ASSERT_EQ(content.size(), 8u);
  const unsigned char little_endian_123[8] = {123, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(content.data(), little_endian_123, 8), 0);

  struct stat before, after;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // No permission bits outside 0664 may be set; a umask may clear more.
  EXPECT_EQ(before.st_mode & 0777 & ~0664u, 0u);
  ASSERT_TRUE(watchdog_kick(0x0102030405060708ULL));
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  // An unchanged inode shows the file was rewritten, not replaced.
  EXPECT_EQ(before.st_ino, after.st_ino);
  uint64_t value = 0;
  content = util::read_file(path);
  ASSERT_EQ(content.size(), 8u);
  memcpy(&value, content.data(), 8);
  EXPECT_EQ(value, 0x0102030405060708ULL);
}

TEST(Watchdog, DoesNotFollowPlantedLink) {
  TestEnv env;
  const std::string victim = env.tmp_dir() + "/victim";
  ASSERT_EQ(util::write_file(victim.c_str(), "keep", 4, O_WRONLY | O_CREAT), 0);
  ASSERT_EQ(symlink(victim.c_str(), watchdog_path().c_str()), 0);
  EXPECT_FALSE(watchdog_kick(42));
  EXPECT_EQ(util::read_file(victim), "keep");
}

}  // namespace
