#pragma once

#include "system/hardware/base.h"

// The device implementation: sysfs files and the device's own tools. Tools
// with any variable part run from an argument list, never through a shell.
class HardwareDevice : public HardwareBackend {
 public:
  const char *name() const override { return "device"; }
  void set_brightness(int percent) override;
  void set_display_power(bool on) override;
  void reboot() override;
  void start_activity(const std::string &activity, const std::vector<std::string> &args) override;
  bool settings_activity_shown() override;
  void close_settings_activity() override;
  bool get_ssh_enabled() override;
  void set_ssh_enabled(bool enabled) override;

  std::string get_ip_address() override;
  bool has_settings_activities() override { return true; }
};

// The Wi-Fi address in the output of "ifconfig wlan0" (the text between
// "inet addr:" and the next space), or "" when it has none.
std::string parse_ifconfig_address(const std::string &output);

// Backlight file; LANVIK_BACKLIGHT_PATH overrides the device default.
std::string backlight_path();
