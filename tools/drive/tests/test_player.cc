// The player on a drive made by the test: a start point, a seek while
// playing, pause and loop land where they say, for messages and frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tools/drive/player.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

class PlayerTest : public ::testing::Test {
 protected:
  TestEnv env;
  std::string dir = env.tmp_dir() + "/drive";
  std::unique_ptr<Context> ctx{Context::create()};
  std::unique_ptr<SubSocket> car;
  Player player;

  void open(const FixtureDrive &drive, PlayerOptions opt) {
    make_fixture_drive(dir, drive);
    opt.dir = dir;
    std::string error;
    ASSERT_TRUE(player.open(opt, &error)) << error;
    car.reset(SubSocket::create(ctx.get(), "carState"));
    ASSERT_NE(car, nullptr);
    // A shared-memory reader takes the messages sent after its first read.
    std::unique_ptr<Message>(car->receive(true));
  }

  // The value of the next carState, or -1 when none came in time.
  float next_value(int timeout_ms = 10000) {
    car->setTimeout(timeout_ms);
    std::unique_ptr<Message> m(car->receive());
    if (!m) return -1;
    return fixture_value(std::string(m->getData(), m->getSize()));
  }
};

TEST_F(PlayerTest, StartsAtTheFirstMessageAndFrameAtOrAfterTheStart) {
  PlayerOptions opt;
  opt.start = 2.5;
  opt.speed = 2;
  open({4, 2, true}, opt);
  VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
  ASSERT_TRUE(wait_for([&] { return road.connect(false); }));
  player.play();
  EXPECT_EQ(next_value(), 250);  // messages every 10 ms; 2.5 s lies in the second segment
  VisionIpcBufExtra extra = {};
  VisionBuf *buf = nullptr;
  ASSERT_TRUE(wait_for([&] { return (buf = road.recv(&extra, 100)) != nullptr; }));
  EXPECT_EQ(extra.frame_id, 50u);  // frames every 50 ms
  EXPECT_EQ(extra.timestamp_eof, 1'000'000'000'000ULL + 2'500'000'000ULL);
  EXPECT_EQ(buf->get_frame_id(), 50u);
  // The rest follows in order, to the end, which stops the player.
  for (int v = 251; v < 400; v++) ASSERT_EQ(next_value(), v);
  EXPECT_TRUE(wait_for([&] { return player.finished(); }));
  EXPECT_TRUE(player.take_problems().empty());
}

TEST_F(PlayerTest, SeekPauseAndLoopLandWhereTheySay) {
  PlayerOptions opt;
  opt.loop = true;
  open({2, 60, false}, opt);
  player.play();
  ASSERT_EQ(next_value(), 0);
  // Forward while playing: the first message at or after 1.5 s comes next,
  // after those sent before the seek (a few, however slow the machine;
  // without the seek there would be 149).
  player.seek_to(1.5);
  float v = 0;
  int before = 0;
  while ((v = next_value()) >= 0 && v < 150) before++;
  EXPECT_EQ(v, 150);
  EXPECT_LT(before, 50);
  // Paused: nothing comes, the position stands; resumed: on from there.
  player.set_paused(true);
  while (next_value(200) >= 0) {
  }
  const double at = player.status().position;
  EXPECT_EQ(next_value(300), -1);
  EXPECT_EQ(player.status().position, at);
  player.set_paused(false);
  const float resumed = next_value();
  EXPECT_GT(resumed, 150);
  EXPECT_NEAR(resumed, at * 100, 2);
  // Looping: after the last message the first one again.
  float last = resumed;
  while ((v = next_value()) > last) last = v;
  EXPECT_EQ(last, 199);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(player.finished());
}

// Seeks forward into the next segment while paused and back while playing:
// the first frame served after each is the first one at or after the target
// (frames every 50 ms, key frames every second, segments of 2 s).
TEST_F(PlayerTest, ASeekServesTheFirstFrameAtOrAfterItsTarget) {
  open({4, 2, true}, {});
  VisionIpcClient road("camerad", VISION_STREAM_ROAD, false);
  ASSERT_TRUE(wait_for([&] { return road.connect(false); }));
  // The id of the next frame below `below` (the ones sent before a seek
  // back are not), or -1 when none came in time.
  auto next_frame = [&](uint32_t below = UINT32_MAX, int timeout_ms = 20000) {
    VisionIpcBufExtra extra = {};
    const bool got = wait_for([&] { return road.recv(&extra, 100) != nullptr && extra.frame_id < below; }, timeout_ms);
    return got ? int64_t(extra.frame_id) : -1;
  };
  player.play();
  ASSERT_EQ(next_frame(), 0);
  player.set_paused(true);
  while (next_frame(UINT32_MAX, 300) >= 0) {
  }
  // Paused, a seek shows the picture at its target, and nothing after it.
  player.seek_to(3.0);
  EXPECT_EQ(next_frame(), 60);
  EXPECT_EQ(next_frame(UINT32_MAX, 300), -1);
  player.set_paused(false);
  EXPECT_EQ(next_frame(), 61);
  player.seek_to(0.52);
  EXPECT_EQ(next_frame(60), 11);  // at 0.55 s: none lies at 0.52
  EXPECT_EQ(next_frame(), 12);
}

}  // namespace
