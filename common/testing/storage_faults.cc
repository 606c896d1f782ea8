/*
 * Puts failing versions of fsync, unlink and linkat under the parameter store. The setters keep
 * the wanted faults in globals; each replacement checks them under g_mutex, then either sets errno
 * and returns -1 or releases the lock and makes the real call. The constructor installs the table
 * and the destructor takes it out, both resetting the faults.
 */
#include "common/testing/storage_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "common/params_file_ops.h"

namespace {

// The file operations see the faults through plain functions; the state
// they read is guarded, as stores write from several threads.
std::mutex g_mutex;
int g_sync = StorageFaults::SYNC_OK;
int g_sync_errno = EIO;
std::string g_refused_prefix;
std::set<std::string> g_unremovable;
bool g_no_proc = false;
bool g_installed = false;

// Whether the file open as fd starts with prefix. Read through /proc: the
// store writes its new files write-only.
bool starts_with(int fd, const std::string &prefix) {
  std::string head(prefix.size(), '\0');
  const int rd = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  // A file shorter than the prefix gives a short pread, which counts as no match.
  const bool same = rd >= 0 && pread(rd, head.data(), head.size(), 0) == ssize_t(head.size()) && head == prefix;
  if (rd >= 0) close(rd);
  return same;
}

int faulty_fsync(int fd) {
  struct stat st;
  {
    std::lock_guard<std::mutex> lk(g_mutex);
    if ((g_sync != StorageFaults::SYNC_OK || !g_refused_prefix.empty()) && fstat(fd, &st) == 0) {
      // The kinds are bits: SYNC_ALL (3) & SYNC_DIRECTORIES (2) is 2, so the sync fails;
      // SYNC_FILES (1) & 2 is 0, so it goes on.
      const int kind = S_ISDIR(st.st_mode) ? StorageFaults::SYNC_DIRECTORIES : StorageFaults::SYNC_FILES;
      if (g_sync & kind) {
        errno = g_sync_errno;
        return -1;
      }
      if (!g_refused_prefix.empty() && S_ISREG(st.st_mode) && starts_with(fd, g_refused_prefix)) {
        errno = EROFS;
        return -1;
      }
    }
  }
  // Runs with the lock released, so a slow sync does not hold up other threads.
  return ::fsync(fd);
}

int faulty_unlink(const char *path) {
  {
    std::lock_guard<std::mutex> lk(g_mutex);
    // For "/a/b/IsMetric" the name looked up is "IsMetric"; a path without a slash is looked up
    // whole.
    const char *slash = std::strrchr(path, '/');
    if (g_unremovable.count(slash ? slash + 1 : path)) {
      errno = EACCES;
      return -1;
    }
  }
  return ::unlink(path);
}

int faulty_linkat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, int flags) {
  {
    std::lock_guard<std::mutex> lk(g_mutex);
    if (g_no_proc && std::strncmp(oldpath, "/proc/", 6) == 0) {
      errno = ENOENT;
      return -1;
    }
  }
  return ::linkat(olddirfd, oldpath, newdirfd, newpath, flags);
}

const ParamsFileOps FAULTY_OPS = {faulty_fsync, faulty_unlink, faulty_linkat};

}  // namespace

StorageFaults::StorageFaults() {
  assert(!g_installed && "one StorageFaults at a time");
  g_installed = true;
  // Reset before the table goes in, so the store starts with working operations.
  clear();
  set_params_file_ops(&FAULTY_OPS);
}

StorageFaults::~StorageFaults() {
  set_params_file_ops(nullptr);
  clear();
  g_installed = false;
}

void StorageFaults::failSync(Sync which, int err) {
  std::lock_guard<std::mutex> lk(g_mutex);
  g_sync = which;
  g_sync_errno = err;
}

void StorageFaults::refuseValuesStartingWith(std::string prefix) {
  std::lock_guard<std::mutex> lk(g_mutex);
  g_refused_prefix = std::move(prefix);
}

void StorageFaults::refuseRemoval(std::set<std::string> names) {
  std::lock_guard<std::mutex> lk(g_mutex);
  // Replaces the earlier set; an empty one allows every removal again.
  g_unremovable = std::move(names);
}

void StorageFaults::noProc(bool on) {
  std::lock_guard<std::mutex> lk(g_mutex);
  g_no_proc = on;
}

void StorageFaults::clear() {
  std::lock_guard<std::mutex> lk(g_mutex);
  g_sync = SYNC_OK;
  g_sync_errno = EIO;
  g_refused_prefix.clear();
  g_unremovable.clear();
  g_no_proc = false;
}
