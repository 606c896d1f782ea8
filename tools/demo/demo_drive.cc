// Plays the scripted demo drive, looping: every service the interface
// subscribes to on the bus, and the road and driver pictures from an
// in-process camera server.
//
//   demo_drive [--start SECONDS] [--seconds N] [--name NAME]
//   demo_drive --timeline
//
// --start begins at that point of the script (see the phases printed as
// they begin), --seconds stops after that much time (default: until SIGINT
// or SIGTERM), --name is the camera server name (default "camerad"). The bus
// and the parameter store follow LANVIK_PREFIX and LANVIK_PARAMS_DIR. It
// prints "demo_drive: ready" once clients can connect. --timeline prints
// the script's states, one line a second, without publishing anything.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "common/params.h"
#include "common/timing.h"
#include "tools/demo/camera_feed.h"
#include "tools/demo/feed_publisher.h"
#include "tools/demo/offroad_params.h"

namespace {

volatile std::sig_atomic_t stop = 0;

void on_signal(int) { stop = 1; }

int usage() {
  std::fprintf(stderr,
               "usage: demo_drive [--start SECONDS] [--seconds N] [--name NAME]\n       demo_drive --timeline\n");
  return 2;
}

int print_timeline() {
  DemoDrive drive;
  std::printf("    t  phase              km/h   a    lane   lead m  lead km/h  limit(dist)  turn(dist)   steer\n");
  for (int t = 0; t < static_cast<int>(script::LOOP); t++) {
    drive.advance_to(t);
    const DriveState &st = drive.state();
    std::printf("%5d  %-17s %5.1f %5.2f %5.2f  %6.1f  %6.1f     %5.1f(%4.0f)  %5.1f(%4.0f)  %6.1f %s%s\n", t,
                phase_at(st.t).name, st.ego.v * 3.6, st.ego.a, st.d_car, st.lead_present ? st.lead.s : 0.0,
                st.lead_present ? st.lead.v * 3.6 : 0.0, st.speed_limit * 3.6, st.dist_to_speed_limit,
                st.turn_speed * 3.6, st.dist_to_turn, steering_angle_deg(st.curvature),
                st.lead_tracked ? " tracked" : "",
                st.controls.text1.empty() ? "" : (" \"" + st.controls.text1 + "\"").c_str());
  }
  return 0;
}

int64_t wall_ms() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int param_int(Params &params, const char *key, int fallback) {
  const std::string v = params.get(key);
  if (v.empty()) return fallback;
  char *end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  return (*end == '\0' && n >= 0 && n <= 2) ? static_cast<int>(n) : fallback;
}

}  // namespace

int main(int argc, char **argv) {
  double start = 0, seconds = 0;
  std::string name = "camerad";
  if (argc == 2 && std::string(argv[1]) == "--timeline") return print_timeline();
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    const char *value = argv[++i];
    char *end = nullptr;
    if (arg == "--start") {
      start = std::strtod(value, &end);
    } else if (arg == "--seconds") {
      seconds = std::strtod(value, &end);
    } else if (arg == "--name") {
      name = value;
      end = const_cast<char *>(value) + name.size();
    } else {
      return usage();
    }
    if (end == nullptr || *end != '\0') return usage();
  }
  if (!(start >= 0 && start < script::LOOP) || !(seconds >= 0)) return usage();

  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  // Publishers first: a subscriber that is already waiting then reads from
  // the start of each queue.
  FeedPublisher publisher;
  CameraFeed camera(name);
  if (!camera.start()) {
    std::fprintf(stderr, "demo_drive: cannot create the camera buffers\n");
    return 1;
  }
  Params params;
  OffroadParams offroad;
  FeedOptions opt;
  std::printf("demo_drive: ready\n");
  std::fflush(stdout);

  auto drive = std::make_unique<DemoDrive>();
  double loop_start = -start;  // wall seconds (from the first tick) at which this loop began
  uint32_t road_frame = 0, driver_frame = 0;
  bool driver_view = false;
  const PhaseInfo *phase = nullptr;

  const auto period = std::chrono::microseconds(1000000 / FeedPublisher::TICK_HZ);
  const auto t0 = std::chrono::steady_clock::now();
  auto next = t0;
  for (uint64_t tick = 0; !stop; tick++) {
    const double now = double(tick) / FeedPublisher::TICK_HZ;
    if (seconds > 0 && now >= seconds) break;
    if (now - loop_start >= script::LOOP) {
      drive = std::make_unique<DemoDrive>();
      loop_start += script::LOOP;
    }
    drive->advance_to(now - loop_start);
    const DriveState &st = drive->state();

    if (tick % FeedPublisher::TICK_HZ == 0) {
      opt.metric = params.getBool("IsMetric");
      opt.following_profile = param_int(params, "qx_following_profile", 1);
      opt.accel_profile = param_int(params, "qx_accel_profile", 1);
      driver_view = params.getBool("IsDriverViewEnabled");
    }
    offroad.update(st.ignition, st.t >= script::IGNITION_OFF);
    if (&phase_at(st.t) != phase) {
      phase = &phase_at(st.t);
      std::printf("demo_drive: %5.1f s  %s\n", st.t, phase->name);
      std::fflush(stdout);
    }

    // The picture first, then the model output that belongs to it.
    if (tick % 5 == 0 && st.ignition) camera.send_road(*drive, ++road_frame);
    if (tick % 5 == 0 && (st.ignition || driver_view)) camera.send_driver(*drive, ++driver_frame);
    FeedClock clock{nanos_since_boot(), wall_ms(), road_frame};
    publisher.publish_tick(tick, *drive, opt, clock);

    next += period;
    const auto wall = std::chrono::steady_clock::now();
    if (wall - next > std::chrono::seconds(1)) next = wall;  // far behind: do not rush to catch up
    std::this_thread::sleep_until(next);
  }
  offroad.clear();
  std::printf("demo_drive: stopped\n");
  return 0;
}
