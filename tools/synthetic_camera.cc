/*
 * Draws a moving test picture and serves it as a camera server. TestPattern computes the bar and
 * ramp rows once, so draw mostly copies rows from a shifting offset and then puts the digits on
 * top. SyntheticCamera keeps one pattern per stream; start has to succeed before step, which draws
 * into a server buffer and sends it for each stream, all under the same frame_id.
 */
#include "tools/synthetic_camera.h"

#include <cstring>

#include "common/timing.h"
#include "selfdrive/ui/core/camera_model.h"

namespace {

struct Yuv {
  uint8_t y, u, v;
};

Yuv to_yuv(int r, int g, int b) {
  double y = 0.299 * r + 0.587 * g + 0.114 * b;
  return {uint8_t(y + 0.5), uint8_t((b - y) / 1.772 + 128.5), uint8_t((r - y) / 1.402 + 128.5)};
}

// Classic bars: white, yellow, cyan, green, magenta, red, blue, black.
const int kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                         {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};

// 5x7 digits, one row a byte, bit 4 leftmost.
const uint8_t kDigits[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};

constexpr int kScrollPixels = 8;  // even, so chroma moves by whole samples

}  // namespace

TestPattern::TestPattern(int width, int height, VisionStreamType type) : width(width), height(height), type(type) {
  bar_y.resize(2 * width);
  bar_u.resize(width);
  bar_v.resize(width);
  for (int x = 0; x < 2 * width; x++) {
    // Splits a period into eight bars: at width 1164, x = 145 gives 1160 / 1164 = bar 0 and x =
    // 146 gives 1168 / 1164 = bar 1.
    const int *c = kBars[(x % width) * 8 / width];
    Yuv yuv = to_yuv(c[0], c[1], c[2]);
    bar_y[x] = yuv.y;
    if (x % 2 == 0) {
      bar_u[x / 2] = yuv.u;
      bar_v[x / 2] = yuv.v;
    }
  }
  ramp_y.resize(width);
  // Runs from 16 at the left to 235 in the last column; the divisor needs a width of at least 2.
  for (int x = 0; x < width; x++) ramp_y[x] = uint8_t(16 + 219 * x / (width - 1));
}

void TestPattern::draw(VisionBuf *buf, uint32_t frame_id) const {
  // Rounded down to even so the border falls between chroma rows: a height of 1208 gives 1057,
  // then 1056.
  const int ramp_top = height * 7 / 8 / 2 * 2;
  // Widened to 64 bits first, so a large frame_id cannot wrap in the product. At width 1164, frame
  // 146 gives 1168 % 1164 = 4.
  int step = static_cast<int>((uint64_t(frame_id) * kScrollPixels) % width);
  // The second modulo turns width - 0 back into 0. The step must stay below width, as the row copy
  // reads width bytes from there out of 2 * width.
  if (type == VISION_STREAM_WIDE_ROAD) step = (width - step) % width;  // the other way
  step &= ~1;

  const int cw = width / 2;
  for (int y = 0; y < height; y++) {
    const uint8_t *src = y < ramp_top ? &bar_y[step] : ramp_y.data();
    memcpy(buf->y + size_t(y) * width, src, width);
  }
  for (int y = 0; y < height / 2; y++) {
    uint8_t *u = buf->u + size_t(y) * cw;
    uint8_t *v = buf->v + size_t(y) * cw;
    if (y * 2 < ramp_top) {
      // The chroma rows repeat with period cw; copy in two parts.
      int s = step / 2;
      memcpy(u, &bar_u[s], cw - s);
      memcpy(u + cw - s, bar_u.data(), s);
      memcpy(v, &bar_v[s], cw - s);
      memcpy(v + cw - s, bar_v.data(), s);
    } else {
      memset(u, 128, cw);
      memset(v, 128, cw);
    }
  }

  // Stream digit, a gap, then the counter, in the middle of the picture where
  // every view shows it.
  const int scale = digit_scale();
  // Roughly centres the stream digit and counter together. At 1164x874 a dot is 8 pixels, so x is
  // 390, the stream box ends at 446 and the counter starts at 454.
  const int x = width / 2 - 4 * 6 * scale, y = height / 2 - 5 * scale;
  draw_number(buf, static_cast<uint32_t>(type), 1, x, y);
  draw_number(buf, frame_id, 6, x + 8 * scale, y);
  buf->set_frame_id(frame_id);
}

