// The bus socket layer and SubMaster:
//  - message rate between two processes over each transport (1 KiB, 1 MiB);
//  - SubMaster::update(0) over the interface's 23 services with nothing
//    waiting, against a bare Poller::poll(0) over sockets on the same
//    services;
//  - SubMaster::update(0) with a 1 MiB message waiting, against two memcpy
//    of 1 MiB (the copy out of the queue and the copy into aligned words).

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/messaging/tests/bus_test_util.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::vector<const char *> kInterfaceServices(std::begin(UI_SERVICES), std::end(UI_SERVICES));

// ---------------------------------------------------------------------------
// Message rate between two processes.
//
// The parent publishes numbered messages as fast as it can; the child takes
// them as fast as it can and reports how many arrived and when the last one
// did. Both transports drop what a slow reader cannot take (the
// shared-memory ring laps the reader, ZeroMQ's publisher drops above its
// high-water mark), so the figure compared is messages received per second
// (from the first send to the last receipt): what a subscriber is actually
// served. The send rate is reported beside it.
// Before timing, probes are sent until the child has seen one: a ZeroMQ
// subscription takes a moment to reach the publisher, and a shared-memory
// reader registers again once a new publisher has taken the queue.

constexpr uint64_t kProbe = ~uint64_t(0);
constexpr uint64_t kQuit = ~uint64_t(0) - 1;

struct StreamSpec {
  size_t size;
  int count;
};

struct StreamResult {
  int64_t received;
  int64_t last_ns;  // steady clock of the last receipt
};

int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Parent and child switch the process to the transport (every factory reads
// the choice from the environment).
void select_transport(bool zmq, const std::string &prefix) {
  if (zmq) {
    unsetenv("LANVIK_PREFIX");
    setenv("ZMQ", "1", 1);
  } else {
    unsetenv("ZMQ");
    setenv("LANVIK_PREFIX", prefix.c_str(), 1);
  }
}

[[noreturn]] void receiver(int ready_fd, int result_fd) {
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "modelV2"));
  std::unique_ptr<Poller> poller(Poller::create({sub.get()}));
  char c = 'r';
  if (!sub || write(ready_fd, &c, 1) != 1) _exit(1);
  bool probed = false;
  StreamResult result = {0, 0};
  int idle_polls = 0;
  while (true) {
    std::unique_ptr<Message> msg(sub->receive(true));
    if (!msg) {
      // Short polls: a shared-memory reader that a new publisher evicted is
      // not woken until its next look at the queue registers it again.
      if (!poller->poll(100).empty()) idle_polls = 0;
      if (++idle_polls > 100) _exit(2);
      continue;
    }
    idle_polls = 0;
    uint64_t seq;
    std::memcpy(&seq, msg->getData(), sizeof(seq));
    if (seq == kQuit) {
      bool ok = write(result_fd, &result, sizeof(result)) == sizeof(result);
      _exit(ok ? 0 : 1);
    }
    if (seq == kProbe) {
      if (!probed && write(result_fd, "p", 1) != 1) _exit(1);
      probed = true;
      continue;
    }
    result.received++;
    result.last_ns = steady_ns();
  }
}

struct StreamRates {
  double received_per_s = 0;  // 0 when the exchange failed
  double sent_per_s = 0;
  double delivered = 0;  // fraction of the messages sent
  double seconds = 0;    // first send to last receipt
};

