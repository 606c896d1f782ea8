#include "system/hardware/pc/hardware_pc.h"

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

bool HardwarePC::get_ssh_enabled() {
  std::lock_guard<std::mutex> lk(lock_);
  return state_.ssh_enabled;
}

void HardwarePC::set_ssh_enabled(bool enabled) {
  note("ssh", enabled ? "enabled" : "disabled");
  std::lock_guard<std::mutex> lk(lock_);
  state_.ssh_enabled = enabled;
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

void HardwarePC::reset() {
  std::lock_guard<std::mutex> lk(lock_);
  state_ = State();
  brightness_delay_ms_ = 0;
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

std::string HardwarePC::get_ip_address() {
  {
    std::lock_guard<std::mutex> lk(lock_);
    if (!ip_address_.empty()) return ip_address_;
  }
  struct ifaddrs *list = nullptr;
  if (getifaddrs(&list) != 0) return "";
  std::string first, wifi;
  for (struct ifaddrs *i = list; i != nullptr; i = i->ifa_next) {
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
