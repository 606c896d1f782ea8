#include "system/hardware/dovra/device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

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
