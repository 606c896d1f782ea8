#include "system/hardware/dovra/device.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/swaglog.h"

namespace {

// Runs a program with an argument list and returns its exit status (-1 when
// it could not be started or did not exit normally).
int run(const std::vector<std::string> &argv) {
  std::vector<char *> args;
  for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fixed command lines that need a pipeline; nothing variable reaches them.
int run_literal(const char *command) { return run({"/bin/sh", "-c", command}); }

// Truncated: a shorter value must not leave the tail of a longer one behind
// when the file is a regular file (the override on a PC).
bool write_file(const std::string &path, const std::string &text) {
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size());
  close(fd);
  return ok;
}

}  // namespace

std::string backlight_path() {
  const char *env = getenv("LANVIK_BACKLIGHT_PATH");
  return env && *env ? env : "/sys/class/leds/lcd-backlight/brightness";
}

void HardwareDevice::set_brightness(int percent) {
  // A missing or read-only file leaves the brightness as it is.
  write_file(backlight_path(), std::to_string(backlight_level(percent)) + "\n");
}

void HardwareDevice::set_display_power(bool on) {
  // Framebuffer blanking: 0 unblanks, 4 powers the panel down.
  write_file("/sys/class/graphics/fb0/blank", on ? "0" : "4");
}

void HardwareDevice::reboot() { run({"reboot"}); }

void HardwareDevice::start_activity(const std::string &activity, const std::vector<std::string> &args) {
  std::vector<std::string> argv = {"am", "start", "-n", activity};
  argv.insert(argv.end(), args.begin(), args.end());
  for (const char *a : {"--ez", "extra_prefs_show_button_bar", "true", "--es", "extra_prefs_set_next_text", ""}) {
    argv.push_back(a);
  }
  run(argv);
}

bool HardwareDevice::settings_activity_shown() {
  return run_literal("dumpsys SurfaceFlinger --list | grep -Fq 'com.android.settings'") == 0;
}

void HardwareDevice::close_settings_activity() {
  run_literal("pm disable com.android.settings && pm enable com.android.settings");
}

bool HardwareDevice::get_ssh_enabled() { return run_literal("getprop persist.karvu.ssh | grep -qF '1'") == 0; }

void HardwareDevice::set_ssh_enabled(bool enabled) { run({"setprop", "persist.karvu.ssh", enabled ? "1" : "0"}); }

std::string proc_dir() {
  const char *env = getenv("LANVIK_PROC_DIR");
  return env && *env ? env : "/proc";
}

