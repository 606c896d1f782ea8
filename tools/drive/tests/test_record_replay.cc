// record and replay as users run them: a few seconds of the demo drive
// recorded and replayed byte for byte with its frames; a recorder killed
// with SIGKILL; damaged drives; the usage.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "common/testing/tool.h"
#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/tests/bus_test_util.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tools/drive/log_stream.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
  uint32_t id;
  uint64_t sof, eof;
  bool operator==(const Frame &o) const { return id == o.id && sof == o.sof && eof == o.eof; }
};

// Takes messages of some services and road frames on threads of its own
// until stopped, each with the time it arrived.
class Listener {
 public:
  explicit Listener(std::vector<std::string> services) {
    for (const std::string &s : services) {
      sockets_[s].reset(SubSocket::create(ctx_.get(), s));
      poller_->registerSocket(sockets_[s].get());
      // A shared-memory reader takes the messages sent after its first read.
      std::unique_ptr<Message>(sockets_[s]->receive(true));
    }
    bus_ = std::thread([this] {
      while (!stop_) {
        for (SubSocket *sock : poller_->poll(50)) {
          while (std::unique_ptr<Message> m{sock->receive(true)}) {
            std::lock_guard<std::mutex> lk(mutex_);
            for (auto &[name, s] : sockets_) {
              if (s.get() == sock) got[name].emplace_back(m->getData(), m->getSize());
            }
            if (first == Clock::time_point()) first = Clock::now();
            last = Clock::now();
            count++;
          }
        }
      }
    });
    camera_ = std::thread([this] {
      VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
      while (!stop_) {
        if (!road.connected && !road.connect(false)) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        VisionIpcBufExtra e = {};
        if (road.recv(&e, 50) != nullptr) frames.push_back({e.frame_id, e.timestamp_sof, e.timestamp_eof});
      }
    });
  }
  ~Listener() { stop(); }
  void stop() {
    stop_ = true;
    if (bus_.joinable()) bus_.join();
    if (camera_.joinable()) camera_.join();
  }

  // The newest message of a service taken so far.
  std::string newest(const std::string &service) {
    std::lock_guard<std::mutex> lk(mutex_);
    return got[service].empty() ? "" : got[service].back();
  }

  std::map<std::string, std::vector<std::string>> got;  // read once stopped
  std::vector<Frame> frames;
  std::atomic<size_t> count{0};
  Clock::time_point first, last;

 private:
  std::unique_ptr<Context> ctx_{Context::create()};
  std::unique_ptr<Poller> poller_{Poller::create()};
  std::map<std::string, std::unique_ptr<SubSocket>> sockets_;
  std::mutex mutex_;
  std::atomic<bool> stop_{false};
  std::thread bus_, camera_;
};

// Everything of a recorded drive, read with the library.
struct ReadDrive {
  std::map<std::string, std::vector<std::string>> messages;
  std::vector<Frame> frames;
  uint64_t first_mono = UINT64_MAX, last_mono = 0;
  std::vector<std::string> problems;
};

ReadDrive read_drive(const std::string &dir) {
  ReadDrive d;
  for (int seg : drive_segments(dir)) {
    const std::string sdir = dir + "/" + drive_segment_name(seg);
    LogReadResult r = read_log_file(sdir + "/rlog.zst");
    d.problems.insert(d.problems.end(), r.problems.begin(), r.problems.end());
    for (const LogMessage &m : r.messages) {
      d.messages[m.service].push_back(m.bytes);
      d.first_mono = std::min(d.first_mono, m.mono_ns);
      d.last_mono = std::max(d.last_mono, m.mono_ns);
    }
    VideoDecoder *dec = video_decoder_open((sdir + "/road.mkv").c_str(), nullptr, 0);
    if (dec == nullptr) continue;
    int w = 0, h = 0;
    video_decoder_size(dec, &w, &h);
    std::vector<uint8_t> buf(size_t(w) * h * 3 / 2);
    VideoFrameInfo info;
    while (video_decoder_next(dec, buf.data(), &info, nullptr) == 1)
      d.frames.push_back({info.frame_id, info.timestamp_sof, info.timestamp_eof});
    video_decoder_close(dec);
  }
  return d;
}

