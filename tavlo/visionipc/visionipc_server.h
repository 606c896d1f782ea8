#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionbuf.h"
#include "tavlo/visionipc/visionipc.h"

// The producing side: owns the shared frame buffers of its streams, hands
// them to clients over the control socket and announces finished frames.
// Create every stream's buffers before start_listener().
class VisionIpcServer {
 public:
  VisionIpcServer(std::string name, void *device_id = nullptr, void *ctx = nullptr);
  ~VisionIpcServer();
  VisionIpcServer(const VisionIpcServer &) = delete;
  VisionIpcServer &operator=(const VisionIpcServer &) = delete;

  // The buffers of a stream in cyclic order; nullptr when it has none. The
  // buffer's frame-id slot reads VISIONBUF_FILLING until the producer sets
  // the new frame's id.
  VisionBuf *get_buffer(VisionStreamType type);

  // YUV buffers are planar 4:2:0 with stride = width; RGB ones are sized by
  // visionbuf_compute_aligned_width_and_height. Returns false (and adds
  // nothing) for a bad size or count or when memory cannot be had.
  bool create_buffers(VisionStreamType type, size_t num_buffers, bool rgb, size_t width, size_t height);
  bool create_buffers_with_sizes(VisionStreamType type, size_t num_buffers, bool rgb, size_t width, size_t height,
                                 size_t size, size_t stride, size_t uv_offset);

  // Announces a filled buffer. Returns the publisher's result, or -1 when
  // the buffer does not belong to this server.
  int send(VisionBuf *buf, VisionIpcBufExtra *extra, bool sync = true);

  void start_listener();

  uint64_t get_server_id() const { return server_id; }

 private:
  void *device_id = nullptr;
  void *ctx = nullptr;
  uint64_t server_id;

  std::atomic<bool> should_exit = false;
  std::string name;
  std::thread listener_thread;

  std::map<VisionStreamType, std::atomic<size_t>> cur_idx;
  std::map<VisionStreamType, std::vector<VisionBuf *>> buffers;
  std::map<VisionStreamType, std::map<VisionBuf *, size_t>> idxs;

  Context *msg_ctx = nullptr;
  std::map<VisionStreamType, PubSocket *> sockets;

  void listener();
  void serve(int fd);
  bool wait_readable(int fd, int timeout_ms);
};
