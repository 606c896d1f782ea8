#pragma once

#include <cstdint>
#include <vector>

#include "tools/demo/drive.h"

// Paints the road camera's picture of the demo drive: sky, grass, asphalt,
// the painted lines (dashes moving with the car's travel) and the lead car,
// through the same calibration and intrinsics as the road view's overlay,
// so the drawn lanes lie on the painted ones.
class RoadScene {
 public:
  RoadScene();
  // Paints into planar 4:2:0 planes of ROAD_FRAME_W x ROAD_FRAME_H.
  void render(const DemoDrive &drive, uint8_t *y, uint8_t *u, uint8_t *v) const;

  // m; a whole number of every pattern on the road (texture cells, mowing
  // stripes, dashes). Along-road distances are painted from the last
  // multiple of it behind the car, so float keeps sub-millimetre steps
  // however long the drive is.
  static constexpr double PATTERN_PERIOD = 126.0;

 private:
  // Per pixel of a plane (luma, or one chroma sample): where its ray meets
  // the road plane in the car frame and how much fog lies in front of it;
  // for rays above the horizon x < 0 and fog holds the ray's elevation.
  // Arrays rather than structs so that the row loops vectorise.
  struct Ground {
    std::vector<float> x, y, fog;
  };

  Ground luma_ground_, chroma_ground_;
  // What shows where there is no described road (sky, distant land).
  std::vector<uint8_t> backdrop_y_, backdrop_u_, backdrop_v_;
  // Per row: nothing but sky above the hills, the same in every frame.
  std::vector<bool> luma_sky_row_, chroma_sky_row_;
  // Direction each column looks in, rad to the right of straight ahead.
  std::vector<double> column_azimuth_;
  // The soft patches' cell values, a square table in [-1, 1].
  std::vector<float> soft_noise_;

  void paint_lead(const DemoDrive &drive, uint8_t *y, uint8_t *u, uint8_t *v) const;
};
