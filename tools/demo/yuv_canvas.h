#pragma once

#include <cstddef>
#include <cstdint>

// Drawing into a planar 4:2:0 frame (Y full size, U and V half size in both
// directions, each plane's stride equal to its width), with the full-range
// colour conversion the camera view uses to show it.

struct Rgb {
  double r, g, b;  // 0..255
};

struct Yuv {
  double y, u, v;  // 0..255, chroma centred on 128
};

Yuv to_yuv(const Rgb &c);
Rgb mix(const Rgb &a, const Rgb &b, double f);  // f = 0 gives a, 1 gives b

inline uint8_t to_byte(double x) { return static_cast<uint8_t>(x <= 0 ? 0 : x >= 255 ? 255 : x + 0.5); }

class YuvCanvas {
 public:
  YuvCanvas(uint8_t *y, uint8_t *u, uint8_t *v, int width, int height) : y_(y), u_(u), v_(v), w_(width), h_(height) {}

  // Fills the axis-aligned rectangle [x0, x1) x [y0, y1) (pixel units,
  // fractional edges blended by coverage) with colour at opacity alpha.
  void fill_rect(double x0, double y0, double x1, double y1, const Rgb &c, double alpha = 1.0);
  // Fills the ellipse centred on (cx, cy) with radii rx, ry; edges blended.
  void fill_ellipse(double cx, double cy, double rx, double ry, const Rgb &c, double alpha = 1.0);
  // Fills the whole frame.
  void clear(const Rgb &c);

  int width() const { return w_; }
  int height() const { return h_; }

 private:
  // Blends one channel value into a plane at opacity a.
  static void blend(uint8_t *p, double value, double a);
  // Blends the colour into pixel i of plane 0 (luma) or 1 (both chroma planes).
  void blend_pixel(int plane, size_t i, const Yuv &yuv, double a);

  uint8_t *y_, *u_, *v_;
  int w_, h_;
};