StreamRates stream_rate(bool zmq, const StreamSpec &stream, const std::string &prefix) {
  select_transport(zmq, prefix);
  int ready[2], result_pipe[2];
  if (pipe(ready) != 0 || pipe(result_pipe) != 0) return {};
  pid_t pid = fork();  // before any ZeroMQ context exists in this process
  if (pid == 0) {
    close(ready[0]);
    close(result_pipe[0]);
    receiver(ready[1], result_pipe[1]);
  }
  // Only the child writes: a child that dies ends the parent's reads.
  close(ready[1]);
  close(result_pipe[1]);

  StreamRates rates;
  {
    std::unique_ptr<Context> ctx(Context::create());
    std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "modelV2"));
    std::vector<char> payload(stream.size, 'm');
    auto send_seq = [&](uint64_t seq) {
      std::memcpy(payload.data(), &seq, sizeof(seq));
      return pub->send(payload.data(), payload.size());
    };
    char c;
    bool ok = pub && read(ready[0], &c, 1) == 1;

    // Probe until the receiver has one; then it sees everything that follows
    // (as far as it keeps up).
    pollfd pfd = {result_pipe[0], POLLIN, 0};
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (ok && ::poll(&pfd, 1, 10) == 0) {
      send_seq(kProbe);
      ok = Clock::now() < deadline;
    }
    ok = ok && read(result_pipe[0], &c, 1) == 1 && c == 'p';

    if (ok) {
      int64_t t0 = steady_ns();
      for (int i = 0; i < stream.count && ok; i++) ok = send_seq(uint64_t(i)) >= 0;
      const int64_t sent_ns = steady_ns();
      // The end marker can be dropped like any message: repeat it.
      while (ok && ::poll(&pfd, 1, 10) == 0) send_seq(kQuit);
      StreamResult result;
      ok = ok && read(result_pipe[0], &result, sizeof(result)) == sizeof(result);
      if (ok && result.received > 0) {
        rates.seconds = (result.last_ns - t0) * 1e-9;
        rates.received_per_s = result.received / rates.seconds;
        rates.sent_per_s = stream.count / ((sent_ns - t0) * 1e-9);
        rates.delivered = double(result.received) / stream.count;
      }
    }
    int status = 0;
    if (!ok) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) rates = StreamRates();
  }
  close(ready[0]);
  close(result_pipe[0]);
  select_transport(false, prefix);
  return rates;
}

std::string g_prefix;
StreamRates g_stream[2][2];  // [zmq][1 MiB]

void BM_Stream(benchmark::State &state) {
  bool zmq = state.range(0) != 0;
  bool big = state.range(1) != 0;
  StreamSpec stream = big ? StreamSpec{1 << 20, 300} : StreamSpec{1024, 200000};
  StreamRates rates;
  for (auto _ : state) {
    rates = stream_rate(zmq, stream, g_prefix);
    state.SetIterationTime(rates.received_per_s > 0 ? rates.seconds : 1);
  }
  g_stream[zmq][big] = rates;
  state.counters["received_per_s"] = rates.received_per_s;
  state.counters["sent_per_s"] = rates.sent_per_s;
  state.counters["delivered"] = rates.delivered;
  if (rates.received_per_s == 0) state.SkipWithError("the exchange failed");
}
BENCHMARK(BM_Stream)
    ->ArgNames({"zmq", "1MiB"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One message at a time: the parent sends 1 KiB on modelV2 and waits for the
// child's echo on carState before sending the next. Both directions go over
// the transport, so this is its send-to-receive latency, twice.

constexpr int kRoundTrips = 3000;

// Waits up to timeout_ms for a message on sub.
std::unique_ptr<Message> next_message(SubSocket *sub, Poller *poller, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    std::unique_ptr<Message> msg(sub->receive(true));
    if (msg || Clock::now() > deadline) return msg;
    poller->poll(10);
  }
}

[[noreturn]] void echoer(int ready_fd) {
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "carState"));
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "modelV2"));
  std::unique_ptr<Poller> poller(Poller::create({sub.get()}));
  char c = 'r';
  if (!pub || !sub || write(ready_fd, &c, 1) != 1) _exit(1);
  while (true) {
    auto msg = next_message(sub.get(), poller.get(), 10000);
    if (!msg) _exit(2);
    uint64_t seq;
    std::memcpy(&seq, msg->getData(), sizeof(seq));
    pub->send(msg->getData(), msg->getSize());
    if (seq == kQuit) _exit(0);
  }
}