namespace {

// The arguments of a process as its "cmdline" lists them (NUL-separated);
// empty for kernel threads, zombies and processes already gone.
std::vector<std::string> process_arguments(const std::string &cmdline_path) {
  std::vector<std::string> args;
  int fd = open(cmdline_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return args;
  std::string data;
  char buf[4096];
  for (int tries = 0; tries < 100;) {
    ssize_t n = read(fd, buf, sizeof(buf));
    if (n < 0 && errno == EINTR) {
      tries++;
      continue;
    }
    if (n <= 0) break;
    data.append(buf, size_t(n));
  }
  close(fd);
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\0', start);
    if (end == std::string::npos) end = data.size();
    args.push_back(data.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

}  // namespace

int signal_processes_with_argument(const std::string &proc_root, const std::string &argument, int sig) {
  DIR *dir = opendir(proc_root.c_str());
  if (dir == nullptr) return -1;
  const pid_t self = getpid();
  int signalled = 0;
  while (struct dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name.size() > 9) continue;
    bool digits = true;
    for (char c : name) digits = digits && isdigit(static_cast<unsigned char>(c));
    if (!digits) continue;
    const pid_t pid = pid_t(std::stol(name));
    if (pid <= 0 || pid == self) continue;
    bool match = false;
    for (const std::string &arg : process_arguments(proc_root + "/" + name + "/cmdline")) {
      match = match || arg == argument;
    }
    if (!match) continue;
    if (kill(pid, sig) == 0) {
      signalled++;
    } else if (errno != ESRCH) {  // one that just ended is no fault
      fprintf(stderr, "hardware(device): cannot signal process %d: %s\n", int(pid), strerror(errno));
    }
  }
  closedir(dir);
  return signalled;
}

int HardwareDevice::signal_updater(UpdaterRequest request) {
  const int sig = request == UpdaterRequest::CHECK ? SIGUSR1 : SIGHUP;
  const int n = signal_processes_with_argument(proc_dir(), "selfdrive.updated", sig);
  if (n <= 0) {
    fprintf(stderr, "hardware(device): no updater process to signal (%s)\n",
            request == UpdaterRequest::CHECK ? "check" : "download");
  }
  return n;
}

// Maintenance

namespace {

std::string env_or(const char *name, const char *fallback) {
  const char *env = getenv(name);
  return env && *env ? env : fallback;
}

// Starts `path` with no arguments in a session of its own, its input from
// /dev/null and default signal handling, so it runs on when the interface
// ends. The pid, or -1 (errno kept) when it could not be started.
pid_t spawn_detached(const std::string &path) {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_init(&actions);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
  pid_t pid = -1;
  const int err = posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return pid;
}

// Removes everything inside the directory `dirfd` without following a
// link: a link is removed, never what it points to. False when anything
// stayed.
bool remove_contents(int dirfd, const std::string &where) {
  DIR *dir = fdopendir(dup(dirfd));
  if (!dir) {
    LOGE("cannot read %s: %s", where.c_str(), strerror(errno));
    return false;
  }
  bool ok = true;
  std::vector<std::string> names;
  while (struct dirent *e = readdir(dir)) {
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
  }
  closedir(dir);
  for (const std::string &name : names) {
    const std::string path = where + "/" + name;
    struct stat st;
    if (fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      LOGE("cannot inspect %s: %s", path.c_str(), strerror(errno));
      ok = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int sub = openat(dirfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) {
        LOGE("cannot open %s: %s", path.c_str(), strerror(errno));
        ok = false;
        continue;
      }
      ok = remove_contents(sub, path) && ok;
      close(sub);
    }
    if (unlinkat(dirfd, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
      LOGE("cannot remove %s: %s", path.c_str(), strerror(errno));
      ok = false;
    }
  }
  return ok;
}

}  // namespace

std::string maintenance_script_path(MaintenanceScript script) {
  const std::string dir = env_or("LANVIK_SCRIPTS_DIR", "/data/lanvik/scripts");
  return dir + (script == MaintenanceScript::FLASH ? "/morrik_flash.sh" : "/morrik_recovery.sh");
}

std::vector<std::string> driving_log_dirs() {
  const std::string media = env_or("LANVIK_MEDIA_DIR", "/data/media/0");
  std::vector<std::string> dirs;
  for (const char *d : {"realdata", "fakedata", "gpx_logs", "dashcam", "crash_logs"}) dirs.push_back(media + "/" + d);
  return dirs;
}

bool HardwareDevice::run_maintenance_script(MaintenanceScript script) {
  const std::string path = maintenance_script_path(script);
  if (access(path.c_str(), X_OK) != 0) {
    LOGE("maintenance script %s cannot be run: %s", path.c_str(), strerror(errno));
    return false;
  }
  // Both scripts rewrite the box's firmware: never two at once.
  bool idle = false;
  if (!script_running_->compare_exchange_strong(idle, true)) {
    LOGW("maintenance script %s not started: one started before still runs", path.c_str());
    return false;
  }
  const pid_t pid = spawn_detached(path);
  if (pid < 0) {
    LOGE("maintenance script %s could not be started: %s", path.c_str(), strerror(errno));
    *script_running_ = false;
    return false;
  }
  LOGW("maintenance script %s started (pid %d)", path.c_str(), int(pid));
  // Reaps the script when it ends and allows the next one.
  std::thread([pid, running = script_running_, path] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    LOGW("maintenance script %s ended (status %d)", path.c_str(), status);
    *running = false;
  }).detach();
  return true;
}

bool HardwareDevice::delete_driving_logs() {
  bool ok = true;
  for (const std::string &path : driving_log_dirs()) {
    // The folder itself is not followed either: a link in its place may
    // point anywhere.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // nothing recorded there yet
      LOGE("driving logs in %s not deleted: %s", path.c_str(), strerror(errno));
      ok = false;
      continue;
    }
    ok = remove_contents(fd, path) && ok;
    close(fd);
  }
  if (ok) LOGW("driving logs deleted");
  return ok;
}

namespace {

// The standard output of a program run from an argument list ("" when it
// could not be started).
std::string output_of(const std::vector<std::string> &argv) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char *> args;
  for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  if (started) {
    char buf[4096];
    for (;;) {
      ssize_t n = read(fds[0], buf, sizeof(buf));
      if (n > 0) {
        out.append(buf, n);
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  close(fds[0]);
  return out;
}

}  // namespace

std::string parse_ifconfig_address(const std::string &output) {
  const std::string marker = "inet addr:";
  const size_t start = output.find(marker);
  if (start == std::string::npos) return "";
  const size_t from = start + marker.size();
  const size_t end = output.find(' ', from);
  if (end == std::string::npos) return "";
  return output.substr(from, end - from);
}

std::string HardwareDevice::get_ip_address() { return parse_ifconfig_address(output_of({"ifconfig", "wlan0"})); }