// True when `part` appears in `whole` as one unbroken run.
bool is_run_of(const std::vector<std::string> &part, const std::vector<std::string> &whole) {
  if (part.empty()) return false;
  auto it = std::find(whole.begin(), whole.end(), part.front());
  return it != whole.end() && size_t(whole.end() - it) >= part.size() && std::equal(part.begin(), part.end(), it);
}

class RecordReplay : public ::testing::Test {
 protected:
  TestEnv env;
  std::string dir = env.tmp_dir() + "/drive";

  std::unique_ptr<Tool> start_demo() {
    auto demo = std::make_unique<Tool>(std::vector<std::string>{DEMO_DRIVE, "--start", "30"});
    EXPECT_TRUE(wait_for([&] {
      struct stat st;
      return stat((env.shm_dir() + "/visionipc_camerad").c_str(), &st) == 0;
    }));
    return demo;
  }
  // Records until the recorder has written `seconds` of the drive and its
  // closed segments hold `min_frames` road frames: a loaded machine or a
  // sanitizer build sends fewer frames a second.
  std::unique_ptr<Tool> record_for(double seconds, size_t min_frames) {
    auto rec = std::make_unique<Tool>(std::vector<std::string>{RECORD, "--segment", "2", dir});
    const uint64_t start = nanos_since_boot();
    EXPECT_TRUE(wait_for(
        [&] {
          if (nanos_since_boot() - start < uint64_t(seconds * 1e9) || drive_segments(dir).size() < 2) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          return closed_road_frames() >= min_frames;
        },
        120000));
    return rec;
  }
  size_t closed_road_frames() {
    std::vector<int> segments = drive_segments(dir);
    segments.pop_back();  // the one being written
    size_t frames = 0;
    for (int seg : segments) {
      VideoDecoder *dec = video_decoder_open((dir + "/" + drive_segment_name(seg) + "/road.mkv").c_str(), nullptr, 0);
      if (dec == nullptr) continue;
      int w = 0, h = 0;
      video_decoder_size(dec, &w, &h);
      std::vector<uint8_t> buf(size_t(w) * h * 3 / 2);
      VideoFrameInfo info;
      while (video_decoder_next(dec, buf.data(), &info, nullptr) == 1) frames++;
      video_decoder_close(dec);
    }
    return frames;
  }
};

TEST_F(RecordReplay, ReplayedMessagesAndFramesAreTheRecordedOnes) {
  const std::vector<std::string> watched = {"carState", "controlsState", "modelV2"};
  auto demo = start_demo();
  Listener live(watched);
  auto rec = record_for(3.5, 41);
  rec->signal(SIGINT);
  ASSERT_EQ(rec->finish(), 0) << rec->err;
  live.stop();
  demo.reset();

  ReadDrive d = read_drive(dir);
  EXPECT_TRUE(d.problems.empty()) << d.problems[0];
  DriveMeta meta;
  std::string error;
  ASSERT_TRUE(drive_meta_read(dir, &meta, &error)) << error;
  EXPECT_GT(meta.end_mono_ns, meta.start_mono_ns);
  ASSERT_EQ(meta.streams.size(), 2u);  // the demo serves road and driver
  // What was recorded is what the demo sent, byte for byte and in order.
  for (const std::string &s : watched) {
    EXPECT_GT(d.messages[s].size(), 20u) << s;
    EXPECT_TRUE(is_run_of(d.messages[s], live.got[s])) << s;
  }
  ASSERT_GT(d.frames.size(), 40u);
  for (size_t i = 0; i < d.frames.size(); i++) {
    EXPECT_NE(std::find(live.frames.begin(), live.frames.end(), d.frames[i]), live.frames.end()) << d.frames[i].id;
    if (i > 0) {
      EXPECT_GT(d.frames[i].id, d.frames[i - 1].id);
    }
  }
  // A recorder starved of CPU loses frames (the camera reuses its buffers);
  // each one lost is counted, and most still arrive. How few are lost on a
  // machine with time to spare is bench_drive's figure.
  const uint64_t span_frames = d.frames.back().id - d.frames.front().id + 1;
  EXPECT_GE(d.frames.size() + meta.dropped_frames["road"], span_frames) << "frames lost without being counted";
#ifndef __SANITIZE_ADDRESS__
  // A sanitizer build encodes slower than the camera sends: what share
  // arrives measures the build there.
  EXPECT_GE(d.frames.size() * 2, span_frames) << "most frames lost while recording";
#endif

  // Replayed at double speed: the same bytes in the same order, frames with
  // their ids and timestamps, in half the time.
  Listener replayed(watched);
  Tool replay({REPLAY, "--speed", "2", dir});
  ASSERT_EQ(replay.finish(30000), 0) << replay.err;
  replayed.stop();
  for (const std::string &s : watched) EXPECT_EQ(replayed.got[s], d.messages[s]) << s;
  const double span = (d.last_mono - d.first_mono) * 1e-9;
  const double took = std::chrono::duration<double>(replayed.last - replayed.first).count();
  EXPECT_GT(took, span * 0.4) << "recorded " << span << " s";
  EXPECT_LT(took, span * 0.7) << "recorded " << span << " s";
  ASSERT_GT(replayed.frames.size(), 10u);
  auto from = std::find(d.frames.begin(), d.frames.end(), replayed.frames.front());
  ASSERT_NE(from, d.frames.end());
  // Every frame from the first one the listener saw, none lost.
  EXPECT_TRUE(std::equal(replayed.frames.begin(), replayed.frames.end(), from, d.frames.end()));
  EXPECT_EQ(d.frames.end() - from, long(replayed.frames.size()));
}

