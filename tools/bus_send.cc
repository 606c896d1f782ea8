// bus_send: publishes an event on a bus service; the payload is given as
// Cap'n Proto text.
//
//   bus_send [-n COUNT] [-r HZ] [-w MS] [--invalid] SERVICE TEXT
//   bus_send carState '(vEgo = 12.5, gearShifter = drive)'
//   bus_send userFlag '()'
//
// TEXT "-" reads the payload from standard input. Works over either
// transport (ZMQ set: sockets).

#include <capnp/dynamic.h>
#include <capnp/serialize-text.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: bus_send [-n COUNT] [-r HZ] [-w MS] [--invalid] SERVICE TEXT\n"
               "  TEXT        the payload in Cap'n Proto text, e.g. '(vEgo = 12.5)'; - reads standard input\n"
               "  -n COUNT    send COUNT events (default 1)\n"
               "  -r HZ       rate of repeated sends (default 10)\n"
               "  -w MS       wait before the first send so that subscribers find the new publisher\n"
               "              (default 250, or 1000 on the socket transport)\n"
               "  --invalid   mark the events as not valid\n");
}

// Accepts text only if strtod consumes all of it, so "12x" and an empty string fail. Writing the
// test as !(v >= min) also turns away NaN, for which every comparison is false. On failure *out
// keeps its earlier value.
bool parse_number(const char *text, double min, double *out) {
  char *end = nullptr;
  double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(v >= min)) return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  // count is a double because the options share parse_number; the send loop truncates it, so -n
  // 2.7 sends 2 events. A negative wait_ms means that -w was not given, since 0 is a valid wait.
  double count = 1, rate = 10, wait_ms = -1;
  bool valid = true;
  std::vector<std::string> args;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    bool ok = true;
    if (arg == "-n" && i + 1 < argc) {
      ok = parse_number(argv[++i], 1, &count);
    } else if (arg == "-r" && i + 1 < argc) {
      ok = parse_number(argv[++i], 0.001, &rate);
    } else if (arg == "-w" && i + 1 < argc) {
      ok = parse_number(argv[++i], 0, &wait_ms);
    } else if (arg == "--invalid") {
      valid = false;
    } else if (arg == "-h" || arg == "--help") {
      usage();
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      ok = false;
    } else {
      args.push_back(arg);
    }
    if (!ok) {
      usage();
      return 1;
    }
  }
  if (args.size() != 2) {
    usage();
    return 1;
  }
  const std::string &service = args[0];
  std::string text = args[1];
  // Standard input is read once, to its end, because the text is decoded again for each event.
  if (text == "-") text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());

  if (service_lookup(service.c_str()) == nullptr) {
    std::fprintf(stderr, "bus_send: %s is not a bus service\n", service.c_str());
    return 1;
  }
  // The service table alone is not enough: build uses the service name as a field name of Event.
  if (capnp::Schema::from<tavlo::Event>().findFieldByName(service) == nullptr) {
    std::fprintf(stderr, "bus_send: %s has no payload in this program's schema\n", service.c_str());
    return 1;
  }

  // The payload becomes the event's member of the service's name.
  capnp::TextCodec codec;
  // For carState and '(vEgo = 12.5)' the decoder sees "(carState = (vEgo = 12.5))". It throws on
  // text that does not fit the schema, which becomes a message and false here.
  auto build = [&](MessageBuilder &mb) -> bool {
    try {
      codec.decode(kj::str("(", service, " = ", text, ")"), capnp::toDynamic(mb.initEvent(valid)));
      return true;
    } catch (const kj::Exception &e) {
      std::fprintf(stderr, "bus_send: cannot read the payload: %s\n", e.getDescription().cStr());
      return false;
    }
  };
  {
    // A trial build, thrown away, so that a bad payload ends the program before a publisher is
    // created or the wait begins.
    MessageBuilder check;
    if (!build(check)) return 1;
  }

  std::unique_ptr<Context> ctx(Context::create());
  // Declared after ctx, so it is destroyed before the context it was created from.
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), service, true));
  if (!pub) {
    std::fprintf(stderr, "bus_send: cannot publish %s\n", service.c_str());
    return 1;
  }
  if (wait_ms < 0) wait_ms = messaging_use_zmq() ? 1000 : 250;
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait_ms));

  auto period = std::chrono::duration<double>(1.0 / rate);
  auto next = std::chrono::steady_clock::now();
  for (long i = 0; i < long(count); i++) {
    if (i > 0) {
      // Deadlines advance by a fixed period from the first one, so time spent building and sending
      // does not add up as drift. At 10 Hz the sends are due at 0, 100 and 200 ms; a late one goes
      // out at once, and later ones catch up.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
      std::this_thread::sleep_until(next);
    }
    // Built afresh for each send; mb and bytes both stay alive until send returns.
    MessageBuilder mb;
    if (!build(mb)) return 1;
    auto bytes = mb.toBytes();
    if (pub->send(reinterpret_cast<char *>(bytes.begin()), bytes.size()) < 0) {
      std::perror("bus_send: send");
      return 1;
    }
  }
  return 0;
}
