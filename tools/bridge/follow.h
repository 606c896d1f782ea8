#pragma once

// The laptop end: follows a car end, republishes its messages on the local
// bus and serves its decoded camera frames through a local camera server
// (named like the car's, "camerad"), so that the interface and the tools
// run here unchanged; sends what the interface publishes back to the car.
// Reconnects by itself; counts what it missed and what it refused.

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

#include "tools/bridge/keys.h"
#include "tools/bridge/link.h"

struct FollowOptions {
  BridgeAddress host;
  std::string camera_name = "camerad";
  bool secure = false;
  BridgeKeyPair pair;
  std::string server_z85;  // the car end's public key
};

struct FollowCounters {
  bool linked = false;
  uint64_t links = 0;            // times the link came up
  uint64_t messages = 0;         // published here
  uint64_t missed_messages = 0;  // gaps in the car end's numbering
  uint64_t frames = 0;           // served here
  uint64_t missed_frames = 0;    // gaps in the camera's frame ids
  uint64_t malformed = 0;        // records refused, frames that did not decode
  uint64_t back_channel = 0;     // sent to the car
};

class BridgeFollower {
 public:
  BridgeFollower();
  ~BridgeFollower();
  BridgeFollower(const BridgeFollower &) = delete;
  BridgeFollower &operator=(const BridgeFollower &) = delete;

  bool start(const FollowOptions &options, std::string *error);
  // Follows until *stop is set; on_change (may be null) is called on the
  // caller's thread when the link comes up or goes, and every second.
  void run(const volatile std::sig_atomic_t *stop, void (*on_change)(const FollowCounters &, bool link_changed));
  FollowCounters counters() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