// Returns round trips per second, or 0 when the exchange failed.
double ping_pong_rate(bool zmq, const std::string &prefix) {
  select_transport(zmq, prefix);
  int ready[2];
  if (pipe(ready) != 0) return 0;
  pid_t pid = fork();  // before any ZeroMQ context exists in this process
  if (pid == 0) {
    close(ready[0]);
    echoer(ready[1]);
  }
  close(ready[1]);

  double rate = 0;
  {
    std::unique_ptr<Context> ctx(Context::create());
    std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "modelV2"));
    std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "carState"));
    std::unique_ptr<Poller> poller(Poller::create({sub.get()}));
    std::vector<char> payload(1024, 'p');
    auto send_seq = [&](uint64_t seq) {
      std::memcpy(payload.data(), &seq, sizeof(seq));
      return pub->send(payload.data(), payload.size());
    };
    char c;
    bool ok = pub && sub && read(ready[0], &c, 1) == 1;

    // Probe until an echo comes back: both directions are connected then.
    auto deadline = Clock::now() + std::chrono::seconds(10);
    bool echoed = false;
    while (ok && !echoed && Clock::now() < deadline) {
      send_seq(kProbe);
      echoed = next_message(sub.get(), poller.get(), 20) != nullptr;
    }
    ok = ok && echoed;
    if (ok) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      while (next_message(sub.get(), poller.get(), 0)) {
      }
    }

    auto t0 = Clock::now();
    for (int i = 0; i < kRoundTrips && ok; i++) {
      ok = send_seq(uint64_t(i)) >= 0;
      auto echo = ok ? next_message(sub.get(), poller.get(), 2000) : nullptr;
      uint64_t seq = ~uint64_t(0);
      if (echo) std::memcpy(&seq, echo->getData(), sizeof(seq));
      ok = ok && seq == uint64_t(i);
    }
    if (ok) rate = kRoundTrips / std::chrono::duration<double>(Clock::now() - t0).count();
    send_seq(kQuit);
    int status = 0;
    if (!ok) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) rate = 0;
  }
  close(ready[0]);
  select_transport(false, prefix);
  return rate;
}

double g_ping_pong[2] = {};  // [zmq]

void BM_PingPong(benchmark::State &state) {
  bool zmq = state.range(0) != 0;
  double rate = 0;
  for (auto _ : state) {
    rate = ping_pong_rate(zmq, g_prefix);
    state.SetIterationTime(rate > 0 ? kRoundTrips / rate : 1);
  }
  g_ping_pong[zmq] = rate;
  state.counters["round_trips_per_s"] = rate;
  if (rate == 0) state.SkipWithError("the exchange failed");
}
BENCHMARK(BM_PingPong)->ArgName("zmq")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// SubMaster against the bare socket layer (shared memory, the interface's
// transport).

struct InterfaceBus {
  std::unique_ptr<PubMaster> pm;
  std::unique_ptr<SubMaster> sm;
  std::unique_ptr<Context> ctx;
  std::vector<std::unique_ptr<SubSocket>> bare;
  std::unique_ptr<Poller> poller;

  InterfaceBus() {
    pm = std::make_unique<PubMaster>(kInterfaceServices);
    sm = std::make_unique<SubMaster>(kInterfaceServices);
    ctx.reset(Context::create());
    std::vector<SubSocket *> sockets;
    for (const char *s : kInterfaceServices) {
      bare.emplace_back(SubSocket::create(ctx.get(), s, "127.0.0.1", true));
      sockets.push_back(bare.back().get());
    }
    poller.reset(Poller::create(sockets));
    // Like the running interface: every service has delivered a message.
    for (const char *s : kInterfaceServices) {
      MessageBuilder mb;
      init_service_event(mb, s);
      pm->send(s, mb);
    }
    sm->update(0);
    for (auto &socket : bare) delete socket->receive(true);
  }
};

