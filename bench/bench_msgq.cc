// Shared-memory queue: receive cost against memcpy, and the wake-up latency
// of a blocked reader in another process against a pipe between the same
// two processes.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/goal.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/msgq.h"

namespace {

using Clock = std::chrono::steady_clock;

// Holds both ends of one queue inside a single process. The two handles open the same name, so a
// message sent through pub can be received through sub on the same thread. Subscribing in the
// constructor means the reader is registered before a benchmark sends anything.
struct Pair {
  msgq_queue_t pub, sub;
  explicit Pair(const char *name) {
    msgq_new_queue(&pub, name, DEFAULT_SEGMENT_SIZE);
    msgq_new_queue(&sub, name, DEFAULT_SEGMENT_SIZE);
    msgq_init_publisher(&pub);
    msgq_init_subscriber(&sub);
  }
  ~Pair() {
    msgq_close_queue(&pub);
    msgq_close_queue(&sub);
  }
};

void BM_Memcpy(benchmark::State &state) {
  size_t n = state.range(0);
  // Building the vectors writes every byte of both, so first-touch page faults fall outside the
  // timed loop.
  std::vector<char> src(n, 'a'), dst(n);
  for (auto _ : state) {
    memcpy(dst.data(), src.data(), n);
    // Exposing the pointer and clobbering memory makes the copied bytes count as observed; without
    // the pair the compiler could drop the memcpy.
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}
// 1 << 20 is 1048576, which becomes part of the name main looks up, "BM_Memcpy/1048576". Change
// one and the other must follow.
BENCHMARK(BM_Memcpy)->Arg(1 << 20);

void BM_Receive(benchmark::State &state) {
  size_t n = state.range(0);
  Pair pair("bench_recv");
  std::vector<char> payload(n, 'b');
  msgq_msg_t out = {n, payload.data()};
  for (auto _ : state) {
    // Only the receive side is timed. Each iteration sends exactly one message and takes it out
    // again, so the receive needs no poll.
    state.PauseTiming();
    msgq_msg_send(&out, &pair.pub);
    state.ResumeTiming();
    msgq_msg_t in;
    msgq_msg_recv(&in, &pair.sub);
    benchmark::DoNotOptimize(in.data);
    // Closing stays inside the timed part, so releasing the message counts towards the cost of a
    // receive.
    msgq_msg_close(&in);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Receive)->Arg(64)->Arg(1024)->Arg(1 << 20);

// Send and receive back to back: the rate one reader sustains.
void BM_SendReceive(benchmark::State &state) {
  size_t n = state.range(0);
  Pair pair("bench_rate");
  std::vector<char> payload(n, 'c');
  msgq_msg_t out = {n, payload.data()};
  // The timer is never paused here, which keeps pause and resume overhead out of the small-message
  // figures.
  for (auto _ : state) {
    msgq_msg_send(&out, &pair.pub);
    msgq_msg_t in;
    msgq_msg_recv(&in, &pair.sub);
    benchmark::DoNotOptimize(in.data);
    msgq_msg_close(&in);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendReceive)->Arg(64)->Arg(1024);

constexpr int kRounds = 2000;
// Carry the medians from the benchmarks to main. Zero means the benchmark did not get that far,
// and main then leaves out the goals.
double g_msgq_wake_median_us = 0, g_pipe_wake_median_us = 0;

// Sorts the caller's vector in place and needs at least one sample. With 2000 samples it takes
// index 1000; a round trip of 8000 ns there gives 4 us one way.
double median_half_us(std::vector<double> &round_trips_ns) {
  std::sort(round_trips_ns.begin(), round_trips_ns.end());
  return round_trips_ns[round_trips_ns.size() / 2] / 2.0 / 1000.0;
}

// Ping-pong between two processes, each side blocked in msgq_poll(-1).
// Half the round trip is the send-to-wake latency.
void BM_WakeLatencyMsgq(benchmark::State &state) {
  msgq_queue_t ping_pub, pong_pub;
  msgq_new_queue(&ping_pub, "bench_ping", DEFAULT_SEGMENT_SIZE);
  msgq_new_queue(&pong_pub, "bench_pong", DEFAULT_SEGMENT_SIZE);
  msgq_init_publisher(&ping_pub);
  msgq_init_publisher(&pong_pub);  // used by the child after fork
  // The child writes one byte here once it has subscribed, and the parent waits for it, so no ping
  // goes out before there is a reader.
  int ready[2];
  if (pipe(ready) != 0) return;

  pid_t pid = fork();
  if (pid == 0) {
    msgq_queue_t sub;
    msgq_new_queue(&sub, "bench_ping", DEFAULT_SEGMENT_SIZE);
    msgq_init_subscriber(&sub);
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(1);
    msgq_pollitem_t item = {&sub, 0};
    while (true) {
      msgq_poll(&item, 1, -1);
      msgq_msg_t in;
      // A wake-up that yields no message just goes back to polling.
      if (msgq_msg_recv(&in, &sub) <= 0) continue;
      // Read the byte before the message is closed, since in.data belongs to it.
      bool quit = in.data[0] == 'q';
      msgq_msg_close(&in);
      // _exit skips the exit handlers and static destructors inherited through fork.
      if (quit) _exit(0);
      char b = 'p';
      msgq_msg_t out = {1, &b};
      msgq_msg_send(&out, &pong_pub);
    }
  }
  char c;
  if (read(ready[0], &c, 1) != 1) return;
  msgq_queue_t pong_sub;
  msgq_new_queue(&pong_sub, "bench_pong", DEFAULT_SEGMENT_SIZE);
  // Subscribing this late loses nothing: the child sends a pong only in answer to a ping, and none
  // has been sent yet.
  msgq_init_subscriber(&pong_sub);
  msgq_pollitem_t item = {&pong_sub, 0};

  std::vector<double> samples;
  for (auto _ : state) {
    samples.clear();
    for (int i = 0; i < kRounds; i++) {
      char b = 'x';
      msgq_msg_t out = {1, &b};
      auto t0 = Clock::now();
      msgq_msg_send(&out, &ping_pub);
      // Receiving is tried first and the poll blocks only when the queue is empty, so a pong that
      // is already there costs no poll.
      msgq_msg_t in;
      while (msgq_msg_recv(&in, &pong_sub) == 0) msgq_poll(&item, 1, -1);
      samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
      msgq_msg_close(&in);
    }
  }
  g_msgq_wake_median_us = median_half_us(samples);
  state.counters["median_wake_us"] = g_msgq_wake_median_us;

  char q = 'q';
  msgq_msg_t out = {1, &q};
  // Must precede waitpid: the child polls without a timeout and leaves only on 'q'.
  msgq_msg_send(&out, &ping_pub);
  waitpid(pid, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  msgq_close_queue(&ping_pub);
  msgq_close_queue(&pong_pub);
  msgq_close_queue(&pong_sub);
}
// One iteration already holds 2000 round trips, so the reported time covers them all; the latency
// is in the counter.
BENCHMARK(BM_WakeLatencyMsgq)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WakeLatencyPipe(benchmark::State &state) {
  int ping[2], pong[2];
  if (pipe(ping) != 0 || pipe(pong) != 0) return;
  // No ready byte is needed, because a pipe keeps what is written until the child reads it.
  pid_t pid = fork();
  if (pid == 0) {
    char c;
    // The child holds its own copy of the ping write end, so the 'q' byte ends this loop, not end
    // of file.
    while (read(ping[0], &c, 1) == 1 && c != 'q') {
      if (write(pong[1], &c, 1) != 1) break;
    }
    _exit(0);
  }
  std::vector<double> samples;
  for (auto _ : state) {
    samples.clear();
    for (int i = 0; i < kRounds; i++) {
      char c = 'x';
      auto t0 = Clock::now();
      if (write(ping[1], &c, 1) != 1 || read(pong[0], &c, 1) != 1) break;
      samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
    }
  }
  g_pipe_wake_median_us = median_half_us(samples);
  state.counters["median_wake_us"] = g_pipe_wake_median_us;
  char q = 'q';
  (void)!write(ping[1], &q, 1);
  waitpid(pid, nullptr, 0);
  for (int fd : {ping[0], ping[1], pong[0], pong[1]}) close(fd);
}
BENCHMARK(BM_WakeLatencyPipe)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  TestEnv env;  // private bus prefix, removed at exit
  run_benchmarks(argc, argv);

  double memcpy_ns = bench_ns("BM_Memcpy/1048576");
  double recv_1m = bench_ns("BM_Receive/1048576");
  if (memcpy_ns > 0 && recv_1m > 0) add_goal("msgq receive 1 MiB vs memcpy 1 MiB", recv_1m / memcpy_ns, 1.5);
  for (int n : {64, 1024}) {
    double ns = bench_ns("BM_Receive/" + std::to_string(n));
    double pair_ns = bench_ns("BM_SendReceive/" + std::to_string(n));
    if (ns > 0 && pair_ns > 0) {
      // Nanoseconds per message become a rate: 500 ns gives 2000000 messages/s.
      std::printf("msgq %d B: receive %.0f messages/s (timer pauses included), send+receive %.0f messages/s\n", n,
                  1e9 / ns, 1e9 / pair_ns);
    }
  }
  if (g_pipe_wake_median_us > 0 && g_msgq_wake_median_us > 0) {
    // Both medians are halved round trips, so the halving cancels in the ratio.
    add_goal("msgq wake-up median vs pipe wake-up", g_msgq_wake_median_us / g_pipe_wake_median_us, 3.0);
    add_goal("msgq wake-up median (ms, poll slice 100)", g_msgq_wake_median_us / 1000.0, 10.0, true, "");
  }
  print_goals();
  return 0;
}
