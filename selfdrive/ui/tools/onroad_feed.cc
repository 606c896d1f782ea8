// Publishes a drive for the road view (see drive_feed.h) in place of the
// controls, model, radar and planner processes, for demonstrations:
//   onroad_feed [--sign us|eu|none] [--speed KPH] [--seconds N]
// 20 rounds a second until SIGINT or SIGTERM (or N seconds). Follows
// LANVIK_PREFIX like every bus client.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "selfdrive/ui/tools/drive_feed.h"

namespace {

volatile std::sig_atomic_t stop = 0;
void on_signal(int) { stop = 1; }

// On standard output with status 0 when asked for, else on standard error with 2.
int usage(bool asked = false) {
  std::fprintf(asked ? stdout : stderr, "usage: onroad_feed [--sign us|eu|none] [--speed KPH] [--seconds N]\n");
  return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char **argv) {
  std::string sign = "us";
  double speed_kph = 88, seconds = 0;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return usage(true);
    if (i + 1 >= argc) return usage();
    const char *value = argv[++i];
    if (arg == "--sign") {
      sign = value;
    } else if (arg == "--speed") {
      speed_kph = std::atof(value);
    } else if (arg == "--seconds") {
      seconds = std::atof(value);
    } else {
      return usage();
    }
  }
  if ((sign != "us" && sign != "eu" && sign != "none") || !(speed_kph >= 0 && speed_kph <= 300)) return usage();

  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  DriveFeed feed(sign, speed_kph);
  std::printf("onroad_feed: publishing a drive at %.0f km/h (sign %s)\n", speed_kph, sign.c_str());
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  auto next = start;
  while (!stop) {
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > 0 && t >= seconds) break;
    feed.publish(t);
    next += std::chrono::milliseconds(50);
    std::this_thread::sleep_until(next);
  }
  std::printf("onroad_feed: stopped\n");
  return 0;
}
