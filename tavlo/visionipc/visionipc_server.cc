/*
 * Allocates shared frame buffers per stream, lends them to a producer and gives clients access to
 * them. create_buffers and create_buffers_with_sizes fill the maps, start_listener then runs a
 * thread that answers control requests, and the producer alternates get_buffer and send for each
 * frame. The buffer map is not changed between the start of that thread and its join in the
 * destructor, which is why both sides read it without a lock. The random server_id goes into
 * records and announcements alike and lets a client notice a new instance.
 */
#include "tavlo/visionipc/visionipc_server.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#include "common/swaglog.h"
#include "tavlo/visionipc/ipc.h"

namespace {

// How long an accepted client may take to send its request.
constexpr int kRequestTimeoutMs = 1000;
constexpr int kPollSliceMs = 100;

}  // namespace

VisionIpcServer::VisionIpcServer(std::string name, void *device_id, void *ctx)
    : device_id(device_id), ctx(ctx), name(std::move(name)) {
  msg_ctx = Context::create();
  std::random_device rd;
  std::uniform_int_distribution<uint64_t> distribution(0, UINT64_MAX);
  server_id = distribution(rd);
}

VisionIpcServer::~VisionIpcServer() {
  should_exit = true;
  // serve reads the buffers on the listener thread, so the join must come before they are freed.
  if (listener_thread.joinable()) listener_thread.join();

  for (auto &[type, bufs] : buffers) {
    for (VisionBuf *buf : bufs) {
      if (buf->free() != 0) {
        cloudlog_e(CLOUDLOG_ERROR, __FILE__, __LINE__, "~VisionIpcServer", "Failed to free buffer");
      }
      delete buf;
    }
  }
  for (auto &[type, sock] : sockets) delete sock;
  delete msg_ctx;
}

bool VisionIpcServer::create_buffers(VisionStreamType type, size_t num_buffers, bool rgb, size_t width, size_t height) {
  // Bounds the sides before they are cast to int and multiplied.
  if (width == 0 || height == 0 || width > VISIONBUF_MAX_SIDE || height > VISIONBUF_MAX_SIDE) return false;
  if (rgb) {
    int aligned_w = 0, aligned_h = 0;
    visionbuf_compute_aligned_width_and_height(static_cast<int>(width), static_cast<int>(height), &aligned_w,
                                               &aligned_h);
    size_t stride = static_cast<size_t>(aligned_w) * 3;
    return create_buffers_with_sizes(type, num_buffers, rgb, width, height, stride * aligned_h, stride, 0);
  }
  // A full-size luma plane and two quarter-size chroma planes: 1920 x 1080 takes 3110400 bytes,
  // with the chroma starting at 2073600.
  return create_buffers_with_sizes(type, num_buffers, rgb, width, height, width * height * 3 / 2, width,
                                   width * height);
}

bool VisionIpcServer::create_buffers_with_sizes(VisionStreamType type, size_t num_buffers, bool rgb, size_t width,
                                                size_t height, size_t size, size_t stride, size_t uv_offset) {
  if (!visionipc_is_stream(type) || num_buffers == 0 || num_buffers >= VISIONIPC_MAX_BUFFERS) return false;
  // One set per stream, and none once the listener may be reading the map.
  if (buffers.count(type) != 0 || listener_thread.joinable()) return false;

  // Buffers gather here and enter the maps only when all steps have succeeded, so a failure leaves
  // the server unchanged.
  std::vector<VisionBuf *> created;
  bool ok = true;
  for (size_t i = 0; i < num_buffers && ok; i++) {
    auto *buf = new VisionBuf();
    ok = buf->allocate(size) == 0;
    if (ok) {
      buf->idx = i;
      buf->type = type;
      buf->server_id = server_id;
      if (device_id != nullptr) ok = buf->init_cl(device_id, ctx) == 0;
      if (rgb) {
        buf->init_rgb(width, height, stride);
      } else {
        buf->init_yuv(width, height, stride, uv_offset);
      }
    }
    // Added even when a step failed, so that the cleanup below deletes it too.
    created.push_back(buf);
  }

  PubSocket *sock = ok ? PubSocket::create(msg_ctx, get_endpoint_name(name, type), false) : nullptr;
  if (sock == nullptr) {
    for (VisionBuf *buf : created) {
      buf->free();
      delete buf;
    }
    LOGE("could not create %zu buffers for stream %d", num_buffers, static_cast<int>(type));
    return false;
  }

  for (VisionBuf *buf : created) idxs[type][buf] = buf->idx;
  buffers[type] = std::move(created);
  // get_buffer and send look up cur_idx and sockets with at(), which throws on a missing key, so
  // these entries must be made together with buffers.
  cur_idx[type] = 0;
  sockets[type] = sock;
  return true;
}

VisionBuf *VisionIpcServer::get_buffer(VisionStreamType type) {
  auto it = buffers.find(type);
  if (it == buffers.end() || it->second.empty()) return nullptr;
  // The counter only grows and the remainder picks the slot: with four buffers, count 5 gives
  // buffer 1, and a buffer comes round again four calls later.
  size_t i = cur_idx.at(type)++;
  VisionBuf *buf = it->second[i % it->second.size()];
  // Marked before the producer paints over the frame it held, so that a
  // client still copying that frame sees it go (visionbuf_copy_frame).
  buf->set_frame_id(VISIONBUF_FILLING);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  return buf;
}

