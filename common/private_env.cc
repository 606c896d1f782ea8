#include "common/private_env.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

std::string random_tag() {
  std::random_device rd;
  std::uniform_int_distribution<uint32_t> dist;
  char buf[32];
  snprintf(buf, sizeof(buf), "%08x", dist(rd));
  return buf;
}

// Starts a process that removes the directories once every holder of the
// returned descriptor is gone: this process and the children it forks. A
// test that crashes, is killed or leaves through _exit() then leaves nothing
// behind either. The process is in its own session, so a kill aimed at the
// test's process group does not take it along, and it is not the test's
// child (forked twice), so the test's own waiting never sees it. Returns the
// write end (or -1 when no such process could be started).
int start_reaper(const std::string &shm_dir, const std::string &tmp_dir) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  // Everything the child needs is prepared before the fork: a test process
  // may have threads, so the child makes only async-signal-safe calls.
  const char *argv[] = {"rm", "-rf", "--", shm_dir.c_str(), tmp_dir.c_str(), nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      dup2(null_fd, 0);
      dup2(null_fd, 1);
      dup2(null_fd, 2);
    }
    dup2(fds[0], 3);         // without close-on-exec, not that it matters to rm
    close_range(4, ~0U, 0);  // includes the write end: only the holders keep it
    char c;
    while (read(3, &c, 1) != 0) {
    }
    execv("/bin/rm", const_cast<char *const *>(argv));
    _exit(127);
  }
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    return -1;
  }
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return fds[1];
}

}  // namespace

bool remove_tree(const std::string &path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return !ec;
}

PrivateEnv::PrivateEnv() : owner_pid_(getpid()) {
  const std::string tag = std::to_string(getpid()) + "_" + random_tag();
  prefix_ = "lvtest_" + tag;
  shm_dir_ = "/dev/shm/" + prefix_;
  if (mkdir(shm_dir_.c_str(), 0700) != 0) throw std::runtime_error("cannot create " + shm_dir_);
  setenv("LANVIK_PREFIX", prefix_.c_str(), 1);

  std::string tmpl = (std::filesystem::temp_directory_path() / ("lvtest_" + tag + "_XXXXXX")).string();
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  tmp_dir_ = tmpl;
  setenv("LANVIK_PARAMS_DIR", (tmp_dir_ + "/params").c_str(), 1);

  reaper_fd_ = start_reaper(shm_dir_, tmp_dir_);
}

PrivateEnv::~PrivateEnv() {
  // Forked children inherit the object; only the creator cleans up.
  if (getpid() != owner_pid_) return;
  // A process that is still shutting down (a killed child, a thread's last
  // send) may add a file while the tree is removed: try again briefly.
  for (int i = 0; i < 50; i++) {
    remove_tree(shm_dir_);
    remove_tree(tmp_dir_);
    if (!std::filesystem::exists(shm_dir_) && !std::filesystem::exists(tmp_dir_)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (reaper_fd_ >= 0) close(reaper_fd_);
  unsetenv("LANVIK_PREFIX");
  unsetenv("LANVIK_PARAMS_DIR");
}
