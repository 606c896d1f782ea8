#pragma once

#include <cstdint>
#include <vector>

#include "selfdrive/ui/core/camera_model.h"
#include "tools/demo/drive.h"

// What the driver does in front of the driver camera.
enum class DriverPose { CENTRED, LEANING, TURNED_AWAY, EMPTY_SEAT };

// The pose at the drive's moment: parked (when the preview is used) the
// driver goes through every pose, 4 s each; driving, the driver looks ahead,
// or away while distracted.
DriverPose driver_pose(const DriveState &st);

// What the driver-monitoring model reports for a pose: how sure it is of a
// face, where the face is (the preview's face coordinates) and the spread of
// its orientation estimate.
struct FaceEstimate {
  float prob;
  float x, y;
  float spread;
};
FaceEstimate face_estimate(DriverPose pose, bool rhd);

// The preview's face coordinates of a face painted at driver-frame pixel
// (px, py): the camera view's mapping of a 1928-wide driver frame (cropped,
// mirrored, 4:3 at full height) inverted through the preview's box formula
// for that hand of drive. The same on both panel widths.
void preview_face_position(double px, double py, bool rhd, float *x, float *y);

// The driver camera's picture: a simple drawn driver in a car cabin, on the
// driver's side of the car for either hand of drive. The eyes blink now and
// then while the driver looks ahead.
class DriverFace {
 public:
  static const int WIDTH = DRIVER_CAM_WIDTH, HEIGHT = DRIVER_CAM_HEIGHT;
  // Where the face of a driver sitting upright is centred in the frame: on
  // the left-hand-drive side (FACE_X) or the right-hand-drive side.
  static const int FACE_X = 1191, FACE_X_RHD = 596, FACE_Y = 460;
  // How far a leaning driver's face moves in the frame.
  static const int LEAN_DX = -170, LEAN_DY = 90;

  DriverFace();
  // The face centre painted for a pose (meaningless for an empty seat).
  static void face_pixel(DriverPose pose, bool rhd, double *px, double *py);
  // Copies the picture of the drive's moment into planar 4:2:0 planes.
  void render(const DriveState &st, bool rhd, uint8_t *y, uint8_t *u, uint8_t *v) const;

 private:
  enum Frame { AHEAD, BLINK, ASIDE, LEAN, EMPTY, FRAME_COUNT };
  std::vector<uint8_t> frames_[2][FRAME_COUNT];  // [rhd][frame], whole I420 frames
};
