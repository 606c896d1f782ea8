// The network bridge with both ends on this machine over loopback TCP: the
// demo drive on the car's bus prefix, tools/bridge serve beside it, and
// tools/bridge follow on a laptop prefix of its own, through a slow link
// in this process (common/testing/slow_link.h) that counts the bytes and
// can throttle the car's direction to a rate: one queue that all the
// link's connections share, as at a real link's slowest hop.
//   - frame age at the laptop end: from the frame's end-of-frame time to the
//     frame being served there (p95, road and driver);
//   - messages of the interface's services delivered per message sent, and
//     the latency the bridge adds (median, p99);
//   - the link's bandwidth for a minute of drive, the CPU share of each end;
//   - a throttled link: the share of frames delivered against the share the
//     link could carry, and what the messages meet meanwhile;
//   - the time from the car end coming back to messages reaching the laptop.
//
//   build/bench/bench_bridge [--seconds N] [benchmark flags]
//
// N (default 30) is the unthrottled stretch; the throttled one lasts 2/3
// of it. The Google Benchmark part decodes a road frame from a packet and
// compares it with encoding one, in the same run. Run it on an otherwise
// idle machine.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/goal.h"
#include "bench/process.h"
#include "common/private_env.h"
#include "common/testing/slow_link.h"
#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc_client.h"

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void use_side(const PrivateEnv &env) {
  setenv("LANVIK_PREFIX", env.prefix().c_str(), 1);
  setenv("LANVIK_PARAMS_DIR", (env.tmp_dir() + "/params").c_str(), 1);
}

// Every message of the interface's services seen on one side, by content,
// with the time it was taken.
class MessageWatch {
 public:
  explicit MessageWatch(const PrivateEnv &side) {
    use_side(side);
    for (const char *name : UI_SERVICES) {
      SubSocket *s = SubSocket::create(ctx_.get(), name);
      delete s->receive(true);
      sockets_.emplace_back(s);
      poller_->registerSocket(s);
    }
    thread_ = std::thread([this] {
      while (!stop_) {
        for (SubSocket *s : poller_->poll(20)) {
          while (std::unique_ptr<Message> m{s->receive(true)}) {
            const double t = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            std::lock_guard<std::mutex> lk(mutex_);
            seen_[std::hash<std::string_view>()(std::string_view(m->getData(), m->getSize()))] = t;
            bytes_ += m->getSize() + 6;  // and the record's header
          }
        }
      }
    });
  }
  ~MessageWatch() {
    stop_ = true;
    thread_.join();
  }
  std::unordered_map<size_t, double> take(uint64_t *bytes = nullptr) {
    std::lock_guard<std::mutex> lk(mutex_);
    std::unordered_map<size_t, double> out;
    out.swap(seen_);
    if (bytes != nullptr) *bytes = bytes_;
    bytes_ = 0;
    return out;
  }

 private:
  std::unique_ptr<Context> ctx_{Context::create()};
  std::unique_ptr<Poller> poller_{Poller::create()};
  std::vector<std::unique_ptr<SubSocket>> sockets_;
  std::mutex mutex_;
  std::unordered_map<size_t, double> seen_;
  uint64_t bytes_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Frames served on the laptop side: their ages and count per stream.
class FrameWatch {
 public:
  FrameWatch(const PrivateEnv &side, VisionStreamType type) : prefix_(side.prefix()) {
    thread_ = std::thread([this, type] {
      VisionIpcClient client("camerad", type, false);
      while (!stop_) {
        if (!client.connected && !client.connect(false)) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        VisionIpcBufExtra e = {};
        if (client.recv(&e, 50) == nullptr) continue;
        std::lock_guard<std::mutex> lk(mutex_);
        ages_.push_back((nanos_since_boot() - e.timestamp_eof) * 1e-6);
        if (first_id_ == 0) first_id_ = e.frame_id;
        last_id_ = e.frame_id;
      }
    });
  }
  ~FrameWatch() {
    stop_ = true;
    thread_.join();
  }
  // Ages (ms) since the last call, and the camera frames they span.
  std::vector<double> take(uint32_t *span) {
    std::lock_guard<std::mutex> lk(mutex_);
    std::vector<double> out;
    out.swap(ages_);
    *span = first_id_ && last_id_ >= first_id_ ? last_id_ - first_id_ + 1 : 0;
    first_id_ = 0;
    return out;
  }

