/*
 * Implements file, process, thread, text and time helpers on top of POSIX and the C library. The
 * directory helpers share one walk that skips subdirectories, and file reading and process output
 * share one loop that reads a descriptor to its end. Failures are reported through return values,
 * often as an empty string, so callers of those functions cannot tell an error from empty content.
 */
#include "common/util.h"

#include <dirent.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

extern char **environ;

namespace util {

namespace {

// Reads fd to its end; false on a read error.
bool read_stream(int fd, std::string &out) {
  char buf[4096];
  while (true) {
    ssize_t n = retry_eintr([&] { return ::read(fd, buf, sizeof(buf)); });
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, size_t(n));
  }
}

// Some filesystems leave d_type unknown, so the entry is then examined itself. Links are not
// followed, which makes a link to a directory count as a file in both branches.
bool is_directory(int dir_fd, const struct dirent *entry) {
  if (entry->d_type != DT_UNKNOWN) return entry->d_type == DT_DIR;
  struct stat st;
  return fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Calls f(name) for every entry of the directory that is not a directory.
template <typename F>
bool for_each_file(const std::string &path, F &&f) {
  DIR *d = opendir(path.c_str());
  if (d == nullptr) return false;
  while (struct dirent *entry = readdir(d)) {
    // This also drops "." and "..", which are directories.
    if (!is_directory(dirfd(d), entry)) f(std::string(entry->d_name));
  }
  closedir(d);
  return true;
}

// Tries mkdir first and inspects afterwards, so a directory made by another process in between
// still counts. createDirectory reads the errno left behind by a failed mkdir.
bool mkdir_or_exists(const std::string &path, mode_t mode) {
  if (mkdir(path.c_str(), mode) == 0) return true;
  if (errno != EEXIST) return false;
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tries the full path first and climbs only on ENOENT. For "a/b/c" with only "a" present, it fails
// on "a/b/c", creates "a/b", then tries "a/b/c" again.
bool createDirectory(std::string path, mode_t mode) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (mkdir_or_exists(path, mode)) return true;
  if (errno != ENOENT) return false;
  size_t slash = path.rfind('/');
  // A bare name or an entry directly under the root has no parent left to create.
  if (slash == std::string::npos || slash == 0) return false;
  if (!createDirectory(path.substr(0, slash), mode)) return false;
  return mkdir_or_exists(path, mode);
}

}  // namespace

std::string read_file(const std::string &path) {
  int fd = retry_eintr([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
  if (fd < 0) return {};

  std::string result;
  struct stat st;
  // The size is only a starting point: a file that shrinks meanwhile is cut to what was read, and
  // bytes appended after fstat are not picked up.
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    result.resize(size_t(st.st_size));
    size_t got = 0;
    ssize_t n = 0;
    while (got < result.size()) {
      n = retry_eintr([&] { return ::read(fd, result.data() + got, result.size() - got); });
      if (n <= 0) break;
      got += size_t(n);
    }
    if (n >= 0) {  // complete, or cut short by the end of the file
      result.resize(got);
      close(fd);
      return result;
    }
    // Drops the partial data and rewinds, so the stream read does not begin in the middle.
    result.clear();
    lseek(fd, 0, SEEK_SET);
  }
  // Size unknown or 0 (files generated on read, as under /proc), or the
  // sized read failed: read as a stream to the end.
  if (!read_stream(fd, result)) result.clear();
  close(fd);
  return result;
}

// mode matters only when flags create the file. Without O_TRUNC, old bytes beyond size stay in
// place.
int write_file(const char *path, const void *data, size_t size, int flags, mode_t mode) {
  int fd = retry_eintr([&] { return ::open(path, flags | O_CLOEXEC, mode); });
  if (fd < 0) return -1;
  // Data goes out in one write; a short count is reported as failure, not continued.
  ssize_t n = retry_eintr([&] { return ::write(fd, data, size); });
  close(fd);
  return n >= 0 && size_t(n) == size ? 0 : -1;
}

std::map<std::string, std::string> read_files_in_dir(const std::string &path) {
  std::map<std::string, std::string> ret;
  // A file that cannot be read still gets an entry, with an empty value.
  for_each_file(path, [&](const std::string &name) { ret[name] = read_file(path + "/" + name); });
  return ret;
}

void remove_files_in_dir(const std::string &path) {
  for_each_file(path, [&](const std::string &name) { ::unlink((path + "/" + name).c_str()); });
}

// stat follows links, so a dangling link counts as missing.
bool file_exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool create_directories(const std::string &path, mode_t mode) {
  if (path.empty()) return false;
  return createDirectory(path, mode);
}

std::string readlink(const std::string &path) {
  char buf[4096];
  ssize_t n = ::readlink(path.c_str(), buf, sizeof(buf) - 1);
  if (n < 0) return {};
  // The system call adds no terminating NUL, so the length must come from n.
  return std::string(buf, size_t(n));
}

std::string dir_name(const std::string &path) {
  size_t pos = path.rfind('/');
  if (pos == std::string::npos) return {};
  return path.substr(0, pos);
}

FILE *safe_fopen(const char *filename, const char *mode) {
  FILE *f;
  do {
    f = fopen(filename, mode);
  } while (f == nullptr && errno == EINTR);
  return f;
}

size_t safe_fwrite(const void *ptr, size_t size, size_t count, FILE *stream) {
  size_t written = 0;
  while (written < count) {
    // Continues after the items already written; written counts whole items, not bytes.
    written += fwrite(static_cast<const char *>(ptr) + written * size, size, count - written, stream);
    if (written < count) {
      if (!ferror(stream) || errno != EINTR) break;
      // Clears the error flag so that the next ferror call reflects the new attempt.
      clearerr(stream);
    }
  }
  return written;
}

int safe_fflush(FILE *stream) {
  int r;
  do {
    r = fflush(stream);
  } while (r == EOF && errno == EINTR);
  return r;
}

int safe_ioctl(int fd, unsigned long request, void *argp) {
  int r;
  do {
    r = ioctl(fd, request, argp);
  } while (r == -1 && errno == EINTR);
  return r;
}

std::string getenv(const char *key, std::string default_val) {
  const char *v = ::getenv(key);
  return v ? std::string(v) : default_val;
}

int getenv(const char *key, int default_val) {
  const char *v = ::getenv(key);
  return v ? std::atoi(v) : default_val;
}

float getenv(const char *key, float default_val) {
  const char *v = ::getenv(key);
  return v ? std::strtof(v, nullptr) : default_val;
}

// Standard output is collected in pieces of up to 127 bytes; the exit status from pclose is
// dropped.
std::string check_output(const std::string &command) {
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string result;
  char buf[128];
  while (size_t n = fread(buf, 1, sizeof(buf) - 1, pipe)) result.append(buf, n);
  pclose(pipe);
  return result;
}

std::string check_output_args(const std::vector<std::string> &args, int *status) {
  // Set first so that the early returns and a failed start leave -1.
  if (status) *status = -1;
  if (args.empty()) return {};
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the new program. The copy that dup2 places on
  // standard output does not carry the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) return {};

  std::vector<char *> argv;
  // argv borrows the strings' buffers, so args must stay unchanged until the spawn returns.
  for (const auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  pid_t pid = -1;
  int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or the read below would never reach the end of the pipe.
  close(fds[1]);

  std::string result;
  if (err == 0) {
    // Reads before waiting: a child with more output than the pipe holds would block, and waiting
    // for it first would deadlock.
    read_stream(fds[0], result);
    int st = 0;
    if (retry_eintr([&] { return waitpid(pid, &st, 0); }) == pid && status) *status = st;
  }
  close(fds[0]);
  return result;
}

// The kernel keeps at most 15 characters and cuts off the rest.
void set_thread_name(const char *name) { prctl(PR_SET_NAME, reinterpret_cast<unsigned long>(name), 0, 0, 0); }

int set_realtime_priority(int level) {
  struct sched_param sa = {};
  sa.sched_priority = level;
  // The thread id limits the change to the calling thread. The result is 0 or -1, and the call
  // usually needs privileges.
  return sched_setscheduler(gettid(), SCHED_FIFO, &sa);
}

int set_core_affinity(const std::vector<int> &cores) {
  cpu_set_t cpu;
  CPU_ZERO(&cpu);
  for (int core : cores) {
    // Core numbers outside the set are skipped. If none remain, the mask is empty and the call
    // below fails.
    if (core >= 0 && core < CPU_SETSIZE) CPU_SET(core, &cpu);
  }
  return sched_setaffinity(gettid(), sizeof(cpu), &cpu);
}

std::string hexdump(const uint8_t *in, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; i++) {
    // High half first: 0xa5 gives "a" and then "5".
    out.push_back(digits[in[i] >> 4]);
    out.push_back(digits[in[i] & 0xf]);
  }
  return out;
}

std::string random_string(std::string::size_type length) {
  static const char chars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 rng(std::random_device{}());
  // The bounds are inclusive and sizeof counts the closing NUL: 62 characters give a size of 63
  // and a last index of 61.
  std::uniform_int_distribution<size_t> pick(0, sizeof(chars) - 2);
  std::string s(length, '\0');
  for (auto &c : s) c = chars[pick(rng)];
  return s;
}

std::string string_format(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  // The measuring pass uses up its argument list, so the second pass needs one of its own.
  va_copy(copy, args);
  int n = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    // One extra byte holds the NUL and is trimmed afterwards: "7-x" measures 3, gets 4 and ends at
    // 3.
    out.resize(size_t(n) + 1);
    int m = vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(m == n ? size_t(n) : 0);
  }
  va_end(args);
  return out;
}

// The fields are in UTC, whatever the local time zone.
struct tm get_time() {
  time_t now = time(nullptr);
  struct tm t = {};
  gmtime_r(&now, &t);
  return t;
}

// tm counts years from 1900 and months from 0, so the first accepted pair is tm_year 121 with
// tm_mon 5.
bool time_valid(struct tm sys_time) {
  int year = 1900 + sys_time.tm_year;
  int month = 1 + sys_time.tm_mon;
  return year > 2021 || (year == 2021 && month >= 6);
}

// Zero or a negative duration returns at once.
void sleep_for(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace util