TEST_F(RecordReplay, ARecorderKilledLeavesADriveUpToItsLastSecond) {
  auto demo = start_demo();
  auto rec = record_for(2.5, 1);
  const uint64_t killed = nanos_since_boot();
  rec->signal(SIGKILL);
  rec->finish();
  demo.reset();

  ReadDrive d = read_drive(dir);
  EXPECT_LE(d.problems.size(), 1u);  // at most the frame in progress
  ASSERT_FALSE(d.frames.empty());
#ifndef __SANITIZE_ADDRESS__
  // Under a sanitizer the demo and the recorder's encoders leave the
  // message log's writer seconds behind on two cores.
  EXPECT_GT(d.last_mono + 1'600'000'000ULL, killed) << "more than the last second lost";
  // A sanitizer build encodes seconds behind the camera: how recent the last
  // frame is measures the build there, not what a kill loses.
  EXPECT_GT(d.frames.back().eof + 1'600'000'000ULL, killed) << "more than the last second of video lost";
#endif

  Tool replay({REPLAY, "--speed", "10", dir});
  ASSERT_EQ(replay.finish(30000), 0) << replay.err;
  size_t total = 0;
  for (auto &[s, m] : d.messages) total += m.size();
  EXPECT_NE(replay.err.find(std::to_string(total) + " messages"), std::string::npos) << replay.err;
}

// The same on the socket transport: a drive replayed, recorded from the
// bus and the camera server, and that recording replayed. The socket
// transport drops what is sent before a subscriber has connected, so each
// hop delivers an unbroken run of the messages (to the last one) rather
// than all of them.
TEST_F(RecordReplay, RecordsAndReplaysOverZeroMQ) {
  const std::string source = env.tmp_dir() + "/source";
  make_fixture_drive(source, {3, 60, true});
  ReadDrive src = read_drive(source);
  ZmqPortsLock ports;
  use_transport(true);
  struct Restore {
    ~Restore() { use_transport(false); }
  } restore;

  {
    Tool rec({RECORD, dir});
    ASSERT_TRUE(wait_for([&] { return access((dir + "/meta.json").c_str(), F_OK) == 0; }));
    Tool replay({REPLAY, source});
    ASSERT_EQ(replay.finish(30000), 0) << replay.err;
    // Until the last message is in the log (flushed about every second).
    EXPECT_TRUE(wait_for([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto got = read_drive(dir).messages["carState"];
      return !got.empty() && got.back() == src.messages.at("carState").back();
    }));
    rec.signal(SIGINT);
    ASSERT_EQ(rec.finish(), 0) << rec.err;
  }
  ReadDrive d = read_drive(dir);
  EXPECT_TRUE(d.problems.empty()) << d.problems[0];
  for (const char *s : {"carState", "radarState"}) {
    SCOPED_TRACE(s);
    EXPECT_GT(d.messages[s].size(), src.messages.at(s).size() / 2);
    EXPECT_TRUE(is_run_of(d.messages[s], src.messages.at(s)));
    EXPECT_EQ(d.messages[s].back(), src.messages.at(s).back());
  }
  ASSERT_GT(d.frames.size(), src.frames.size() / 2);
  auto from = std::find(src.frames.begin(), src.frames.end(), d.frames.front());
  ASSERT_NE(from, src.frames.end());
  EXPECT_TRUE(std::equal(d.frames.begin(), d.frames.end(), from, src.frames.end()));

  Listener replayed({"carState", "radarState"});
  Tool replay({REPLAY, "--speed", "2", dir});
  ASSERT_EQ(replay.finish(30000), 0) << replay.err;
  EXPECT_TRUE(wait_for([&] { return replayed.newest("carState") == d.messages.at("carState").back(); }));
  replayed.stop();
  for (const char *s : {"carState", "radarState"}) {
    SCOPED_TRACE(s);
    EXPECT_GT(replayed.got[s].size(), d.messages.at(s).size() / 2);
    EXPECT_TRUE(is_run_of(replayed.got[s], d.messages.at(s)));
  }
  ASSERT_FALSE(replayed.frames.empty());
  from = std::find(d.frames.begin(), d.frames.end(), replayed.frames.front());
  ASSERT_NE(from, d.frames.end());
  EXPECT_TRUE(std::equal(replayed.frames.begin(), replayed.frames.end(), from, d.frames.end()));
}

// Damaged drives: each problem is reported once, naming the file (and the
// position), and everything else still plays.
TEST_F(RecordReplay, DamageIsReportedOnceAndTheRestPlays) {
  FixtureDrive shape{4, 2, true};
  struct Case {
    const char *what;
    std::function<void(const std::string &)> damage;
    std::string reported;  // in the one problem line; empty: none
    int messages;          // at least, of 480
    int frames;            // at least, of 80
  };
  auto cut = [](const std::string &path, long keep) {
    std::ifstream f(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << b.substr(0, keep < 0 ? b.size() + keep : keep);
  };
  auto poke = [](const std::string &path, long at) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f.put('\x5a').put('\x5a').put('\x5a');
  };
  const std::vector<Case> cases = {
      {"intact", [](auto &) {}, "", 480, 80},
      {"cut message stream", [&](auto &d) { cut(d + "/000/rlog.zst", -100); }, "000/rlog.zst: the file ends inside",
       350, 80},
      {"bad zstd frame", [&](auto &d) { poke(d + "/001/rlog.zst", 40); }, "001/rlog.zst: bad zstd frame at byte 0", 350,
       80},
      {"broken video file", [&](auto &d) { cut(d + "/000/road.mkv", 300); }, "000/road.mkv", 480, 40},
      {"missing camera file", [&](auto &d) { unlink((d + "/001/road.mkv").c_str()); }, "001/road.mkv: cannot open", 480,
       40},
      {"missing message log", [&](auto &d) { unlink((d + "/000/rlog.zst").c_str()); }, "000/rlog.zst", 240, 80},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string d = dir + std::to_string(n++);
    make_fixture_drive(d, shape);
    c.damage(d);
    Tool replay({REPLAY, "--speed", "10", d});
    ASSERT_EQ(replay.finish(30000), 0) << replay.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(replay.err, m, std::regex("(\\d+) messages and (\\d+) frames played"))) << replay.err;
    EXPECT_GE(std::stoi(m[1]), c.messages) << replay.err;
    EXPECT_GE(std::stoi(m[2]), c.frames) << replay.err;
    if (c.reported.empty()) {
      EXPECT_EQ(replay.err.find(d + "/0"), std::string::npos) << replay.err;
    } else {
      const size_t at = replay.err.find(c.reported);
      EXPECT_NE(at, std::string::npos) << replay.err;
      EXPECT_EQ(replay.err.find(c.reported, at + 1), std::string::npos) << "reported twice: " << replay.err;
    }
  }
}

TEST_F(RecordReplay, RefusesWhatIsNotADriveAndBadArguments) {
  make_fixture_drive(dir, {1, 60, false});
  mkdir((env.tmp_dir() + "/empty").c_str(), 0755);
  mkdir((env.tmp_dir() + "/nosegments").c_str(), 0755);
  std::ifstream src(dir + "/meta.json");
  std::ofstream(env.tmp_dir() + "/nosegments/meta.json") << src.rdbuf();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{REPLAY, env.tmp_dir() + "/empty"}, 1, "meta.json is missing"},
      {{REPLAY, env.tmp_dir() + "/nosegments"}, 1, "no segment directory"},
      {{REPLAY, "--speed", "20", dir}, 2, "0.1 to 10"},
      {{REPLAY, "--services", "carState,nothing", dir}, 2, "\"nothing\" is not a bus service"},
      {{REPLAY}, 2, "usage: replay"},
      {{RECORD, dir}, 1, "holds a drive"},
      {{RECORD, "--segment", "0", dir + "x"}, 2, "--segment"},
      {{RECORD, env.tmp_dir() + "/no/such/dir"}, 1, "No such file"},
      {{RECORD, "--services", "carState", "--exclude", "modelV2", dir + "y"}, 2, "usage: record"},
  };
  for (const Case &c : cases) {
    Tool t(c.args);
    EXPECT_EQ(t.finish(), c.status) << c.args[1] << ": " << t.err;
    EXPECT_NE(t.err.find(c.says), std::string::npos) << c.args[1] << ": " << t.err;
  }
  for (const char *tool : {RECORD, REPLAY}) {
    Tool help({tool, "--help"});
    EXPECT_EQ(help.finish(), 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
  }
}

