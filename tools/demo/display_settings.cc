/*
 * Moves display switches and profiles between the parameter store and FeedOptions, driven by one
 * table of keys, fields and fallbacks. Run write_display_defaults first: the read pass does not
 * use the fallback column.
 */
#include "tools/demo/display_settings.h"

#include <cstdlib>

namespace {

struct Switch {
  const char *key;
  bool FeedOptions::*field;
  bool fallback;
};

const Switch SWITCHES[] = {
    {"qx_ui_top", &FeedOptions::clock_bar, true},
    {"qx_ui_side", &FeedOptions::side_panel, true},
    {"qx_ui_speed", &FeedOptions::speed, true},
    {"qx_ui_event", &FeedOptions::events, true},
    {"qx_ui_face", &FeedOptions::face, true},
    {"qx_ui_lead_info", &FeedOptions::lead_info, true},
    {"qx_ui_laneline", &FeedOptions::lane_lines, true},
    {"qx_ui_chevron", &FeedOptions::chevron, true},
    {"qx_ui_dm_cam", &FeedOptions::dm_cam, false},
    {"qx_ui_rainbow", &FeedOptions::rainbow, false},
    {"qx_mapd", &FeedOptions::road_name, true},
    {"qx_following_profile_ctrl", &FeedOptions::following_ctrl, true},
    {"qx_accel_profile_ctrl", &FeedOptions::accel_ctrl, true},
};

int profile(Params &params, const char *key) {
  const std::string v = params.get(key);
  char *end = nullptr;
  const long n = std::strtol(v.c_str(), &end, 10);
  // The empty check is needed because strtol on an empty string gives 0 with end at the
  // terminator, which would pass as profile 0. "2" gives 2, while "3" and "1x" give 1.
  return (!v.empty() && *end == '\0' && n >= 0 && n <= 2) ? static_cast<int>(n) : 1;
}

}  // namespace

void write_display_defaults(Params &params) {
  for (const Switch &s : SWITCHES) {
    // Tests the raw text because a bool from getBool could not tell an unset key from one set to
    // false.
    if (params.get(s.key).empty()) params.putBool(s.key, s.fallback);
  }
  for (const char *key : {"qx_following_profile", "qx_accel_profile"}) {
    if (params.get(key).empty()) params.put(key, "1");
  }
}

void read_display_settings(Params &params, FeedOptions *opt) {
  for (const Switch &s : SWITCHES) opt->*s.field = params.getBool(s.key);
  opt->following_profile = profile(params, "qx_following_profile");
  opt->accel_profile = profile(params, "qx_accel_profile");
}
