/*
 * Draws rectangles and ellipses with soft edges straight into the bytes of a planar 4:2:0 frame. A
 * shape converts its colour to YUV once, then makes two passes, luma at full size and the two
 * chroma planes together at half size. In each pass the share of a pixel that the shape covers,
 * times the opacity, becomes the weight with which blend mixes the new value into the old byte.
 * Nothing is kept between calls, so a later shape paints over an earlier one.
 */
#include "tools/demo/yuv_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Yuv to_yuv(const Rgb &c) {
  // The inverse of the view's r = y + 1.402 v, g = y - 0.344 u - 0.714 v,
  // b = y + 1.772 u.
  const double y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  // The luma weights add up to 1, so a grey with r = g = b has y equal to them and both chroma
  // values at 128.
  return {y, (c.b - y) / 1.772 + 128.0, (c.r - y) / 1.402 + 128.0};
}

Rgb mix(const Rgb &a, const Rgb &b, double f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

void YuvCanvas::blend(uint8_t *p, double value, double a) {
  if (a <= 0) return;
  *p = to_byte(*p + (value - *p) * std::min(a, 1.0));
}

void YuvCanvas::blend_pixel(int plane, size_t i, const Yuv &yuv, double a) {
  if (plane == 0) {
    blend(&y_[i], yuv.y, a);
  } else {
    blend(&u_[i], yuv.u, a);
    blend(&v_[i], yuv.v, a);
  }
}

namespace {

// Coverage of pixel column x (or row) by the interval [a0, a1).
double span_cover(int x, double a0, double a1) {
  // Column 3 against [3.25, 10) gives min(4, 10) - max(3, 3.25) = 0.75; a column outside the
  // interval gives a negative difference, raised to 0.
  return std::max(0.0, std::min<double>(x + 1, a1) - std::max<double>(x, a0));
}

}  // namespace

void YuvCanvas::fill_rect(double x0, double y0, double x1, double y1, const Rgb &c, double alpha) {
  if (x1 <= x0 || y1 <= y0) return;
  const Yuv yuv = to_yuv(c);
  // Luma at full resolution, chroma at half: the same rectangle in each
  // plane's own pixel units.
  for (int plane = 0; plane < 2; plane++) {
    const double k = plane == 0 ? 1.0 : 0.5;
    const int w = plane == 0 ? w_ : w_ / 2, h = plane == 0 ? h_ : h_ / 2;
    const double ax0 = x0 * k, ax1 = x1 * k, ay0 = y0 * k, ay1 = y1 * k;
    // Floor and ceil take in the partly covered edge pixels; the limits 0 and w keep the index
    // inside the plane for shapes that reach past the frame.
    const int ix0 = std::max(0, static_cast<int>(std::floor(ax0))), ix1 = std::min(w, static_cast<int>(std::ceil(ax1)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(ay0))), iy1 = std::min(h, static_cast<int>(std::ceil(ay1)));
    for (int y = iy0; y < iy1; y++) {
      const double cy = span_cover(y, ay0, ay1);
      for (int x = ix0; x < ix1; x++) {
        const double a = alpha * cy * span_cover(x, ax0, ax1);
        blend_pixel(plane, size_t(y) * w + x, yuv, a);
      }
    }
  }
}

void YuvCanvas::fill_ellipse(double cx, double cy, double rx, double ry, const Rgb &c, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  const Yuv yuv = to_yuv(c);
  for (int plane = 0; plane < 2; plane++) {
    const double k = plane == 0 ? 1.0 : 0.5;
    const int w = plane == 0 ? w_ : w_ / 2, h = plane == 0 ? h_ : h_ / 2;
    const double ecx = cx * k, ecy = cy * k, erx = rx * k, ery = ry * k, r = std::min(erx, ery);
    const int ix0 = std::max(0, static_cast<int>(ecx - erx - 1)), ix1 = std::min(w, static_cast<int>(ecx + erx + 2));
    const int iy0 = std::max(0, static_cast<int>(ecy - ery - 1)), iy1 = std::min(h, static_cast<int>(ecy + ery + 2));
    for (int y = iy0; y < iy1; y++) {
      for (int x = ix0; x < ix1; x++) {
        const double dx = (x + 0.5 - ecx) / erx, dy = (y + 0.5 - ecy) / ery;
        // Signed distance to the edge in pixels, roughly: one pixel of blend.
        const double dist = (std::sqrt(dx * dx + dy * dy) - 1.0) * r;
        // On the edge dist is 0 and the weight is half of alpha; half a pixel inside it is full,
        // half a pixel outside nothing.
        const double a = alpha * std::clamp(0.5 - dist, 0.0, 1.0);
        blend_pixel(plane, size_t(y) * w + x, yuv, a);
      }
    }
  }
}

void YuvCanvas::clear(const Rgb &c) {
  const Yuv yuv = to_yuv(c);
  memset(y_, to_byte(yuv.y), size_t(w_) * h_);
  memset(u_, to_byte(yuv.u), size_t(w_ / 2) * (h_ / 2));
  memset(v_, to_byte(yuv.v), size_t(w_ / 2) * (h_ / 2));
}
