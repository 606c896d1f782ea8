#pragma once

#include <string>
#include <vector>

// What the interface asks of the device it runs on. One implementation
// drives the real device; the PC one only records the requests, so the
// interface runs (and is tested) on any Linux machine without touching it.
class HardwareBackend {
 public:
  virtual ~HardwareBackend() = default;

  virtual const char *name() const = 0;
  // Backlight level in percent (0..100).
  virtual void set_brightness(int percent) = 0;
  virtual void set_display_power(bool on) = 0;
  virtual void reboot() = 0;
  // Starts a system settings screen; `args` follow "am start -n <activity>".
  virtual void start_activity(const std::string &activity, const std::vector<std::string> &args) = 0;
  // True while the system settings screen is listed by the compositor.
  virtual bool settings_activity_shown() = 0;
  // Ends any settings screen left open.
  virtual void close_settings_activity() = 0;
  virtual bool get_ssh_enabled() = 0;
  virtual void set_ssh_enabled(bool enabled) = 0;

  // The network panel.
  // The address shown as "IP Address": an IPv4 address in dotted form, or ""
  // when there is none.
  virtual std::string get_ip_address() = 0;
  // True where start_activity opens the system's own Wi-Fi and tethering
  // screens; elsewhere the panel lists Wi-Fi networks itself.
  virtual bool has_settings_activities() = 0;
};

// The backlight level written for a brightness in percent: 0..255, full
// brightness giving 255.
int backlight_level(int percent);
