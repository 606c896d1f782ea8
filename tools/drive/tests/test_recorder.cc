// The recorder in this process against a camera of the test's own: one
// that falls behind the camera records only whole frames, each under its
// own id, and counts the ones it came too late for.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/visionipc/visionipc_server.h"
#include "tools/drive/recorder.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

constexpr int W = 320, H = 240;

// The grey level of frame id: neighbours differ, so a frame recorded under
// another's id shows.
int level(uint32_t id) { return 16 + int(id * 37 % 220); }

double band_mean(const std::vector<uint8_t> &i420, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; y++)
    for (int x = 0; x < W; x++) sum += i420[size_t(y) * W + x];
  return sum / double((y1 - y0) * W);
}

TEST(Recorder, ALaggingRecorderRecordsWholeFramesUnderTheirIdsAndCountsTheRest) {
  TestEnv env;
  const std::string dir = env.tmp_dir() + "/drive";
  VisionIpcServer camera("lagcam");
  ASSERT_TRUE(camera.create_buffers(VISION_STREAM_ROAD, 4, false, W, H));
  camera.start_listener();

  Recorder rec;
  RecorderOptions opt;
  opt.dir = dir;
  opt.services = {"carState"};
  opt.camera_name = "lagcam";
  // Every tenth frame the recorder is held 150 ms before it copies it:
  // frames come every 20 ms into a ring of 4, so it then finds the buffers
  // of that frame and the next few taken back, and catches up with the rest.
  opt.before_copy = [](uint32_t id) {
    if (id % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(150));
  };
  std::string error;
  ASSERT_TRUE(rec.start(opt, &error)) << error;
  volatile std::sig_atomic_t stop = 0;
  int status = -1;
  std::thread run([&] { status = rec.run(&stop, &error); });

  // Each frame painted row by row in its one grey level, as a camera fills
  // its buffers in turn, until the recorder has both recorded and missed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  uint32_t id = 0;
  RecorderStatus st;
  while ((st.frames < 8 || st.overwritten_frames < 8) && std::chrono::steady_clock::now() < deadline) {
    VisionBuf *buf = camera.get_buffer(VISION_STREAM_ROAD);
    id++;
    for (int y = 0; y < H; y++) std::memset(buf->y + size_t(y) * W, level(id), W);
    std::memset(buf->u, 128, W * H / 2);
    buf->set_frame_id(id);
    const uint64_t now = nanos_since_boot();
    VisionIpcBufExtra extra = {id, now, now};
    camera.send(buf, &extra);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    st = rec.status();
  }
  stop = 1;
  run.join();
  ASSERT_EQ(status, 0) << error;
  EXPECT_GE(st.frames, 8u) << "sent " << id << ", dropped " << st.dropped_frames;
  EXPECT_GE(st.overwritten_frames, 8u) << "sent " << id << ", recorded " << st.frames << ", dropped "
                                       << st.dropped_frames;
  EXPECT_GE(st.dropped_frames, st.overwritten_frames);
  DriveMeta meta;
  ASSERT_TRUE(drive_meta_read(dir, &meta, &error)) << error;
  EXPECT_EQ(meta.dropped_frames["road"], rec.status().dropped_frames);

  VideoDecoder *dec = video_decoder_open((dir + "/000/road.mkv").c_str(), nullptr, 0);
  ASSERT_NE(dec, nullptr);
  std::vector<uint8_t> frame(W * H * 3 / 2);
  VideoFrameInfo info;
  uint32_t last = 0;
  size_t decoded = 0;
  while (video_decoder_next(dec, frame.data(), &info, nullptr) == 1) {
    SCOPED_TRACE(info.frame_id);
    EXPECT_GT(info.frame_id, last);
    last = info.frame_id;
    EXPECT_NEAR(band_mean(frame, 0, H / 4), level(info.frame_id), 3);
    EXPECT_NEAR(band_mean(frame, H * 3 / 4, H), level(info.frame_id), 3);
    decoded++;
  }
  video_decoder_close(dec);
  EXPECT_EQ(decoded, rec.status().frames);
}

}  // namespace
