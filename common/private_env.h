#pragma once

#include <string>

// Gives a process (a test, a benchmark, the screen gallery) a private bus prefix (a fresh directory under
// /dev/shm, exported as LANVIK_PREFIX) and a private temporary directory
// (also exported as LANVIK_PARAMS_DIR for the parameter store). Both are
// removed with everything in them when the object goes away, and in any
// case once the test process and the children it forked have ended (also
// after a crash, a kill or _exit()).
class PrivateEnv {
 public:
  PrivateEnv();
  ~PrivateEnv();
  PrivateEnv(const PrivateEnv &) = delete;
  PrivateEnv &operator=(const PrivateEnv &) = delete;

  const std::string &prefix() const { return prefix_; }
  const std::string &shm_dir() const { return shm_dir_; }
  const std::string &tmp_dir() const { return tmp_dir_; }

 private:
  std::string prefix_;
  std::string shm_dir_;
  std::string tmp_dir_;
  int owner_pid_;
  int reaper_fd_ = -1;
};

// Removes a directory tree; returns false when something could not be removed.
bool remove_tree(const std::string &path);
