#pragma once

#include <cstddef>
#include <cstdint>

// Wire types of the camera-frame transport. Both sides of the control socket
// and of the announcement socket use these layouts in machine byte order.

enum VisionStreamType : int32_t {
  VISION_STREAM_RGB_ROAD = 0,
  VISION_STREAM_RGB_DRIVER = 1,
  VISION_STREAM_RGB_WIDE_ROAD = 2,
  VISION_STREAM_ROAD = 3,
  VISION_STREAM_DRIVER = 4,
  VISION_STREAM_WIDE_ROAD = 5,
  VISION_STREAM_MAP = 6,
  // Not a stream: the request for the list of available streams, and the bound.
  VISION_STREAM_MAX = 7,
};
static_assert(sizeof(VisionStreamType) == 4, "stream types travel as 32-bit values");

struct VisionIpcBufExtra {
  uint32_t frame_id;
  uint64_t timestamp_sof;
  uint64_t timestamp_eof;
};
static_assert(sizeof(VisionIpcBufExtra) == 24, "VisionIpcBufExtra is 24 bytes on the wire");
static_assert(offsetof(VisionIpcBufExtra, frame_id) == 0);
static_assert(offsetof(VisionIpcBufExtra, timestamp_sof) == 8);
static_assert(offsetof(VisionIpcBufExtra, timestamp_eof) == 16);

// One frame announcement on a stream's bus socket.
struct VisionIpcPacket {
  uint64_t server_id;
  uint64_t idx;
  VisionIpcBufExtra extra;
};
static_assert(sizeof(VisionIpcPacket) == 40, "VisionIpcPacket is 40 bytes on the wire");
static_assert(offsetof(VisionIpcPacket, server_id) == 0);
static_assert(offsetof(VisionIpcPacket, idx) == 8);
static_assert(offsetof(VisionIpcPacket, extra) == 16);

// Most buffers one connect reply may carry (and most descriptors a client accepts).
constexpr int VISIONIPC_MAX_BUFFERS = 128;

inline bool visionipc_is_stream(int32_t type) { return type >= 0 && type < VISION_STREAM_MAX; }

#include <string>

// The bus endpoint on which a server announces frames of one stream:
// "visionipc_<name>_<type>" on the shared-memory transport; on the socket
// transport the TCP port 9000 + type, for the names "camerad" and "navd"
// only (empty for any other name, which no socket accepts).
std::string get_endpoint_name(const std::string &name, VisionStreamType type);
