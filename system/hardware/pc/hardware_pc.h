#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "system/hardware/base.h"

// The PC stand-in: never reboots or powers anything, never runs a device
// tool. Each request is logged to stderr (one line) and recorded in a state
// that tests and tools can read.
class HardwarePC : public HardwareBackend {
 public:
  struct State {
    int brightness = -1;  // last percent set, -1 before the first
    int brightness_writes = 0;
    bool display_on = false;
    int display_power_calls = 0;
    int reboots = 0;
    std::vector<std::string> activities;  // "activity arg arg ..."
    int settings_closes = 0;
    bool settings_shown = false;  // what settings_activity_shown() reports
    bool ssh_enabled = false;
    std::vector<std::string> updater_requests;  // "check" or "download", in order
    bool updater_running = false;               // what signal_updater() finds
    int ssh_writes_failed = 0;
    std::vector<std::string> maintenance_scripts;  // "flash" or "recover", in order
    int log_deletions = 0;                         // finished deletion requests
  };

  const char *name() const override { return "pc"; }
  void set_brightness(int percent) override;
  void set_display_power(bool on) override;
  void reboot() override;
  void start_activity(const std::string &activity, const std::vector<std::string> &args) override;
  bool settings_activity_shown() override;
  void close_settings_activity() override;
  bool get_ssh_enabled() override;
  void set_ssh_enabled(bool enabled) override;
  // Recorded only; reports one updater process while a test pretends one runs.
  int signal_updater(UpdaterRequest request) override;
  // Recorded only: nothing is started or deleted on the host.
  bool run_maintenance_script(MaintenanceScript script) override;
  bool delete_driving_logs() override;

  // The host's address from its interface list (no tool is run); never
  // opens a system screen, so Wi-Fi is listed by the interface itself.
  std::string get_ip_address() override;
  bool has_settings_activities() override { return false; }

  // A copy, safe to take from any thread (the backlight is written from a
  // worker thread).
  State state() const;
  // Lets a test pretend the system settings screen is (no longer) in front.
  void set_settings_shown(bool shown);
  // Lets a test pretend an updater process runs (signal_updater() finds it).
  void set_updater_running(bool running);
  // Makes each backlight write take this long, so tests can hold one in flight.
  void set_brightness_delay_ms(int ms);
  // Makes each log deletion take this long and report `ok`, so tests can
  // hold one in flight and see a failure.
  void set_log_deletion(int delay_ms, bool ok);
  // Makes get_ip_address() report `address` ("" for the host's again), so a
  // picture of the network panel is the same on every machine.
  void set_ip_address(const std::string &address);
  void reset();

  // Where the SSH switch is kept: LANVIK_SSH_STATE, else "hardware_pc_ssh" in
  // the parameter store root (LANVIK_PARAMS_DIR, else /data/params). Only a
  // file holding exactly "1" means on, so the switch survives a restart.
  static std::string ssh_state_path();

 private:
  mutable std::mutex lock_;
  State state_;
  int brightness_delay_ms_ = 0;
  int log_deletion_delay_ms_ = 0;
  bool log_deletion_ok_ = true;
  std::string ip_address_;
};