int VisionIpcServer::send(VisionBuf *buf, VisionIpcBufExtra *extra, bool sync) {
  if (sync && buf->sync(VISIONBUF_SYNC_FROM_DEVICE) != 0) LOGE("Failed to sync buffer");
  auto it = buffers.find(buf->type);
  // The pointer itself must sit in the slot; a copy of a VisionBuf with the same type and idx gets
  // -1.
  if (it == buffers.end() || buf->idx >= it->second.size() || it->second[buf->idx] != buf) return -1;

  // A producer that does not stamp its frames itself still leaves the slot
  // naming the frame sent, not the "being filled" mark (readers check it).
  if (buf->get_frame_id() == VISIONBUF_FILLING) buf->set_frame_id(extra->frame_id);
  std::atomic_thread_fence(std::memory_order_seq_cst);

  VisionIpcPacket packet = {};
  packet.server_id = server_id;
  packet.idx = buf->idx;
  packet.extra = *extra;
  return sockets.at(buf->type)->send(reinterpret_cast<char *>(&packet), sizeof(packet));
}

void VisionIpcServer::start_listener() {
  // A thread stays joinable after listener has returned, so there is at most one per server.
  if (listener_thread.joinable()) return;
  listener_thread = std::thread(&VisionIpcServer::listener, this);
}

// Waits for fd to become readable in short slices so that shutdown is seen.
bool VisionIpcServer::wait_readable(int fd, int timeout_ms) {
  // A timeout of 1000 gives ten slices. An interrupted poll uses up a whole one, so signals can
  // shorten the wait but not stretch it.
  for (int waited = 0; waited < timeout_ms && !should_exit; waited += kPollSliceMs) {
    pollfd pfd = {fd, POLLIN, 0};
    int r = poll(&pfd, 1, kPollSliceMs);
    if (r > 0) return true;
    if (r < 0 && errno != EINTR && errno != EAGAIN) return false;
  }
  return false;
}

void VisionIpcServer::listener() {
  std::printf("Starting listener for: %s\n", name.c_str());
  std::fflush(stdout);

  std::string path = ipc_socket_path(name);
  int sock = path.empty() ? -1 : ipc_bind(path.c_str());
  if (sock < 0) {
    LOGE("could not bind the control socket of %s", name.c_str());
    return;
  }

  while (!should_exit) {
    pollfd pfd = {sock, POLLIN, 0};
    int r = poll(&pfd, 1, kPollSliceMs);
    if (r < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      std::printf("poll failed, stopping listener\n");
      break;
    }
    if (r == 0) continue;

    int fd = ipc_accept(sock);
    if (fd < 0) {
      LOGW("could not accept a vision client");
      continue;
    }
    // Clients are answered one at a time, and each connection carries a single request.
    serve(fd);
    close(fd);
  }

  std::printf("Stopping listener for: %s\n", name.c_str());
  std::fflush(stdout);
  close(sock);
  unlink(path.c_str());
}

void VisionIpcServer::serve(int fd) {
  if (!wait_readable(fd, kRequestTimeoutMs)) {
    LOGW("vision client sent no request");
    return;
  }
  int32_t request = -1;
  int r = ipc_sendrecv_with_fds(false, fd, &request, sizeof(request), nullptr, 0, nullptr);
  if (r != sizeof(request)) {
    LOGW("malformed vision request (%d bytes)", r);
    return;
  }

  if (request == VISION_STREAM_MAX) {
    std::vector<int32_t> types;
    for (auto &[type, bufs] : buffers) types.push_back(type);
    ipc_sendrecv_with_fds(true, fd, types.data(), types.size() * sizeof(int32_t), nullptr, 0, nullptr);
    return;
  }

  auto it = buffers.find(static_cast<VisionStreamType>(request));
  if (!visionipc_is_stream(request) || it == buffers.end()) {
    std::printf("got request for invalid buffer type: %d\n", request);
    std::fflush(stdout);
    // Closing without a reply makes the client's connect fail.
    return;
  }

  const std::vector<VisionBuf *> &bufs = it->second;
  // Copies, so that fields can be cleared for the client while the live buffers keep theirs.
  auto records = std::make_unique<VisionBuf[]>(bufs.size());
  std::vector<int> fds(bufs.size());
  for (size_t i = 0; i < bufs.size(); i++) {
    records[i] = *bufs[i];
    records[i].server_id = server_id;
    records[i].handle = 0;
    records[i].buf_cl = nullptr;
    records[i].copy_q = nullptr;
    // Position pairs a descriptor with its record; import_reply relies on it.
    fds[i] = bufs[i]->fd;
  }
  if (ipc_sendrecv_with_fds(true, fd, records.get(), sizeof(VisionBuf) * bufs.size(), fds.data(),
                            static_cast<int>(fds.size()), nullptr) < 0) {
    LOGW("could not send the buffers of stream %d", request);
  }
}
