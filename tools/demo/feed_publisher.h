#pragma once

#include <vector>

#include "tavlo/messaging/socketmaster.h"
#include "tools/demo/messages.h"

// Which services a publisher sends.
enum class FeedPart {
  ALL,          // every service the interface subscribes to
  CLOCKED,      // all but the ones that go with a road frame
  WITH_FRAMES,  // the model output and camera state of each road frame
};

// Publishes the demo drive's messages at each service's own rate from the
// service table. Irregular services (frequency 0) go out once a second, so
// that a subscriber that comes late still gets them. Services that only
// exist while driving are silent while the ignition is off.
class FeedPublisher {
 public:
  explicit FeedPublisher(FeedPart part = FeedPart::ALL);
  // Publishes every service whose time has come by `now` (seconds of a
  // steady clock): at most one message per service and call. A service more
  // than a period behind restarts its schedule from now, so a slow moment
  // never turns into a burst.
  void publish_due(double now, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);
  // Publishes one message on every service that runs in the drive's state.
  void publish_all(const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);

  // Seconds between two messages of the service.
  static double period(const char *service);
  // Whether the service goes with each road frame.
  static bool with_frames(const char *service);

 private:
  void publish(const FeedService &s, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock);

  std::vector<FeedService> services_;
  std::vector<double> next_;  // when each service is next due; < 0: not yet started
  PubMaster pm_;
};
