#pragma once

#include <cstdint>

#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/messages.h"

// Publishes the demo drive's messages at each service's own rate: the loop
// ticks at TICK_HZ and a service of frequency f goes out every TICK_HZ / f
// ticks. Irregular services (frequency 0) go out once a second, so that a
// subscriber that comes late still gets them. Services that only exist
// while driving are silent while the ignition is off.
class FeedPublisher {
 public:
  FeedPublisher();
  // Publishes what is due at this tick.
  void publish_tick(uint64_t tick, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);
  // Publishes one message on every service that runs in the drive's state.
  void publish_all(const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);

  // Ticks between two messages of the service.
  static int period_ticks(const char *service);
  static const int TICK_HZ = 100;

 private:
  void publish(const FeedService &s, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);
  PubMaster pm_;
};
