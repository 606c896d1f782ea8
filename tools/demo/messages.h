#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/drive.h"

// The bus messages of the demo drive, each built from the drive's state.

// Settings of the feed that are not part of the script.
struct FeedOptions {
  bool metric = true;  // speed-limit sign: round (metric) or square
  // The display switches reported in quarvexConf (see display_settings.h).
  bool clock_bar = true;  // the road view's date-and-time bar
  bool side_panel = true;
  bool speed = true;
  bool events = true;
  bool face = true;
  bool lead_info = true;
  bool lane_lines = true;
  bool chevron = true;
  bool dm_cam = false;
  bool rainbow = false;
  bool road_name = true;  // map data: the road-name bar
  bool following_ctrl = true;
  bool accel_ctrl = true;
  bool blinkers = true;           // false reports blinkers and blind spots off (for a settled picture)
  bool driver_view = false;       // the driver camera preview is open: driver messages while parked too
  bool rhd = false;               // right-hand drive: the driver sits on the right
  bool body = false;              // a robot body (notCar) instead of the car, always on
  bool logging_disabled = false;  // "DisableLogging" is "1": the logger does not run
  int following_profile = 1;
  int accel_profile = 1;
  std::string ip_address = "192.168.43.20";
};

// The robot body at script time t: it rolls about and rests now and then,
// its battery draining, then stands charging at its dock, in a one-minute
// cycle.
struct BodyMotion {
  double v;      // m/s
  double level;  // battery, 0..1
  bool charging;
};
BodyMotion body_motion(double t);

// The moment a message describes.
struct FeedClock {
  uint64_t boot_ns = 0;   // boot-time clock
  int64_t wall_ms = 0;    // wall clock, ms since the epoch
  uint32_t frame_id = 0;  // camera frame the message belongs to

  // This moment, for a message of the given frame.
  static FeedClock now(uint32_t frame_id = 0);
};

// A service the demo publishes.
struct FeedService {
  const char *name;
  bool onroad_only;  // published only while the ignition is on
};
// Every service the interface subscribes to.
extern const std::vector<FeedService> FEED_SERVICES;

// Fills msg with the event of service at the drive's current state.
// False for a service the demo does not publish.
bool build_message(std::string_view service, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock,
                   MessageBuilder *msg);
