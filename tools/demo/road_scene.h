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

 private:
  // Per pixel of the frame (and per chroma sample): where its ray meets
  // the road plane in the car frame and how much fog lies in front of it;
  // for rays above the horizon x < 0 and fog holds the ray's elevation.
  struct Ground {
    float x, y, fog;
  };
  std::vector<Ground> luma_ground_, chroma_ground_;
  // What shows where there is no described road (sky, distant land).
  std::vector<uint8_t> backdrop_y_, backdrop_u_, backdrop_v_;
  // Per row: nothing but sky above the hills, the same in every frame.
  std::vector<bool> luma_sky_row_, chroma_sky_row_;
  // Direction each column looks in, rad to the right of straight ahead.
  std::vector<double> column_azimuth_;

  // A pixel's road position: along-road distance from the car's station
  // and distance right of the centre line; ok is false off the described
  // road (sky, land beyond its end).
  struct RoadPos {
    double ds, d;
    bool ok;
  };
  // Pixels between exactly computed road positions in a row.
  static constexpr int SPAN = 16;
  // Road positions of the n ground points of one pixel row.
  static void road_row(const RoadView &view, const std::vector<float> &table, const Ground *g, int n, RoadPos *out);

  void paint_lead(const DemoDrive &drive, uint8_t *y, uint8_t *u, uint8_t *v) const;
};
