#pragma once

#include <string>
#include <vector>

// The screens of the gallery: moments of the demo drive, each with what is
// done on the interface before the picture is taken.
struct Screen {
  enum Action {
    NONE,                  // as the interface shows itself
    CLOSE_NOTICE,          // the offroad home's notice closed: its main page
    SETTINGS,              // the settings opened from the sidebar
    DRIVER_VIEW,           // the driver camera preview opened
    DRIVER_VIEW_RHD,       // the same in a right-hand-drive car
    DRIVER_VIEW_STARTING,  // the preview opened before any driver frame
    SIDEBAR,               // onroad, the sidebar shown by a tap
    BODY,                  // a robot body instead of the car
    BODY_RECORDING,        // the same, after a tap on the record button
    CONTROLS,              // the controls page (every settings row) at its top
    CONTROLS_MID,          // the controls page scrolled half way: the switches
    CONTROLS_END,          // the controls page scrolled to its end
    DIALOG,                // on the controls page, the dialog of the screen's name
    ALERTS,                // parked with a severe and an ordinary offroad alert
    TERMS,                 // a new device: the terms, not yet read
    TERMS_READ,            // the terms scrolled to their end
    DECLINE,               // the terms declined
    TRAINING,              // terms accepted: the training guide at step `step`
    // The settings' software panel with the updater in one state.
    SOFTWARE_UP_TO_DATE,   // checked a while ago, nothing new
    SOFTWARE_READY,        // an update downloaded, ready to install
    SOFTWARE_DOWNLOADING,  // the updater busy: its progress text
    SOFTWARE_FAILED,       // the last checks failed
    QX_PANEL,              // settings panel `step` at its top (store set per screen, see gallery_qx_ui)
    QX_PANEL_END,          // the same scrolled to its end
    QX_REGION_DIALOG,      // the maps panel's region choice open
    SSH_KEYS,              // the SSH rows, without and with keys
    // The settings at panel `step` (its index in the stack) with every
    // group of rows open:
    SETTINGS_PANEL,      // at its top
    SETTINGS_PANEL_END,  // scrolled to its end
    SETTINGS_PANEL_MID,  // scrolled half way
    SETTINGS_PANEL_DE,   // at its top, in German
    QX_REBOOT_PROMPT,    // the general panel: Driver Monitor flipped, the reboot question
    // Driving settings: the car of the demo has its own longitudinal control
    // unless the screen says otherwise.
    TOGGLES,              // settings on the Toggles panel
    TOGGLES_UNAVAILABLE,  // the same on a car without it: experimental mode described
    EXPERIMENTAL,         // experimental mode on, with experimental longitudinal control
    CAR_SELECTION,        // the car list opened by the car button, one car pinned
    HOME_EXPERIMENTAL,    // the offroad home in experimental mode (notice closed)
    NETWORK,              // the settings' network panel, no NetworkManager on the bus
    WIFI,                 // its Wi-Fi list from a stand-in NetworkManager, one network connected
    // Settings, Device panel:
    SETTINGS_CALIBRATION,  // Reset Calibration's description open
    SETTINGS_END,          // scrolled to its end: Reboot and Power Off
    LANGUAGE,              // the language dialog open
  };
  // What the backend last told the device (its cached replies, replayed at
  // start), for the account and statistics panels.
  enum Account {
    NO_ACCOUNT,  // no dongle id: no backend, local statistics
    UNPAIRED,    // finish setup
    PAIRING,     // finish setup with the pairing popup open
    PAIRED,      // paired without subscription: the offer
    SUBSCRIBED,  // subscribed, with points
    LOCAL,       // not uploading: local trip counters
  };
  const char *name;     // file name stem
  const char *caption;  // what it shows
  double t;             // seconds into the demo drive's script (not for the controls page)
  Action action;
  int step = 0;  // TRAINING: the guide's step
  Account account = NO_ACCOUNT;
};

// Every screen, offroad first, in the order of the drive.
extern const std::vector<Screen> SCREENS;

// The screens named in a comma-separated list (all of them for an empty
// list); false with the unknown name in *bad when a name is not a screen.
bool select_screens(const std::string &names, std::vector<Screen> *out, std::string *bad);
