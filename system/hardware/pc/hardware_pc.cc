#include "system/hardware/pc/hardware_pc.h"

#include <chrono>
#include <cstdio>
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
}
