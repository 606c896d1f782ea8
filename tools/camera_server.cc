// Serves the road, wide-road and driver streams from a moving test picture:
//   camera_server [--name NAME] [--fps N] [--size WIDTHxHEIGHT] [--seconds N]
// Defaults: the name "camerad", 20 frames a second, until SIGINT or SIGTERM.
// Frames are 1164x874 on the road stream and 1928x1208 on the wide-road and
// driver streams unless --size gives all three one size. The bus and the
// control socket follow LANVIK_PREFIX.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tools/synthetic_camera.h"

namespace {

volatile std::sig_atomic_t stop = 0;

void on_signal(int) { stop = 1; }

// On standard output with status 0 when asked for, else on standard error with 2.
int usage(bool asked = false) {
  std::fprintf(asked ? stdout : stderr,
               "usage: camera_server [--name NAME] [--fps N] [--size WIDTHxHEIGHT] [--seconds N]\n");
  return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char **argv) {
  std::string name = "camerad";
  int fps = 20, width = 0, height = 0;
  double seconds = 0;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return usage(true);
    if (i + 1 >= argc) return usage();
    const char *value = argv[++i];
    if (arg == "--name") {
      name = value;
    } else if (arg == "--fps") {
      fps = std::atoi(value);
    } else if (arg == "--size") {
      if (std::sscanf(value, "%dx%d", &width, &height) != 2) return usage();
    } else if (arg == "--seconds") {
      seconds = std::atof(value);
    } else {
      return usage();
    }
  }
  if (fps <= 0 || fps > 1000 || width < 0 || height < 0 || width % 2 || height % 2) return usage();

  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  SyntheticCamera camera(name, width, height);
  if (!camera.start()) {
    std::fprintf(stderr, "camera_server: cannot create the frame buffers\n");
    return 1;
  }
  std::printf("camera_server: serving road, wide-road and driver streams of %s at %d Hz\n", name.c_str(), fps);
  std::fflush(stdout);

  auto period = std::chrono::nanoseconds(1000000000LL / fps);
  auto start = std::chrono::steady_clock::now();
  auto next = start;
  while (!stop) {
    if (seconds > 0 && std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds)) break;
    camera.step();
    next += period;
    std::this_thread::sleep_until(next);
  }
  std::printf("camera_server: sent %u frames per stream\n", camera.frames_sent());
  return 0;
}
