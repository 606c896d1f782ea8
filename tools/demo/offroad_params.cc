/*
 * Turns the demo's phase into parameter store entries: update() reduces its two flags to one state
 * and touches the store only when that differs from the last one applied, so it can be called
 * repeatedly. Each state sets or removes the same four keys, so nothing from the previous phase
 * lingers.
 */
#include "tools/demo/offroad_params.h"

namespace {

const char *CONNECTIVITY_KEY = "Offroad_ConnectivityNeededPrompt";
const char *CONNECTIVITY_ALERT =
    R"({"text": "Connect to the internet soon: the device has not checked for updates in 3 days.", "severity": 0})";
const char *RELEASE_NOTES =
    "<b>Version 0.9.5</b><br>Smoother lane changes on motorways. Turn-speed warnings ahead of sharp bends.";

}  // namespace

OffroadParams::OffroadParams() {
  // A description already in the store is kept.
  if (params_.get("UpdaterCurrentDescription").empty()) {
    params_.put("UpdaterCurrentDescription", "0.9.4 / demo / 1f3e2d7 / Mar 14");
  }
  // An updater at rest, so the software panel's CHECK can be tried.
  if (params_.get("UpdaterState").empty()) params_.put("UpdaterState", "idle");
}

void OffroadParams::update(bool ignition, bool after_drive) {
  // Ignition wins: (true, true) gives 0, (false, true) gives 2.
  const int state = ignition ? 0 : after_drive ? 2 : 1;
  // state_ starts at -1, so the first call gets past this and replaces leftovers of an earlier
  // run.
  if (state == state_) return;
  state_ = state;
  if (ignition) {
    params_.remove(CONNECTIVITY_KEY);
    params_.remove("UpdateAvailable");
    params_.remove("UpdaterNewReleaseNotes");
    params_.remove("UpdaterNewDescription");
    return;
  }
  if (after_drive) {
    params_.remove(CONNECTIVITY_KEY);
    params_.put("UpdaterNewReleaseNotes", RELEASE_NOTES);
    params_.put("UpdaterNewDescription", "0.9.5 / demo / 4a8c9e2 / Apr 02");
    // Set after the texts, which are then already stored when the flag appears.
    params_.putBool("UpdateAvailable", true);
  } else {
    params_.put(CONNECTIVITY_KEY, CONNECTIVITY_ALERT);
    params_.remove("UpdateAvailable");
    params_.remove("UpdaterNewReleaseNotes");
    params_.remove("UpdaterNewDescription");
  }
}

void OffroadParams::clear() {
  params_.remove(CONNECTIVITY_KEY);
  params_.remove("UpdateAvailable");
  params_.remove("UpdaterNewReleaseNotes");
  params_.remove("UpdaterNewDescription");
  // Matches no real state, so a later update() writes again even in an unchanged phase.
  state_ = -1;
}
