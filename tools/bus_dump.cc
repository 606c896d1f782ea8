// bus_dump: prints the messages of bus services as they arrive, decoded as
// Cap'n Proto text, one line per message ("service: (event)").
//
//   bus_dump [-n COUNT] [--newest] [-a ADDRESS] [-p] SERVICE...
//
// Works over either transport (ZMQ set: sockets). -a follows another
// machine's bus, which needs the socket transport and a publisher there that
// binds an outside address (ZMQ_BIND_ADDR).

#include <capnp/serialize-text.h>
#include <capnp/serialize.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

void usage() {
  std::fprintf(stderr,
               "usage: bus_dump [-n COUNT] [--newest] [-a ADDRESS] [-p] SERVICE...\n"
               "  -n COUNT    stop after COUNT messages (default: until interrupted)\n"
               "  --newest    only the newest message of a service at each read; older ones are skipped\n"
               "  -a ADDRESS  the bus of another machine (socket transport, ZMQ set)\n"
               "  -p          pretty-print over several lines\n");
}

// Prints one message as text; a message that does not decode is reported on
// standard error instead (and false returned).
bool print_message(const std::string &service, Message &msg, const capnp::TextCodec &codec) {
  size_t size = msg.getSize();
  auto words = kj::heapArray<capnp::word>(size / sizeof(capnp::word) + 1);
  std::memset(words.begin(), 0, words.size() * sizeof(capnp::word));
  std::memcpy(words.begin(), msg.getData(), size);
  try {
    capnp::FlatArrayMessageReader reader(words);
    kj::String text = codec.encode(reader.getRoot<tavlo::Event>());
    std::printf("%s: %s\n", service.c_str(), text.cStr());
    std::fflush(stdout);
    return true;
  } catch (const kj::Exception &e) {
    std::fprintf(stderr, "%s: message of %zu bytes does not decode: %s\n", service.c_str(), size,
                 e.getDescription().cStr());
    return false;
  }
}

}  // namespace

int main(int argc, char **argv) {
  long count = -1;
  bool newest = false, pretty = false;
  std::string address = "127.0.0.1";
  std::vector<std::string> names;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "-n" && i + 1 < argc) {
      char *end = nullptr;
      count = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || count <= 0) {
        usage();
        return 1;
      }
    } else if (arg == "--newest") {
      newest = true;
    } else if (arg == "-a" && i + 1 < argc) {
      address = argv[++i];
    } else if (arg == "-p") {
      pretty = true;
    } else if (arg == "-h" || arg == "--help") {
      usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      usage();
      return 1;
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) {
    usage();
    return 1;
  }

  std::unique_ptr<Context> ctx(Context::create());
  std::vector<std::unique_ptr<SubSocket>> sockets;
  std::map<SubSocket *, std::string> service_of;
  std::unique_ptr<Poller> poller(Poller::create());
  for (const std::string &name : names) {
    if (service_lookup(name.c_str()) == nullptr) {
      std::fprintf(stderr, "bus_dump: %s is not a bus service\n", name.c_str());
      return 1;
    }
    SubSocket *s = SubSocket::create(ctx.get(), name, address, newest, true);
    if (s == nullptr) {
      std::fprintf(stderr, "bus_dump: cannot subscribe to %s\n", name.c_str());
      return 1;
    }
    sockets.emplace_back(s);
    service_of[s] = name;
    if (poller->registerSocket(s) != 0) return 1;
  }

  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  capnp::TextCodec codec;
  codec.setPrettyPrint(pretty);
  long printed = 0;
  while (!g_stop && (count < 0 || printed < count)) {
    for (SubSocket *s : poller->poll(100)) {
      // Take everything waiting on the socket (one message when conflating).
      while (!g_stop && (count < 0 || printed < count)) {
        std::unique_ptr<Message> msg(s->receive(true));
        if (!msg) break;
        if (print_message(service_of[s], *msg, codec)) printed++;
      }
    }
  }
  return 0;
}
