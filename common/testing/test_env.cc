#include "common/testing/test_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

std::string random_tag() {
  std::random_device rd;
  std::uniform_int_distribution<uint32_t> dist;
  char buf[32];
  snprintf(buf, sizeof(buf), "%08x", dist(rd));
  return buf;
}

}  // namespace

bool remove_tree(const std::string &path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return !ec;
}

TestEnv::TestEnv() : owner_pid_(getpid()) {
  prefix_ = "lvtest_" + std::to_string(getpid()) + "_" + random_tag();
  shm_dir_ = "/dev/shm/" + prefix_;
  if (mkdir(shm_dir_.c_str(), 0700) != 0) throw std::runtime_error("cannot create " + shm_dir_);
  setenv("LANVIK_PREFIX", prefix_.c_str(), 1);

  std::string tmpl = (std::filesystem::temp_directory_path() / ("lvtest_XXXXXX")).string();
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  tmp_dir_ = tmpl;
  setenv("LANVIK_PARAMS_DIR", (tmp_dir_ + "/params").c_str(), 1);
}

TestEnv::~TestEnv() {
  // Forked children inherit the object; only the creator cleans up.
  if (getpid() != owner_pid_) return;
  remove_tree(shm_dir_);
  remove_tree(tmp_dir_);
  unsetenv("LANVIK_PREFIX");
  unsetenv("LANVIK_PARAMS_DIR");
}
