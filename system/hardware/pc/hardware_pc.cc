/*
 * Answers hardware requests on a PC by logging them and updating a record in memory, while the SSH
 * switch is kept in a real file and the network address comes from the host. One mutex guards the
 * record and the values that tests set. It is not held during the simulated delays or the SSH file
 * work, so state() can be read while a slow request is in flight. A delay is copied before the
 * wait, so changing it affects later requests and not the one already waiting.
 */
#include "system/hardware/pc/hardware_pc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

void note(const char *what, const std::string &detail) {
  std::fprintf(stderr, "hardware(pc): %s %s\n", what, detail.c_str());
}

}  // namespace

void HardwarePC::set_brightness(int percent) {
  int delay;
  {
    std::lock_guard<std::mutex> lk(lock_);
    delay = brightness_delay_ms_;
  }
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  // Recorded after the delay, so while brightness_writes has not moved, the write is still under
  // way.
  std::lock_guard<std::mutex> lk(lock_);
  state_.brightness = percent;
  state_.brightness_writes++;
}

void HardwarePC::set_display_power(bool on) {
  note("display power", on ? "on" : "off");
  std::lock_guard<std::mutex> lk(lock_);
  state_.display_on = on;
  state_.display_power_calls++;
}

void HardwarePC::reboot() {
  note("reboot requested", "(ignored on a PC)");
  std::lock_guard<std::mutex> lk(lock_);
  state_.reboots++;
}

void HardwarePC::start_activity(const std::string &activity, const std::vector<std::string> &args) {
  std::string line = activity;
  for (const auto &a : args) line += " " + a;
  note("start activity", line);
  std::lock_guard<std::mutex> lk(lock_);
  state_.activities.push_back(line);
}

bool HardwarePC::settings_activity_shown() {
  std::lock_guard<std::mutex> lk(lock_);
  return state_.settings_shown;
}

void HardwarePC::close_settings_activity() {
  std::lock_guard<std::mutex> lk(lock_);
  state_.settings_closes++;
  state_.settings_shown = false;
}

std::string HardwarePC::ssh_state_path() {
  const char *path = getenv("LANVIK_SSH_STATE");
  if (path && *path) return path;
  const char *root = getenv("LANVIK_PARAMS_DIR");
  return std::string(root && *root ? root : "/data/params") + "/hardware_pc_ssh";
}

namespace {

// The whole file or nothing: written beside it, synced, renamed over it.
bool write_state_file(const std::string &path, const char *text) {
  // The store root may not be made yet: its last level is made here.
  const size_t slash = path.rfind('/');
  // The result is not checked: mkdir fails when the directory already exists, which is fine, and a
  // directory that is really missing makes the open below fail. A slash at position 0 means the
  // file sits in the root, which needs no making.
  if (slash != std::string::npos && slash > 0) mkdir(path.substr(0, slash).c_str(), 0755);
  const std::string tmp = path + ".tmp";
  // O_NOFOLLOW refuses a symbolic link under the temporary name, and O_TRUNC clears what an
  // interrupted earlier write left there.
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const size_t len = strlen(text);
  // A short write counts as a failure. The fsync comes before the rename, so the final name is not
  // given to data that is still unwritten.
  bool ok = write(fd, text, len) == ssize_t(len) && fsync(fd) == 0;
  // close() stands first in the expression so that it runs even when the write has failed.
  ok = close(fd) == 0 && ok;
  if (ok && rename(tmp.c_str(), path.c_str()) == 0) return true;
  // unlink() may change errno, and set_ssh_enabled() prints the reason for the failure from it.
  const int err = errno;
  unlink(tmp.c_str());
  errno = err;
  return false;
}

}  // namespace

