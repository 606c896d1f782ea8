#pragma once

#include <string>
#include <vector>

// What the interface asks of the device it runs on. One implementation
// drives the real device; the PC one only records the requests, so the
// interface runs (and is tested) on any Linux machine without touching it.
// The distribution's firmware scripts for the vehicle interface box.
enum class MaintenanceScript { FLASH, RECOVER };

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

  // Software updates: asks the updater process to check for a new version
  // or to download the one it found. Returns how many updater processes
  // were asked; 0 when none runs (nothing will happen), -1 on a fault.
  enum class UpdaterRequest { CHECK, DOWNLOAD };
  virtual int signal_updater(UpdaterRequest request) = 0;
  // Maintenance of the installation, each asked for after a confirmation.
  // Starts the script in the background and returns at once; false when it
  // was not started (missing, not executable, or one started here still
  // runs), which is logged.
  virtual bool run_maintenance_script(MaintenanceScript script) = 0;
  // Empties the driving log folders (drives, dashcam, GPS tracks, crash
  // logs). Blocks until done: call it off the interface's thread. False
  // when anything could not be removed (logged).
  virtual bool delete_driving_logs() = 0;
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