// Prints a fixed number of decimal digits: 42 in six digits shows as 000042, and higher digits
// that do not fit are dropped.
void TestPattern::draw_number(VisionBuf *buf, uint32_t value, int digits, int x0, int y0) const {
  const int scale = digit_scale();
  const int cell_w = 6 * scale, cell_h = 9 * scale;
  // Even edges and sizes make the box cover whole chroma samples, so clearing its colour does not
  // touch pixels beside it.
  int box_x = std::max(0, x0) & ~1, box_y = std::max(0, y0) & ~1;
  int box_w = std::min(digits * cell_w + scale, width - box_x) & ~1;
  int box_h = std::min(cell_h, height - box_y) & ~1;
  if (box_w <= 0 || box_h <= 0) return;

  // A black box with white digits, no colour.
  for (int y = 0; y < box_h; y++) memset(buf->y + size_t(box_y + y) * width + box_x, 16, box_w);
  for (int y = 0; y < box_h / 2; y++) {
    memset(buf->u + size_t(box_y / 2 + y) * (width / 2) + box_x / 2, 128, box_w / 2);
    memset(buf->v + size_t(box_y / 2 + y) * (width / 2) + box_x / 2, 128, box_w / 2);
  }
  // Goes from right to left because value % 10 yields the lowest digit first.
  for (int d = digits - 1; d >= 0; d--, value /= 10) {
    const uint8_t *glyph = kDigits[value % 10];
    int gx = box_x + scale + d * cell_w, gy = box_y + scale;
    for (int row = 0; row < 7; row++) {
      for (int col = 0; col < 5; col++) {
        if (!(glyph[row] & (0x10 >> col))) continue;
        for (int sy = 0; sy < scale; sy++) {
          int py = gy + row * scale + sy, px = gx + col * scale;
          // Dots that would cross the box edge are left out, which keeps a clipped box from
          // writing past the picture.
          if (py >= box_y + box_h || px + scale > box_x + box_w) continue;
          memset(buf->y + size_t(py) * width + px, 235, scale);
        }
      }
    }
  }
}

SyntheticCamera::SyntheticCamera(const std::string &name, int width, int height) : server(name) {
  const struct {
    VisionStreamType type;
    int width, height;
  } defaults[] = {
      {VISION_STREAM_ROAD, ROAD_CAMERA.width, ROAD_CAMERA.height},
      {VISION_STREAM_WIDE_ROAD, WIDE_ROAD_CAMERA.width, WIDE_ROAD_CAMERA.height},
      {VISION_STREAM_DRIVER, DRIVER_CAM_WIDTH, DRIVER_CAM_HEIGHT},
  };
  for (const auto &d : defaults) {
    int w = width > 0 ? width : d.width, h = height > 0 ? height : d.height;
    streams.push_back({d.type, w, h, TestPattern(w, h, d.type)});
  }
}

bool SyntheticCamera::start() {
  for (const Stream &s : streams) {
    if (!server.create_buffers(s.type, kBuffersPerStream, false, s.width, s.height)) return false;
  }
  // Started only once every stream has its buffers, so no client is served a half-built set.
  server.start_listener();
  return true;
}

void SyntheticCamera::step() {
  // Incremented before drawing: the first frame is number 1, and frames_sent stays 0 until then.
  frame_id++;
  for (const Stream &s : streams) {
    VisionBuf *buf = server.get_buffer(s.type);
    VisionIpcBufExtra extra = {frame_id, nanos_since_boot(), 0};
    s.pattern.draw(buf, frame_id);
    // Taken after drawing, while the time set above is taken before it, so the two enclose the
    // drawing.
    extra.timestamp_eof = nanos_since_boot();
    server.send(buf, &extra);
  }
}
