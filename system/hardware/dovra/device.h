#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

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

  // SIGUSR1 (check) or SIGHUP (download) to the updater, found by an
  // argument exactly "selfdrive.updated": a pattern match on whole command
  // lines would also hit anything that merely mentions the name (an editor,
  // a "tail -f" on its log), and these signals end such processes.
  int signal_updater(UpdaterRequest request) override;
  bool run_maintenance_script(MaintenanceScript script) override;
  bool delete_driving_logs() override;
  // True from a script's start until it has ended and been reaped.
  bool maintenance_script_running() const { return *script_running_; }
  std::string get_ip_address() override;
  bool has_settings_activities() override { return true; }

 private:
  // Set while a maintenance script started by this object runs; shared with
  // the thread that waits for it, which may outlive the object.
  std::shared_ptr<std::atomic<bool>> script_running_ = std::make_shared<std::atomic<bool>>(false);
};

// The Wi-Fi address in the output of "ifconfig wlan0" (the text between
// "inet addr:" and the next space), or "" when it has none.
std::string parse_ifconfig_address(const std::string &output);

// Backlight file; LANVIK_BACKLIGHT_PATH overrides the device default.
std::string backlight_path();

// The process table; LANVIK_PROC_DIR overrides "/proc" (tests point it at a
// tree holding only their own processes).
std::string proc_dir();
// Sends sig to every process listed under proc_root (directories named by
// pid, each with its "cmdline") that has an argument exactly equal to
// `argument`; never to this process. Returns how many were signalled, -1
// when the table cannot be read.
int signal_processes_with_argument(const std::string &proc_root, const std::string &argument, int sig);
// The maintenance scripts live in "/data/lanvik/scripts", or in
// LANVIK_SCRIPTS_DIR when set.
std::string maintenance_script_path(MaintenanceScript script);
// The driving log folders under "/data/media/0", or under LANVIK_MEDIA_DIR
// when set.
std::vector<std::string> driving_log_dirs();
