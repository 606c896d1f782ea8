// Draws the robot body's two face animations and writes them as looping
// GIFs: awake (round eyes that look around and blink) and asleep (closed
// eyes with rising z's). Everything is computed from integers, so every
// build writes the same bytes.
//
//   draw_body_faces OUT_DIR   -> OUT_DIR/awake.gif, OUT_DIR/sleep.gif

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int W = 640, H = 320;
enum : uint8_t { BLACK, WHITE, GREY, DARK };

struct Frame {
  std::vector<uint8_t> px = std::vector<uint8_t>(W * H, BLACK);
  int delay_cs = 10;  // hundredths of a second

  void set(int x, int y, uint8_t c) {
    if (x >= 0 && x < W && y >= 0 && y < H) px[y * W + x] = c;
  }
  // Ellipse centred on (cx, cy) with radii rx, ry (pixel centres inside).
  void ellipse(int cx, int cy, int rx, int ry, uint8_t c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = cy - ry; y <= cy + ry; y++) {
      for (int x = cx - rx; x <= cx + rx; x++) {
        const long dx = x - cx, dy = y - cy;
        if (dx * dx * ry * ry + dy * dy * rx * rx <= long(rx) * rx * ry * ry) set(x, y, c);
      }
    }
  }
  // The lower half of an elliptic ring: a closed, smiling eyelid.
  void lid(int cx, int cy, int rx, int ry, int thick, uint8_t c) {
    for (int y = cy; y <= cy + ry; y++) {
      for (int x = cx - rx; x <= cx + rx; x++) {
        const long dx = x - cx, dy = y - cy;
        const long outer = dx * dx * ry * ry + dy * dy * rx * rx;
        const long irx = rx - thick, iry = ry - thick;
        const long inner = dx * dx * iry * iry + dy * dy * irx * irx;
        if (outer <= long(rx) * rx * ry * ry && inner > irx * irx * iry * iry) set(x, y, c);
      }
    }
  }
  void rect(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y < y1; y++) {
      for (int x = x0; x < x1; x++) set(x, y, c);
    }
  }
  // A thick line from (x0, y0) to (x1, y1).
  void line(int x0, int y0, int x1, int y1, int thick, uint8_t c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; i++) {
      const int x = x0 + (x1 - x0) * i / std::max(steps, 1), y = y0 + (y1 - y0) * i / std::max(steps, 1);
      rect(x - thick / 2, y - thick / 2, x - thick / 2 + thick, y - thick / 2 + thick, c);
    }
  }
  // A letter z of the given size with its top-left corner at (x, y).
  void z(int x, int y, int size, uint8_t c) {
    const int t = std::max(3, size / 6);
    line(x, y, x + size, y, t, c);
    line(x + size, y, x, y + size, t, c);
    line(x, y + size, x + size, y + size, t, c);
  }
};

const int EYE_L = 200, EYE_R = 440, EYE_Y = 150, EYE_RX = 78, EYE_RY = 90;

// Open eyes looking dx pixels sideways, opened to percent of their height.
Frame awake_frame(int dx, int open_percent, int delay) {
  Frame f;
  f.delay_cs = delay;
  for (int cx : {EYE_L, EYE_R}) {
    const int ry = EYE_RY * open_percent / 100;
    if (ry < 8) {
      f.rect(cx - EYE_RX, EYE_Y - 4, cx + EYE_RX, EYE_Y + 4, WHITE);
      continue;
    }
    f.ellipse(cx, EYE_Y, EYE_RX, ry, WHITE);
    f.ellipse(cx + dx, EYE_Y + 10 * open_percent / 100, 30, 30 * open_percent / 100, BLACK);
    f.ellipse(cx + dx + 10, EYE_Y - 6, 8, 8 * open_percent / 100, WHITE);  // catch light
  }
  // A small smile.
  f.lid(320, 250, 46, 26, 8, GREY);
  return f;
}

std::vector<Frame> awake() {
  return {awake_frame(0, 100, 120), awake_frame(-26, 100, 60), awake_frame(-26, 100, 60), awake_frame(0, 100, 40),
          awake_frame(26, 100, 60), awake_frame(26, 100, 60),  awake_frame(0, 100, 80),   awake_frame(0, 45, 4),
          awake_frame(0, 0, 6),     awake_frame(0, 45, 4)};
}

std::vector<Frame> sleep() {
  std::vector<Frame> frames;
  for (int i = 0; i < 6; i++) {
    Frame f;
    f.delay_cs = 35;
    for (int cx : {EYE_L, EYE_R}) f.lid(cx, EYE_Y, EYE_RX - 10, 40, 10, WHITE);
    f.rect(304, 246, 336, 256, GREY);
    // Three z's drifting up and to the right, a step per frame.
    for (int k = 0; k < 3; k++) {
      const int phase = (i + 2 * k) % 6;
      const int size = 18 + 6 * phase;
      f.z(480 + 14 * phase, 110 - 16 * phase, size, phase < 5 ? GREY : DARK);
    }
    frames.push_back(f);
  }
  return frames;
}

bool write_gif(const std::string &path, const std::vector<Frame> &frames) {
  int err = 0;
  // Readable by all, like every other asset.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  GifFileType *gif = fd < 0 ? nullptr : EGifOpenFileHandle(fd, &err);
  if (!gif) {
    if (fd >= 0) close(fd);
    std::fprintf(stderr, "draw_body_faces: cannot write %s: %s\n", path.c_str(), GifErrorString(err));
    return false;
  }
  EGifSetGifVersion(gif, true);
  GifColorType colors[4] = {{0, 0, 0}, {255, 255, 255}, {115, 115, 115}, {40, 40, 40}};
  ColorMapObject *map = GifMakeMapObject(4, colors);
  bool ok = map && EGifPutScreenDesc(gif, W, H, 2, 0, map) == GIF_OK;
  // Loop for ever (the application extension browsers and Qt read).
  const unsigned char app[] = "NETSCAPE2.0";
  const unsigned char loop[] = {1, 0, 0};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, 11, app) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
       EGifPutExtensionTrailer(gif) == GIF_OK;
  for (const Frame &f : frames) {
    GraphicsControlBlock gcb = {DISPOSAL_UNSPECIFIED, false, f.delay_cs, NO_TRANSPARENT_COLOR};
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, W, H, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < H; y++) {
      ok = EGifPutLine(gif, const_cast<GifPixelType *>(&f.px[y * W]), W) == GIF_OK;
    }
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
  if (!ok) std::fprintf(stderr, "draw_body_faces: writing %s failed\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_body_faces OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  return write_gif(dir + "/awake.gif", awake()) && write_gif(dir + "/sleep.gif", sleep()) ? 0 : 1;
}
