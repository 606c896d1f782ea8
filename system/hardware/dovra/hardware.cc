/*
 * Picks one backend for the whole process and starts system settings screens through it. The first
 * call to backend() makes the choice, which holds until the process ends, so the environment has
 * to be set before that. The launch functions all pass through launch_activity(), where a shared
 * flag keeps a second screen from being started over the first.
 */
#include "system/hardware/dovra/hardware.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "system/hardware/dovra/device.h"
#include "system/hardware/pc/hardware_pc.h"

bool HardwareDovra::launched_activity = false;

namespace {

bool use_device_backend() {
  const char *choice = getenv("LANVIK_HARDWARE");
  if (choice && strcmp(choice, "device") == 0) return true;
  if (choice && strcmp(choice, "pc") == 0) return false;
  // Reached when the variable is unset or holds some other word, so a misspelt value is no error
  // but leaves the choice to this check.
  return access("/system/bin/am", X_OK) == 0;
}

}  // namespace

HardwareBackend &HardwareDovra::backend() {
  static HardwareBackend *instance = use_device_backend() ? static_cast<HardwareBackend *>(new HardwareDevice())
                                                          : static_cast<HardwareBackend *>(new HardwarePC());
  return *instance;
}

HardwarePC *HardwareDovra::pc() { return dynamic_cast<HardwarePC *>(&backend()); }

void HardwareDovra::launch_activity(const std::string &activity, const std::string &opts) {
  if (!launched_activity) {
    std::vector<std::string> args;
    std::istringstream words(opts);
    // Splits on whitespace and knows no quotes: "-a X" gives two arguments, "" gives none.
    for (std::string w; words >> w;) args.push_back(w);
    backend().start_activity(activity, args);
  }
  launched_activity = true;
}

void HardwareDovra::launch_wifi() {
  launch_activity("com.android.settings/.wifi.WifiPickerActivity", "-a android.net.wifi.PICK_WIFI_NETWORK");
}

void HardwareDovra::launch_tethering() { launch_activity("com.android.settings/.TetherSettings", ""); }

// The activity names hold a literal '$'; with an argument list no shell sees
// it, so it is passed as it is.
void HardwareDovra::launch_vol() { launch_activity("com.android.settings/.Settings$SoundSettingsActivity", ""); }

void HardwareDovra::launch_datetime() {
  launch_activity("com.android.settings/.Settings$DateTimeSettingsActivity", "");
}
