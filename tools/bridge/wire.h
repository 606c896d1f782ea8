#pragma once

// The bridge's records: what travels between the car end and the laptop
// end, one record per ZeroMQ message. All numbers little-endian; every
// record starts with its kind. README.md ("Network bridge") describes the
// format for other programs.
//
//   HELLO   laptop -> car   u8 1, u8 version; sent every 250 ms (keepalive)
//   STATUS  car -> laptop   u8 2, u8 version, u64 session, u8 count,
//                           count x (u8 stream type, u16 width, u16 height);
//                           every 250 ms and on a change of the streams
//   MESSAGE both ways       u8 3, u8 service (index in the service table),
//                           u32 sequence (per service), the bus message
//   FRAME   car -> laptop   u8 4, u8 stream type, u32 sequence (per stream),
//                           u8 flags (bit 0: key frame), u16 width,
//                           u16 height, u32 size of the access unit, u32
//                           offset, then that piece of one H.264 Annex B
//                           access unit; a frame travels as one or more
//                           pieces in order, so that messages can pass
//                           between them
//   ACK     laptop -> car   u8 5, u8 stream type, u32 sequence, u8 flags
//                           (bit 0: start the stream again with a key
//                           frame): a frame was taken (the car end's credit)
//   TAKEN   laptop -> car   u8 6, u32 bytes: a FRAME piece of that many
//                           bytes arrived (the car end's byte window)

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t BRIDGE_VERSION = 2;
constexpr int BRIDGE_DEFAULT_PORT = 8270;

enum BridgeKind : uint8_t {
  BRIDGE_HELLO = 1,
  BRIDGE_STATUS = 2,
  BRIDGE_MESSAGE = 3,
  BRIDGE_FRAME = 4,
  BRIDGE_ACK = 5,
  BRIDGE_TAKEN = 6,
};

// Limits a receiver holds every record to.
constexpr size_t BRIDGE_MAX_MESSAGE = 2u << 20;  // one bus message
constexpr size_t BRIDGE_MAX_FRAME = 4u << 20;    // one encoded frame, all its pieces
constexpr int BRIDGE_MAX_SIDE = 4096;            // frame width and height
constexpr size_t BRIDGE_MAX_STREAMS = 4;
// ZeroMQ refuses (and disconnects) anything larger than this outright.
constexpr int64_t BRIDGE_MAX_RECORD = 8 << 20;

struct BridgeStream {
  uint8_t type = 0;  // VisionStreamType: road (3) or driver (4)
  uint16_t width = 0, height = 0;
  bool operator==(const BridgeStream &o) const { return type == o.type && width == o.width && height == o.height; }
  bool operator!=(const BridgeStream &o) const { return !(*this == o); }
};

// A parsed record; pointers point into the received bytes.
struct BridgeRecord {
  BridgeKind kind = BRIDGE_HELLO;
  uint8_t version = 0;
  uint64_t session = 0;
  std::vector<BridgeStream> streams;
  uint8_t service = 0;  // MESSAGE
  uint8_t stream = 0;   // FRAME, ACK
  uint32_t seq = 0;
  bool key = false;  // FRAME: a key frame; ACK: one is wanted
  uint16_t width = 0, height = 0;
  uint32_t total = 0, offset = 0;  // FRAME: the access unit's size, where this piece starts
  uint32_t taken = 0;              // TAKEN: bytes
  const uint8_t *body = nullptr;   // MESSAGE: the bus message; FRAME: this piece of the video
  size_t body_size = 0;
};

std::string bridge_hello();
std::string bridge_status(uint64_t session, const std::vector<BridgeStream> &streams);
std::string bridge_message(uint8_t service, uint32_t seq, const void *data, size_t size);
// The header of a FRAME piece: bytes [offset, offset + piece) of an access
// unit of `total` bytes follow it.
std::string bridge_frame_header(uint8_t stream, uint32_t seq, bool key, uint16_t width, uint16_t height, uint32_t total,
                                uint32_t offset);
std::string bridge_ack(uint8_t stream, uint32_t seq, bool want_key = false);
std::string bridge_taken(uint32_t bytes);

// Parses and checks a record: its kind and size, the limits, a known
// service whose message is a readable bus event, a camera stream type the
// bridge carries. False with the reason in *why (a fixed text) otherwise.
bool bridge_parse(const uint8_t *data, size_t size, BridgeRecord *out, const char **why);

// The camera streams the bridge carries.
bool bridge_stream_known(uint8_t type);
