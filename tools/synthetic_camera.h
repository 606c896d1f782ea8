#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavlo/visionipc/visionipc_server.h"

// A moving test picture in planar 4:2:0: colour bars that scroll sideways,
// a grey ramp along the bottom and the frame counter in large digits at the
// top left. Each stream gets its own scroll direction and a stream digit in
// front of the counter.
class TestPattern {
 public:
  TestPattern(int width, int height, VisionStreamType type);
  void draw(VisionBuf *buf, uint32_t frame_id) const;

 private:
  void draw_number(VisionBuf *buf, uint32_t value, int digits, int x, int y) const;
  // Pixels per font dot: even, so boxes cover whole chroma samples.
  int digit_scale() const { return std::max(2, height / 100) & ~1; }

  int width, height;
  VisionStreamType type;
  // One period of the bar rows, twice over, so any scroll offset is one copy.
  std::vector<uint8_t> bar_y, bar_u, bar_v;
  std::vector<uint8_t> ramp_y;
};

// A vision server that produces the test picture on the road, wide-road and
// driver streams (the camera server of tests and demonstrations). Frame
// sizes match the views' camera models: road 1164x874, wide road and driver
// 1928x1208; a non-zero width and height give every stream that size instead.
class SyntheticCamera {
 public:
  explicit SyntheticCamera(const std::string &name, int width = 0, int height = 0);
  // Creates the buffers and starts the listener; false when that failed.
  bool start();
  // Fills and announces the next frame of every stream.
  void step();
  uint32_t frames_sent() const { return frame_id; }

  static constexpr int kBuffersPerStream = 4;

 private:
  struct Stream {
    VisionStreamType type;
    int width, height;
    TestPattern pattern;
  };
  VisionIpcServer server;
  std::vector<Stream> streams;
  uint32_t frame_id = 0;
};
