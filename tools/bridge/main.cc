// bridge: carries the bus and the camera streams between a car computer and
// a laptop, encrypted and authenticated (see README.md, "Network bridge").
//
//   bridge serve [--bind ADDRESS[:PORT]] [--key FILE.key --allowed-keys FILE] [--services a,b] [--camera NAME]
//   bridge follow HOST[:PORT] [--key FILE.key --server-key FILE.pub] [--camera NAME]
//   bridge keygen NAME
//
// Both ends follow LANVIK_PREFIX like every program of the bus. Ctrl-C or
// SIGTERM stops them.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "tools/bridge/follow.h"
#include "tools/bridge/keys.h"
#include "tools/bridge/serve.h"
#include "tools/bridge/wire.h"
#include "tools/drive/meta.h"

namespace {

// volatile sig_atomic_t is a type that a signal handler may write while the main code reads it.
// The run loops take its address and poll it, so a signal ends them normally and the final
// counters are still printed.
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

const char USAGE[] =
    "usage: bridge serve [--bind ADDRESS[:PORT]] [--key FILE.key --allowed-keys FILE] [--services a,b] "
    "[--camera NAME]\n"
    "       bridge follow HOST[:PORT] [--key FILE.key --server-key FILE.pub] [--camera NAME]\n"
    "       bridge keygen NAME\n";

// By default this reports misuse: the short text goes to stderr and the status is 2. When help was
// asked for, the long text goes to stdout with status 0, so it can be piped into a pager.
int usage(bool asked = false) {
  if (!asked) {
    std::fprintf(stderr, "%s(bridge --help says more)\n", USAGE);
    return 2;
  }
  std::fprintf(stdout,
               "usage: bridge serve [--bind ADDRESS[:PORT]] [--key FILE.key --allowed-keys FILE] [--services a,b] "
               "[--camera NAME]\n"
               "       bridge follow HOST[:PORT] [--key FILE.key --server-key FILE.pub] [--camera NAME]\n"
               "       bridge keygen NAME\n"
               "  serve   on the car computer: sends the bus (by default what the interface subscribes to)\n"
               "          and the road and driver cameras to the laptops that follow; binds 127.0.0.1:%d\n"
               "          unless --bind says otherwise; any other address needs keys\n"
               "  follow  on the laptop: republishes the car's bus and cameras here, sends the interface's\n"
               "          own messages (userFlag) back; reconnects by itself\n"
               "  keygen  makes NAME.key (secret, mode 0600) and NAME.pub; the car end lists the laptops'\n"
               "          .pub lines in its --allowed-keys file, the laptop names the car's .pub in --server-key\n",
               BRIDGE_DEFAULT_PORT);
  return 0;
}

// Bad arguments and unusable key files give 2, like usage(). A failed keygen gives 1, the status
// serve and follow use when their start fails.
int fail(const std::string &what, const std::string &text) {
  std::fprintf(stderr, "bridge %s: %s\n", what.c_str(), text.c_str());
  return what == "keygen" ? 1 : 2;
}

void install_signals() {
  // Zeroed flags mean no SA_RESTART, so an interrupted blocking call returns instead of resuming,
  // and the loop gets to look at g_stop.
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // A write to a closed pipe or connection then returns an error instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
}

// Runs the car end. Key files are read only after all options are parsed, so the options may come
// in any order. Returns 2 for bad arguments or keys, 1 when the server cannot start, and 0 after a
// signal.
int serve(int argc, char **argv) {
  ServeOptions opt;
  // Holds when --bind is absent; --bind without a port gets the same default from the parser.
  opt.bind.port = BRIDGE_DEFAULT_PORT;
  std::string key, allowed;
  std::string error;
  for (int i = 2; i < argc; i++) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches no branch below and ends in usage(). A
    // value is taken as it stands, so in --key --help the second word is a file name.
    const bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "--bind" && has_value) {
      if (!bridge_parse_address(argv[++i], BRIDGE_DEFAULT_PORT, &opt.bind, &error)) return fail("serve", error);
      if (opt.bind.host == "localhost") opt.bind.host = "127.0.0.1";
    } else if (arg == "--key" && has_value) {
      key = argv[++i];
    } else if (arg == "--allowed-keys" && has_value) {
      allowed = argv[++i];
    } else if (arg == "--services" && has_value) {
      // A set made anew for each --services, so a repeated name counts once and a second
      // --services replaces the first. When the option is absent, the list stays empty and start()
      // fills in the default services.
      std::set<std::string> names;
      std::string bad;
      if (!drive_parse_services(argv[++i], &names, &bad)) return fail("serve", "\"" + bad + "\" is not a bus service");
      opt.services.assign(names.begin(), names.end());
    } else if (arg == "--camera" && has_value) {
      opt.camera_name = argv[++i];
    } else {
      return usage();
    }
  }
  // True when exactly one of the two is given. Giving neither is allowed and means no encryption,
  // which start() accepts only for a loopback address.
  if (key.empty() != allowed.empty()) return fail("serve", "--key and --allowed-keys go together");
  if (!key.empty()) {
    opt.secure = true;
    if (!bridge_read_key_pair(key, &opt.pair, &error) || !bridge_read_allowed_keys(allowed, &opt.allowed, &error))
      return fail("serve", error);
    // A file of comments alone parses without error, but the server would then turn away every
    // laptop; stopping here names the cause.
    if (opt.allowed.empty()) return fail("serve", allowed + " lists no key: nobody could follow");
  }
  // Installed before start(), so a Ctrl-C during the start is remembered in g_stop and run()
  // returns at once; the destructor then joins the threads and closes the sockets.
  install_signals();
  BridgeServer server;
  if (!server.start(opt, &error)) {
    std::fprintf(stderr, "bridge serve: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "bridge serve: listening on %s (%s)\n", server.endpoint().c_str(),
               opt.secure ? "encrypted, listed keys only" : "loopback, not encrypted");
  server.run(&g_stop);
  const ServeCounters c = server.counters();
  // The casts make the arguments match %llu on platforms where uint64_t is unsigned long.
  std::fprintf(stderr,
               "bridge serve: %llu messages, %llu frames sent (%llu dropped for a slow link), %llu messages "
               "dropped, %llu back, %llu malformed, %llu refused keys\n",
               (unsigned long long)c.messages, (unsigned long long)c.frames, (unsigned long long)c.dropped_frames,
               (unsigned long long)c.dropped_messages, (unsigned long long)c.back_channel,
               (unsigned long long)c.malformed, (unsigned long long)c.refused_keys);
  return 0;
}

