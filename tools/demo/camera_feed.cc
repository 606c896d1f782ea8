#include "tools/demo/camera_feed.h"

#include <cstring>

#include "common/timing.h"
#include "tools/demo/camera_model.h"

CameraFeed::CameraFeed(const std::string &name) : server_(name) {}

bool CameraFeed::start() {
  if (!server_.create_buffers(VISION_STREAM_ROAD, BUFFERS, false, ROAD_FRAME_W, ROAD_FRAME_H) ||
      !server_.create_buffers(VISION_STREAM_DRIVER, BUFFERS, false, DriverFace::WIDTH, DriverFace::HEIGHT)) {
    return false;
  }
  server_.start_listener();
  return true;
}

void CameraFeed::announce(VisionBuf *buf, uint32_t frame_id, uint64_t sof) {
  buf->set_frame_id(frame_id);
  VisionIpcBufExtra extra = {frame_id, sof, nanos_since_boot()};
  server_.send(buf, &extra);
}

void CameraFeed::send_road(const DemoDrive &drive, uint32_t frame_id) {
  const uint64_t sof = nanos_since_boot();
  VisionBuf *buf = server_.get_buffer(VISION_STREAM_ROAD);
  const size_t size = size_t(ROAD_FRAME_W) * ROAD_FRAME_H * 3 / 2;
  if (drive.state().t != last_road_t_) {
    last_road_.resize(size);
    uint8_t *y = last_road_.data(), *u = y + size_t(ROAD_FRAME_W) * ROAD_FRAME_H;
    road_.render(drive, y, u, u + size_t(ROAD_FRAME_W) * ROAD_FRAME_H / 4);
    last_road_t_ = drive.state().t;
  }
  // The buffer's planes are contiguous: Y, then U, then V.
  memcpy(buf->y, last_road_.data(), size);
  announce(buf, frame_id, sof);
}

void CameraFeed::send_driver(const DemoDrive &drive, uint32_t frame_id, bool rhd) {
  const uint64_t sof = nanos_since_boot();
  VisionBuf *buf = server_.get_buffer(VISION_STREAM_DRIVER);
  face_.render(drive.state(), rhd, buf->y, buf->u, buf->v);
  announce(buf, frame_id, sof);
}
