// The tests' private directories go when a test ends, however it ends.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "common/testing/test_env.h"

namespace {

// True once neither path exists, waiting up to 5 s.
bool gone(const std::string &a, const std::string &b) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!std::filesystem::exists(a) && !std::filesystem::exists(b)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(TestEnv, DirectoriesGoAtTheEnd) {
  std::string shm, tmp;
  {
    TestEnv env;
    shm = env.shm_dir();
    tmp = env.tmp_dir();
    EXPECT_TRUE(std::filesystem::is_directory(shm));
    EXPECT_TRUE(std::filesystem::is_directory(tmp));
    EXPECT_EQ(getenv("LANVIK_PREFIX"), env.prefix());
  }
  EXPECT_FALSE(std::filesystem::exists(shm));
  EXPECT_FALSE(std::filesystem::exists(tmp));
}

// A test process that ends without its destructors: crashed, killed, or
// left through _exit(). Its directories (with files in them) still go.
TEST(TestEnv, DirectoriesGoWhenTheTestDies) {
  const struct {
    const char *how;
    int sig;  // 0: _exit(1)
  } cases[] = {{"abort", SIGABRT}, {"kill", SIGKILL}, {"_exit", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      signal(SIGABRT, SIG_DFL);
      TestEnv env;
      std::string paths = env.shm_dir() + "\n" + env.tmp_dir() + "\n";
      FILE *f = fopen((env.shm_dir() + "/queue").c_str(), "w");
      if (f) fclose(f);
      if (write(fds[1], paths.data(), paths.size()) != ssize_t(paths.size())) _exit(2);
      close(fds[1]);
      if (c.sig == SIGKILL) pause();  // killed by the parent
      if (c.sig == SIGABRT) abort();
      _exit(1);
    }
    close(fds[1]);
    std::string paths;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof(buf))) > 0) paths.append(buf, size_t(n));
    close(fds[0]);
    if (c.sig == SIGKILL) kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    size_t nl = paths.find('\n');
    ASSERT_NE(nl, std::string::npos) << paths;
    const std::string shm = paths.substr(0, nl), tmp = paths.substr(nl + 1, paths.size() - nl - 2);
    EXPECT_EQ(shm.rfind("/dev/shm/lvtest_", 0), 0u) << shm;
    EXPECT_TRUE(gone(shm, tmp)) << shm << " " << tmp;
  }
}

}  // namespace