InterfaceBus &interface_bus() {
  static InterfaceBus bus;
  return bus;
}

void BM_PollIdle(benchmark::State &state) {
  auto &bus = interface_bus();
  for (auto _ : state) benchmark::DoNotOptimize(bus.poller->poll(0));
}
BENCHMARK(BM_PollIdle);

void BM_SubMasterUpdateIdle(benchmark::State &state) {
  auto &bus = interface_bus();
  for (auto _ : state) bus.sm->update(0);
}
BENCHMARK(BM_SubMasterUpdateIdle);

constexpr size_t kMiB = 1 << 20;

void BM_TwoMemcpy1MiB(benchmark::State &state) {
  std::vector<char> src(kMiB, 's'), mid(kMiB), dst(kMiB);
  for (auto _ : state) {
    std::memcpy(mid.data(), src.data(), kMiB);
    std::memcpy(dst.data(), mid.data(), kMiB);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TwoMemcpy1MiB);

void BM_SubMasterUpdate1MiB(benchmark::State &state) {
  auto &bus = interface_bus();
  MessageBuilder mb;
  // About 1 MiB of model output in one list.
  mb.initEvent().initModelV2().initPosition().initX((kMiB - 256) / sizeof(float));
  auto bytes = mb.toBytes();
  for (auto _ : state) {
    state.PauseTiming();
    bus.pm->send("modelV2", bytes.begin(), bytes.size());
    state.ResumeTiming();
    bus.sm->update(0);
  }
  if (!bus.sm->updated("modelV2")) state.SkipWithError("the message did not arrive");
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SubMasterUpdate1MiB);

}  // namespace

int main(int argc, char **argv) {
  TestEnv env;  // private bus prefix, removed at exit
  g_prefix = env.prefix();
  run_benchmarks(argc, argv);

  for (int big = 0; big < 2; big++) {
    const StreamRates &shm = g_stream[0][big], &zmq = g_stream[1][big];
    if (shm.received_per_s > 0 && zmq.received_per_s > 0) {
      std::printf(
          "%s between two processes, messages received per second: shared memory %.0f (sent %.0f/s, %.0f%% "
          "arrived), ZeroMQ %.0f (sent %.0f/s, %.0f%% arrived): %.2fx\n",
          big ? "1 MiB" : "1 KiB", shm.received_per_s, shm.sent_per_s, 100 * shm.delivered, zmq.received_per_s,
          zmq.sent_per_s, 100 * zmq.delivered, shm.received_per_s / zmq.received_per_s);
    }
  }
  if (g_ping_pong[0] > 0 && g_ping_pong[1] > 0) {
    std::printf(
        "1 KiB one at a time (send, then wait for the echo): shared memory %.0f round trips/s, ZeroMQ %.0f: %.2fx\n",
        g_ping_pong[0], g_ping_pong[1], g_ping_pong[0] / g_ping_pong[1]);
  }
  if (g_stream[0][0].received_per_s > 0 && g_stream[1][0].received_per_s > 0) {
    add_goal("shared-memory vs ZeroMQ messages received per second, 1 KiB between two processes",
             g_stream[0][0].received_per_s / g_stream[1][0].received_per_s, 10.0, false);
  }
  double poll_ns = bench_ns("BM_PollIdle"), update_ns = bench_ns("BM_SubMasterUpdateIdle");
  if (poll_ns > 0 && update_ns > 0) {
    add_goal("SubMaster::update(0) over 23 idle services vs Poller::poll(0)", update_ns / poll_ns, 1.5);
  }
  double memcpy_ns = bench_ns("BM_TwoMemcpy1MiB"), update_1m_ns = bench_ns("BM_SubMasterUpdate1MiB");
  if (memcpy_ns > 0 && update_1m_ns > 0) {
    add_goal("SubMaster::update(0) with 1 MiB waiting vs two memcpy of 1 MiB", update_1m_ns / memcpy_ns, 1.5);
  }
  print_goals();
  return 0;
}
