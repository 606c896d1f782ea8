#include "tools/demo/offroad_params.h"

namespace {

const char *CONNECTIVITY_KEY = "Offroad_ConnectivityNeededPrompt";
const char *CONNECTIVITY_ALERT =
    R"({"text": "Connect to the internet soon: the device has not checked for updates in 3 days.", "severity": 0})";
const char *RELEASE_NOTES =
    "<b>Version 0.9.5</b><br>Smoother lane changes on motorways. Turn-speed warnings ahead of sharp bends.";

}  // namespace

OffroadParams::OffroadParams() {
  if (params_.get("UpdaterCurrentDescription").empty()) {
    params_.put("UpdaterCurrentDescription", "0.9.4 / demo / 1f3e2d7 / Mar 14");
  }
}

void OffroadParams::update(bool ignition, bool after_drive) {
  const int state = ignition ? 0 : after_drive ? 2 : 1;
  if (state == state_) return;
  state_ = state;
  if (ignition) {
    params_.remove(CONNECTIVITY_KEY);
    params_.remove("UpdateAvailable");
    params_.remove("UpdaterNewReleaseNotes");
    return;
  }
  if (after_drive) {
    params_.remove(CONNECTIVITY_KEY);
    params_.put("UpdaterNewReleaseNotes", RELEASE_NOTES);
    params_.putBool("UpdateAvailable", true);
  } else {
    params_.put(CONNECTIVITY_KEY, CONNECTIVITY_ALERT);
    params_.remove("UpdateAvailable");
    params_.remove("UpdaterNewReleaseNotes");
  }
}

void OffroadParams::clear() {
  params_.remove(CONNECTIVITY_KEY);
  params_.remove("UpdateAvailable");
  params_.remove("UpdaterNewReleaseNotes");
  state_ = -1;
}
