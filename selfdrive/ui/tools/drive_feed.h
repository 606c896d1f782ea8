#pragma once

// A drive for the road view on the bus: the car onroad and engaged at a
// steady speed on a gently curving road, a lead car ahead, a speed limit
// and the display switches on. Used by the onroad_feed tool and the road
// view's tests in place of the controls, model, radar and planner.

#include <memory>
#include <string>

#include "tavlo/messaging/socketmaster.h"

class DriveFeed {
 public:
  // sign: "us", "eu" or "none" (no navigation speed limit).
  explicit DriveFeed(const std::string &sign = "us", double speed_kph = 88);
  // Publishes one message on every service, t seconds into the drive.
  void publish(double t);

  // The lead's distance, metres, t seconds into the drive.
  static double leadDistance(double t);

 private:
  std::string sign_;
  double v_ego_;  // m/s
  uint32_t frame_ = 0;
  PubMaster pm_;
};