// plot from a fresh process without a display: both formats, with the
// fields' names and units, and clear refusals.
TEST_F(RecordReplay, PlotDrawsTheFieldsIntoPngAndSvg) {
  make_fixture_drive(dir, {2, 60, false});
  Tool png(
      {PLOT, dir, "carState.vEgo", "radarState.leadOne.dRel", "-o", env.tmp_dir() + "/p.png", "--size", "800x500"});
  ASSERT_EQ(png.finish(), 0) << png.err;
  std::ifstream f(env.tmp_dir() + "/p.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 2000u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x03\x20\0\0\x01\xf4", 8));  // 800 x 500
  Tool svg({PLOT, dir, "carState.vEgo", "radarState.leadOne.dRel", "-o", env.tmp_dir() + "/p.svg", "--from", "0.5"});
  ASSERT_EQ(svg.finish(), 0) << svg.err;
  std::ifstream g(env.tmp_dir() + "/p.svg");
  std::string text((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("carState.vEgo (m/s)"), std::string::npos);
  EXPECT_NE(text.find("radarState.leadOne.dRel (m)"), std::string::npos);
  EXPECT_NE(text.find("time (s)"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{PLOT, dir, "carState.nope", "-o", "x.png"}, 2, "CarState has no member nope"},
      {{PLOT, dir, "carState.vEgo", "-o", "x.jpg"}, 2, "usage: plot"},
      {{PLOT, dir, "carState.vEgo", "-o", "x.png", "--from", "5", "--to", "1"}, 2, "--to must lie after --from"},
      {{PLOT, dir, "carState.vEgo", "-o", "x.png", "--from", "50"}, 1, "no values of these fields in that stretch"},
      {{PLOT, env.tmp_dir(), "carState.vEgo", "-o", "x.png"}, 1, "meta.json is missing"},
  };
  for (const Case &c : cases) {
    Tool t(c.args);
    EXPECT_EQ(t.finish(), c.status) << t.err;
    EXPECT_NE(t.err.find(c.says), std::string::npos) << t.err;
  }
}

}  // namespace
