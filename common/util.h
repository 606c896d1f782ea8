#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

// File, environment and process helpers. Every system call is retried when a
// signal interrupts it, so callers never see EINTR.
namespace util {

// Repeats f() while it fails with EINTR, at most 100 times; returns the last
// result. f returns -1 on failure with errno set.
template <typename F>
auto retry_eintr(F &&f) {
  auto r = f();
  for (int i = 0; i < 100 && r == decltype(r)(-1) && errno == EINTR; i++) r = f();
  return r;
}

// Files.
std::string read_file(const std::string &path);
// 0 when every byte was written, -1 otherwise. The file is closed in both cases.
int write_file(const char *path, const void *data, size_t size, int flags = O_WRONLY, mode_t mode = 0664);
std::map<std::string, std::string> read_files_in_dir(const std::string &path);
void remove_files_in_dir(const std::string &path);
bool file_exists(const std::string &path);
// Creates path and its missing parents. An existing directory counts as
// success, so concurrent creators of the same path all succeed.
bool create_directories(const std::string &path, mode_t mode);
std::string readlink(const std::string &path);
std::string dir_name(const std::string &path);

// C library calls retried on EINTR without a limit.
FILE *safe_fopen(const char *filename, const char *mode);
size_t safe_fwrite(const void *ptr, size_t size, size_t count, FILE *stream);
int safe_fflush(FILE *stream);
int safe_ioctl(int fd, unsigned long request, void *argp);

// Environment.
std::string getenv(const char *key, std::string default_val = "");
int getenv(const char *key, int default_val);
float getenv(const char *key, float default_val);

// Processes. check_output runs a fixed, literal command line through the
// shell; anything with a variable part goes through check_output_args, which
// runs the program directly with an argument list (no shell, no quoting).
std::string check_output(const std::string &command);
// args[0] is looked up in PATH. Returns the whole standard output; empty when
// the program cannot be started. The exit status (as from waitpid, or -1 when
// nothing ran) goes to *status when given.
std::string check_output_args(const std::vector<std::string> &args, int *status = nullptr);

void set_thread_name(const char *name);
int set_realtime_priority(int level);
int set_core_affinity(const std::vector<int> &cores);

// Text.
std::string hexdump(const uint8_t *in, size_t size);
std::string random_string(std::string::size_type length);
// printf-style formatting; empty when the format cannot be applied.
std::string string_format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Time.
struct tm get_time();
// False until the clock has been set (dates before June 2021).
bool time_valid(struct tm sys_time);
void sleep_for(int milliseconds);

}  // namespace util

// Exponential smoothing with gain k = (dt/rc) / (1 + dt/rc).
class FirstOrderFilter {
 public:
  FirstOrderFilter(float x0, float rc, float dt) {
    double a = double(dt) / double(rc);
    k_ = float(a / (1.0 + a));
    x_ = x0;
  }
  float update(float x) {
    x_ = float((1.0 - k_) * x_ + double(k_) * x);
    return x_;
  }
  void reset(float x) { x_ = x; }
  float x() const { return x_; }

 private:
  float x_, k_;
};
