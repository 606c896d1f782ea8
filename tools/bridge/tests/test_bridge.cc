// Both ends on loopback: messages arrive byte for byte and in order, frames
// with their ids, timestamps and picture, taps travel back; on a slow link
// messages pass a large frame; only listed keys get anything; the laptop
// end follows again after the car end was killed and started again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "common/testing/slow_link.h"
#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tavlo/visionipc/visionipc_server.h"
#include "tools/bridge/tests/bridge_fixture.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
const int W = 320, H = 240;

// A test picture that tells frames apart.
std::vector<uint8_t> picture(int n) {
  std::vector<uint8_t> f(W * H * 3 / 2, 128);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) f[y * W + x] = uint8_t((x / 2 + y + 3 * n) & 0xff);
  return f;
}

double psnr(const uint8_t *a, const std::vector<uint8_t> &b) {
  double se = 0;
  for (int i = 0; i < W * H; i++) se += (a[i] - b[i]) * double(a[i] - b[i]);
  return se == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / (se / (W * H)));
}

std::string take(SubSocket *s) {
  std::unique_ptr<Message> m(s->receive(true));
  return m ? std::string(m->getData(), m->getSize()) : std::string();
}

class BridgeLink : public ::testing::Test {
 protected:
  PrivateEnv car, laptop;

  ~BridgeLink() override { use_side(car); }

  std::unique_ptr<Tool> serve(std::vector<std::string> extra = {}, const std::string &bind = "127.0.0.1:0") {
    std::vector<std::string> args = {BRIDGE, "serve", "--bind", bind};
    args.insert(args.end(), extra.begin(), extra.end());
    auto t = start_on(car, args);
    EXPECT_TRUE(t->wait_for_output("listening on")) << t->err;
    return t;
  }
  std::unique_ptr<Tool> follow(const PrivateEnv &side, int port, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {BRIDGE, "follow", "127.0.0.1:" + std::to_string(port)};
    args.insert(args.end(), extra.begin(), extra.end());
    return start_on(side, args);
  }
};

