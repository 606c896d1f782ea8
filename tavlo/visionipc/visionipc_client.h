#pragma once

#include <set>
#include <string>

#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionbuf.h"
#include "tavlo/visionipc/visionipc.h"

// Receives frames of one stream of a vision server. The buffers are mapped
// once per connection; afterwards only the 40-byte announcements travel.
// One client belongs to one thread.
class VisionIpcClient {
 public:
  VisionIpcClient(std::string name, VisionStreamType type, bool conflate, void *device_id = nullptr,
                  void *ctx = nullptr);
  ~VisionIpcClient();
  VisionIpcClient(const VisionIpcClient &) = delete;
  VisionIpcClient &operator=(const VisionIpcClient &) = delete;

  // Waits up to timeout_ms for one announcement and returns its buffer, or
  // nullptr. A malformed announcement or one from another server instance
  // marks the client disconnected (call connect again).
  VisionBuf *recv(VisionIpcBufExtra *extra = nullptr, int timeout_ms = 100);
  // Fetches and maps the server's buffers of this stream. Non-blocking: one
  // attempt; blocking: retries every 100 ms until a server answers. The reply
  // is awaited at most about a second; a reply that is malformed or has no
  // buffers fails the connect with nothing held.
  bool connect(bool blocking = true);
  bool is_connected() { return connected; }

  // The streams a server offers; empty when it cannot be reached or answers
  // with something else than a list of stream types.
  static std::set<VisionStreamType> getAvailableStreams(const std::string &name, bool blocking = true);

  std::string name;
  Context *msg_ctx = nullptr;
  SubSocket *sock = nullptr;
  Poller *poller = nullptr;
  void *device_id = nullptr;
  void *ctx = nullptr;
  bool connected = false;
  VisionStreamType type;
  int num_buffers = 0;
  VisionBuf buffers[VISIONIPC_MAX_BUFFERS];

 private:
  void free_buffers(const char *func);
  bool import_reply(VisionBuf *records, const int *fds, int count);
};
