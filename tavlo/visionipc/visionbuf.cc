#include "tavlo/visionipc/visionbuf.h"

#include <atomic>
#include <cstring>

namespace {

size_t align_up(size_t v, size_t a) { return (v + a - 1) / a * a; }

}  // namespace

void visionbuf_compute_aligned_width_and_height(int width, int height, int *aligned_w, int *aligned_h) {
  *aligned_w = static_cast<int>(align_up(width, 32));
  *aligned_h = static_cast<int>(align_up(height, 32));
}

void VisionBuf::init_rgb(size_t w, size_t h, size_t s) {
  rgb = true;
  width = w;
  height = h;
  stride = s;
}

void VisionBuf::init_yuv(size_t w, size_t h, size_t s, size_t uv_off) {
  rgb = false;
  width = w;
  height = h;
  stride = s;
  uv_offset = uv_off;

  y = static_cast<uint8_t *>(addr);
  u = y + width * height;
  v = u + (width / 2) * (height / 2);
  uv = y + uv_offset;
}

// The slot follows the image directly, so it is 8-byte aligned only when len
// is (a 1164x874 frame is 1526004 bytes).
uint64_t VisionBuf::get_frame_id() {
  uint64_t id;
  memcpy(&id, frame_id, sizeof(id));
  return id;
}

void VisionBuf::set_frame_id(uint64_t id) { memcpy(frame_id, &id, sizeof(id)); }

bool visionbuf_copy_frame(VisionBuf *buf, uint64_t frame_id, void *dst, size_t n) {
  if (buf->addr == nullptr || n > buf->len || buf->get_frame_id() != frame_id) return false;
  // The image is read between two reads of the slot, never before the first
  // or after the second (the producer marks the slot before it paints).
  std::atomic_thread_fence(std::memory_order_seq_cst);
  memcpy(dst, buf->addr, n);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  return buf->get_frame_id() == frame_id;
}

void VisionBuf::clear_local() {
  addr = nullptr;
  frame_id = nullptr;
  fd = -1;
  y = u = v = uv = nullptr;
  buf_cl = nullptr;
  copy_q = nullptr;
  handle = 0;
}

const char *visionbuf_check_record(const VisionBuf &b) {
  // The record arrives as raw bytes: a bool holding anything but 0 or 1
  // must not be read as a bool.
  uint8_t rgb_byte;
  memcpy(&rgb_byte, &b.rgb, sizeof(rgb_byte));
  if (rgb_byte > 1) return "rgb flag is neither 0 nor 1";
  if (b.len == 0 || b.mmap_len != b.len + sizeof(uint64_t) || b.mmap_len < b.len) return "mmap_len is not len + 8";
  if (b.width == 0 || b.height == 0 || b.width > VISIONBUF_MAX_SIDE || b.height > VISIONBUF_MAX_SIDE) {
    return "frame size out of range";
  }
  if (b.width % 2 != 0 || b.height % 2 != 0) return "odd frame size";
  // Sides are bounded, so none of the products below overflow.
  if (b.rgb) {
    if (b.stride < b.width * 3 || b.stride > VISIONBUF_MAX_SIDE * 4) return "bad RGB stride";
    if (b.stride * b.height > b.len) return "RGB image beyond len";
  } else {
    if (b.stride != b.width) return "stride is not the width";
    if (b.uv_offset != b.width * b.height) return "chroma offset is not width * height";
    if (b.width * b.height * 3 / 2 > b.len) return "planes beyond len";
  }
  return nullptr;
}
