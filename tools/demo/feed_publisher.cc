#include "tools/demo/feed_publisher.h"

#include <algorithm>

#include "tavlo/messaging/services.h"

namespace {

std::vector<const char *> feed_service_names() {
  std::vector<const char *> names;
  for (const FeedService &s : FEED_SERVICES) names.push_back(s.name);
  return names;
}

}  // namespace

FeedPublisher::FeedPublisher() : pm_(feed_service_names()) {}

int FeedPublisher::period_ticks(const char *service) {
  const struct service *s = service_lookup(service);
  if (s == nullptr || s->frequency <= 0) return TICK_HZ;
  return std::max(1, TICK_HZ / s->frequency);
}

void FeedPublisher::publish(const FeedService &s, const DemoDrive &drive, const FeedOptions &opt,
                            const FeedClock &clock) {
  if (s.onroad_only && !drive.state().ignition) return;
  MessageBuilder msg;
  if (build_message(s.name, drive, opt, clock, &msg)) pm_.send(s.name, msg);
}

void FeedPublisher::publish_tick(uint64_t tick, const DemoDrive &drive, const FeedOptions &opt,
                                 const FeedClock &clock) {
  for (const FeedService &s : FEED_SERVICES) {
    if (tick % period_ticks(s.name) == 0) publish(s, drive, opt, clock);
  }
}

void FeedPublisher::publish_all(const DemoDrive &drive, const FeedOptions &opt, const FeedClock &clock) {
  for (const FeedService &s : FEED_SERVICES) publish(s, drive, opt, clock);
}
