// A short demonstration of the shared-memory bus: a publisher process sends
// controlsState events at 100 Hz for one second, a subscriber process wakes
// on each one, decodes it and prints a few of them.

#include <capnp/message.h>
#include <capnp/serialize.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/msgq.h"

namespace {

constexpr int kMessages = 100;

void publish() {
  msgq_queue_t q;
  if (msgq_new_queue(&q, "controlsState", DEFAULT_SEGMENT_SIZE) != 0) _exit(1);
  msgq_init_publisher(&q);
  // The subscriber registers after us; give it a moment.
  while (*q.num_readers == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (int i = 1; i <= kMessages; i++) {
    capnp::MallocMessageBuilder msg;
    auto event = msg.initRoot<tavlo::Event>();
    event.setLogMonoTime(std::chrono::steady_clock::now().time_since_epoch().count());
    auto cs = event.initControlsState();
    cs.setEnabled(i > 20);
    cs.setVCruise(80.0f + i * 0.1f);
    cs.setAlertText1(i % 50 == 0 ? "Demonstration alert" : "");
    auto bytes = capnp::messageToFlatArray(msg).asBytes();
    msgq_msg_t out = {bytes.size(), reinterpret_cast<char *>(bytes.begin())};
    msgq_msg_send(&out, &q);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  msgq_close_queue(&q);
}

void subscribe() {
  msgq_queue_t q;
  if (msgq_new_queue(&q, "controlsState", DEFAULT_SEGMENT_SIZE) != 0) _exit(1);
  msgq_init_subscriber(&q);
  msgq_pollitem_t item = {&q, 0};
  int received = 0;
  while (received < kMessages && msgq_poll(&item, 1, 1000) > 0) {
    msgq_msg_t in;
    while (msgq_msg_recv(&in, &q) > 0) {
      received++;
      kj::ArrayPtr<const capnp::word> words(reinterpret_cast<const capnp::word *>(in.data),
                                            in.size / sizeof(capnp::word));
      // Copy into word-aligned storage before reading.
      auto aligned = kj::heapArray<capnp::word>(words.size());
      memcpy(aligned.begin(), in.data, in.size);
      capnp::FlatArrayMessageReader reader(aligned);
      auto cs = reader.getRoot<tavlo::Event>().getControlsState();
      if (received % 20 == 0 || cs.getAlertText1().size() > 0) {
        std::printf("received #%d: enabled=%d vCruise=%.1f alert='%s'\n", received, cs.getEnabled(), cs.getVCruise(),
                    cs.getAlertText1().cStr());
      }
      msgq_msg_close(&in);
    }
  }
  std::printf("subscriber received %d of %d messages\n", received, kMessages);
  msgq_close_queue(&q);
}

}  // namespace

int main(int argc, char **argv) {
  // No options: usage on request (status 0) or for anything given (status 2).
  if (argc > 1) {
    const std::string arg = argv[1];
    const bool help = argc == 2 && (arg == "--help" || arg == "-h");
    std::fprintf(help ? stdout : stderr, "usage: bus_demo (no options)\n");
    return help ? 0 : 2;
  }
  if (fork() == 0) {
    publish();
    _exit(0);
  }
  subscribe();
  wait(nullptr);
  return 0;
}
