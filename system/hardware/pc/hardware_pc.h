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

  // The host's address from its interface list (no tool is run); never
  // opens a system screen, so Wi-Fi is listed by the interface itself.
  std::string get_ip_address() override;
  bool has_settings_activities() override { return false; }

  // A copy, safe to take from any thread (the backlight is written from a
  // worker thread).
  State state() const;
  // Lets a test pretend the system settings screen is (no longer) in front.
  void set_settings_shown(bool shown);
  // Makes each backlight write take this long, so tests can hold one in flight.
  void set_brightness_delay_ms(int ms);
  // Makes get_ip_address() report `address` ("" for the host's again), so a
  // picture of the network panel is the same on every machine.
  void set_ip_address(const std::string &address);
  void reset();

 private:
  mutable std::mutex lock_;
  State state_;
  int brightness_delay_ms_ = 0;
  std::string ip_address_;
};
