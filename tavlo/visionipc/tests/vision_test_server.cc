// A vision server for the tests, run as its own process:
//   vision_test_server NAME frames|silent
// Road stream: 4 YUV buffers of 64x48; driver stream: 2 of 32x16. In
// "frames" mode a road frame goes out every 10 ms with frame id n, every
// luma byte n & 0xff, the frame-id slot n, and extras (n, 1000 n, 1000 n + 500).
// It stops when its standard input closes.

#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tavlo/visionipc/visionipc_server.h"

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  bool frames = std::string(argv[2]) == "frames";

  VisionIpcServer server(argv[1]);
  if (!server.create_buffers(VISION_STREAM_ROAD, 4, false, 64, 48) ||
      !server.create_buffers(VISION_STREAM_DRIVER, 2, false, 32, 16)) {
    return 1;
  }
  server.start_listener();

  for (uint32_t n = 1;; n++) {
    pollfd pfd = {STDIN_FILENO, POLLIN, 0};
    if (poll(&pfd, 1, 10) != 0) break;  // input closed (or anything at all): stop
    if (!frames) continue;
    VisionBuf *buf = server.get_buffer(VISION_STREAM_ROAD);
    memset(buf->y, n & 0xff, buf->width * buf->height);
    buf->set_frame_id(n);
    VisionIpcBufExtra extra = {n, 1000ull * n, 1000ull * n + 500};
    server.send(buf, &extra);
  }
  return 0;
}
