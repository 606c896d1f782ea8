// A vision client connecting to a server that replies with arbitrary bytes
// and descriptors, then receiving arbitrary announcements: nothing may be
// mapped or read outside what the descriptors hold, no descriptor may leak,
// and the process must survive.
//
// Input: one byte (descriptor count 0..7, bit 3: leave them unsealed), then
// per descriptor 2 bytes of size in 64-byte units, 2 bytes of reply length,
// the reply bytes, and the rest as one announcement packet.

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/swaglog.h"
#include "tavlo/visionipc/ipc.h"
#include "tavlo/visionipc/visionipc_client.h"

namespace {

int open_descriptors() {
  int n = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (readdir(d) != nullptr) n++;
    closedir(d);
  }
  return n;
}

struct Reply {
  std::vector<uint8_t> bytes;
  std::vector<int> fds;
};

// Answers one connection with the reply, then closes it.
void serve_once(int listen_fd, Reply *reply) {
  int conn = ipc_accept(listen_fd);
  if (conn < 0) return;
  int request = 0;
  int got = 0;
  ipc_sendrecv_with_fds(false, conn, &request, sizeof(request), nullptr, 0, &got);
  if (!reply->bytes.empty() || !reply->fds.empty()) {
    uint8_t empty = 0;
    void *buf = reply->bytes.empty() ? &empty : reply->bytes.data();
    size_t len = reply->bytes.empty() ? 1 : reply->bytes.size();
    ipc_sendrecv_with_fds(true, conn, buf, len, reply->fds.data(), int(reply->fds.size()), nullptr);
  }
  close(conn);
}

struct Setup {
  std::string name = "fuzz" + std::to_string(getpid());
  std::unique_ptr<Context> ctx;
  std::unique_ptr<PubSocket> pub;
  std::unique_ptr<VisionIpcClient> client;
  Setup() {
    unsetenv("LANVIK_PREFIX");
    // The log sink opens its socket on first use: open it now, so the
    // descriptor count below only sees the client's own.
    setenv("LANVIK_LOG_ENDPOINT", "inproc://fuzz_visionipc", 1);
    LOGE("fuzzing the vision client");
    // The announcement publisher registers before the client subscribes;
    // then the queue file is unlinked (both keep their mapping).
    ctx.reset(Context::create());
    pub.reset(PubSocket::create(ctx.get(), get_endpoint_name(name, VISION_STREAM_ROAD), false));
    client = std::make_unique<VisionIpcClient>(name, VISION_STREAM_ROAD, false);
    unlink(("/dev/shm/" + get_endpoint_name(name, VISION_STREAM_ROAD)).c_str());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Setup setup;
  if (!setup.pub || size < 3) return 0;
  VisionIpcClient &client = *setup.client;
  // The client keeps one descriptor per buffer of its last connection.
  int before = open_descriptors() - client.num_buffers;

  size_t pos = 0;
  int count = data[pos] & 7;
  bool sealed = !(data[pos] & 8);
  pos++;
  Reply reply;
  for (int i = 0; i < count && pos + 2 <= size; i++, pos += 2) {
    size_t len = size_t(data[pos] | (data[pos + 1] << 8)) * 64;
    int fd = memfd_create("fuzz", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) continue;
    if (ftruncate(fd, off_t(len)) != 0) {
      close(fd);
      continue;
    }
    if (sealed) fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW);
    reply.fds.push_back(fd);
  }
  size_t reply_len = 0;
  if (pos + 2 <= size) {
    reply_len = std::min(size_t(data[pos] | (data[pos + 1] << 8)), size - pos - 2);
    pos += 2;
  }
  reply.bytes.assign(data + pos, data + pos + reply_len);
  pos += reply_len;

  // A listener per input, unlinked right after: nothing is left behind.
  std::string path = ipc_socket_path(setup.name);
  int listener = ipc_bind(path.c_str());
  if (listener < 0) return 0;
  std::thread server(serve_once, listener, &reply);
  bool ok = client.connect(false);
  server.join();
  close(listener);
  unlink(path.c_str());
  if (ok && pos < size) {
    setup.pub->send(reinterpret_cast<char *>(const_cast<uint8_t *>(data + pos)), size - pos);
    client.recv(nullptr, 0);
  }
  for (int fd : reply.fds) close(fd);
  if (open_descriptors() - client.num_buffers != before) __builtin_trap();  // a descriptor leaked
  return 0;
}