// g_tty and g_host are globals because run() takes a plain function pointer without a context
// argument; follow() sets both before it calls run().
bool g_tty = false;

// The caller chooses the ending: a carriage return lets the next call overwrite the line, a
// newline keeps it.
void print_counters(const FollowCounters &c, const char *end) {
  std::fprintf(stderr,
               "bridge follow: %s  %llu messages (%llu missed)  %llu frames (%llu missed)  %llu malformed  %llu "
               "sent back%s",
               c.linked ? "linked" : "NO LINK", (unsigned long long)c.messages, (unsigned long long)c.missed_messages,
               (unsigned long long)c.frames, (unsigned long long)c.missed_frames, (unsigned long long)c.malformed,
               (unsigned long long)c.back_channel, end);
}

std::string g_host;

// Runs on the thread that called run(), so the globals and the static counter need no lock.
void on_follow_change(const FollowCounters &c, bool link_changed) {
  // Counts calls since the last logged line. A link change prints at once and resets it: after a
  // change at count 4 the next line comes ten quiet calls later, not six. On a terminal it stays
  // 0.
  static int quiet_seconds = 0;
  if (link_changed) {
    // The counter line on a terminal ends without a newline, so the link message would otherwise
    // be written over it.
    if (g_tty) std::fprintf(stderr, "\n");
    if (c.linked) {
      std::fprintf(stderr, "bridge follow: linked to %s\n", g_host.c_str());
    } else {
      std::fprintf(stderr, "bridge follow: no link to %s; reconnecting\n", g_host.c_str());
    }
  }
  if (g_tty) {
    // The spaces wipe what a longer line left behind, for instance when NO LINK gives way to
    // linked, which is one character shorter.
    print_counters(c, "   \r");
  } else if (link_changed || ++quiet_seconds >= 10) {
    // A log, not a terminal: a line every ten seconds.
    quiet_seconds = 0;
    print_counters(c, "\n");
  }
}

