// The synthetic camera serves its three streams with moving, numbered frames.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tools/synthetic_camera.h"

namespace {

// Pause between connection attempts; 250 tries of 20 ms give the listener about 5 s.
constexpr std::chrono::milliseconds kRetry(20);

TEST(SyntheticCamera, ServesMovingNumberedFramesOnThreeStreams) {
  TestEnv env;
  SyntheticCamera camera("synthtest");
  ASSERT_TRUE(camera.start());

  struct Expect {
    VisionStreamType type;
    size_t width, height;
  };
  for (Expect e : {Expect{VISION_STREAM_ROAD, 1164, 874}, Expect{VISION_STREAM_WIDE_ROAD, 1928, 1208},
                   Expect{VISION_STREAM_DRIVER, 1928, 1208}}) {
    SCOPED_TRACE(e.type);
    VisionIpcClient client("synthtest", e.type, false);
    // The listener binds its socket shortly after start().
    for (int tries = 0; tries < 250 && !client.connect(false); tries++) std::this_thread::sleep_for(kRetry);
    // Stops here without a connection, because the buffers read next come from it.
    ASSERT_TRUE(client.is_connected());
    EXPECT_EQ(client.buffers[0].width, e.width);
    EXPECT_EQ(client.buffers[0].height, e.height);

    std::vector<uint8_t> first_row;
    for (int i = 0; i < 2; i++) {
      // The client is already connected when the frame is sent, and recv then waits up to 1000 ms
      // for it.
      camera.step();
      VisionIpcBufExtra extra = {};
      VisionBuf *buf = client.recv(&extra, 1000);
      ASSERT_NE(buf, nullptr);
      // Compared with the camera's own count, not with 1 and 2, because one camera serves all
      // three passes of the loop.
      EXPECT_EQ(extra.frame_id, camera.frames_sent());
      EXPECT_EQ(buf->get_frame_id(), camera.frames_sent());
      EXPECT_LE(extra.timestamp_sof, extra.timestamp_eof);
      // A copy of the top row, width bytes without any padding, so the first frame's pixels stay
      // comparable after the next step.
      std::vector<uint8_t> row(buf->y, buf->y + buf->width);
      if (i == 0) {
        first_row = row;
      } else {
        EXPECT_NE(row, first_row) << "the bars move from frame to frame";
      }
    }
  }
}

}  // namespace
