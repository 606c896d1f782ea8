// Recorded drives: the recorder's cost while the demo drive runs with both
// cameras at 20 frames a second, the size of a minute of drive, the
// replay's timing and frames, seek latency and picture fidelity.
//
//   build/bench/bench_drive [--seconds N] [benchmark flags]
//
// The demo drive is recorded for N s (default 30) by build/tools/record;
// the drive is then replayed in this process (at speed 1, with a seek
// every few seconds at the end). The Google Benchmark part encodes road
// frames the demo sent with three x264 presets: the cost of the chosen one
// against the faster and slower ones in the same run. Run it on an
// otherwise idle machine.

#include <benchmark/benchmark.h>
#include <capnp/serialize.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal.h"
#include "bench/process.h"
#include "common/testing/test_env.h"
#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/log.capnp.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tavlo/visionipc/visionipc_server.h"
#include "tools/drive/player.h"
#include "tools/drive/recorder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> i420;
};
// Road frames the demo sent, by frame id (every 10th, up to 40).
std::map<uint32_t, Picture> g_sent;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double psnr(const uint8_t *a, const uint8_t *b, size_t n) {
  double se = 0;
  for (size_t i = 0; i < n; i++) se += double(a[i] - b[i]) * double(a[i] - b[i]);
  return se == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(n) / se);
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_EncodeRoadFrame(benchmark::State &state, const char *preset) {
  if (g_sent.empty()) {
    state.SkipWithError("no frames captured");
    return;
  }
  const Picture &first = g_sent.begin()->second;
  VideoEncoderConfig cfg = {first.w, first.h, 20, false, preset, 0, 0};
  uint32_t n = 0;
  VideoEncoder *enc = video_encoder_open(
      &cfg, nullptr, [](const VideoPacket *, void *) { return 0; }, nullptr, 0, nullptr, 0);
  auto it = g_sent.begin();
  for (auto _ : state) {
    VideoFrameInfo info = {n, uint64_t(n) * 50'000'000ULL, uint64_t(n) * 50'000'000ULL};
    video_encoder_encode(enc, it->second.i420.data(), &info);
    n++;
    if (++it == g_sent.end()) it = g_sent.begin();
  }
  video_encoder_close(enc);
}
BENCHMARK_CAPTURE(BM_EncodeRoadFrame, ultrafast, "ultrafast")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_EncodeRoadFrame, superfast, "superfast")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_EncodeRoadFrame, veryfast, "veryfast")->Unit(benchmark::kMillisecond)->MinTime(2);

