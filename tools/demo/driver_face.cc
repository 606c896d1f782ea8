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

// Draws the cabin and, unless the seat is empty, the driver with the face
// centred on (fx, fy); look shifts the eyes and nose sideways (in face
// widths), closed shuts the eyes. The side window is on the far side.
void draw(YuvCanvas &c, double fx, double fy, bool rhd, double look, bool closed, bool empty) {
  const double seat_x = rhd ? DriverFace::FACE_X_RHD : DriverFace::FACE_X, seat_y = DriverFace::FACE_Y;
  c.clear(CABIN);
  c.fill_rect(0, 0, c.width(), 150, HEADLINER);
  if (rhd) {
    c.fill_rect(0, 170, 448, 640, WINDOW);
    c.fill_rect(428, 170, 448, 640, SEAT);
  } else {
    c.fill_rect(1480, 170, 1928, 640, WINDOW);
    c.fill_rect(1480, 170, 1500, 640, SEAT);
  }
  // Seat back and head rest.
  c.fill_rect(seat_x - 230, seat_y + 60, seat_x + 230, c.height(), SEAT);
  c.fill_ellipse(seat_x, seat_y - 40, 150, 120, SEAT);
  if (empty) return;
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

DriverPose driver_pose(const DriveState &st) {
  if (!st.ignition) {
    const DriverPose cycle[] = {DriverPose::CENTRED, DriverPose::LEANING, DriverPose::TURNED_AWAY,
                                DriverPose::EMPTY_SEAT};
    return cycle[static_cast<int>(std::fmod(st.t, 16.0) / 4.0) % 4];
  }
  return st.phase == Phase::ALERT_MID ? DriverPose::TURNED_AWAY : DriverPose::CENTRED;
}

void preview_face_position(double px, double py, bool rhd, float *x, float *y) {
  // Any panel: the mapping scales with the height and stays centred.
  const double w = 2160, h = 1080;
  const double W = DriverFace::WIDTH, H = DriverFace::HEIGHT;
  // The camera view's crop of a 1928-wide driver frame.
  const double yscale = H * 1.333 / 954, xscale = yscale * h / w * W / H;
  const double tx = 2 * xscale * -72 / W, ty = 2 * yscale * -144 / H;
  // Its rectangle shows the frame mirrored: texture x runs against screen x.
  const double ndc_x = xscale * (1 - 2 * px / W) + tx, ndc_y = yscale * (1 - 2 * py / H) + ty;
  const double sx = (ndc_x + 1) / 2 * w, sy = (1 - ndc_y) / 2 * h;
  // The preview's strip centre and box formula, solved for the face.
  const int hi = int(h), wi = int(w);
  const int area_left = (wi - 1) / 2 - 4 * hi / 6, area_right = area_left + 4 * hi / 3 - 1;
  const int strip_left = rhd ? area_right - hi / 2 : area_left;
  const int strip_cx = strip_left + (hi / 2 - 1) / 2;
  const double fx = (sx - strip_cx) / (hi / 2);
  *x = static_cast<float>(rhd ? fx - 0.05 : -fx);
  *y = static_cast<float>((sy - (hi - 1) / 2) / h);
}

void DriverFace::face_pixel(DriverPose pose, bool rhd, double *px, double *py) {
  *px = rhd ? FACE_X_RHD : FACE_X;
  *py = FACE_Y;
  if (pose == DriverPose::LEANING) {
    // Towards the middle of the car either way.
    *px += rhd ? -LEAN_DX : LEAN_DX;
    *py += LEAN_DY;
  }
}

FaceEstimate face_estimate(DriverPose pose, bool rhd) {
  FaceEstimate f{0.97f, 0, 0, 0.03f};
  switch (pose) {
    case DriverPose::CENTRED:
      break;
    case DriverPose::LEANING:
      f.prob = 0.93f;
      f.spread = 0.07f;
      break;
    case DriverPose::TURNED_AWAY:
      // A face seen from the side: found, but its orientation uncertain.
      f.prob = 0.78f;
      f.spread = 0.14f;
      break;
    case DriverPose::EMPTY_SEAT:
      return {0.02f, 0, 0, 0.4f};
  }
  double px, py;
  DriverFace::face_pixel(pose, rhd, &px, &py);
  preview_face_position(px, py, rhd, &f.x, &f.y);
  return f;
}

DriverFace::DriverFace() {
  const size_t size = size_t(WIDTH) * HEIGHT * 3 / 2;
  const struct {
    Frame frame;
    DriverPose pose;
    double look;
    bool closed, empty;
  } frames[] = {{AHEAD, DriverPose::CENTRED, 0, false, false},
                {BLINK, DriverPose::CENTRED, 0, true, false},
                {ASIDE, DriverPose::TURNED_AWAY, 0.9, false, false},
                {LEAN, DriverPose::LEANING, 0, false, false},
                {EMPTY, DriverPose::EMPTY_SEAT, 0, false, true}};
  for (int rhd = 0; rhd < 2; rhd++) {
    for (const auto &p : frames) {
      std::vector<uint8_t> &f = frames_[rhd][p.frame];
      f.resize(size);
      YuvCanvas canvas(f.data(), f.data() + size_t(WIDTH) * HEIGHT, f.data() + size_t(WIDTH) * HEIGHT * 5 / 4, WIDTH,
                       HEIGHT);
      double px, py;
      face_pixel(p.pose, rhd, &px, &py);
      draw(canvas, px, py, rhd, p.look, p.closed, p.empty);
    }
  }
}

void DriverFace::render(const DriveState &st, bool rhd, uint8_t *y, uint8_t *u, uint8_t *v) const {
  Frame frame = AHEAD;
  switch (driver_pose(st)) {
    case DriverPose::CENTRED:
      frame = std::fmod(st.t, 4.0) < 0.15 ? BLINK : AHEAD;
      break;
    case DriverPose::LEANING:
      frame = LEAN;
      break;
    case DriverPose::TURNED_AWAY:
      frame = ASIDE;
      break;
    case DriverPose::EMPTY_SEAT:
      frame = EMPTY;
      break;
  }
  const std::vector<uint8_t> &f = frames_[rhd ? 1 : 0][frame];
  const size_t luma = size_t(WIDTH) * HEIGHT, chroma = luma / 4;
  memcpy(y, f.data(), luma);
  memcpy(u, f.data() + luma, chroma);
  memcpy(v, f.data() + luma + chroma, chroma);
}
