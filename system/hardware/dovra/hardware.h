#pragma once

#include <string>

#include "system/hardware/base.h"

class HardwarePC;

// The device layer as the interface calls it. Every call goes to the backend
// chosen once per process: LANVIK_HARDWARE=device or pc, and without it the
// device backend only where the device's activity manager exists.
class HardwareDovra {
 public:
  static HardwareBackend &backend();
  // The PC backend when it is the one in use (tests read its record), else null.
  static HardwarePC *pc();

  static void set_brightness(int percent) { backend().set_brightness(percent); }
  static void set_display_power(bool on) { backend().set_display_power(on); }
  static void reboot() { backend().reboot(); }

  // Set when a system settings screen was started; cleared once it is gone.
  static bool launched_activity;
  // Starts `activity` with the whitespace-separated `opts` unless a launched
  // screen may still be in front; sets launched_activity in every case.
  static void launch_activity(const std::string &activity, const std::string &opts);
  static void launch_wifi();
  static void launch_tethering();
  static void launch_vol();
  static void launch_datetime();
  static bool settings_activity_shown() { return backend().settings_activity_shown(); }
  static void close_settings_activity() { backend().close_settings_activity(); }

  static bool get_ssh_enabled() { return backend().get_ssh_enabled(); }
  static void set_ssh_enabled(bool enabled) { backend().set_ssh_enabled(enabled); }

  // The number of updater processes asked; 0 when none runs.
  static int signal_updater(HardwareBackend::UpdaterRequest request) { return backend().signal_updater(request); }
  static bool run_maintenance_script(MaintenanceScript script) { return backend().run_maintenance_script(script); }
  static bool delete_driving_logs() { return backend().delete_driving_logs(); }
  // The network panel.
  static std::string get_ip_address() { return backend().get_ip_address(); }
  static bool has_settings_activities() { return backend().has_settings_activities(); }
};