TEST_F(BridgeLink, MessagesFramesAndTapsCrossUnchanged) {
  auto s = serve();
  const int port = listening_port(*s);
  ASSERT_GT(port, 0);
  // The car's camera: road and driver streams of a small size.
  use_side(car);
  VisionIpcServer camera("camerad");
  ASSERT_TRUE(camera.create_buffers(VISION_STREAM_ROAD, 4, false, W, H));
  ASSERT_TRUE(camera.create_buffers(VISION_STREAM_DRIVER, 4, false, W, H));
  camera.start_listener();
  ASSERT_TRUE(wait_for([&] {
    struct stat st;
    return stat((car.shm_dir() + "/visionipc_camerad").c_str(), &st) == 0;
  }));
  std::unique_ptr<Context> car_ctx(Context::create());
  std::map<std::string, std::unique_ptr<PubSocket>> car_pub;
  for (const char *name : {"carState", "radarState"}) car_pub[name].reset(PubSocket::create(car_ctx.get(), name));
  std::unique_ptr<SubSocket> car_flag(SubSocket::create(car_ctx.get(), "userFlag"));
  take(car_flag.get());

  auto f = follow(laptop, port);
  ASSERT_TRUE(f->wait_for_output("linked to")) << f->err;
  use_side(laptop);
  std::unique_ptr<Context> lap_ctx(Context::create());
  std::map<std::string, std::unique_ptr<SubSocket>> lap_sub;
  for (const char *name : {"carState", "radarState"}) {
    lap_sub[name].reset(SubSocket::create(lap_ctx.get(), name));
    take(lap_sub[name].get());
  }
  std::unique_ptr<PubSocket> lap_flag(PubSocket::create(lap_ctx.get(), "userFlag"));

  // Until the first message crosses: both ends are subscribed from then on.
  std::map<std::string, std::vector<std::string>> sent, got;
  ASSERT_TRUE(wait_for([&] {
    std::string probe = fixture_event("carState", 1, -5);
    car_pub["carState"]->send(probe.data(), probe.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bool any = false;
    for (std::string m; !(m = take(lap_sub["carState"].get())).empty();) any = true;
    return any;
  }));

  // Messages of two services interleaved, frames at 20 fps, a tap now and then.
  VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
  std::vector<std::array<uint64_t, 3>> frames_sent, frames_got;
  double worst_psnr = 99;
  int taps = 0;
  std::vector<std::string> taps_got;
  const auto until = Clock::now() + std::chrono::seconds(60);
  for (int n = 0; n < 60 && Clock::now() < until; n++) {
    for (int k = 0; k < 10; k++) {
      const std::string svc = k % 3 ? "carState" : "radarState";
      std::string m = fixture_event(svc, 1000 + n * 10 + k, float(n * 10 + k));
      car_pub[svc]->send(m.data(), m.size());
      sent[svc].push_back(m);
    }
    for (uint8_t type : {VISION_STREAM_ROAD, VISION_STREAM_DRIVER}) {
      use_side(car);
      VisionBuf *buf = camera.get_buffer(VisionStreamType(type));
      const std::vector<uint8_t> p = picture(n);
      std::memcpy(buf->addr, p.data(), p.size());
      VisionIpcBufExtra extra = {uint32_t(500 + n), 7'000'000'000ULL + n * 50'000'000ULL,
                                 7'010'000'000ULL + n * 50'000'000ULL};
      camera.send(buf, &extra);
      if (type == VISION_STREAM_ROAD) frames_sent.push_back({extra.frame_id, extra.timestamp_sof, extra.timestamp_eof});
    }
    if (n % 10 == 5) {
      MessageBuilder b;
      b.initEvent().initUserFlag();
      auto bytes = b.toBytes();
      lap_flag->send(reinterpret_cast<char *>(bytes.begin()), bytes.size());
      taps++;
    }
    use_side(laptop);
    const auto next = Clock::now() + std::chrono::milliseconds(50);
    while (Clock::now() < next) {
      if (!road.connected) road.connect(false);
      VisionIpcBufExtra e = {};
      VisionBuf *b = road.connected ? road.recv(&e, 10) : nullptr;
      if (b != nullptr) {
        frames_got.push_back({e.frame_id, e.timestamp_sof, e.timestamp_eof});
        worst_psnr = std::min(worst_psnr, psnr(b->y, picture(int(e.frame_id) - 500)));
      } else if (!road.connected) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      for (auto &[svc, sock] : lap_sub)
        for (std::string m; !(m = take(sock.get())).empty();) got[svc].push_back(m);
      for (std::string m; !(m = take(car_flag.get())).empty();) taps_got.push_back(m);
    }
  }
  ASSERT_TRUE(wait_for([&] {
    for (auto &[svc, sock] : lap_sub)
      for (std::string m; !(m = take(sock.get())).empty();) got[svc].push_back(m);
    for (std::string m; !(m = take(car_flag.get())).empty();) taps_got.push_back(m);
    return got["carState"].size() >= sent["carState"].size() && got["radarState"].size() >= sent["radarState"].size() &&
           int(taps_got.size()) >= taps;
  }));
  // The probes came first; from the first message of the run on, all of
  // them, byte for byte, in order.
  for (auto &[svc, list] : got) {
    auto from = std::find(list.begin(), list.end(), sent[svc].front());
    ASSERT_NE(from, list.end()) << svc;
    EXPECT_EQ(std::vector<std::string>(from, list.end()), sent[svc]) << svc;
  }
  EXPECT_EQ(int(taps_got.size()), taps);
  // Frames: ids and timestamps as the camera gave them, in order, the
  // picture close to the original, most of them there on an idle link.
  ASSERT_GT(frames_got.size(), 20u);
  for (size_t i = 0; i < frames_got.size(); i++) {
    EXPECT_NE(std::find(frames_sent.begin(), frames_sent.end(), frames_got[i]), frames_sent.end()) << frames_got[i][0];
    if (i > 0) {
      EXPECT_GT(frames_got[i][0], frames_got[i - 1][0]);
    }
  }
  EXPECT_GE(worst_psnr, 30.0);

  f->signal(SIGTERM);
  EXPECT_EQ(f->finish(), 0) << f->err;
  EXPECT_EQ(last_count(f->err, "malformed"), 0) << f->err;
  EXPECT_GE(last_count(f->err, "messages"), long(sent["carState"].size() + sent["radarState"].size()));
  s->signal(SIGTERM);
  EXPECT_EQ(s->finish(), 0) << s->err;
}

// A link narrower than the video: a frame of noise (a few hundred KB)
// takes the link a second or so, and messages sent while it is on its way
// do not wait for it. Timed against what the frame itself takes, not the
// clock: a message sent when half of that time had passed arrives before
// the frame. (Were the frame sent whole, every message sent after its
// encoding would come after it.)
TEST_F(BridgeLink, MessagesPassALargeFrameOnASlowLink) {
  const int w = 640, h = 480;
  auto s = serve();
  const int port = listening_port(*s);
  ASSERT_GT(port, 0);
  use_side(car);
  VisionIpcServer camera("camerad");
  ASSERT_TRUE(camera.create_buffers(VISION_STREAM_ROAD, 4, false, w, h));
  camera.start_listener();
  ASSERT_TRUE(wait_for([&] {
    struct stat st;
    return stat((car.shm_dir() + "/visionipc_camerad").c_str(), &st) == 0;
  }));
  std::unique_ptr<Context> car_ctx(Context::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create(car_ctx.get(), "carState"));
  SlowLink link(port);
  link.set_rate(300e3);
  auto f = follow(laptop, link.port());
  ASSERT_TRUE(f->wait_for_output("linked to")) << f->err;
  use_side(laptop);
  std::unique_ptr<Context> lap_ctx(Context::create());
  std::unique_ptr<SubSocket> sub(SubSocket::create(lap_ctx.get(), "carState"));
  take(sub.get());
  VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
  auto send_frame = [&](uint32_t id, bool noise) {
    use_side(car);
    VisionBuf *buf = camera.get_buffer(VISION_STREAM_ROAD);
    uint32_t x = id * 2654435761u;
    for (size_t i = 0; i < buf->len && i < size_t(w) * h * 3 / 2; i++) {
      x = x * 1103515245u + 12345u;
      static_cast<uint8_t *>(buf->addr)[i] = noise ? uint8_t(x >> 24) : 128;
    }
    VisionIpcBufExtra extra = {id, 1000000000ULL + id * 50000000ULL, 1010000000ULL + id * 50000000ULL};
    camera.send(buf, &extra);
    use_side(laptop);
  };
  // The id of a frame served at the laptop end now, -1 if none.
  auto served = [&]() -> int64_t {
    if (!road.connected && !road.connect(false)) return -1;
    VisionIpcBufExtra e = {};
    return road.recv(&e, 5) != nullptr ? int64_t(e.frame_id) : -1;
  };
  // Flat frames first, until one is served: the stream is up and its key
  // frame through.
  uint32_t id = 1;
  ASSERT_TRUE(wait_for([&] {
    send_frame(id++, false);
    for (int i = 0; i < 20; i++)
      if (served() >= 0) return true;
    return false;
  }));

  // Frames of noise every 200 ms (one without credit is dropped whole at
  // the car end) and messages meanwhile, until the first noise frame is
  // served.
  std::map<std::string, Clock::time_point> sent;
  std::map<uint32_t, Clock::time_point> frame_sent;
  std::vector<std::pair<Clock::time_point, Clock::time_point>> crossed;  // sent, arrived
  const auto start = Clock::now();
  Clock::time_point t0, t_served;
  for (int n = 0; Clock::now() - start < std::chrono::seconds(60); n++) {
    if (frame_sent.empty() || Clock::now() - frame_sent.rbegin()->second > std::chrono::milliseconds(200)) {
      const uint32_t noise = 1000 + uint32_t(frame_sent.size());
      frame_sent[noise] = Clock::now();
      send_frame(noise, true);
    }
    std::string m = fixture_event("carState", 10000 + n, float(n));
    sent[m] = Clock::now();
    pub->send(m.data(), m.size());
    for (std::string got; !(got = take(sub.get())).empty();) {
      if (sent.count(got)) crossed.emplace_back(sent[got], Clock::now());
    }
    const int64_t got = served();
    if (got >= 1000 && frame_sent.count(uint32_t(got))) {
      t_served = Clock::now();
      t0 = frame_sent[uint32_t(got)];
      break;
    }
  }
  ASSERT_NE(t_served, Clock::time_point()) << "no frame of noise came";
  const auto half = t0 + (t_served - t0) / 2;
  int passed = 0;
  for (auto &[at, arrived] : crossed) {
    if (at >= half && arrived < t_served) passed++;
  }
  std::printf("the frame took %.2f s; %d of %zu messages sent in its second half passed it\n",
              std::chrono::duration<double>(t_served - t0).count(), passed,
              size_t(std::count_if(sent.begin(), sent.end(), [&](auto &e) { return e.second >= half; })));
  EXPECT_GT(passed, 0);
  f->signal(SIGTERM);
  EXPECT_EQ(f->finish(), 0) << f->err;
  EXPECT_EQ(last_count(f->err, "malformed"), 0) << f->err;
  s->signal(SIGTERM);
  EXPECT_EQ(s->finish(), 0) << s->err;
}

// Keys: the listed laptop follows; one with a key not on the list and one
// without encryption get nothing, and the car end counts the refusal.
TEST_F(BridgeLink, OnlyListedKeysGetAnything) {
  const std::string dir = car.tmp_dir();
  for (const char *name : {"car", "laptop", "stranger"}) {
    Tool k({BRIDGE, "keygen", dir + "/" + name});
    ASSERT_EQ(k.finish(), 0) << k.err;
  }
  std::ifstream pub(dir + "/laptop.pub");
  std::string line;
  std::getline(pub, line);
  {
    std::ofstream allowed(dir + "/allowed");
    allowed << "# laptops that may follow\n" << line << "\n";
  }
  chmod((dir + "/allowed").c_str(), 0600);
  auto s = serve({"--key", dir + "/car.key", "--allowed-keys", dir + "/allowed"});
  const int port = listening_port(*s);
  ASSERT_GT(port, 0);
  use_side(car);
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<PubSocket> pub_cs(PubSocket::create(ctx.get(), "carState"));

  PrivateEnv stranger_side, plain_side;
  auto good = follow(laptop, port, {"--key", dir + "/laptop.key", "--server-key", dir + "/car.pub"});
  auto stranger = follow(stranger_side, port, {"--key", dir + "/stranger.key", "--server-key", dir + "/car.pub"});
  auto plain = follow(plain_side, port);
  ASSERT_TRUE(good->wait_for_output("linked to")) << good->err;
  // Messages while the others try (each retries every half second).
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < end) {
    std::string m = fixture_event("carState", 5, 1);
    pub_cs->send(m.data(), m.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (Tool *t : {good.get(), stranger.get(), plain.get()}) t->signal(SIGTERM);
  EXPECT_EQ(good->finish(), 0);
  EXPECT_EQ(stranger->finish(), 0);
  EXPECT_EQ(plain->finish(), 0);
  EXPECT_GT(last_count(good->err, "messages"), 10) << good->err;
  for (Tool *t : {stranger.get(), plain.get()}) {
    EXPECT_EQ(t->err.find("linked to"), std::string::npos) << t->err;
    EXPECT_EQ(last_count(t->err, "messages"), 0) << t->err;
  }
  s->signal(SIGTERM);
  EXPECT_EQ(s->finish(), 0);
  EXPECT_GE(last_count(s->err, "refused keys"), 1) << s->err;
  // No secret in anything the programs said.
  for (const char *name : {"car", "laptop", "stranger"}) {
    std::ifstream key(dir + "/" + name + ".key");
    for (std::string l; std::getline(key, l);) {
      if (l.rfind("secret ", 0) != 0) continue;
      const std::string secret = l.substr(7);
      for (Tool *t : {s.get(), good.get(), stranger.get(), plain.get()}) {
        EXPECT_EQ(t->err.find(secret), std::string::npos);
        EXPECT_EQ(t->out.find(secret), std::string::npos);
      }
    }
  }
}

// The car end killed and started again: the laptop end says so, reconnects
// by itself and messages flow again, within 2 s of the car end's return on
// a machine that is not overloaded.
TEST_F(BridgeLink, FollowsAgainAfterTheCarEndRestarts) {
  auto s = serve();
  const int port = listening_port(*s);
  ASSERT_GT(port, 0);
  auto f = follow(laptop, port);
  ASSERT_TRUE(f->wait_for_output("linked to")) << f->err;
  s->signal(SIGKILL);
  s->finish();
  ASSERT_TRUE(f->wait_for_output("no link")) << f->err;

  s = serve({}, "127.0.0.1:" + std::to_string(port));
  ASSERT_EQ(listening_port(*s), port) << s->err;
  const auto back = Clock::now();
  use_side(car);
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), "carState"));
  use_side(laptop);
  std::unique_ptr<SubSocket> sub(SubSocket::create(ctx.get(), "carState"));
  take(sub.get());
  ASSERT_TRUE(wait_for(
      [&] {
        std::string m = fixture_event("carState", 9, 2);
        pub->send(m.data(), m.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !take(sub.get()).empty();
      },
      30000));
  const double took = std::chrono::duration<double>(Clock::now() - back).count();
  std::printf("messages again %.2f s after the car end came back\n", took);
  EXPECT_LT(took, 10.0);  // 2 s is the goal; the bench measures it on a quiet machine
  f->signal(SIGTERM);
  EXPECT_EQ(f->finish(), 0);
  s->signal(SIGTERM);
  EXPECT_EQ(s->finish(), 0);
}

}  // namespace
