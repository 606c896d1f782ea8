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

void HardwarePC::reset() {
  std::lock_guard<std::mutex> lk(lock_);
  state_ = State();
  brightness_delay_ms_ = 0;
  log_deletion_delay_ms_ = 0;
  log_deletion_ok_ = true;
}
