/*
 * Sends the demo drive's messages, each service on its own timetable. The constructor picks the
 * services for the requested part and opens a socket for each. publish_due() walks the timetable
 * and publish_all() ignores it; both go through publish(), which drops driving-only services while
 * the car is off and sends what build_message() fills in.
 */
#include "tools/demo/feed_publisher.h"

#include <cstring>

#include "tavlo/messaging/services.h"

namespace {

std::vector<FeedService> services_of(FeedPart part) {
  std::vector<FeedService> out;
  for (const FeedService &s : FEED_SERVICES) {
    const bool framed = FeedPublisher::with_frames(s.name);
    // CLOCKED and WITH_FRAMES split the list without overlap, so a publisher of each kind together
    // covers every service once.
    if (part == FeedPart::ALL || (part == FeedPart::WITH_FRAMES) == framed) out.push_back(s);
  }
  return out;
}

std::vector<const char *> names_of(const std::vector<FeedService> &services) {
  std::vector<const char *> names;
  for (const FeedService &s : services) names.push_back(s.name);
  return names;
}

}  // namespace

// services_ has to stay declared before next_ and pm_, since both are initialised from it.
FeedPublisher::FeedPublisher(FeedPart part)
    : services_(services_of(part)), next_(services_.size(), -1), pm_(names_of(services_)) {}

double FeedPublisher::period(const char *service) {
  const struct service *s = service_lookup(service);
  return s == nullptr || s->frequency <= 0 ? 1.0 : 1.0 / s->frequency;
}

bool FeedPublisher::with_frames(const char *service) {
  for (const char *name : {"modelV2", "uiPlan", "roadCameraState"}) {
    if (strcmp(service, name) == 0) return true;
  }
  return false;
}

void FeedPublisher::publish(const FeedService &s, const DemoDrive &drive, const FeedOptions &opt,
                            const FeedClock &clock) {
  // The preview, opened while parked, shows the driver-monitoring results.
  const bool preview = opt.driver_view && strcmp(s.name, "driverState") == 0;
  const bool on = drive.state().ignition || opt.body;
  if (s.onroad_only && !on && !preview) return;
  MessageBuilder msg;
  if (build_message(s.name, drive, opt, clock, &msg)) pm_.send(s.name, msg);
}

void FeedPublisher::publish_due(double now, const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock) {
  // A microsecond of slack: due times are sums of periods.
  const double slack = 1e-6;
  for (size_t i = 0; i < services_.size(); i++) {
    if (next_[i] >= 0 && now + slack < next_[i]) continue;
    const double p = period(services_[i].name);
    // With a period of 0.05 s and a due time of 10.00, a call at 10.02 sets 10.05 and so keeps the
    // rhythm, while a call at 10.20 is too late and sets 10.25. A negative entry makes the first
    // call publish at once.
    next_[i] = (next_[i] < 0 || now - next_[i] > p) ? now + p : next_[i] + p;
    publish(services_[i], drive, opt, clock);
  }
}

void FeedPublisher::publish_all(const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock) {
  for (const FeedService &s : services_) publish(s, drive, opt, clock);
}
