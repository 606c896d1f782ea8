#include "tools/gallery/screens.h"

#include <sstream>

const std::vector<Screen> SCREENS = {
    {"home_parked", "Parked without network: an offroad alert", 6, Screen::NONE},
    {"home_update", "Parked at home after the drive: an update is ready", 174, Screen::NONE},
    {"home_alerts", "Parked: a severe alert above an ordinary one, with Snooze", 6, Screen::ALERTS},
    {"driver_view_empty_seat", "Driver camera preview: the seat empty, no box", 174, Screen::DRIVER_VIEW},
    {"home", "The offroad home after closing the update notice", 174, Screen::CLOSE_NOTICE},
    {"onboarding_terms", "A new device: the terms and conditions", 6, Screen::TERMS},
    {"onboarding_terms_read", "The terms read to their end: Agree", 6, Screen::TERMS_READ},
    {"onboarding_decline", "The terms declined", 6, Screen::DECLINE},
    {"training_step0", "Training guide: the first picture", 6, Screen::TRAINING, 0},
    {"training_step1", "Training guide: a continue strip and the progress bar", 6, Screen::TRAINING, 1},
    {"training_step9", "Training guide: record the driver camera, No or Yes", 6, Screen::TRAINING, 9},
    {"training_step18", "Training guide: restart or finish", 6, Screen::TRAINING, 18},
    {"home_setup", "Parked, not paired yet: finish setup", 174, Screen::CLOSE_NOTICE, 0, Screen::UNPAIRED},
    {"pairing_popup", "Pairing the device: the QR code", 174, Screen::CLOSE_NOTICE, 0, Screen::PAIRING},
    {"home_upgrade", "Paired without subscription: the offer", 174, Screen::CLOSE_NOTICE, 0, Screen::PAIRED},
    {"home_subscribed", "Subscribed: points and drive statistics", 174, Screen::CLOSE_NOTICE, 0, Screen::SUBSCRIBED},
    {"home_local_stats", "Not uploading: local drive statistics", 174, Screen::CLOSE_NOTICE, 0, Screen::LOCAL},
    {"settings", "Settings", 174, Screen::SETTINGS},
    {"driver_view", "Driver camera preview: the driver centred", 2, Screen::DRIVER_VIEW},
    {"driver_view_leaning", "Driver camera preview: the driver leaning", 6, Screen::DRIVER_VIEW},
    {"driver_view_turned_away", "Driver camera preview: turned away, a faded box", 10, Screen::DRIVER_VIEW},
    {"driver_view_rhd", "Driver camera preview in a right-hand-drive car", 2, Screen::DRIVER_VIEW_RHD},
    {"driver_view_starting", "Driver camera preview before its first frame", 2, Screen::DRIVER_VIEW_STARTING},
    {"onroad_sidebar", "Ignition on, sidebar shown: searching for GPS", 14, Screen::SIDEBAR},
    {"no_gps", "Ignition on, standing before the GPS fix: brake lights, engine off, no road name", 14, Screen::NONE},
    {"standstill", "Ignition on, standing, not engaged", 18, Screen::NONE},
    {"cruise", "Engaged, accelerating hard to the set speed: engine past 4000 rpm", 32, Screen::NONE},
    {"lead_closing", "A slower car ahead: closing in", 46, Screen::NONE},
    {"lead_pulling_away", "The lead car pulls away", 64, Screen::NONE},
    {"blind_spot_right", "A car in the right blind spot: steady yellow bars", 68, Screen::NONE},
    {"blinker_blind_spot", "Blinker on with a car in the left blind spot: yellow bars", 76.8, Screen::NONE},
    {"lane_change", "Lane change to the left: blinker (green bars) and a small alert", 80.5, Screen::NONE},
    {"speed_limit", "A lower speed limit ahead, with its distance", 95, Screen::NONE},
    {"turn_speed", "A sharp bend ahead: turn-speed warning", 117, Screen::NONE},
    {"bend", "In the sharp bend", 127, Screen::NONE},
    {"alert_mid", "Driver distracted: a mid-size alert", 135, Screen::NONE},
    {"alert_full", "Take control: a full-screen alert", 143, Screen::NONE},
    {"body_awake", "Robot body rolling: awake, battery high", 3, Screen::BODY},
    {"body_low_battery", "Robot body resting: asleep, battery low", 28.5, Screen::BODY},
    {"body_charging", "Robot body at its dock: asleep, charging", 45, Screen::BODY},
    {"body_recording", "Robot body recording", 5, Screen::BODY_RECORDING},
    {"disengaged", "Disengaged, braking to a stop: the clock bar turns red", 151, Screen::NONE},
    {"hazards", "Stopped: hazard lights, the wheel turned past 30 degrees", 160.5, Screen::NONE},
    {"wheel_full_turn", "Stopped: the wheel turned past 50 degrees", 162.5, Screen::NONE},
    {"controls", "Settings rows: steppers, values, buttons, switches", 0, Screen::CONTROLS},
    {"controls_switches", "Settings rows: switches in each state, one that asks", 0, Screen::CONTROLS_MID},
    {"controls_end", "Settings rows: a described row, a rule, a button per dialog", 0, Screen::CONTROLS_END},
    {"dialog_alert", "An alert: one button", 0, Screen::DIALOG},
    {"dialog_confirm", "A confirmation: Cancel and the action", 0, Screen::DIALOG},
    {"dialog_enable", "Turning on a switch that asks first", 0, Screen::DIALOG},
    {"dialog_rich", "Long formatted text with Ok", 0, Screen::DIALOG},
    {"dialog_input", "Text entry with the on-screen keyboard", 0, Screen::DIALOG},
    {"dialog_input_secret", "Secret text entry: hidden until the eye is tapped", 0, Screen::DIALOG},
    {"dialog_input_short", "Text entry refusing a too short text", 0, Screen::DIALOG},
    {"dialog_options", "A choice of languages, the current one checked", 0, Screen::DIALOG},
    {"dialog_options_changed", "A choice of languages, another one checked", 0, Screen::DIALOG},
    {"keyboard_upper", "The keyboard's upper-case page", 0, Screen::DIALOG},
    {"keyboard_numbers", "The keyboard's numbers page", 0, Screen::DIALOG},
    {"keyboard_symbols", "The keyboard's symbols page", 0, Screen::DIALOG},
    // Settings, Device panel (the driver camera row shown).
    {"settings_calibration", "Settings: where the calibrated device points", 174, Screen::SETTINGS_CALIBRATION},
    {"language", "Settings: choosing the language", 174, Screen::LANGUAGE},
    {"settings_power", "Settings: the Device panel's end, Reboot and Power Off; a car pinned", 174,
     Screen::SETTINGS_END},
};

bool select_screens(const std::string &names, std::vector<Screen> *out, std::string *bad) {
  out->clear();
  if (names.empty()) {
    *out = SCREENS;
    return true;
  }
  std::stringstream list(names);
  std::string name;
  while (std::getline(list, name, ',')) {
    bool found = false;
    for (const Screen &s : SCREENS) {
      if (name == s.name) {
        out->push_back(s);
        found = true;
      }
    }
    if (!found) {
      *bad = name;
      return false;
    }
  }
  return true;
}
