#pragma once

#include <cstdint>
#include <vector>

// The driver camera's picture: a simple drawn face in a car cabin, placed
// where the driver preview's face box expects it (face position 0, 0). The
// eyes blink now and then; a distracted driver looks to the side.
class DriverFace {
 public:
  static const int WIDTH = 1928, HEIGHT = 1208;
  // Where the face is centred in the frame.
  static const int FACE_X = 1191, FACE_Y = 460;

  DriverFace();
  // Copies the picture for script time t into planar 4:2:0 planes.
  void render(double t, bool distracted, uint8_t *y, uint8_t *u, uint8_t *v) const;

 private:
  enum Pose { AHEAD, BLINK, ASIDE, POSE_COUNT };
  std::vector<uint8_t> frames_[POSE_COUNT];  // whole I420 frames
};
