// Plays the scripted demo drive, looping: every service the interface
// subscribes to on the bus, and the road and driver pictures from an
// in-process camera server.
//
//   demo_drive [--start SECONDS] [--seconds N] [--name NAME] [--body]
//   demo_drive --timeline
//
// --start begins at that point of the script (see the phases printed as
// they begin), --seconds stops after that much time (default: until SIGINT
// or SIGTERM), --name is the camera server name (default "camerad"). The bus
// and the parameter store follow LANVIK_PREFIX and LANVIK_PARAMS_DIR. It
// prints "demo_drive: ready" once clients can connect. --body plays a robot
// body instead of the car: always on, rolling about and resting, charging
// at its dock. --timeline prints
// the script's states, one line a second, without publishing anything.

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/params.h"
#include "tools/demo/camera_loop.h"
#include "tools/demo/device_params.h"
#include "tools/demo/display_settings.h"
#include "tools/demo/feed_publisher.h"
#include "tools/demo/offroad_params.h"

namespace {

volatile std::sig_atomic_t stop = 0;

void on_signal(int) { stop = 1; }

// On standard output with status 0 when asked for, else on standard error with 2.
int usage(bool asked = false) {
  std::fprintf(
      asked ? stdout : stderr,
      "usage: demo_drive [--start SECONDS] [--seconds N] [--name NAME] [--body]\n       demo_drive --timeline\n");
  return asked ? 0 : 2;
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

const double FRAME_PERIOD = 0.05;  // s, the road camera's 20 Hz

}  // namespace

int main(int argc, char **argv) {
  double start = 0, seconds = 0;
  std::string name = "camerad";
  bool body = false;
  if (argc == 2 && std::string(argv[1]) == "--timeline") return print_timeline();
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "--body") {
      body = true;
      continue;
    }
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
  // The processes this stands in for (camera, model, controls) run at a
  // high priority on the device, as the interface does; without the right
  // to it, the normal priority stays.
  setpriority(PRIO_PROCESS, 0, -20);

  // Publishers first: a subscriber that is already waiting then reads from
  // the start of each queue.
  FeedPublisher publisher(FeedPart::CLOCKED);
  CameraLoop camera(name);
  if (!camera.start()) {
    std::fprintf(stderr, "demo_drive: cannot create the camera buffers\n");
    return 1;
  }
  Params params;
  OffroadParams offroad;
  DeviceParams device(body);
  FeedOptions opt;
  opt.body = body;
  write_display_defaults(params);
  std::printf("demo_drive: ready\n");
  std::fflush(stdout);

  // Script time follows the wall clock: on a busy machine messages and
  // frames come less often, but the drive keeps its pace.
  auto drive = std::make_unique<DemoDrive>();
  long loop = 0;  // loops completed
  bool driver_view = false;
  double next_params = 0, next_frame = 0;
  const PhaseInfo *phase = nullptr;
  const auto t0 = std::chrono::steady_clock::now();
  while (!stop) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (seconds > 0 && now >= seconds) break;
    const double script_now = start + now;
    if (static_cast<long>(script_now / script::LOOP) != loop) {
      drive = std::make_unique<DemoDrive>();
      loop = static_cast<long>(script_now / script::LOOP);
    }
    drive->advance_to(script_now - loop * script::LOOP);
    const DriveState &st = drive->state();

    if (now >= next_params) {
      next_params = now + 1;
      opt.metric = params.getBool("IsMetric");
      read_display_settings(params, &opt);
      driver_view = params.getBool("IsDriverViewEnabled");
      opt.driver_view = driver_view;
      opt.rhd = params.getBool("IsRhdDetected");
      opt.logging_disabled = params.getBool("DisableLogging");
    }
    offroad.update(st.ignition || opt.body, !opt.body && st.t >= script::IGNITION_OFF);
    device.update(*drive);
    if (&phase_at(st.t) != phase) {
      phase = &phase_at(st.t);
      std::printf("demo_drive: %5.1f s  %s\n", st.t, phase->name);
      std::fflush(stdout);
    }

    // 20 frames a second, painted on the camera's own thread.
    if (now >= next_frame) {
      next_frame = now - next_frame > FRAME_PERIOD ? now + FRAME_PERIOD : next_frame + FRAME_PERIOD;
      camera.submit(*drive, opt, driver_view);
    }
    publisher.publish_due(now, *drive, opt, FeedClock::now(camera.driver_frame()));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  offroad.clear();
  std::printf("demo_drive: stopped\n");
  return 0;
}