// Runs the laptop end, with the same order of steps and the same exit statuses as serve().
int follow(int argc, char **argv) {
  FollowOptions opt;
  std::string host, key, server_key, error;
  for (int i = 2; i < argc; i++) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "--key" && has_value) {
      key = argv[++i];
    } else if (arg == "--server-key" && has_value) {
      server_key = argv[++i];
    } else if (arg == "--camera" && has_value) {
      opt.camera_name = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && host.empty()) {
      // Only the first word without a dash gets here, since host must still be empty; a second one
      // falls through to usage().
      host = arg;
    } else {
      return usage();
    }
  }
  if (host.empty()) return usage();
  if (!bridge_parse_address(host, BRIDGE_DEFAULT_PORT, &opt.host, &error)) return fail("follow", error);
  // The shared parser accepts 0 because the car end may bind any free port, but a laptop has no
  // such port to connect to.
  if (opt.host.port == 0) return fail("follow", "the car end's port cannot be 0");
  if (key.empty() != server_key.empty()) return fail("follow", "--key and --server-key go together");
  if (!key.empty()) {
    opt.secure = true;
    // The laptop needs its own pair, which the car end looks up in its list, and the car's public
    // key, which must be the only key in its file.
    if (!bridge_read_key_pair(key, &opt.pair, &error) || !bridge_read_public_key(server_key, &opt.server_z85, &error))
      return fail("follow", error);
  }
  install_signals();
  BridgeFollower follower;
  if (!follower.start(opt, &error)) {
    std::fprintf(stderr, "bridge follow: %s\n", error.c_str());
    return 1;
  }
  g_host = host;
  // Tests stderr because the status lines go there; with stderr sent to a file, the log form is
  // used even when started from a terminal.
  g_tty = isatty(STDERR_FILENO);
  std::fprintf(stderr, "bridge follow: following %s (%s)\n", host.c_str(),
               opt.secure ? "encrypted" : "loopback, not encrypted");
  follower.run(&g_stop, on_follow_change);
  // Moves off the line that was being overwritten, so the final totals get a line of their own.
  if (g_tty) std::fprintf(stderr, "\n");
  print_counters(follower.counters(), "\n");
  return 0;
}

}  // namespace

// Picks the command from argv[1] and returns its result as the exit status; an unknown command
// counts as misuse.
int main(int argc, char **argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") return usage(true);
  if (command == "serve") return serve(argc, argv);
  if (command == "follow") return follow(argc, argv);
  if (command == "keygen") {
    // Has to come before the next test, which treats a leading dash as misuse, so that bridge
    // keygen --help succeeds with status 0.
    if (argc == 3 && (std::string(argv[2]) == "--help" || std::string(argv[2]) == "-h")) return usage(true);
    // A mistyped option such as --force would otherwise create --force.key. An empty name passes
    // this test and is refused by bridge_keygen.
    if (argc != 3 || argv[2][0] == '-') return usage();
    std::string error;
    if (!bridge_keygen(argv[2], &error)) return fail("keygen", error);
    std::printf("wrote %s.key (secret, keep it on this machine) and %s.pub (give it to the other end)\n", argv[2],
                argv[2]);
    return 0;
  }
  return usage();
}
