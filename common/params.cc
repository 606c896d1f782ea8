#include "common/params.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "common/bus_prefix.h"
#include "common/params_file_ops.h"
#include "common/swaglog.h"
#include "common/util.h"

namespace {

const ParamsFileOps SYSTEM_FILE_OPS = {::fsync, ::unlink, ::linkat};
std::atomic<const ParamsFileOps *> g_file_ops{&SYSTEM_FILE_OPS};

}  // namespace

const ParamsFileOps &params_file_ops() { return *g_file_ops.load(std::memory_order_acquire); }

void set_params_file_ops(const ParamsFileOps *ops) {
  g_file_ops.store(ops != nullptr ? ops : &SYSTEM_FILE_OPS, std::memory_order_release);
}

namespace {

volatile sig_atomic_t params_do_exit = 0;
void params_sig_handler(int) { params_do_exit = 1; }

// Temporary value files. Writers that follow the published steps create a
// ".tmp_value_XXXXXX" file and write and sync it before they take the lock;
// such a name may belong to a live writer at any time and is never removed
// by anybody else. Names made while holding the lock get the longer prefix
// below: one left in the root while the lock is free belongs to a writer
// killed before its rename, and the next lock holder removes it.
const char TMP_VALUE_PREFIX[] = ".tmp_value_";
const char LOCKED_TMP_VALUE_PREFIX[] = ".tmp_value_lock_";

const std::unordered_map<std::string, uint32_t> &key_table() {
  static const auto *table = [] {
    auto *t = new std::unordered_map<std::string, uint32_t>;
    for (const auto &k : PARAM_KEYS) t->emplace(k.name, k.flags);
    return t;
  }();
  return *table;
}

bool valid_key(const std::string &key) {
  return !key.empty() && key != "." && key != ".." && key.find('/') == std::string::npos &&
         key.find('\0') == std::string::npos;
}

// The writers' lock: an exclusive flock on "<root>/.lock", held for the
// object's lifetime. When it cannot be taken the operation goes on without it.
class StoreLock {
 public:
  explicit StoreLock(const std::string &root) {
    std::string path = root + "/.lock";
    fd_ = util::retry_eintr([&] { return open(path.c_str(), O_CREAT | O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0775); });
    if (fd_ >= 0 && util::retry_eintr([&] { return flock(fd_, LOCK_EX); }) == 0) {
      held_ = true;
    } else {
      LOGE("Failed to lock file %s, errno=%d", path.c_str(), errno);
    }
  }
  ~StoreLock() {
    if (fd_ >= 0) close(fd_);
  }
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

int fsync_dir(const std::string &path) {
  int fd = util::retry_eintr([&] { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return -1;
  int r = util::retry_eintr([&] { return params_file_ops().fsync(fd); });
  close(fd);
  return r;
}

// Creates the store directory and the link to it when the link is missing.
// symlink() never replaces an existing name, so when several processes race
// exactly one link wins and the losers remove their own directories; a
// value written through the winner's link can never be hidden again. Only a
// dangling link (its directory gone) is replaced, under the writers' lock so
// that no creator replaces another's fresh link.
bool create_store(const std::string &root, const std::string &link) {
  StoreLock lock(root);
  struct stat lst, st;
  if (lstat(link.c_str(), &lst) == 0) {
    if (stat(link.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) return true;  // made by another process meanwhile
      errno = ENOTDIR;
      return false;
    }
    if (!S_ISLNK(lst.st_mode) || errno != ENOENT || !lock.held()) return false;
    if (params_file_ops().unlink(link.c_str()) != 0 && errno != ENOENT) return false;
  }

  std::string dir = root + "/.tmp_XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) return false;
  // The link names its sibling by the bare name: it resolves the same
  // whether the root was given as a relative path, or was moved or mounted
  // elsewhere since.
  const std::string target = dir.substr(root.size() + 1);
  if (symlink(target.c_str(), link.c_str()) == 0) return true;
  int err = errno;
  rmdir(dir.c_str());
  if (err == EEXIST && stat(link.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  errno = err;
  return false;
}

bool ensure_params_path(const std::string &root, const std::string &link) {
  if (!util::create_directories(root, 0775)) return false;
  struct stat st;
  if (stat(link.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  if (errno != ENOENT) return false;
  return create_store(root, link);
}

// Removes the names that writers killed while holding the lock left behind.
// Only the lock holder may call it.
void remove_stale_values(const std::string &root) {
  DIR *d = opendir(root.c_str());
  if (d == nullptr) return;
  while (struct dirent *e = readdir(d)) {
    if (strncmp(e->d_name, LOCKED_TMP_VALUE_PREFIX, sizeof(LOCKED_TMP_VALUE_PREFIX) - 1) == 0) {
      unlinkat(dirfd(d), e->d_name, 0);
    }
  }
  closedir(d);
}

// Gives the unnamed file fd a fresh name in root, starting with prefix.
// Fails (errno set) when there is no /proc to name it through.
bool link_tmpfile(int fd, const std::string &root, const char *prefix, std::string &name) {
  std::string proc_path = "/proc/self/fd/" + std::to_string(fd);
  for (int i = 0; i < 10; i++) {
    name = root + "/" + prefix + util::random_string(6);
    if (params_file_ops().linkat(AT_FDCWD, proc_path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) break;
  }
  name.clear();  // nothing of ours carries that name
  return false;
}

// Writes value into a new named temporary file "<root>/<prefix>XXXXXX" and
// syncs it. Returns its descriptor (name in path), or PARAMS_FAILED /
// PARAMS_SHORT_WRITE with nothing left behind.
int write_named_tmpfile(const std::string &root, const char *prefix, const char *value, size_t size,
                        std::string &path) {
  path = root + "/" + prefix + "XXXXXX";
  int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) {
    path.clear();
    return PARAMS_FAILED;
  }
  ssize_t n = util::retry_eintr([&] { return write(fd, value, size); });
  int r = n < 0 || size_t(n) != size                                            ? PARAMS_SHORT_WRITE
          : util::retry_eintr([&] { return params_file_ops().fsync(fd); }) != 0 ? PARAMS_FAILED
                                                                                : fd;
  if (r < 0) {
    close(fd);
    params_file_ops().unlink(path.c_str());
    path.clear();
  }
  return r;
}

// The root and link name as every Params object resolves them. An empty
// LANVIK_PREFIX is unset: the link is never the root itself.
void resolve_layout(const std::string &path, std::string &root, std::string &prefix) {
  std::string name = bus_prefix();
  prefix = "/" + (name.empty() ? std::string("d") : name);
  root = path;
  if (root.empty()) root = util::getenv("LANVIK_PARAMS_DIR", "");
  if (root.empty()) root = "/data/params";
}

}  // namespace

Params::Params(const std::string &path) {
  resolve_layout(path, params_path, prefix);
  if (!ensure_params_path(params_path, params_path + prefix)) {
    throw std::runtime_error(util::string_format("Failed to ensure params path, errno=%d", errno));
  }
}

std::vector<std::string> Params::allKeys() const {
  std::vector<std::string> ret;
  ret.reserve(key_table().size());
  for (const auto &kv : key_table()) ret.push_back(kv.first);
  return ret;
}

bool Params::checkKey(const std::string &key) const { return key_table().count(key) > 0; }

ParamKeyType Params::getKeyType(const std::string &key) const {
  auto it = key_table().find(key);
  return ParamKeyType(it == key_table().end() ? 0 : it->second);
}

std::string Params::getParamPath() const { return params_path + prefix; }

std::string Params::getParamPath(const std::string &key) const {
  if (!valid_key(key)) return {};
  return params_path + prefix + "/" + key;
}

std::string Params::get(const std::string &key, bool block) const {
  std::string path = getParamPath(key);
  if (path.empty()) return {};
  if (!block) return util::read_file(path);

  params_do_exit = 0;
  struct sigaction sa = {}, old_int, old_term;
  sa.sa_handler = params_sig_handler;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &old_int);
  sigaction(SIGTERM, &sa, &old_term);

  std::string value;
  while (!params_do_exit) {
    value = util::read_file(path);
    if (!value.empty()) break;
    util::sleep_for(100);
  }

  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
  return value;
}

bool Params::getBool(const std::string &key, bool block) const { return get(key, block) == "1"; }

std::map<std::string, std::string> Params::readAll() const {
  StoreLock lock(params_path);
  return util::read_files_in_dir(getParamPath());
}

// Checked here too: the C string would silently cut a key at an inner NUL.
int Params::put(const std::string &key, const std::string &value) {
  return valid_key(key) ? put(key.c_str(), value.data(), value.size()) : PARAMS_FAILED;
}

int Params::putBool(const std::string &key, bool value) { return put(key, value ? "1" : "0"); }

int Params::put(const char *key, const char *value, size_t value_size) {
  std::string dest = key ? getParamPath(key) : std::string();
  if (dest.empty()) return PARAMS_FAILED;

  // An unnamed file in the root (same file system as the store): a writer
  // killed before the rename leaves nothing behind. File systems without
  // O_TMPFILE get a named temporary file from the start.
  std::string tmp_path;
  int tmp_fd =
      util::retry_eintr([&] { return open(params_path.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); });
  const bool unnamed = tmp_fd >= 0;
  if (unnamed) {
    ssize_t n = util::retry_eintr([&] { return write(tmp_fd, value, value_size); });
    int r = n < 0 || size_t(n) != value_size                                          ? PARAMS_SHORT_WRITE
            : util::retry_eintr([&] { return params_file_ops().fsync(tmp_fd); }) != 0 ? PARAMS_FAILED
                                                                                      : PARAMS_OK;
    if (r != PARAMS_OK) {
      close(tmp_fd);
      return r;
    }
  } else {
    tmp_fd = write_named_tmpfile(params_path, TMP_VALUE_PREFIX, value, value_size, tmp_path);
    if (tmp_fd < 0) return tmp_fd;
  }

  int result = PARAMS_FAILED;
  bool renamed = false;
  do {
    StoreLock lock(params_path);
    if (unnamed) {
      // A writer that could not take the lock uses a name nobody sweeps.
      const char *prefix = lock.held() ? LOCKED_TMP_VALUE_PREFIX : TMP_VALUE_PREFIX;
      if (lock.held()) remove_stale_values(params_path);
      if (!link_tmpfile(tmp_fd, params_path, prefix, tmp_path)) {
        // Naming goes through /proc; without it, write a named copy now.
        close(tmp_fd);
        tmp_fd = write_named_tmpfile(params_path, prefix, value, value_size, tmp_path);
        if (tmp_fd < 0) {
          result = tmp_fd;
          break;
        }
      }
    }
    if (rename(tmp_path.c_str(), dest.c_str()) != 0) break;
    renamed = true;
    // The new value is in place whatever the directory sync says.
    result = fsync_dir(getParamPath()) == 0 ? PARAMS_OK : PARAMS_NOT_DURABLE;
  } while (false);

  if (tmp_fd >= 0) close(tmp_fd);
  // After a rename the name may already belong to another writer's file.
  if (!renamed && !tmp_path.empty()) params_file_ops().unlink(tmp_path.c_str());
  return result;
}

int Params::remove(const std::string &key) {
  std::string path = getParamPath(key);
  if (path.empty()) return PARAMS_FAILED;
  StoreLock lock(params_path);
  if (params_file_ops().unlink(path.c_str()) != 0) return PARAMS_FAILED;
  return fsync_dir(getParamPath()) == 0 ? PARAMS_OK : PARAMS_NOT_DURABLE;
}

void Params::clearAll(ParamKeyType type) {
  StoreLock lock(params_path);
  std::string dir = getParamPath();
  if (type == ALL) {
    util::remove_files_in_dir(dir);
  } else {
    for (const auto &kv : key_table()) {
      if (kv.second & type) params_file_ops().unlink((dir + "/" + kv.first).c_str());
    }
  }
  fsync_dir(dir);
}

bool Params::storeExists(const std::string &path) {
  std::string root, prefix;
  resolve_layout(path, root, prefix);
  struct stat st;
  return stat((root + prefix).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
