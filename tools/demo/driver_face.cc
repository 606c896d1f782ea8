#include "tools/demo/driver_face.h"

#include <cmath>
#include <cstring>

#include "tools/demo/yuv_canvas.h"

namespace {

const Rgb CABIN = {52, 54, 60};
const Rgb HEADLINER = {88, 86, 84};
const Rgb WINDOW = {150, 170, 186};
const Rgb SEAT = {34, 36, 40};
const Rgb SKIN = {214, 170, 140};
const Rgb SKIN_SHADE = {186, 140, 112};
const Rgb HAIR = {62, 44, 34};
const Rgb SHIRT = {52, 92, 150};
const Rgb EYE_WHITE = {236, 236, 232};
const Rgb IRIS = {70, 96, 120};
const Rgb LIPS = {176, 104, 96};

// Draws the cabin and the driver; look shifts the eyes and nose sideways
// (in face widths), closed shuts the eyes.
void draw(YuvCanvas &c, double look, bool closed) {
  const double fx = DriverFace::FACE_X, fy = DriverFace::FACE_Y;
  c.clear(CABIN);
  c.fill_rect(0, 0, c.width(), 150, HEADLINER);
  // Side window behind the driver, on the far side of the frame.
  c.fill_rect(1480, 170, 1928, 640, WINDOW);
  c.fill_rect(1480, 170, 1500, 640, SEAT);
  // Seat back and head rest.
  c.fill_rect(fx - 230, fy + 60, fx + 230, c.height(), SEAT);
  c.fill_ellipse(fx, fy - 40, 150, 120, SEAT);
  // Neck and shoulders.
  c.fill_rect(fx - 45, fy + 100, fx + 45, fy + 230, SKIN_SHADE);
  c.fill_ellipse(fx, fy + 330, 300, 140, SHIRT);
  c.fill_rect(fx - 300, fy + 330, fx + 300, c.height(), SHIRT);
  // Head, hair, ears.
  c.fill_ellipse(fx - 92 + look * 30, fy + 10, 18, 32, SKIN_SHADE);
  c.fill_ellipse(fx + 92 + look * 30, fy + 10, 18, 32, SKIN_SHADE);
  c.fill_ellipse(fx, fy, 90, 118, SKIN);
  c.fill_ellipse(fx, fy - 78, 94, 52, HAIR);
  c.fill_rect(fx - 94, fy - 78, fx + 94, fy - 56, HAIR);
  // Eyes and brows.
  const double ex = look * 40;
  for (int side : {-1, 1}) {
    const double cx = fx + side * 36 + ex, cy = fy - 12;
    c.fill_rect(cx - 22, cy - 30, cx + 22, cy - 24, HAIR);
    if (closed) {
      c.fill_rect(cx - 18, cy - 1, cx + 18, cy + 3, SKIN_SHADE);
    } else {
      c.fill_ellipse(cx, cy, 18, 9, EYE_WHITE);
      c.fill_ellipse(cx + look * 8, cy, 7, 7, IRIS);
      c.fill_ellipse(cx + look * 8, cy, 3, 3, {20, 20, 24});
    }
  }
  // Nose and mouth.
  c.fill_ellipse(fx + look * 48, fy + 28, 12, 20, SKIN_SHADE);
  c.fill_ellipse(fx + look * 30, fy + 70, 26, 8, LIPS);
}

}  // namespace

DriverFace::DriverFace() {
  const size_t size = size_t(WIDTH) * HEIGHT * 3 / 2;
  const struct {
    Pose pose;
    double look;
    bool closed;
  } poses[] = {{AHEAD, 0, false}, {BLINK, 0, true}, {ASIDE, 0.9, false}};
  for (const auto &p : poses) {
    std::vector<uint8_t> &f = frames_[p.pose];
    f.resize(size);
    YuvCanvas canvas(f.data(), f.data() + size_t(WIDTH) * HEIGHT, f.data() + size_t(WIDTH) * HEIGHT * 5 / 4, WIDTH,
                     HEIGHT);
    draw(canvas, p.look, p.closed);
  }
}

void DriverFace::render(double t, bool distracted, uint8_t *y, uint8_t *u, uint8_t *v) const {
  Pose pose = AHEAD;
  if (distracted) {
    pose = ASIDE;
  } else if (std::fmod(t, 4.0) < 0.15) {
    pose = BLINK;
  }
  const std::vector<uint8_t> &f = frames_[pose];
  const size_t luma = size_t(WIDTH) * HEIGHT, chroma = luma / 4;
  memcpy(y, f.data(), luma);
  memcpy(u, f.data() + luma, chroma);
  memcpy(v, f.data() + luma + chroma, chroma);
}