 private:
  std::string prefix_;
  std::mutex mutex_;
  std::vector<double> ages_;
  uint32_t first_id_ = 0, last_id_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Stretch {
  double wall = 0, serve_cpu = 0, follow_cpu = 0;
  uint64_t bytes = 0;          // over the link, car to laptop
  uint64_t message_bytes = 0;  // of them, the messages' records
  double delivered = 0;        // messages
  std::vector<double> latency_ms;
  std::map<VisionStreamType, std::vector<double>> ages;
  std::map<VisionStreamType, uint32_t> span;
};

// Measures `seconds` of the running link.
Stretch measure(int seconds, pid_t serve, pid_t follow, SlowLink &relay, MessageWatch &car, MessageWatch &laptop,
                std::map<VisionStreamType, std::unique_ptr<FrameWatch>> &frames) {
  car.take();
  laptop.take();
  uint32_t span;
  for (auto &[t, w] : frames) w->take(&span);
  Stretch s;
  const double serve0 = cpu_seconds(serve), follow0 = cpu_seconds(follow);
  const uint64_t bytes0 = relay.bytes_down();
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  s.wall = std::chrono::duration<double>(Clock::now() - t0).count();
  s.serve_cpu = (cpu_seconds(serve) - serve0) / s.wall;
  s.follow_cpu = (cpu_seconds(follow) - follow0) / s.wall;
  s.bytes = relay.bytes_down() - bytes0;
  auto sent = car.take();
  uint64_t before = 0;
  auto got = laptop.take(&before);
  // What was sent in the last second may still be on its way.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  uint64_t late = 0;
  auto more = laptop.take(&late);
  s.message_bytes = before;
  got.insert(more.begin(), more.end());
  double newest = 0;
  for (auto &[h, t] : sent) newest = std::max(newest, t);
  size_t counted = 0, arrived = 0;
  for (auto &[h, t] : sent) {
    if (t > newest - 1.0) continue;
    counted++;
    auto it = got.find(h);
    if (it == got.end()) continue;
    arrived++;
    s.latency_ms.push_back((it->second - t) * 1e3);
  }
  s.delivered = counted ? double(arrived) / double(counted) : 0;
  for (auto &[t, w] : frames) s.ages[t] = w->take(&s.span[t]);
  return s;
}

// The Google Benchmark part: a 1928x1208 frame decoded from its packet
// against encoding it, in the same run.
std::vector<uint8_t> g_picture;
std::vector<std::string> g_packets;

void make_packets() {
  const int w = 1928, h = 1208;
  g_picture.assign(size_t(w) * h * 3 / 2, 128);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) g_picture[size_t(y) * w + x] = uint8_t((x * x / 97 + y * 3) & 0xff);
  VideoEncoderConfig cfg = {w, h, 20, false, nullptr, 0, 0};
  VideoEncoder *enc = video_encoder_open(
      &cfg, nullptr,
      [](const VideoPacket *p, void *) {
        g_packets.emplace_back(reinterpret_cast<const char *>(p->data), p->size);
        return 0;
      },
      nullptr, 0, nullptr, 0);
  for (uint32_t n = 0; n < 20; n++) {
    for (size_t i = 0; i < size_t(w) * 8; i++) g_picture[(n * 8 * w + i) % (size_t(w) * h)] ^= 0x55;
    VideoFrameInfo info = {n, n * 50'000'000ULL, n * 50'000'000ULL};
    video_encoder_encode(enc, g_picture.data(), &info);
  }
  video_encoder_close(enc);
}

void BM_EncodeFrame(benchmark::State &state) {
  VideoEncoderConfig cfg = {1928, 1208, 20, false, nullptr, 0, 0};
  VideoEncoder *enc = video_encoder_open(
      &cfg, nullptr, [](const VideoPacket *, void *) { return 0; }, nullptr, 0, nullptr, 0);
  uint32_t n = 0;
  for (auto _ : state) {
    g_picture[n % g_picture.size()] ^= 0xff;
    VideoFrameInfo info = {n, n * 50'000'000ULL, n * 50'000'000ULL};
    video_encoder_encode(enc, g_picture.data(), &info);
    n++;
  }
  video_encoder_close(enc);
}
BENCHMARK(BM_EncodeFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_DecodeFramePacket(benchmark::State &state) {
  std::vector<uint8_t> out(g_picture.size());
  VideoPacketDecoder *dec = nullptr;
  size_t i = 0;
  for (auto _ : state) {
    if (i % g_packets.size() == 0) {
      state.PauseTiming();
      video_packet_decoder_close(dec);
      dec = video_packet_decoder_open(false, nullptr, 0);
      state.ResumeTiming();
    }
    const std::string &p = g_packets[i++ % g_packets.size()];
    int w, h;
    VideoFrameInfo info;
    video_packet_decoder_decode(dec, reinterpret_cast<const uint8_t *>(p.data()), p.size(), out.data(), out.size(), &w,
                                &h, &info);
  }
  video_packet_decoder_close(dec);
}
BENCHMARK(BM_DecodeFramePacket)->Unit(benchmark::kMillisecond)->MinTime(2);

int port_of(const std::string &log) {
  std::smatch m;
  static const std::regex re("listening on tcp://[^ ]*:([0-9]+)");
  return std::regex_search(log, m, re) ? std::atoi(m[1].str().c_str()) : 0;
}

std::string read_file(const std::string &path) {
  std::ifstream f(path);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Starts a car end on `port` (0: any); returns its pid and sets *port.
pid_t start_serve(const std::string &build, const PrivateEnv &car, const std::string &log, int *port) {
  use_side(car);
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t pid =
      spawn({build + "/tools/bridge/bridge", "serve", "--bind", "127.0.0.1:" + std::to_string(*port)}, fd);
  close(fd);
  for (int i = 0; i < 200 && port_of(read_file(log)) == 0; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  *port = port_of(read_file(log));
  return pid;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<char *> rest;
  const int seconds = bench_seconds_arg(argc, argv, 30, 6, &rest);
  const std::string build = bench_build_dir();
  if (build.empty()) return 1;
  PrivateEnv car, laptop;
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  use_side(car);
  const pid_t demo = spawn({build + "/tools/demo/demo_drive", "--start", "25"}, quiet);
  struct stat st;
  for (int i = 0; i < 400 && stat((car.shm_dir() + "/visionipc_camerad").c_str(), &st) != 0; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  int port = 0;
  const std::string serve_log = car.tmp_dir() + "/serve.log";
  pid_t serve = start_serve(build, car, serve_log, &port);
  if (port == 0) {
    std::fprintf(stderr, "bench_bridge: the car end did not start: %s\n", read_file(serve_log).c_str());
    stop(serve);
    stop(demo);
    return 1;
  }
  auto relay = std::make_unique<SlowLink>(port);
  MessageWatch car_watch(car);
  use_side(laptop);
  const std::string follow_log = laptop.tmp_dir() + "/follow.log";
  const int follow_fd = open(follow_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t follow =
      spawn({build + "/tools/bridge/bridge", "follow", "127.0.0.1:" + std::to_string(relay->port())}, follow_fd);
  close(follow_fd);
  MessageWatch laptop_watch(laptop);
  std::map<VisionStreamType, std::unique_ptr<FrameWatch>> frames;
  for (VisionStreamType t : {VISION_STREAM_ROAD, VISION_STREAM_DRIVER})
    frames[t] = std::make_unique<FrameWatch>(laptop, t);
  std::this_thread::sleep_for(std::chrono::seconds(4));  // linked, encoders warm

  // The unthrottled link.
  const Stretch a = measure(seconds, serve, follow, *relay, car_watch, laptop_watch, frames);
  const double mb_minute = a.bytes / a.wall * 60 / 1e6;
  std::printf("link: %.1f MB a minute of drive (%.2f Mbit/s), car end %.2f of a core, laptop end %.2f\n", mb_minute,
              a.bytes / a.wall * 8 / 1e6, a.serve_cpu, a.follow_cpu);
  for (auto &[t, ages] : a.ages) {
    const char *name = t == VISION_STREAM_ROAD ? "road" : "driver";
    std::printf("%s frames: %zu served of %u sent (%.1f a second), age median %.1f ms, p95 %.1f ms\n", name,
                ages.size(), a.span.at(t), ages.size() / a.wall, percentile(ages, 0.5), percentile(ages, 0.95));
    add_goal(std::string("frame age at the laptop end, p95, ") + name, percentile(ages, 0.95), 100, true, " ms");
  }
  std::printf("messages: %.4f delivered, added latency median %.2f ms, p99 %.2f ms (%zu messages)\n", a.delivered,
              percentile(a.latency_ms, 0.5), percentile(a.latency_ms, 0.99), a.latency_ms.size());
  add_goal("messages delivered per message sent", a.delivered, 0.999, false, "");
  add_goal("added message latency, median", percentile(a.latency_ms, 0.5), 10, true, " ms");
  add_goal("added message latency, p99", percentile(a.latency_ms, 0.99), 50, true, " ms");

  // A throttled link: room for the messages and half the video.
  const double message_rate = a.message_bytes / a.wall;
  const double video_rate = std::max(1.0, a.bytes / a.wall - message_rate);
  const double rate = message_rate + video_rate * 0.5;
  std::printf("of the link: messages %.2f Mbit/s, video %.2f Mbit/s\n", message_rate * 8 / 1e6, video_rate * 8 / 1e6);
  relay->set_rate(rate);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const Stretch b = measure(std::max(4, seconds * 2 / 3), serve, follow, *relay, car_watch, laptop_watch, frames);
  // What the link could carry: its rate over what each frame took unthrottled.
  double sent_frames = 0, served_frames = 0, frames_a = 0;
  for (auto &[t, ages] : b.ages) {
    sent_frames += b.span.at(t);
    served_frames += ages.size();
  }
  for (auto &[t, ages] : a.ages) frames_a += ages.size();
  const double carry = std::min(1.0, (rate - message_rate) / video_rate);
  const double share = sent_frames > 0 ? served_frames / sent_frames : 0;
  std::printf(
      "throttled to %.2f Mbit/s: %.0f%% of the frames delivered (%.0f%% dropped) where the link could carry %.0f%%; "
      "messages %.4f delivered, latency median %.2f ms, p99 %.2f ms; frame age p95 road %.0f ms\n",
      rate * 8 / 1e6, share * 100, (1 - share) * 100, carry * 100, b.delivered, percentile(b.latency_ms, 0.5),
      percentile(b.latency_ms, 0.99), percentile(b.ages.at(VISION_STREAM_ROAD), 0.95));
  (void)frames_a;
  add_goal("throttled link: frames delivered per frame it could carry", carry > 0 ? share / carry : 0, 0.8, false, "");
  add_goal("throttled link: messages delivered per message sent", b.delivered, 0.999, false, "");
  add_goal("throttled link: added message latency, p99", percentile(b.latency_ms, 0.99), 100, true, " ms");
  relay->set_rate(0);

  // The car end killed and started again on the same port: how long until
  // messages reach the laptop again.
  kill(serve, SIGKILL);
  waitpid(serve, nullptr, 0);
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the laptop end notices
  laptop_watch.take();
  const auto back = Clock::now();
  serve = start_serve(build, car, serve_log, &port);
  double again = -1;
  for (int i = 0; i < 2000 && again < 0; i++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!laptop_watch.take().empty()) again = std::chrono::duration<double>(Clock::now() - back).count();
  }
  std::printf("messages again %.2f s after the car end was started again\n", again);
  add_goal("messages again after the car end came back", again < 0 ? 99 : again, 2, true, " s");

  frames.clear();
  stop(follow);
  {
    // The laptop end's own count of what it missed, its last line.
    std::ifstream log(follow_log);
    std::string last;
    for (std::string line; std::getline(log, line);) {
      if (line.find("missed") != std::string::npos) last = line;
    }
    std::printf("laptop end: %s\n", last.c_str());
  }
  stop(serve);
  stop(demo);
  close(quiet);
  relay.reset();

  make_packets();
  int rest_argc = int(rest.size());
  run_benchmarks(rest_argc, rest.data());
  const double enc = bench_ns("BM_EncodeFrame"), dec = bench_ns("BM_DecodeFramePacket");
  if (enc > 0)
    std::printf("a 1928x1208 frame: encoding %.1f ms, decoding its packet %.2fx of that\n", enc / 1e6, dec / enc);
  return print_goals() == 0 ? 0 : 1;
}
