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

  // What controls report from the next publish on: engaged or not, and the
  // alert they show (none by default).
  void setEngaged(bool engaged) { engaged_ = engaged; }
  void setAlert(const std::string &text1, const std::string &text2, tavlo::ControlsState::AlertSize size,
                tavlo::ControlsState::AlertStatus status = tavlo::ControlsState::AlertStatus::NORMAL) {
    alert_text1_ = text1;
    alert_text2_ = text2;
    alert_size_ = size;
    alert_status_ = status;
  }
  // Shows the lead's speed and distance under its chevron.
  void setLeadInfo(bool on) { lead_info_ = on; }

 private:
  bool engaged_ = true;
  std::string alert_text1_, alert_text2_;
  tavlo::ControlsState::AlertSize alert_size_ = tavlo::ControlsState::AlertSize::NONE;
  tavlo::ControlsState::AlertStatus alert_status_ = tavlo::ControlsState::AlertStatus::NORMAL;
  bool lead_info_ = false;
  std::string sign_;
  double v_ego_;  // m/s
  uint32_t frame_ = 0;
  PubMaster pm_;
};
