#pragma once

#include <cstddef>
#include <cstdint>

#include "tavlo/visionipc/visionipc.h"

// Direction arguments of VisionBuf::sync.
#define VISIONBUF_SYNC_FROM_DEVICE 0
#define VISIONBUF_SYNC_TO_DEVICE 1

// One shared frame buffer: `len` bytes of image followed by an 8-byte slot
// holding the frame id. The object itself is also the per-buffer record of
// the connect reply (152 bytes); fields marked local mean nothing in another
// process and are recomputed on import.
class VisionBuf {
 public:
  size_t len = 0;
  size_t mmap_len = 0;           // len + 8
  void *addr = nullptr;          // local
  uint64_t *frame_id = nullptr;  // local: addr + len, not always aligned; use get/set_frame_id
  int fd = -1;                   // local: replaced by the received descriptor
  bool rgb = false;

  size_t width = 0;
  size_t height = 0;
  size_t stride = 0;
  size_t uv_offset = 0;

  uint8_t *y = nullptr;   // local
  uint8_t *u = nullptr;   // local
  uint8_t *v = nullptr;   // local
  uint8_t *uv = nullptr;  // local

  uint64_t server_id = 0;
  size_t idx = 0;
  VisionStreamType type = VISION_STREAM_ROAD;

  void *buf_cl = nullptr;  // local: compute buffer; sent as 0
  void *copy_q = nullptr;  // local: compute queue; sent as 0
  int32_t handle = 0;      // local: allocator handle; sent as 0

  // Server side: a new shared region of length image bytes plus the frame-id
  // slot, mapped and zeroed. Returns 0, or -1 with nothing held.
  int allocate(size_t length);
  // Client side: maps `fd` after checking that it can back mmap_len bytes for
  // as long as it is mapped. Returns 0, or -1 with nothing mapped (fd stays
  // open; free() closes it).
  int import();
  // Binds a compute buffer over the mapping. Returns 0, or -1 when there is
  // no compute backend (there is none in this build).
  int init_cl(void *device_id, void *ctx);
  void init_rgb(size_t width, size_t height, size_t stride);
  void init_yuv(size_t width, size_t height, size_t stride, size_t uv_offset);
  // Cache maintenance before the CPU reads (VISIONBUF_SYNC_FROM_DEVICE) or
  // after it wrote (VISIONBUF_SYNC_TO_DEVICE). Returns 0 or -1.
  int sync(int dir);
  // Unmaps and closes. Returns 0 or the first failure (-1); the buffer is
  // empty afterwards either way.
  int free();

  uint64_t get_frame_id();
  void set_frame_id(uint64_t id);

  // Forgets every process-local field of a record that came from a peer, so
  // that nothing here ever acts on the sender's pointers or handles.
  void clear_local();
};

// The record layout is the wire format: pin it.
static_assert(sizeof(VisionBuf) == 152, "VisionBuf record is 152 bytes on the wire");
static_assert(offsetof(VisionBuf, len) == 0);
static_assert(offsetof(VisionBuf, mmap_len) == 8);
static_assert(offsetof(VisionBuf, addr) == 16);
static_assert(offsetof(VisionBuf, frame_id) == 24);
static_assert(offsetof(VisionBuf, fd) == 32);
static_assert(offsetof(VisionBuf, rgb) == 36);
static_assert(offsetof(VisionBuf, width) == 40);
static_assert(offsetof(VisionBuf, height) == 48);
static_assert(offsetof(VisionBuf, stride) == 56);
static_assert(offsetof(VisionBuf, uv_offset) == 64);
static_assert(offsetof(VisionBuf, y) == 72);
static_assert(offsetof(VisionBuf, u) == 80);
static_assert(offsetof(VisionBuf, v) == 88);
static_assert(offsetof(VisionBuf, uv) == 96);
static_assert(offsetof(VisionBuf, server_id) == 104);
static_assert(offsetof(VisionBuf, idx) == 112);
static_assert(offsetof(VisionBuf, type) == 120);
static_assert(offsetof(VisionBuf, buf_cl) == 128);
static_assert(offsetof(VisionBuf, copy_q) == 136);
static_assert(offsetof(VisionBuf, handle) == 144);

// The frame-id slot of a buffer the server has handed out to be filled
// (VisionIpcServer::get_buffer) until its producer writes the new frame's id.
constexpr uint64_t VISIONBUF_FILLING = UINT64_MAX;

// Copies the first n bytes of the image into dst when the buffer holds frame
// `frame_id` from before the copy to after it. False when the server took
// the buffer for a later frame first: a reader that lags a whole ring behind
// would otherwise get another frame, or two frames mixed.
bool visionbuf_copy_frame(VisionBuf *buf, uint64_t frame_id, void *dst, size_t n);

// Largest frame side a record may describe.
constexpr size_t VISIONBUF_MAX_SIDE = 16384;

// Checks the shape of a record received from a peer: mmap_len = len + 8,
// width and height even, positive and at most VISIONBUF_MAX_SIDE, and the
// planes inside len (YUV: planar 4:2:0 with stride = width and the chroma at
// width * height; RGB: stride >= 3 * width). Returns nullptr when it holds,
// else a short reason for the log.
const char *visionbuf_check_record(const VisionBuf &buf);

// Sizes RGB buffers for the server: width and height rounded up to multiples
// of 32 (the platform has no further alignment rule).
void visionbuf_compute_aligned_width_and_height(int width, int height, int *aligned_w, int *aligned_h);
