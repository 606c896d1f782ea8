#include "tools/gallery/screens.h"

#include <sstream>

const std::vector<Screen> SCREENS = {
    {"home_parked", "Parked without network: an offroad alert", 6, Screen::NONE},
    {"home_update", "Parked at home after the drive: an update is ready", 174, Screen::NONE},
    {"home", "The offroad home after closing the update notice", 174, Screen::CLOSE_NOTICE},
    {"home_setup", "Parked, not paired yet: finish setup", 174, Screen::CLOSE_NOTICE, Screen::UNPAIRED},
    {"pairing_popup", "Pairing the device: the QR code", 174, Screen::CLOSE_NOTICE, Screen::PAIRING},
    {"home_upgrade", "Paired without subscription: the offer", 174, Screen::CLOSE_NOTICE, Screen::PAIRED},
    {"home_subscribed", "Subscribed: points and drive statistics", 174, Screen::CLOSE_NOTICE, Screen::SUBSCRIBED},
    {"home_local_stats", "Not uploading: local drive statistics", 174, Screen::CLOSE_NOTICE, Screen::LOCAL},
    {"settings", "Settings", 174, Screen::SETTINGS},
    {"driver_view", "Driver camera preview", 6, Screen::DRIVER_VIEW},
    {"onroad_sidebar", "Ignition on, sidebar shown: searching for GPS", 14, Screen::SIDEBAR},
    {"standstill", "Ignition on, standing, not engaged", 18, Screen::NONE},
    {"cruise", "Engaged, accelerating to the set speed", 32, Screen::NONE},
    {"lead_closing", "A slower car ahead: closing in", 46, Screen::NONE},
    {"lead_pulling_away", "The lead car pulls away", 64, Screen::NONE},
    {"lane_change", "Lane change to the left: blinker and a small alert", 80.5, Screen::NONE},
    {"speed_limit", "A lower speed limit ahead, with its distance", 95, Screen::NONE},
    {"turn_speed", "A sharp bend ahead: turn-speed warning", 117, Screen::NONE},
    {"bend", "In the sharp bend", 127, Screen::NONE},
    {"alert_mid", "Driver distracted: a mid-size alert", 135, Screen::NONE},
    {"alert_full", "Take control: a full-screen alert", 143, Screen::NONE},
    {"disengaged", "Disengaged, braking to a stop", 151, Screen::NONE},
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
