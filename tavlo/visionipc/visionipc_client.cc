/*
 * Turns one control-socket exchange and a message subscription into frames a caller can read.
 * connect sends the stream number, receives one record and one descriptor per buffer and maps them
 * through import_reply; recv then waits on the subscriber and uses the index in an announcement to
 * pick one of those buffers. Both work on buffers and num_buffers, so recv has nothing to return
 * until connect has succeeded. getAvailableStreams asks over the same control socket and needs no
 * client object.
 */
#include "tavlo/visionipc/visionipc_client.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "common/swaglog.h"
#include "tavlo/visionipc/ipc.h"

namespace {

// Opens the control socket of a server; blocking retries until one answers.
int connect_to_server(const std::string &name, bool blocking) {
  std::string path = ipc_socket_path(name);
  if (path.empty()) {
    LOGE("invalid vision server name or bus prefix");
    return -1;
  }
  while (true) {
    int fd = ipc_connect(path.c_str());
    // From here a blocking call returns only with an open descriptor, which the caller must close.
    if (fd >= 0 || !blocking) return fd;
    std::printf("VisionIpcClient connecting\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void close_all(const int *fds, int count) {
  for (int i = 0; i < count; i++) close(fds[i]);
}

}  // namespace

VisionIpcClient::VisionIpcClient(std::string name, VisionStreamType type, bool conflate, void *device_id, void *ctx)
    : name(std::move(name)), device_id(device_id), ctx(ctx), type(type) {
  msg_ctx = Context::create();
  sock = SubSocket::create(msg_ctx, get_endpoint_name(this->name, type), "127.0.0.1", conflate, false);
  // Without a socket the poller stays null, which recv checks before it waits.
  if (sock != nullptr) {
    poller = Poller::create({sock});
  } else {
    LOGE("could not open the announcement socket of %s stream %d", this->name.c_str(), static_cast<int>(type));
  }
}

VisionIpcClient::~VisionIpcClient() {
  // The poller goes before the socket it polls, and the context last, since the socket was created
  // in it.
  free_buffers("~VisionIpcClient");
  delete poller;
  delete sock;
  delete msg_ctx;
}

void VisionIpcClient::free_buffers(const char *func) {
  for (int i = 0; i < num_buffers; i++) {
    if (buffers[i].free() != 0) {
      cloudlog_e(CLOUDLOG_ERROR, __FILE__, __LINE__, func, "Failed to free buffer %zu", static_cast<size_t>(i));
    }
  }
  // With a count of zero recv turns down any index, and a second call frees nothing.
  num_buffers = 0;
}

bool VisionIpcClient::connect(bool blocking) {
  connected = false;
  free_buffers(__func__);

  int fd = connect_to_server(name, blocking);
  if (fd < 0) return false;

  // Announcements queued before this request refer to an earlier connection.
  if (sock != nullptr) {
    while (Message *stale = sock->receive(true)) delete stale;
  }

  int32_t request = type;
  if (ipc_sendrecv_with_fds(true, fd, &request, sizeof(request), nullptr, 0, nullptr) != sizeof(request)) {
    close(fd);
    return false;
  }

  auto records = std::make_unique<VisionBuf[]>(VISIONIPC_MAX_BUFFERS);
  int fds[VISIONIPC_MAX_BUFFERS];
  int count = 0;
  int r = ipc_sendrecv_with_fds(false, fd, records.get(), sizeof(VisionBuf) * VISIONIPC_MAX_BUFFERS, fds,
                                VISIONIPC_MAX_BUFFERS, &count);
  close(fd);
  if (r < 0) {
    LOGE("no buffer reply from %s for stream %d", name.c_str(), static_cast<int>(type));
    return false;
  }
  // Each record needs its own descriptor: for three buffers r must be 3 * sizeof(VisionBuf) and
  // count 3. Until import_reply runs nobody else owns the descriptors, so they are closed here.
  if (count == 0 || static_cast<size_t>(r) != sizeof(VisionBuf) * count) {
    LOGE("malformed buffer reply from %s: %d bytes, %d descriptors", name.c_str(), r, count);
    close_all(fds, count);
    return false;
  }
  if (!import_reply(records.get(), fds, count)) return false;

  num_buffers = count;
  connected = true;
  return true;
}

// Takes ownership of every descriptor; on failure all of them are closed and
// nothing stays mapped.
bool VisionIpcClient::import_reply(VisionBuf *records, const int *fds, int count) {
  // All descriptors are stored before the first check, so the cleanup below can release those of
  // buffers the checks never reached.
  for (int i = 0; i < count; i++) {
    buffers[i] = records[i];
    buffers[i].clear_local();
    // The number in the record is valid only in the server's process; this one came with the
    // reply.
    buffers[i].fd = fds[i];
  }

  bool ok = true;
  for (int i = 0; i < count && ok; i++) {
    VisionBuf &b = buffers[i];
    // The first reason found skips the later tests, so import sees only records that passed the
    // ones before it.
    const char *reason = visionbuf_check_record(b);
    if (reason == nullptr && b.type != type) reason = "stream type differs from the request";
    // recv uses the announced index as a subscript, so idx must equal the position.
    if (reason == nullptr && b.idx != static_cast<size_t>(i)) reason = "index out of order";
    if (reason == nullptr && b.server_id != buffers[0].server_id) reason = "more than one server id";
    if (reason == nullptr && b.import() != 0) reason = "descriptor cannot back the buffer";
    if (reason == nullptr) {
      if (b.rgb) {
        b.init_rgb(b.width, b.height, b.stride);
      } else {
        b.init_yuv(b.width, b.height, b.stride, b.uv_offset);
      }
      if (device_id != nullptr && b.init_cl(device_id, ctx) != 0) reason = "no compute buffer";
    }
    if (reason != nullptr) {
      LOGE("refusing buffer %d from %s: %s", i, name.c_str(), reason);
      ok = false;
    }
  }
  if (!ok) {
    // num_buffers is still zero, so free_buffers would release nothing here.
    for (int i = 0; i < count; i++) buffers[i].free();
  }
  return ok;
}

VisionBuf *VisionIpcClient::recv(VisionIpcBufExtra *extra, int timeout_ms) {
  if (poller == nullptr) return nullptr;
  if (poller->poll(timeout_ms).empty()) return nullptr;

  std::unique_ptr<Message> msg(sock->receive(true));
  if (!msg) return nullptr;

  VisionIpcPacket packet;
  if (msg->getSize() != sizeof(packet)) {
    LOGE("announcement of %zu bytes from %s", msg->getSize(), name.c_str());
    connected = false;
    return nullptr;
  }
  memcpy(&packet, msg->getData(), sizeof(packet));
  if (packet.idx >= static_cast<uint64_t>(num_buffers)) {
    LOGE("announcement of buffer %llu from %s, which has %d", static_cast<unsigned long long>(packet.idx), name.c_str(),
         num_buffers);
    connected = false;
    return nullptr;
  }

  VisionBuf *buf = &buffers[packet.idx];
  if (buf->server_id != packet.server_id) {
    // The server restarted since we connected.
    connected = false;
    return nullptr;
  }
  if (extra != nullptr) *extra = packet.extra;
  if (buf->sync(VISIONBUF_SYNC_TO_DEVICE) != 0) LOGE("Failed to sync buffer");
  return buf;
}

std::set<VisionStreamType> VisionIpcClient::getAvailableStreams(const std::string &name, bool blocking) {
  std::set<VisionStreamType> streams;
  int fd = connect_to_server(name, blocking);
  if (fd < 0) return streams;

  // VISION_STREAM_MAX is no stream; the server answers it with its list of types.
  int32_t request = VISION_STREAM_MAX;
  int32_t reply[VISION_STREAM_MAX];
  int r = -1;
  if (ipc_sendrecv_with_fds(true, fd, &request, sizeof(request), nullptr, 0, nullptr) == sizeof(request)) {
    r = ipc_sendrecv_with_fds(false, fd, reply, sizeof(reply), nullptr, 0, nullptr);
  }
  close(fd);
  // r stays -1 when the request was not sent. Twelve bytes give three streams; a length that cuts
  // an integer is refused.
  if (r <= 0 || r % sizeof(int32_t) != 0) return streams;

  for (int i = 0; i < r / static_cast<int>(sizeof(int32_t)); i++) {
    if (!visionipc_is_stream(reply[i])) {
      LOGE("malformed stream list from %s", name.c_str());
      // One bad entry discards the whole list, including types already inserted.
      return {};
    }
    streams.insert(static_cast<VisionStreamType>(reply[i]));
  }
  return streams;
}
