/*
 * Holds the table of pictures the gallery can render and turns a comma-separated list of names
 * into rows of it. The tool prints the table for --list and passes the --only text through the
 * lookup before it renders anything, so a misspelt name ends the run early. When more than one
 * picture is wanted, the tool starts itself once per screen and size with the row's name as the
 * new --only, so a name has to come back from the lookup as exactly one row. Callers get copies,
 * in the order of their list, or in table order when the list is empty.
 */
#include "tools/gallery/screens.h"

#include <sstream>

// Fields go in the order name, caption, t, action, step, account; the last two may be left out and
// are then 0 and NO_ACCOUNT. A row that sets the account must therefore write a step first, as
// home_setup writes 0 before UNPAIRED. The settings panels use step too, as the panel's index in
// the stack: 7 for QX - UI, 8 for Cars, 9 for Maps. Names must be unique and free of commas, since
// they are lookup keys and file name stems. The DIALOG rows differ only in name and caption, so
// renaming one can change more than its file name.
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
    {"settings_network", "Settings: the network panel on a PC without NetworkManager", 174, Screen::NETWORK},
    {"settings_wifi", "Settings: the Wi-Fi list NetworkManager sees, one network connected", 174, Screen::WIFI},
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
    {"settings_toggles", "Toggles: a car with longitudinal control", 174, Screen::TOGGLES},
    {"settings_toggles_unavailable", "Toggles: experimental mode unavailable on this car, its description open", 174,
     Screen::TOGGLES_UNAVAILABLE},
    {"settings_experimental", "Toggles: experimental mode on, with experimental longitudinal control", 174,
     Screen::EXPERIMENTAL},
    {"car_selection", "Choosing the car: the list of models, one pinned", 174, Screen::CAR_SELECTION},
    {"home_experimental", "The offroad home in experimental mode", 174, Screen::HOME_EXPERIMENTAL},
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
    {"settings_software_up_to_date", "Software: up to date, when last checked", 6, Screen::SOFTWARE_UP_TO_DATE},
    {"settings_software_ready", "Software: an update ready to install", 174, Screen::SOFTWARE_READY},
    {"settings_software_downloading", "Software: the updater downloading", 6, Screen::SOFTWARE_DOWNLOADING},
    {"settings_software_failed", "Software: checking failed, CHECK again", 6, Screen::SOFTWARE_FAILED},
    {"settings_qx_ui", "QX - UI: steppers at AUTO and DEFAULT, the switches", 0, Screen::QX_PANEL, 7},
    {"settings_qx_ui_end", "QX - UI at its end: the volume and date/time launchers", 0, Screen::QX_PANEL_END, 7},
    {"settings_qx_cars", "QX - Cars: Toyota / Lexus, the cruise override open", 0, Screen::QX_PANEL, 8},
    {"settings_qx_cars_end", "QX - Cars at its end: Honda and Mazda", 0, Screen::QX_PANEL_END, 8},
    {"settings_qx_maps", "QX - Maps: MapD on, no region chosen yet", 0, Screen::QX_PANEL, 9},
    {"settings_qx_maps_region", "QX - Maps: MapD with a region, the update row", 0, Screen::QX_PANEL_END, 9},
    {"settings_qx_maps_region_dialog", "QX - Maps: choosing the region, the stored one checked", 0,
     Screen::QX_REGION_DIALOG, 9},
    {"settings_qx_maps_de", "QX - Maps in German, with a region", 0, Screen::QX_PANEL_END, 9},
    {"ssh_keys", "The SSH rows: off without keys, on with a user's keys", 0, Screen::SSH_KEYS},
    // The general and controls tuning panels (stack positions 5 and 6).
    {"settings_qx_general", "QX - General: services, auto shutdown open", 174, Screen::SETTINGS_PANEL, 5},
    {"settings_qx_general_end", "QX - General: the maintenance buttons", 174, Screen::SETTINGS_PANEL_END, 5},
    {"settings_qx_general_de", "QX - General in German", 174, Screen::SETTINGS_PANEL_DE, 5},
    {"settings_qx_reboot_prompt", "QX - General: Driver Monitor flipped, reboot?", 174, Screen::QX_REBOOT_PROMPT, 5},
    {"settings_qx_controls", "QX - Controls: lateral, every group open", 174, Screen::SETTINGS_PANEL, 6},
    {"settings_qx_controls_mid", "QX - Controls: the nested offsets, lane change", 174, Screen::SETTINGS_PANEL_MID, 6},
    {"settings_qx_controls_end", "QX - Controls: longitudinal, end-to-end", 174, Screen::SETTINGS_PANEL_END, 6},
    {"settings_qx_controls_de", "QX - Controls in German", 174, Screen::SETTINGS_PANEL_DE, 6},
    // Settings, Device panel (the driver camera row shown).
    {"settings_calibration", "Settings: where the calibrated device points", 174, Screen::SETTINGS_CALIBRATION},
    {"language", "Settings: choosing the language", 174, Screen::LANGUAGE},
    {"settings_power", "Settings: the Device panel's end, Reboot and Power Off; a car pinned", 174,
     Screen::SETTINGS_END},
};

// Splits the list at commas and scans the table for each name, so the result follows the caller's
// order and keeps repeats: "home,settings,home" gives three rows. Matching is exact, with case and
// spaces counting, so "home, settings" fails on " settings". On failure *out still holds the rows
// found before the unknown name, so use it only after true. *bad is written only on failure. Both
// pointers must be valid, as neither is tested for null.
bool select_screens(const std::string &names, std::vector<Screen> *out, std::string *bad) {
  // The loop below appends, so without this a vector used before would keep its old screens in
  // front of the new ones.
  out->clear();
  // Without --only the tool passes an empty string, so a plain run renders the full table. The
  // case has to be taken here: the loop below would read no name and return true with no screens,
  // while the tool counts on having a first one.
  if (names.empty()) {
    *out = SCREENS;
    return true;
  }
  std::stringstream list(names);
  std::string name;
  // getline gives the text between commas, empty pieces included: "home,,settings" yields "home",
  // "" and "settings", and the empty one is refused as unknown. A comma at the very end adds no
  // piece, so "home," selects just home.
  while (std::getline(list, name, ',')) {
    // Starts afresh for each name; kept across names, one good name would hide a later unknown
    // one.
    bool found = false;
    for (const Screen &s : SCREENS) {
      // This compares characters because the left side is a std::string; between two C strings ==
      // would compare addresses.
      if (name == s.name) {
        // Copies the row. Its name and caption still point to the table's string literals, which
        // live as long as the program. The scan goes on after a match, so two rows of one name
        // would both be added and share one picture file.
        out->push_back(s);
        found = true;
      }
    }
    if (!found) {
      *bad = name;
      // Later names are not looked at, so of two unknown names the first is reported. The tool
      // then exits with 2 before it creates the output directory.
      return false;
    }
  }
  // *out has at least one row here: a non-empty list gives at least one piece, and each piece
  // matched.
  return true;
}
