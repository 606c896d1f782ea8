// replay: plays a recorded drive into the bus and the camera server.
//
//   replay [--start SECONDS] [--speed X] [--loop] [--services a,b | --exclude a,b] [--no-video] DIR
//
// In a terminal: space pauses and resumes, the left and right arrows seek
// 10 s, + and - change the speed, q quits; one line shows the position.
// Without a terminal it just plays (Ctrl-C or SIGTERM stops it).

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "tools/drive/player.h"

namespace {

// Turns the command line into PlayerOptions, opens a Player with them, then loops about every 100
// ms until the drive finishes, q is pressed or a signal arrives. Each pass handles keys (or just
// sleeps when stdin is no terminal), prints the problems the player has collected and redraws the
// status line. The signal handler only sets a flag, so the loop ends in the ordinary way and
// RawTerminal's destructor can restore the terminal.
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

int usage(bool asked = false) {
  std::fprintf(
      asked ? stdout : stderr,
      "usage: replay [--start SECONDS] [--speed X] [--loop] [--services a,b | --exclude a,b] [--no-video] DIR\n"
      "  plays the drive in DIR into the bus and the camera server at its recorded pace\n"
      "  --speed X   0.1 to 10 (default 1)\n"
      "  keys in a terminal: space pause/resume, left/right seek 10 s, + and - speed, q quit\n");
  return asked ? 0 : 2;
}

// Writes *out only on success, so a rejected value leaves the caller's default in place. The whole
// text has to parse: "2x" fails at the x, and "" fails because nothing was read.
bool number(const char *text, double lo, double hi, double *out) {
  char *end = nullptr;
  const double v = std::strtod(text, &end);
  // The range test is negated because strtod accepts "nan", and NaN fails both comparisons;
  // testing v < lo || v > hi would let it through.
  if (end == text || *end != '\0' || !(v >= lo && v <= hi)) return false;
  *out = v;
  return true;
}

// The speeds + and - step through.
const double SPEEDS[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 4, 5, 10};

// Takes the nearest table entry strictly beyond the current speed, so a --speed value outside the
// table joins it at the first key: 3 goes up to 4 or down to 2. At the ends it stays at 10 or 0.1.
double step_speed(double now, int dir) {
  if (dir > 0) {
    for (double s : SPEEDS) {
      // The margin keeps a speed that differs from an entry only by rounding from counting as
      // below it, which would waste a key press.
      if (s > now + 1e-9) return s;
    }
    return 10;
  }
  for (int i = int(std::size(SPEEDS)) - 1; i >= 0; i--) {
    if (SPEEDS[i] < now - 1e-9) return SPEEDS[i];
  }
  return 0.1;
}

// The terminal in single-key mode for as long as this lives.
class RawTerminal {
 public:
  RawTerminal() {
    if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios raw = saved_;
    // Without ICANON keys arrive before Enter, and without ECHO they do not spoil the status line.
    // ISIG stays as it was, so Ctrl-C can still raise SIGINT.
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    // With both at 0, read returns at once with whatever is there; the waiting is left to poll in
    // handle_keys.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    active_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawTerminal() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }

 private:
  termios saved_ = {};
  bool active_ = false;
};

// Reads the keys waiting (up to timeout_ms) and acts on them; false on q.
bool handle_keys(Player &player, int timeout_ms) {
  pollfd p = {STDIN_FILENO, POLLIN, 0};
  // A timeout and a poll cut short by a signal both count as "no keys"; the caller's loop then
  // looks at g_stop.
  if (poll(&p, 1, timeout_ms) <= 0) return true;
  char buf[32];
  const ssize_t n = read(STDIN_FILENO, buf, sizeof(buf));
  for (ssize_t i = 0; i < n; i++) {
    const char c = buf[i];
    if (c == 'q' || c == 'Q') return false;
    if (c == ' ') player.toggle_pause();
    if (c == '+' || c == '=') player.set_speed(step_speed(player.speed(), 1));
    if (c == '-' || c == '_') player.set_speed(step_speed(player.speed(), -1));
    // Arrows: ESC [ C (right) and ESC [ D (left).
    if (c == '\x1b' && i + 2 < n && buf[i + 1] == '[') {
      if (buf[i + 2] == 'C') player.seek_by(10);
      if (buf[i + 2] == 'D') player.seek_by(-10);
      // Skips the rest of the sequence so its bytes are not taken for keys: with ESC at 0, i
      // becomes 2 here and 3 after the loop's increment.
      i += 2;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  PlayerOptions opt;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches no branch below and ends in the usage
    // message.
    const bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "--loop") {
      opt.loop = true;
    } else if (arg == "--no-video") {
      opt.video = false;
    } else if (arg == "--start" && has_value) {
      if (!number(argv[++i], 0, 1e9, &opt.start)) {
        std::fprintf(stderr, "replay: --start needs a number of seconds\n");
        return 2;
      }
    } else if (arg == "--speed" && has_value) {
      if (!number(argv[++i], 0.1, 10, &opt.speed)) {
        std::fprintf(stderr, "replay: --speed needs a number from 0.1 to 10\n");
        return 2;
      }
    } else if ((arg == "--services" || arg == "--exclude") && has_value) {
      std::string bad;
      if (!drive_parse_services(argv[++i], arg == "--services" ? &opt.only : &opt.exclude, &bad)) {
        std::fprintf(stderr, "replay: \"%s\" is not a bus service\n", bad.c_str());
        return 2;
      }
    } else if (!arg.empty() && arg[0] != '-' && opt.dir.empty()) {
      opt.dir = arg;
    } else {
      return usage();
    }
  }
  if (opt.dir.empty() || (!opt.only.empty() && !opt.exclude.empty())) return usage();

  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  Player player;
  std::string error;
  if (!player.open(opt, &error)) {
    std::fprintf(stderr, "replay: %s\n", error.c_str());
    return 1;
  }
  // Tested separately, so keys still work when the output goes to a file, and the status line
  // still shows when the input is a pipe.
  const bool keys = isatty(STDIN_FILENO), progress = isatty(STDOUT_FILENO);
  std::unique_ptr<RawTerminal> raw;
  if (keys) raw = std::make_unique<RawTerminal>();
  std::fprintf(stderr, "replay: %s, %.1f s%s\n", opt.dir.c_str(), player.status().length,
               keys ? " (space pause, <- -> seek 10 s, + - speed, q quit)" : "");
  player.play();
  while (!g_stop && !player.finished()) {
    if (keys) {
      if (!handle_keys(player, 100)) break;
    } else {
      usleep(100 * 1000);
    }
    // The leading newline moves the message off the status line, which is left without one.
    for (const std::string &p : player.take_problems())
      std::fprintf(stderr, "%sreplay: %s\n", progress ? "\n" : "", p.c_str());
    if (progress) {
      const PlayerStatus st = player.status();
      std::printf("\r%7.1f / %.1f s  x%-4g segment %03d%s   ", st.position, st.length, st.speed, st.segment,
                  st.paused ? "  paused" : "");
      std::fflush(stdout);
    }
  }
  // Problems are taken once more after the stop, to catch those that came up since the loop's last
  // pass.
  player.stop();
  for (const std::string &p : player.take_problems()) std::fprintf(stderr, "replay: %s\n", p.c_str());
  const PlayerStatus st = player.status();
  if (progress) std::printf("\n");
  std::fprintf(stderr, "replay: %llu messages and %llu frames played%s\n", (unsigned long long)st.messages,
               (unsigned long long)st.frames,
               st.skipped ? (", " + std::to_string(st.skipped) + " messages skipped (did not decode)").c_str() : "");
  return 0;
}
