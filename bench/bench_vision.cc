// Camera frames: the cost of receiving a full-size frame against a tiny one
// (pixels stay in shared memory, so the two should cost the same), and the
// resident memory of a long receive loop.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/goal.h"
#include "bench/rss.h"
#include "common/testing/test_env.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tavlo/visionipc/visionipc_server.h"

namespace {

constexpr int kBigW = 1928, kBigH = 1208, kSmall = 64;

struct Rig {
  VisionIpcServer server{"benchvision"};
  std::unique_ptr<VisionIpcClient> big, small;
  uint32_t frame_id = 0;

  bool start() {
    if (!server.create_buffers(VISION_STREAM_ROAD, 4, false, kBigW, kBigH) ||
        !server.create_buffers(VISION_STREAM_DRIVER, 4, false, kSmall, kSmall)) {
      return false;
    }
    server.start_listener();
    big = std::make_unique<VisionIpcClient>("benchvision", VISION_STREAM_ROAD, false);
    small = std::make_unique<VisionIpcClient>("benchvision", VISION_STREAM_DRIVER, false);
    return big->connect(true) && small->connect(true);
  }
  void send(VisionStreamType type) {
    VisionBuf *buf = server.get_buffer(type);
    VisionIpcBufExtra extra = {++frame_id, 0, 0};
    server.send(buf, &extra);
  }
};
Rig *rig = nullptr;

void receive(benchmark::State &state, VisionStreamType type, VisionIpcClient *client) {
  VisionIpcBufExtra extra;
  for (auto _ : state) {
    state.PauseTiming();
    rig->send(type);
    state.ResumeTiming();
    VisionBuf *buf = client->recv(&extra, 1000);
    if (buf == nullptr) {
      state.SkipWithError("no frame");
      break;
    }
    benchmark::DoNotOptimize(buf->y[0]);
  }
}

void BM_ReceiveFull(benchmark::State &state) { receive(state, VISION_STREAM_ROAD, rig->big.get()); }
BENCHMARK(BM_ReceiveFull);
void BM_ReceiveTiny(benchmark::State &state) { receive(state, VISION_STREAM_DRIVER, rig->small.get()); }
BENCHMARK(BM_ReceiveTiny);

// What one copy of a full frame would cost, for scale.
void BM_CopyFullFrame(benchmark::State &state) {
  std::vector<uint8_t> src(kBigW * kBigH * 3 / 2, 1), dst(src.size());
  for (auto _ : state) {
    memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFullFrame);

// Resident memory across many send/receive rounds of full frames, after a
// warm-up that maps and touches everything once.
double receive_loop_growth_mb() {
  VisionIpcBufExtra extra;
  auto rounds = [&](int n) {
    for (int i = 0; i < n; i++) {
      rig->send(VISION_STREAM_ROAD);
      VisionBuf *buf = rig->big->recv(&extra, 1000);
      if (buf != nullptr) benchmark::DoNotOptimize(buf->y[i % (kBigW * kBigH)]);
    }
  };
  rounds(1000);
  double before = resident_mb();
  rounds(50000);
  return resident_mb() - before;
}

}  // namespace

int main(int argc, char **argv) {
  TestEnv env;  // private bus prefix and control socket, removed at exit
  Rig r;
  if (!r.start()) {
    std::fprintf(stderr, "bench_vision: server did not start\n");
    return 1;
  }
  rig = &r;
  run_benchmarks(argc, argv);

  double full = bench_ns("BM_ReceiveFull"), tiny = bench_ns("BM_ReceiveTiny"), copy = bench_ns("BM_CopyFullFrame");
  if (full > 0 && tiny > 0) {
    add_goal("vision receive 1928x1208 frame vs 64x64 frame", full / tiny, 1.3);
    if (copy > 0)
      std::printf("one copy of a 1928x1208 frame would cost %.0f us; a receive costs %.2f us\n", copy / 1000,
                  full / 1000);
  }
  add_goal("vision receive loop resident memory growth after warm-up (50000 frames)", receive_loop_growth_mb(), 2.0,
           true, " MB");
  print_goals();
  rig = nullptr;
  return 0;
}