// Answers from the file and not from state_.ssh_enabled, which holds the last request even when
// saving it failed. A file that is missing or cannot be opened means off.
bool HardwarePC::get_ssh_enabled() {
  int fd = open(ssh_state_path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // Room for more than one byte shows when the file is longer than it should be: "1" gives n = 1
  // and means on, while "1" and a line break give n = 2 and mean off.
  char buf[4];
  ssize_t n;
  do {
    n = read(fd, buf, sizeof(buf));
  } while (n < 0 && errno == EINTR);
  close(fd);
  return n == 1 && buf[0] == '1';
}

void HardwarePC::set_ssh_enabled(bool enabled) {
  const std::string path = ssh_state_path();
  note("ssh", std::string(enabled ? "enabled" : "disabled") + " (" + path + ")");
  const bool written = write_state_file(path, enabled ? "1" : "0");
  if (!written) note("ssh state not saved", path + ": " + strerror(errno));
  std::lock_guard<std::mutex> lk(lock_);
  state_.ssh_enabled = enabled;
  if (!written) state_.ssh_writes_failed++;
}

int HardwarePC::signal_updater(UpdaterRequest request) {
  const char *what = request == UpdaterRequest::CHECK ? "check" : "download";
  std::lock_guard<std::mutex> lk(lock_);
  note("updater signal", std::string(what) + (state_.updater_running ? "" : " (no updater on a PC)"));
  state_.updater_requests.push_back(what);
  return state_.updater_running ? 1 : 0;
}

void HardwarePC::set_updater_running(bool running) {
  std::lock_guard<std::mutex> lk(lock_);
  state_.updater_running = running;
}

bool HardwarePC::run_maintenance_script(MaintenanceScript script) {
  const char *name = script == MaintenanceScript::FLASH ? "flash" : "recover";
  note("maintenance script", std::string(name) + " (not run on a PC)");
  std::lock_guard<std::mutex> lk(lock_);
  state_.maintenance_scripts.push_back(name);
  return true;
}

bool HardwarePC::delete_driving_logs() {
  int delay;
  bool ok;
  {
    std::lock_guard<std::mutex> lk(lock_);
    delay = log_deletion_delay_ms_;
    ok = log_deletion_ok_;
  }
  note("delete driving logs", "(nothing deleted on a PC)");
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  std::lock_guard<std::mutex> lk(lock_);
  // Counted after the wait whatever the result, so a deletion set to fail raises log_deletions as
  // well.
  state_.log_deletions++;
  return ok;
}

HardwarePC::State HardwarePC::state() const {
  std::lock_guard<std::mutex> lk(lock_);
  return state_;
}

void HardwarePC::set_settings_shown(bool shown) {
  std::lock_guard<std::mutex> lk(lock_);
  state_.settings_shown = shown;
}

void HardwarePC::set_brightness_delay_ms(int ms) {
  std::lock_guard<std::mutex> lk(lock_);
  brightness_delay_ms_ = ms;
}

void HardwarePC::set_log_deletion(int delay_ms, bool ok) {
  std::lock_guard<std::mutex> lk(lock_);
  log_deletion_delay_ms_ = delay_ms;
  log_deletion_ok_ = ok;
}

// Puts back the record and the test settings but does not touch the SSH file, so get_ssh_enabled()
// can still return true afterwards.
void HardwarePC::reset() {
  std::lock_guard<std::mutex> lk(lock_);
  state_ = State();
  brightness_delay_ms_ = 0;
  log_deletion_delay_ms_ = 0;
  log_deletion_ok_ = true;
  ip_address_.clear();
}

namespace {

// Wireless interfaces carry a "wireless" entry in sysfs; the kernel's and
// udev's names for them start with "wl" (wlan0, wlp2s0), which also holds
// inside a network namespace whose sysfs shows another one's devices.
bool is_wifi(const char *name) {
  if (strncmp(name, "wl", 2) == 0) return true;
  struct stat st;
  return stat(("/sys/class/net/" + std::string(name) + "/wireless").c_str(), &st) == 0;
}

}  // namespace

void HardwarePC::set_ip_address(const std::string &address) {
  std::lock_guard<std::mutex> lk(lock_);
  ip_address_ = address;
}

// Prefers the first IPv4 address on a Wi-Fi interface and falls back to the first one found: with
// eth0 listed before wlan0, the answer is wlan0's. Returns "" when there is none or the list
// cannot be read.
std::string HardwarePC::get_ip_address() {
  {
    std::lock_guard<std::mutex> lk(lock_);
    if (!ip_address_.empty()) return ip_address_;
  }
  struct ifaddrs *list = nullptr;
  if (getifaddrs(&list) != 0) return "";
  std::string first, wifi;
  for (struct ifaddrs *i = list; i != nullptr; i = i->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test must come before the
    // family is read.
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN];
    const auto *addr = reinterpret_cast<const struct sockaddr_in *>(i->ifa_addr);
    if (inet_ntop(AF_INET, &addr->sin_addr, text, sizeof(text)) == nullptr) continue;
    if (first.empty()) first = text;
    if (wifi.empty() && is_wifi(i->ifa_name)) wifi = text;
  }
  freeifaddrs(list);
  return wifi.empty() ? first : wifi;
}
