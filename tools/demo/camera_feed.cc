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
  if (last_road_ == nullptr || drive.state().t != last_road_t_) {
    // Painted straight into the shared buffer: no second copy of a moving picture.
    road_.render(drive, buf->y, buf->u, buf->v);
    last_road_t_ = drive.state().t;
  } else if (buf != last_road_) {
    // A standing drive repeats the picture still held by the buffer sent
    // last, which the ring hands out again only after the others.
    memcpy(buf->addr, last_road_->addr, buf->len);
  }
  last_road_ = buf;
  announce(buf, frame_id, sof);
}

void CameraFeed::send_driver(const DemoDrive &drive, uint32_t frame_id, bool rhd) {
  const uint64_t sof = nanos_since_boot();
  VisionBuf *buf = server_.get_buffer(VISION_STREAM_DRIVER);
  face_.render(drive.state(), rhd, buf->y, buf->u, buf->v);
  announce(buf, frame_id, sof);
}
