// record: records the bus and the camera streams into a drive directory.
//
//   record [--services a,b | --exclude a,b] [--no-video] [--segment SECONDS] [--camera NAME] DIR
//
// Ctrl-C or SIGTERM ends the segment in progress cleanly. In a terminal
// one status line shows the elapsed time, the segment, the drive's size and
// what was dropped. Follows LANVIK_PREFIX (and ZMQ) like every program of
// the bus.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "tavlo/messaging/services.h"
#include "tools/drive/recorder.h"

namespace {

// Turns the command line into recorder options, then runs the recorder in the main thread while a
// second thread shows its progress on a terminal. The signal handler only sets this flag, whose
// address is handed to run. The handlers are installed before the recorder starts, so a Ctrl-C
// during start-up is remembered instead of killing the process. The status thread borrows main's
// locals by reference and is joined before the totals are printed.
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

int usage(bool asked = false) {
  std::fprintf(asked ? stdout : stderr,
               "usage: record [--services a,b | --exclude a,b] [--no-video] [--segment SECONDS] [--camera NAME] DIR\n"
               "  records every bus service (or those named) and the road, driver and wide-road camera\n"
               "  streams into the new drive directory DIR; Ctrl-C ends it\n"
               "  --segment SECONDS  length of a segment (default 60)\n"
               "  --camera NAME      the camera server's name (default camerad)\n");
  return asked ? 0 : 2;
}

bool parse_services(const std::string &list, std::set<std::string> *out) {
  std::string bad;
  if (drive_parse_services(list, out, &bad)) return true;
  std::fprintf(stderr, "record: \"%s\" is not a bus service\n", bad.c_str());
  return false;
}

// Uses the calls that report errors through ec instead of throwing, because the directory is being
// written while it is walked. A directory that cannot be opened counts as 0.
uint64_t tree_size(const std::string &dir) {
  uint64_t n = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec)) n += it->file_size(ec);
  }
  return n;
}

}  // namespace

int main(int argc, char **argv) {
  RecorderOptions opt;
  std::set<std::string> only, exclude;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "--no-video") {
      opt.video = false;
    } else if (arg == "--services" && has_value) {
      if (!parse_services(argv[++i], &only)) return 2;
    } else if (arg == "--exclude" && has_value) {
      if (!parse_services(argv[++i], &exclude)) return 2;
    } else if (arg == "--segment" && has_value) {
      char *end = nullptr;
      const long s = std::strtol(argv[++i], &end, 10);
      // Refuses trailing text such as "60s"; an empty value reads as 0 and an overflowing one as
      // the largest long, so both fall outside the range. The cast to int below then loses
      // nothing.
      if (*end != '\0' || s < 1 || s > 3600) {
        std::fprintf(stderr, "record: --segment needs 1 to 3600 seconds\n");
        return 2;
      }
      opt.segment_seconds = int(s);
    } else if (arg == "--camera" && has_value) {
      opt.camera_name = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && opt.dir.empty()) {
      opt.dir = arg;
    } else {
      return usage();
    }
  }
  // Checked after the loop, so --services and --exclude are refused together in either order.
  if (opt.dir.empty() || (!only.empty() && !exclude.empty())) return usage();
  for (const auto &s : services) {
    // An empty only means every service. The result follows the order of the services table, not
    // that of the command line.
    if ((only.empty() || only.count(s.name)) && !exclude.count(s.name)) opt.services.push_back(s.name);
  }
  if (opt.services.empty()) {
    std::fprintf(stderr, "record: no service left to record\n");
    return 2;
  }

  // Zeroed, so SA_RESTART is not set: a blocking system call that a signal interrupts may return
  // with EINTR rather than carry on.
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // A full disk is an error return from write, not a signal.
  signal(SIGXFSZ, SIG_IGN);

  Recorder rec;
  std::string error;
  if (!rec.start(opt, &error)) {
    std::fprintf(stderr, "record: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "record: recording %zu services%s into %s\n", opt.services.size(),
               opt.video ? " and the camera streams" : "", opt.dir.c_str());
  std::atomic<bool> done{false};
  std::thread status_line;
  if (isatty(STDOUT_FILENO)) {
    status_line = std::thread([&] {
      while (!done) {
        // Called while run is working in the main thread, so status has to allow that.
        const RecorderStatus st = rec.status();
        std::printf("\r%6.1f s  segment %03d  %7.1f MB  %llu messages (%llu dropped)  %llu frames (%llu dropped) ",
                    st.elapsed, st.segment, tree_size(opt.dir) / 1e6, (unsigned long long)st.messages,
                    (unsigned long long)st.dropped_messages, (unsigned long long)st.frames,
                    (unsigned long long)st.dropped_frames);
        std::fflush(stdout);
        // Half a second between updates, slept in ten naps of 50 ms so that the join at the end
        // waits for about one nap, not for the whole pause.
        for (int i = 0; i < 10 && !done; i++) usleep(50 * 1000);
      }
      // Leaves the line that "\r" kept rewriting, so the closing messages start on a fresh one.
      std::printf("\n");
    });
  }
  const int status = rec.run(&g_stop, &error);
  done = true;
  // Without a terminal no thread was started and there is nothing to join. A started one must be
  // joined, since destroying a joinable std::thread terminates the program.
  if (status_line.joinable()) status_line.join();
  // Read again after run has returned, so the totals include what was recorded since the last
  // status line.
  const RecorderStatus st = rec.status();
  std::fprintf(stderr, "record: %.1f s, %llu messages (%llu dropped), %llu frames (%llu dropped) in %s\n", st.elapsed,
               (unsigned long long)st.messages, (unsigned long long)st.dropped_messages, (unsigned long long)st.frames,
               (unsigned long long)st.dropped_frames, opt.dir.c_str());
  if (st.overwritten_frames > 0) {
    std::fprintf(stderr, "record: %llu of the dropped frames came too late (the camera had reused their buffer)\n",
                 (unsigned long long)st.overwritten_frames);
  }
  if (status != 0) std::fprintf(stderr, "record: %s\n", error.c_str());
  return status;
}
