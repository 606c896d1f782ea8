/*
 * Exercises the helpers in the util namespace, the smoothing filter and the boot clock against
 * real files, processes and environment variables. Most cases share a fixture that gives each test
 * its own TestEnv, and path() places names inside that environment's temporary directory. Tests
 * usually build their state with write_file, mkdir or symlink, call one helper, then check both
 * its result and what is left on disk. Setup steps use ASSERT so that a failed one ends the test
 * before later checks give misleading results.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "common/testing/test_env.h"
#include "common/timing.h"
#include "common/util.h"

namespace {

class UtilTest : public ::testing::Test {
 protected:
  TestEnv env;
  std::string path(const std::string &name) const { return env.tmp_dir() + "/" + name; }
};

TEST_F(UtilTest, ReadWriteFile) {
  EXPECT_EQ(util::read_file(path("missing")), "");

  // The explicit length of 5 keeps the embedded NUL; without it the string would stop after "a".
  const std::string binary("a\0b\xff\n", 5);
  ASSERT_EQ(util::write_file(path("f").c_str(), binary.data(), binary.size(), O_WRONLY | O_CREAT), 0);
  EXPECT_EQ(util::read_file(path("f")), binary);
  // Without O_CREAT a missing file cannot be written.
  EXPECT_EQ(util::write_file(path("nope").c_str(), "x", 1), -1);
  EXPECT_FALSE(util::file_exists(path("nope")));
  // A directory opens but cannot be read.
  EXPECT_EQ(util::read_file(env.tmp_dir()), "");
}

TEST_F(UtilTest, ReadFileOfGeneratedFiles) {
  // /proc files report size 0 and are generated on read.
  std::string status = util::read_file("/proc/self/status");
  // The process's own id in the text shows that real content came through the path read_file takes
  // when fstat gives a size of 0.
  EXPECT_NE(status.find("Pid:\t" + std::to_string(getpid())), std::string::npos);
  EXPECT_FALSE(util::read_file("/proc/self/cmdline").empty());
}

TEST_F(UtilTest, CreateDirectories) {
  ASSERT_EQ(mkdir(path("a").c_str(), 0775), 0);
  // Only "a" exists, so the first mkdir fails with ENOENT, the recursion makes "a/b", and then "c"
  // is tried again.
  EXPECT_TRUE(util::create_directories(path("a/b/c/"), 0775));
  struct stat st;
  ASSERT_EQ(stat(path("a/b/c").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_TRUE(util::create_directories(path("a/b/c"), 0775));

  ASSERT_EQ(util::write_file(path("file").c_str(), "x", 1, O_WRONLY | O_CREAT), 0);
  // A regular file in the middle of the path gives ENOTDIR rather than ENOENT, so no parent is
  // attempted. On the next line mkdir reports EEXIST, but the stat check finds no directory.
  EXPECT_FALSE(util::create_directories(path("file/b/c"), 0775));
  EXPECT_FALSE(util::create_directories(path("file"), 0775));
  EXPECT_FALSE(util::create_directories("", 0775));
}

TEST_F(UtilTest, ConcurrentCreatorsAllSucceed) {
  // Each round uses a fresh tree, so the eight threads race to create all four levels again.
  for (int round = 0; round < 20; round++) {
    std::string deep = path("r" + std::to_string(round) + "/x/y/z");
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int i = 0; i < 8; i++) {
      // The bool adds 0 or 1. Capturing by reference is fine because the threads are joined before
      // deep and ok go out of scope.
      threads.emplace_back([&] { ok += util::create_directories(deep, 0775); });
    }
    for (auto &t : threads) t.join();
    EXPECT_EQ(ok.load(), 8) << deep;
  }
}

TEST_F(UtilTest, DirectoryHelpersSkipSubdirectories) {
  ASSERT_EQ(mkdir(path("d").c_str(), 0775), 0);
  ASSERT_EQ(mkdir(path("d/sub").c_str(), 0775), 0);
  ASSERT_EQ(util::write_file(path("d/one").c_str(), "1", 1, O_WRONLY | O_CREAT), 0);
  ASSERT_EQ(util::write_file(path("d/two").c_str(), "22", 2, O_WRONLY | O_CREAT), 0);

  auto files = util::read_files_in_dir(path("d"));
  // "sub" must be absent from the map, as are "." and "..", which are directories too.
  EXPECT_EQ(files, (std::map<std::string, std::string>{{"one", "1"}, {"two", "22"}}));
  EXPECT_TRUE(util::read_files_in_dir(path("missing")).empty());

  util::remove_files_in_dir(path("d"));
  EXPECT_TRUE(util::read_files_in_dir(path("d")).empty());
  EXPECT_TRUE(util::file_exists(path("d/sub")));
}

TEST_F(UtilTest, PathHelpers) {
  // The target does not exist and need not: readlink returns the text stored in the link.
  ASSERT_EQ(symlink("target/file", path("link").c_str()), 0);
  EXPECT_EQ(util::readlink(path("link")), "target/file");
  EXPECT_EQ(util::readlink(path("missing")), "");
  EXPECT_EQ(util::dir_name("/a/b/c"), "/a/b");
  // The only slash is at index 0, so the part before it is empty; the result is not "/".
  EXPECT_EQ(util::dir_name("/a"), "");
  EXPECT_EQ(util::dir_name("abc"), "");
}

TEST_F(UtilTest, Getenv) {
  unsetenv("LV_UTIL_TEST");
  EXPECT_EQ(util::getenv("LV_UTIL_TEST", 5), 5);
  EXPECT_EQ(util::getenv("LV_UTIL_TEST", "dflt"), "dflt");
  EXPECT_FLOAT_EQ(util::getenv("LV_UTIL_TEST", 1.5f), 1.5f);
  setenv("LV_UTIL_TEST", "abc", 1);
  // A set variable overrides the default even when it holds no number, and atoi then gives 0.
  EXPECT_EQ(util::getenv("LV_UTIL_TEST", 5), 0);
  setenv("LV_UTIL_TEST", "42xyz", 1);
  EXPECT_EQ(util::getenv("LV_UTIL_TEST", 5), 42);
  setenv("LV_UTIL_TEST", "2.25", 1);
  EXPECT_FLOAT_EQ(util::getenv("LV_UTIL_TEST", 1.5f), 2.25f);
  setenv("LV_UTIL_TEST", "", 1);
  // Set but empty still counts as set, so the default is not used.
  EXPECT_EQ(util::getenv("LV_UTIL_TEST", "dflt"), "");
  unsetenv("LV_UTIL_TEST");
}

// The 292 bytes are 9 one-digit numbers, 90 two-digit numbers and "100", each with a newline: 18 +
// 270 + 4.
TEST_F(UtilTest, CheckOutput) {
  EXPECT_EQ(util::check_output("echo hello"), "hello\n");
  // Longer than one read chunk.
  EXPECT_EQ(util::check_output("seq 1 100").size(), 292u);
}

TEST_F(UtilTest, CheckOutputArgsPassesArgumentsVerbatim) {
  // Starts at a value other than -1, so the later checks show that the call really writes it.
  int status = -2;
  // A shell would split this at the semicolon and create "pwned"; passed directly, it is one
  // argument that printf echoes back.
  const std::string tricky = "a; touch " + path("pwned") + " $(id) `id` \"' \\";
  EXPECT_EQ(util::check_output_args({"printf", "%s", tricky}, &status), tricky);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(util::file_exists(path("pwned")));

  util::check_output_args({"sh", "-c", "exit 3"}, &status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);

  EXPECT_EQ(util::check_output_args({"/nonexistent/program"}, &status), "");
  EXPECT_EQ(status, -1);
  EXPECT_EQ(util::check_output_args({}, &status), "");
}

TEST_F(UtilTest, Hexdump) {
  const uint8_t bytes[] = {0x00, 0x0f, 0xa5, 0xff};
  EXPECT_EQ(util::hexdump(bytes, sizeof(bytes)), "000fa5ff");
  EXPECT_EQ(util::hexdump(bytes, 0), "");
}

TEST_F(UtilTest, RandomString) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; i++) {
    std::string s = util::random_string(16);
    ASSERT_EQ(s.size(), 16u);
    for (char c : s) EXPECT_TRUE(isalnum(static_cast<unsigned char>(c))) << s;
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(util::random_string(0), "");
}

TEST_F(UtilTest, StringFormat) {
  EXPECT_EQ(util::string_format("%d-%s", 7, "x"), "7-x");
  std::string long_text(5000, 'q');
  EXPECT_EQ(util::string_format("<%s>", long_text.c_str()), "<" + long_text + ">");
  EXPECT_EQ(util::string_format("%s", ""), "");
  // A wide character outside the C locale cannot be converted: the format
  // fails and the result is empty rather than garbage.
  const wchar_t euro[] = {0x20AC, 0};
  EXPECT_EQ(util::string_format("%ls", euro), "");
}

TEST_F(UtilTest, TimeValid) {
  struct Case {
    int year, month;
    bool valid;
  } cases[] = {{2021, 5, false}, {2021, 6, true},   {2021, 12, true},
               {2022, 1, true},  {2020, 12, false}, {1970, 1, false}};
  for (const auto &c : cases) {
    struct tm t = {};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    // May 31 is the last day before the cut-off, while the other months use their first day.
    t.tm_mday = c.month == 5 ? 31 : 1;
    EXPECT_EQ(util::time_valid(t), c.valid) << c.year << "-" << c.month;
  }
  EXPECT_TRUE(util::time_valid(util::get_time()));
}

// Here dt/rc = 0.05/3 = 1/60, so k = (1/60)/(61/60) = 1/61, and an input of 71 moves 10 by 61/61
// to 11.
TEST(FirstOrderFilter, GainAndUpdate) {
  FirstOrderFilter f(10.0f, 3.0f, 0.05f);
  EXPECT_FLOAT_EQ(f.x(), 10.0f);
  // k = 1/61: the output moves 1/61 of the way to each input.
  EXPECT_FLOAT_EQ(f.update(71.0f), 11.0f);
  EXPECT_FLOAT_EQ(f.x(), 11.0f);
  f.reset(0.0f);
  EXPECT_FLOAT_EQ(f.x(), 0.0f);
  for (int i = 0; i < 2000; i++) f.update(1.0f);
  EXPECT_NEAR(f.x(), 1.0f, 1e-4);
}

TEST(Timing, BootClocksAgree) {
  uint64_t n0 = nanos_since_boot();
  double ms = millis_since_boot();
  double s = seconds_since_boot();
  uint64_t n1 = nanos_since_boot();
  EXPECT_LE(n0, n1);
  // The bounds are a full second wide, since the calls read the clock at slightly different
  // moments.
  EXPECT_NEAR(ms, n0 / 1e6, 1000.0);
  EXPECT_NEAR(s, n0 / 1e9, 1.0);
  util::sleep_for(20);
  // One millisecond below the requested 20 leaves room for clock granularity.
  EXPECT_GE(nanos_since_boot() - n1, 19000000u);
}

}  // namespace