// Records the demo drive into dir for `seconds`; adds the recorder's goals.
bool record(const std::string &build, const std::string &dir, const std::string &shm_dir, int seconds) {
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t demo = spawn({build + "/tools/demo/demo_drive", "--start", "25"}, quiet);
  struct stat st;
  const auto started = Clock::now();
  while (stat((shm_dir + "/visionipc_camerad").c_str(), &st) != 0) {
    if (seconds_since(started) > 20) {
      std::fprintf(stderr, "bench_drive: the demo drive did not start\n");
      stop(demo);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The pictures the demo sends, for the fidelity check and the encoder.
  std::atomic<bool> done{false};
  std::thread capture([&] {
    VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
    while (!done) {
      if (!road.connected && !road.connect(false)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      VisionIpcBufExtra e;
      VisionBuf *buf = road.recv(&e, 100);
      if (buf == nullptr || e.frame_id % 10 != 0 || g_sent.size() >= 40) continue;
      Picture p{int(buf->width), int(buf->height), std::vector<uint8_t>(buf->width * buf->height * 3 / 2)};
      if (visionbuf_copy_frame(buf, e.frame_id, p.i420.data(), p.i420.size())) g_sent[e.frame_id] = std::move(p);
    }
  });
  const pid_t rec = spawn({build + "/tools/record", dir}, quiet);
  std::this_thread::sleep_for(std::chrono::seconds(3));  // connected, encoders warm
  const double rec0 = cpu_seconds(rec), demo0 = cpu_seconds(demo);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double wall = seconds_since(t0);
  const double rec_share = (cpu_seconds(rec) - rec0) / wall, demo_share = (cpu_seconds(demo) - demo0) / wall;
  kill(rec, SIGINT);
  int status = 0;
  waitpid(rec, &status, 0);
  done = true;
  capture.join();
  stop(demo);
  close(quiet);
  uint64_t bytes = 0;
  for (const auto &e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) bytes += e.file_size();
  }
  DriveMeta meta;
  std::string error;
  if (!drive_meta_read(dir, &meta, &error)) {
    std::fprintf(stderr, "bench_drive: %s\n", error.c_str());
    return false;
  }
  const double recorded = (meta.end_mono_ns - meta.start_mono_ns) * 1e-9;
  std::printf(
      "recorder: %.2f of a core (the demo drive beside it: %.2f, ratio %.2f), %.1f MB a minute, "
      "%llu frames dropped\n",
      rec_share, demo_share, rec_share / demo_share, bytes / recorded * 60 / 1e6,
      (unsigned long long)(meta.dropped_frames["road"] + meta.dropped_frames["driver"]));
  add_goal("recorder share of a core, both cameras at 20 fps (preset ultrafast)", rec_share, 0.5, true, "");
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Decodes the drive's road video: PSNR against the frames the demo sent.
void fidelity(const std::string &dir, std::vector<VideoFrameInfo> *frames) {
  std::vector<double> values;
  for (int seg : drive_segments(dir)) {
    VideoDecoder *dec = video_decoder_open((dir + "/" + drive_segment_name(seg) + "/road.mkv").c_str(), nullptr, 0);
    if (dec == nullptr) continue;
    int w = 0, h = 0;
    video_decoder_size(dec, &w, &h);
    std::vector<uint8_t> buf(size_t(w) * h * 3 / 2);
    VideoFrameInfo info;
    while (video_decoder_next(dec, buf.data(), &info, nullptr) == 1) {
      frames->push_back(info);
      auto it = g_sent.find(info.frame_id);
      if (it != g_sent.end() && it->second.i420.size() == buf.size())
        values.push_back(psnr(buf.data(), it->second.i420.data(), buf.size()));
    }
    video_decoder_close(dec);
  }
  if (values.empty()) return;
  std::printf("picture fidelity: %zu frames compared, PSNR min %.1f dB, median %.1f dB\n", values.size(),
              *std::min_element(values.begin(), values.end()), percentile(values, 0.5));
  add_goal("replayed road frame against the demo's, lowest PSNR", *std::min_element(values.begin(), values.end()), 35,
           false, " dB");
}

// Plays the drive at speed 1 and then seeks: interval errors, frames
// served, seek latency.
void replay(const std::string &dir, const std::vector<VideoFrameInfo> &recorded_frames, double play_s) {
  Player player;
  PlayerOptions opt;
  opt.dir = dir;
  std::string error;
  if (!player.open(opt, &error)) {
    std::fprintf(stderr, "bench_drive: %s\n", error.c_str());
    return;
  }
  const uint64_t start_mono = player.meta().start_mono_ns;
  VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
  while (!road.connect(false)) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::mutex m;
  std::vector<std::pair<double, uint64_t>> arrivals;           // steady s, logMonoTime
  std::vector<std::pair<Clock::time_point, uint64_t>> served;  // arrival, timestamp_eof
  std::atomic<bool> done{false}, subscribed{false};
  std::thread bus([&] {
    // Created on the thread that waits on it: a shared-memory publisher
    // wakes the thread that subscribed.
    std::unique_ptr<Context> ctx(Context::create());
    std::unique_ptr<SubSocket> car(SubSocket::create(ctx.get(), "carState"));
    car->setTimeout(100);
    std::unique_ptr<Message>(car->receive(true));
    subscribed = true;
    const auto t0 = Clock::now();
    while (!done) {
      std::unique_ptr<Message> msg(car->receive());
      if (!msg) continue;
      const double at = seconds_since(t0);
      kj::Array<capnp::word> words = kj::heapArray<capnp::word>(msg->getSize() / 8);
      std::memcpy(words.begin(), msg->getData(), words.size() * 8);
      capnp::FlatArrayMessageReader reader(words);
      std::lock_guard<std::mutex> lk(m);
      arrivals.push_back({at, reader.getRoot<tavlo::Event>().getLogMonoTime()});
    }
  });
  std::thread frames([&] {
    while (!done) {
      VisionIpcBufExtra e;
      if (road.recv(&e, 50) == nullptr) continue;
      std::lock_guard<std::mutex> lk(m);
      served.push_back({Clock::now(), e.timestamp_eof});
    }
  });
  while (!subscribed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  player.play();
  while (player.status().position < play_s) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  player.set_paused(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the last frame on its way
  std::vector<double> errors;
  size_t served_frames = 0;
  {
    std::lock_guard<std::mutex> lk(m);
    for (size_t i = 1; i < arrivals.size(); i++) {
      const double recorded = (arrivals[i].second - arrivals[i - 1].second) * 1e-9;
      errors.push_back(std::abs((arrivals[i].first - arrivals[i - 1].first) - recorded) * 1e3);
    }
    served_frames = served.size();
  }
  const double played_to = player.status().position;
  const size_t recorded =
      size_t(std::count_if(recorded_frames.begin(), recorded_frames.end(), [&](const VideoFrameInfo &f) {
        return f.timestamp_eof >= start_mono && (f.timestamp_eof - start_mono) * 1e-9 <= played_to;
      }));
  std::printf(
      "replay at speed 1 for %.1f s: %zu carState intervals, error median %.2f ms, p99 %.2f ms; %zu of %zu "
      "road frames served\n",
      played_to, errors.size(), percentile(errors, 0.5), percentile(errors, 0.99), served_frames, recorded);
  add_goal("replayed interval error, median", percentile(errors, 0.5), 1, true, " ms");
  add_goal("replayed interval error, p99", percentile(errors, 0.99), 5, true, " ms");
  add_goal("frames served per frame recorded", recorded ? double(served_frames) / double(recorded) : 0, 0.99, false,
           "");

  // Seeks, as the arrow keys make them: from the press to the first frame
  // at the new position.
  player.set_paused(false);
  std::vector<double> latencies;
  for (double target : {2.0, 12.0, 7.0, 17.0, 1.0}) {
    if (target > player.status().length - 1) continue;
    size_t seen = 0;
    {
      std::lock_guard<std::mutex> lk(m);
      seen = served.size();
    }
    const auto pressed = Clock::now();
    player.seek_to(target);
    bool landed = false;
    while (!landed && seconds_since(pressed) < 5) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::lock_guard<std::mutex> lk(m);
      for (size_t i = seen; i < served.size() && !landed; i++) {
        const double at = (served[i].second - start_mono) * 1e-9;
        if (at >= target && at < target + 0.5) {
          latencies.push_back(std::chrono::duration<double, std::milli>(served[i].first - pressed).count());
          landed = true;
        }
      }
    }
  }
  done = true;
  player.stop();
  bus.join();
  frames.join();
  if (latencies.empty()) return;
  std::printf("seek latency over %zu seeks: median %.0f ms, longest %.0f ms\n", latencies.size(),
              percentile(latencies, 0.5), *std::max_element(latencies.begin(), latencies.end()));
  add_goal("seek latency, longest", *std::max_element(latencies.begin(), latencies.end()), 300, true, " ms");
}

struct LagResult {
  uint32_t sent = 0;
  RecorderStatus status;
  size_t decoded = 0, torn = 0;
};

// A camera of this process sends 640x480 frames at 20 a second into a ring
// of 4 buffers, each painted row by row in its own grey; before one copy in
// five (seeded) the recorder is held up to max_hold_ms (evenly spread), as
// a loaded machine holds it. Counts what it recorded, what it
// dropped and the recorded frames that are not wholly the frame their id
// names.
LagResult lagging_recorder(const std::string &dir, int max_hold_ms, double seconds) {
  constexpr int W = 640, H = 480;
  auto grey = [](uint32_t id) { return 16 + int(id * 37 % 220); };
  LagResult r;
  VisionIpcServer camera("benchlag");
  if (!camera.create_buffers(VISION_STREAM_ROAD, 4, false, W, H)) return r;
  camera.start_listener();
  Recorder rec;
  RecorderOptions opt;
  opt.dir = dir;
  opt.services = {"carState"};
  opt.camera_name = "benchlag";
  if (max_hold_ms > 0) {
    opt.before_copy = [rng = std::minstd_rand(7), max_hold_ms](uint32_t) mutable {
      if (rng() % 5 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(rng() % (max_hold_ms + 1)));
    };
  }
  std::string error;
  if (!rec.start(opt, &error)) {
    std::fprintf(stderr, "bench_drive: %s\n", error.c_str());
    return r;
  }
  volatile std::sig_atomic_t stop_flag = 0;
  std::thread run([&] { rec.run(&stop_flag, &error); });
  // Until the recorder takes frames, then for `seconds`.
  const auto t0 = Clock::now();
  Clock::time_point first;
  for (auto next = Clock::now(); first == Clock::time_point() || seconds_since(first) < seconds;
       next += std::chrono::milliseconds(50)) {
    if (first == Clock::time_point() && (rec.status().frames > 0 || seconds_since(t0) > 20)) first = Clock::now();
    std::this_thread::sleep_until(next);
    VisionBuf *buf = camera.get_buffer(VISION_STREAM_ROAD);
    const uint32_t id = ++r.sent;
    for (int y = 0; y < H; y++) std::memset(buf->y + size_t(y) * W, grey(id), W);
    std::memset(buf->u, 128, W * H / 2);
    buf->set_frame_id(id);
    const uint64_t now = nanos_since_boot();
    VisionIpcBufExtra extra = {id, now, now};
    camera.send(buf, &extra);
  }
  stop_flag = 1;
  run.join();
  r.status = rec.status();
  VideoDecoder *dec = video_decoder_open((dir + "/000/road.mkv").c_str(), nullptr, 0);
  if (dec == nullptr) return r;
  std::vector<uint8_t> frame(W * H * 3 / 2);
  VideoFrameInfo info;
  while (video_decoder_next(dec, frame.data(), &info, nullptr) == 1) {
    r.decoded++;
    // The top and bottom rows against the grey of the frame's id.
    r.torn += std::abs(frame[W / 2] - grey(info.frame_id)) > 3 ||
              std::abs(frame[size_t(H - 1) * W + W / 2] - grey(info.frame_id)) > 3;
  }
  video_decoder_close(dec);
  return r;
}

// The recorder at its own pace and held up as on a loaded machine.
void lag(const std::string &tmp) {
  const LagResult base = lagging_recorder(tmp + "/lag0", 0, 4), slow = lagging_recorder(tmp + "/lag300", 300, 4);
  for (const auto &[name, r] : {std::pair<const char *, const LagResult &>{"at its own pace", base},
                                {"held 0 to 300 ms before one copy in five", slow}}) {
    std::printf(
        "recorder %s: %u frames sent, %llu recorded, %llu dropped (%llu of them came after the camera reused the "
        "buffer), %zu of %zu recorded frames torn or another frame's\n",
        name, r.sent, (unsigned long long)r.status.frames, (unsigned long long)r.status.dropped_frames,
        (unsigned long long)r.status.overwritten_frames, r.torn, r.decoded);
  }
  std::printf("held-up recorder: %.2f of the frames its unslowed run recorded\n",
              base.status.frames ? double(slow.status.frames) / double(base.status.frames) : 0.0);
  add_goal("torn or mislabelled frames recorded by a held-up recorder", double(slow.torn), 0, true, "");
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<char *> rest;
  const int seconds = bench_seconds_arg(argc, argv, 30, 5, &rest);
  const std::string build = bench_build_dir();
  if (build.empty()) return 1;
  PrivateEnv env;
  const std::string dir = env.tmp_dir() + "/drive";
  if (!record(build, dir, env.shm_dir(), seconds)) return 1;
  std::vector<VideoFrameInfo> frames;
  fidelity(dir, &frames);
  replay(dir, frames, std::min(20.0, seconds - 2.0));
  lag(env.tmp_dir());

  int rest_argc = int(rest.size());
  run_benchmarks(rest_argc, rest.data());
  const double ultra = bench_ns("BM_EncodeRoadFrame/ultrafast"), very = bench_ns("BM_EncodeRoadFrame/veryfast");
  if (ultra > 0) {
    std::printf("encoding a road frame: ultrafast %.1f ms, superfast %.2fx, veryfast %.2fx of it\n", ultra / 1e6,
                bench_ns("BM_EncodeRoadFrame/superfast") / ultra, very / ultra);
  }
  return print_goals() == 0 ? 0 : 1;
}
