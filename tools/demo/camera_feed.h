#pragma once

#include <cstdint>
#include <string>

#include "tavlo/visionipc/visionipc_server.h"
#include "tools/demo/drive.h"
#include "tools/demo/driver_face.h"
#include "tools/demo/road_scene.h"

// The demo's camera server: the painted road on the road stream and the
// drawn driver on the driver stream, under the usual camera server name.
class CameraFeed {
 public:
  explicit CameraFeed(const std::string &name = "camerad");
  // Creates the buffers and starts answering clients; false on failure.
  bool start();
  // Paints and announces one road frame of the drive's current state
  // (painted once per state: a standing drive repeats its picture).
  void send_road(const DemoDrive &drive, uint32_t frame_id);
  // Announces one driver frame, the driver on the side of the hand of drive.
  void send_driver(const DemoDrive &drive, uint32_t frame_id, bool rhd = false);

  static const int BUFFERS = 4;

 private:
  void announce(VisionBuf *buf, uint32_t frame_id, uint64_t sof);

  VisionIpcServer server_;
  RoadScene road_;
  VisionBuf *last_road_ = nullptr;  // the buffer sent last ...
  double last_road_t_ = -1;         // ... and the drive time its picture shows
  DriverFace face_;
};
