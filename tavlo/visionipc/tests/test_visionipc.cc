// Client and server in separate processes: the helper vision_test_server
// (a real VisionIpcServer) or a forked fake server that answers with
// hand-made replies.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "common/swaglog.h"
#include "common/testing/test_env.h"
#include "tavlo/visionipc/ipc.h"
#include "tavlo/visionipc/tests/fd_count.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tavlo/visionipc/visionipc_server.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const char *kName = "vipctest";

// vision_test_server in its own process; it stops when we close its input.
class ServerProcess {
 public:
  explicit ServerProcess(const char *mode) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[0], STDIN_FILENO);
    const char *argv[] = {VISION_TEST_SERVER, kName, mode, nullptr};
    if (posix_spawn(&pid_, VISION_TEST_SERVER, &fa, nullptr, const_cast<char **>(argv), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(p[0]);
    stop_fd_ = p[1];
  }
  ~ServerProcess() { stop(); }
  // Returns how long the server took to exit.
  milliseconds stop() {
    auto t0 = Clock::now();
    if (stop_fd_ >= 0) close(stop_fd_);
    stop_fd_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return std::chrono::duration_cast<milliseconds>(Clock::now() - t0);
  }

 private:
  pid_t pid_ = -1;
  int stop_fd_ = -1;
};

bool connect_within(VisionIpcClient &client, milliseconds limit = milliseconds(5000)) {
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (client.connect(false)) return true;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return false;
}

std::set<VisionStreamType> streams_within(milliseconds limit = milliseconds(5000)) {
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    auto streams = VisionIpcClient::getAvailableStreams(kName, false);
    if (!streams.empty()) return streams;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return {};
}

class VisionIpc : public ::testing::Test {
 protected:
  void SetUp() override {
    // The logger opens its sockets on the first record; do that before any
    // descriptor counting, towards an endpoint that needs no reconnect
    // attempts (each would open a descriptor for a moment).
    setenv("LANVIK_LOG_ENDPOINT", "inproc://visionipc_test", 0);
    LOGD("vision ipc test");
  }
  TestEnv env;
};

TEST_F(VisionIpc, StreamsAndBufferRecords) {
  ServerProcess server("silent");
  EXPECT_EQ(streams_within(), (std::set<VisionStreamType>{VISION_STREAM_ROAD, VISION_STREAM_DRIVER}));

  VisionIpcClient road(kName, VISION_STREAM_ROAD, false);
  ASSERT_TRUE(connect_within(road));
  EXPECT_TRUE(road.is_connected());
  ASSERT_EQ(road.num_buffers, 4);
  for (int i = 0; i < road.num_buffers; i++) {
    const VisionBuf &b = road.buffers[i];
    EXPECT_EQ(b.idx, static_cast<size_t>(i));
    EXPECT_EQ(b.type, VISION_STREAM_ROAD);
    EXPECT_EQ(b.server_id, road.buffers[0].server_id);
    EXPECT_FALSE(b.rgb);
    EXPECT_EQ(b.width, 64u);
    EXPECT_EQ(b.height, 48u);
    EXPECT_EQ(b.stride, 64u);
    EXPECT_EQ(b.uv_offset, 64u * 48u);
    EXPECT_EQ(b.len, 64u * 48u * 3 / 2);
    EXPECT_EQ(b.mmap_len, b.len + 8);
    EXPECT_EQ(b.y, static_cast<uint8_t *>(b.addr));
    EXPECT_EQ(b.u, b.y + 64 * 48);
    EXPECT_EQ(b.v, b.u + 32 * 24);
    EXPECT_EQ(b.handle, 0);
    EXPECT_EQ(b.buf_cl, nullptr);
    EXPECT_TRUE(is_cloexec(b.fd));
  }

  VisionIpcClient driver(kName, VISION_STREAM_DRIVER, false);
  ASSERT_TRUE(connect_within(driver));
  ASSERT_EQ(driver.num_buffers, 2);
  EXPECT_EQ(driver.buffers[1].width, 32u);
  EXPECT_EQ(driver.buffers[0].server_id, road.buffers[0].server_id);

  // A stream the server does not have gets no reply: a failed connect, not
  // success with zero buffers.
  VisionIpcClient wide(kName, VISION_STREAM_WIDE_ROAD, false);
  EXPECT_FALSE(wide.connect(false));
  EXPECT_FALSE(wide.is_connected());
  EXPECT_EQ(wide.num_buffers, 0);
}

TEST_F(VisionIpc, FramesCycleWithTheirIdsAndExtras) {
  ServerProcess server("frames");
  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  ASSERT_TRUE(connect_within(client));

  // The ring wraps every 40 ms and a loaded machine may hold this reader
  // longer: ids only rise, each buffer keeps its place in the ring, and a
  // picture is checked when the copy shows it was still the announced one.
  VisionIpcBufExtra extra = {};
  std::vector<uint8_t> y(64 * 48);
  int prev_idx = -1, copied = 0;
  uint32_t prev_id = 0;
  for (int i = 0; i < 500 && copied < 10; i++) {
    VisionBuf *buf = client.recv(&extra, 1000);
    ASSERT_NE(buf, nullptr) << "frame " << i;
    int idx = static_cast<int>(buf - client.buffers);
    ASSERT_GE(idx, 0);
    ASSERT_LT(idx, 4);
    uint32_t id = extra.frame_id;
    EXPECT_EQ(extra.timestamp_sof, 1000ull * id);
    EXPECT_EQ(extra.timestamp_eof, 1000ull * id + 500);
    if (visionbuf_copy_frame(buf, id, y.data(), y.size())) {
      copied++;
      EXPECT_EQ(y.front(), id & 0xff);
      EXPECT_EQ(y.back(), id & 0xff);
    }
    if (prev_idx >= 0) {
      EXPECT_GT(id, prev_id);
      EXPECT_EQ((idx - prev_idx + 4) % 4, (id - prev_id) % 4);
    }
    prev_idx = idx;
    prev_id = id;
  }
  EXPECT_EQ(copied, 10);
}

TEST_F(VisionIpc, ReceiveWithoutFramesTimesOut) {
  ServerProcess server("silent");
  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  ASSERT_TRUE(connect_within(client));
  auto t0 = Clock::now();
  EXPECT_EQ(client.recv(nullptr, 200), nullptr);
  auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - t0).count();
  EXPECT_GE(waited, 150);
  EXPECT_LT(waited, 2000);
  EXPECT_TRUE(client.is_connected());
}

TEST_F(VisionIpc, ReconnectsToARestartedServer) {
  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  uint64_t first_id;
  {
    ServerProcess server("frames");
    ASSERT_TRUE(connect_within(client));
    first_id = client.buffers[0].server_id;
    ASSERT_NE(client.recv(nullptr, 1000), nullptr);
  }
  ServerProcess server("frames");
  int fds_connected = open_fd_count();  // old buffers still mapped
  auto deadline = Clock::now() + milliseconds(5000);
  // Frames the old server announced before it stopped may still come (its
  // buffers are still mapped); the first one from the new server disconnects.
  while (client.is_connected() && Clock::now() < deadline) client.recv(nullptr, 100);
  EXPECT_FALSE(client.is_connected());

  ASSERT_TRUE(connect_within(client));
  EXPECT_NE(client.buffers[0].server_id, first_id);
  VisionIpcBufExtra extra = {};
  VisionBuf *buf = client.recv(&extra, 1000);
  ASSERT_NE(buf, nullptr);
  EXPECT_EQ(buf->get_frame_id(), extra.frame_id);
  // The old server's buffers were released when the new ones came.
  EXPECT_EQ(open_fd_count(), fds_connected);
}

// A client that connects and says nothing holds the listener at most about
// a second: others get served after retrying, and the server still stops
// at once.
TEST_F(VisionIpc, SilentClientStallsNeitherOthersNorShutdown) {
  ServerProcess server("silent");
  ASSERT_FALSE(streams_within().empty());
  std::string path = ipc_socket_path(kName);
  int silent = ipc_connect(path.c_str());
  ASSERT_GE(silent, 0);

  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  auto t0 = Clock::now();
  EXPECT_TRUE(connect_within(client));
  EXPECT_LT(Clock::now() - t0, milliseconds(4000));

  int silent2 = ipc_connect(path.c_str());
  EXPECT_GE(silent2, 0);
  EXPECT_LT(server.stop(), milliseconds(2500));
  close(silent);
  close(silent2);
}

TEST(VisionIpcEndpoint, NamesPerTransport) {
  const char *prefix = getenv("LANVIK_PREFIX");
  std::string saved = prefix ? prefix : "";
  unsetenv("LANVIK_PREFIX");  // the socket transport refuses to run with a prefix

  EXPECT_EQ(get_endpoint_name("camerad", VISION_STREAM_ROAD), "visionipc_camerad_3");
  setenv("ZMQ", "", 1);
  EXPECT_EQ(get_endpoint_name("camerad", VISION_STREAM_ROAD), "9003");
  EXPECT_EQ(get_endpoint_name("navd", VISION_STREAM_MAP), "9006");
  EXPECT_EQ(get_endpoint_name("other", VISION_STREAM_ROAD), "");
  unsetenv("ZMQ");

  if (prefix) setenv("LANVIK_PREFIX", saved.c_str(), 1);
}

// In-process: the parts of the server that need no client.
TEST_F(VisionIpc, ServerHandsOutBuffersInTurn) {
  VisionIpcServer server("inproc");
  ASSERT_TRUE(server.create_buffers(VISION_STREAM_ROAD, 4, false, 64, 48));
  EXPECT_FALSE(server.create_buffers(VISION_STREAM_DRIVER, VISIONIPC_MAX_BUFFERS, false, 64, 48));
  EXPECT_FALSE(server.create_buffers(VISION_STREAM_MAX, 2, false, 64, 48));
  ASSERT_TRUE(server.create_buffers(VISION_STREAM_RGB_ROAD, 1, true, 100, 50));

  std::vector<size_t> got;
  for (int i = 0; i < 6; i++) got.push_back(server.get_buffer(VISION_STREAM_ROAD)->idx);
  EXPECT_EQ(got, (std::vector<size_t>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(server.get_buffer(VISION_STREAM_DRIVER), nullptr);

  VisionBuf *rgb = server.get_buffer(VISION_STREAM_RGB_ROAD);
  EXPECT_EQ(rgb->stride, 128u * 3);
  EXPECT_EQ(rgb->len, 128u * 3 * 64);

  VisionBuf stranger;
  stranger.type = VISION_STREAM_ROAD;
  VisionIpcBufExtra extra = {};
  EXPECT_EQ(server.send(&stranger, &extra), -1);
  // Never started: destruction must not wait for a listener.
}

// A reader that lags a whole ring behind: once the producer takes the
// buffer back for a later frame, the old frame is no longer handed out,
// before the new picture is painted or after.
TEST_F(VisionIpc, AFrameWhoseBufferWasTakenBackIsNotCopied) {
  VisionIpcServer server("inproc");
  ASSERT_TRUE(server.create_buffers(VISION_STREAM_ROAD, 2, false, 64, 48));
  VisionBuf *a = server.get_buffer(VISION_STREAM_ROAD);
  memset(a->y, 7, a->len);
  a->set_frame_id(1);
  std::vector<uint8_t> got(a->len);
  ASSERT_TRUE(visionbuf_copy_frame(a, 1, got.data(), got.size()));
  EXPECT_EQ(got, std::vector<uint8_t>(a->len, 7));
  EXPECT_FALSE(visionbuf_copy_frame(a, 2, got.data(), got.size()));  // another frame
  EXPECT_FALSE(visionbuf_copy_frame(a, 1, got.data(), a->len + 1));  // past the image
  server.get_buffer(VISION_STREAM_ROAD)->set_frame_id(2);            // the other buffer
  EXPECT_TRUE(visionbuf_copy_frame(a, 1, got.data(), got.size()));
  ASSERT_EQ(server.get_buffer(VISION_STREAM_ROAD), a);  // being painted now
  EXPECT_FALSE(visionbuf_copy_frame(a, 1, got.data(), got.size()));
  a->set_frame_id(3);
  EXPECT_FALSE(visionbuf_copy_frame(a, 1, got.data(), got.size()));
  EXPECT_TRUE(visionbuf_copy_frame(a, 3, got.data(), got.size()));

  // A producer that never stamps the slot: sending names the frame in it,
  // and a producer's own stamp is left as it is.
  VisionBuf *b = server.get_buffer(VISION_STREAM_ROAD);
  VisionIpcBufExtra extra = {9, 0, 0};
  server.send(b, &extra);
  EXPECT_TRUE(visionbuf_copy_frame(b, 9, got.data(), got.size()));
  VisionBuf *c = server.get_buffer(VISION_STREAM_ROAD);
  c->set_frame_id(12);
  extra.frame_id = 11;
  server.send(c, &extra);
  EXPECT_EQ(c->get_frame_id(), 12u);
}

// ---- Malformed replies -------------------------------------------------

struct Reply {
  std::vector<VisionBuf> records;
  std::vector<int> fds;
  size_t extra_bytes = 0;
  bool no_reply = false;  // close the connection without answering
  bool silent = false;    // keep the connection open and say nothing
};

// Two well-formed road buffers of 64x48 from server 42.
Reply good_reply() {
  Reply r;
  for (size_t i = 0; i < 2; i++) {
    VisionBuf b;
    if (b.allocate(64 * 48 * 3 / 2) != 0) _exit(3);
    b.init_yuv(64, 48, 64, 64 * 48);
    b.idx = i;
    b.type = VISION_STREAM_ROAD;
    b.server_id = 42;
    r.records.push_back(b);
    r.fds.push_back(b.fd);
  }
  return r;
}

int sealed_memfd(size_t size, unsigned seals) {
  int fd = memfd_create("fake", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (ftruncate(fd, size) != 0) _exit(3);
  if (seals != 0) fcntl(fd, F_ADD_SEALS, seals);
  return fd;
}

// Binds the control socket, then serves one connection from a child process
// with the reply that `make` builds there. Returns the child's pid.
pid_t fake_server(const std::function<Reply()> &make) {
  std::string path = ipc_socket_path(kName);
  int listen_fd = ipc_bind(path.c_str());
  if (listen_fd < 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ipc_accept(listen_fd);
    int32_t request = 0;
    if (fd < 0 || ipc_sendrecv_with_fds(false, fd, &request, 4, nullptr, 0, nullptr) != 4) _exit(1);
    Reply r = make();
    if (r.silent) {
      pause();
    }
    if (!r.no_reply) {
      std::vector<char> bytes(r.records.size() * sizeof(VisionBuf) + r.extra_bytes, 0);
      if (!r.records.empty()) memcpy(bytes.data(), r.records.data(), r.records.size() * sizeof(VisionBuf));
      ipc_sendrecv_with_fds(true, fd, bytes.data(), bytes.size(), r.fds.data(), static_cast<int>(r.fds.size()),
                            nullptr);
      // Stay until the client has taken the message.
      pollfd pfd = {fd, POLLRDHUP, 0};
      poll(&pfd, 1, 3000);
    }
    _exit(0);
  }
  close(listen_fd);
  return pid;
}

TEST_F(VisionIpc, MalformedRepliesFailTheConnectAndLeakNothing) {
  using Spoil = std::function<void(Reply &)>;
  struct Case {
    const char *what;
    Spoil spoil;
  };
  auto rec = [](Reply &r, int i) -> VisionBuf & { return r.records[i]; };
  const Case cases[] = {
      {"no reply at all", [](Reply &r) { r.no_reply = true; }},
      {"no answer within a second", [](Reply &r) { r.silent = true; }},
      {"fewer descriptors than records", [](Reply &r) { r.fds.pop_back(); }},
      {"more descriptors than records", [](Reply &r) { r.fds.push_back(dup(r.fds[0])); }},
      {"a stray byte after the records", [](Reply &r) { r.extra_bytes = 1; }},
      {"more than 128 buffers",
       [](Reply &r) {
         while (r.records.size() < VISIONIPC_MAX_BUFFERS + 1) {
           r.records.push_back(r.records[0]);
           r.fds.push_back(dup(r.fds[0]));
         }
       }},
      {"mmap_len not len + 8", [&](Reply &r) { rec(r, 1).mmap_len += 4096; }},
      {"descriptor smaller than mmap_len",
       [&](Reply &r) { r.fds[1] = sealed_memfd(rec(r, 1).len, F_SEAL_SHRINK | F_SEAL_GROW); }},
      {"region not sealed against shrinking", [&](Reply &r) { r.fds[1] = sealed_memfd(rec(r, 1).mmap_len, 0); }},
      {"descriptor is no memory region",
       [&](Reply &r) {
         int p[2];
         if (pipe(p) != 0) _exit(3);
         r.fds[0] = p[0];
       }},
      {"other stream type", [&](Reply &r) { rec(r, 1).type = VISION_STREAM_DRIVER; }},
      {"stream type out of range", [&](Reply &r) { rec(r, 0).type = static_cast<VisionStreamType>(99); }},
      {"indices out of order", [&](Reply &r) { std::swap(rec(r, 0).idx, rec(r, 1).idx); }},
      {"two server ids", [&](Reply &r) { rec(r, 1).server_id = 43; }},
      {"odd width", [&](Reply &r) { rec(r, 0).width = 63, rec(r, 0).stride = 63, rec(r, 0).uv_offset = 63 * 48; }},
      {"zero height", [&](Reply &r) { rec(r, 0).height = 0, rec(r, 0).uv_offset = 0; }},
      {"stride not the width", [&](Reply &r) { rec(r, 0).stride = 128; }},
      {"chroma not after the luma", [&](Reply &r) { rec(r, 0).uv_offset = 100; }},
      {"planes beyond len", [&](Reply &r) { rec(r, 0).height = 96, rec(r, 0).uv_offset = 64 * 96; }},
  };

  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    pid_t pid = fake_server([&] {
      Reply r = good_reply();
      c.spoil(r);
      return r;
    });
    ASSERT_GT(pid, 0);
    int before = open_fd_count();
    auto t0 = Clock::now();
    EXPECT_FALSE(client.connect(false));
    EXPECT_LT(Clock::now() - t0, milliseconds(2500));
    EXPECT_FALSE(client.is_connected());
    EXPECT_EQ(client.num_buffers, 0);
    EXPECT_EQ(open_fd_count(), before);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }

  // The same client still connects to a sound server afterwards.
  pid_t pid = fake_server(good_reply);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(client.connect(false));
  EXPECT_EQ(client.num_buffers, 2);
  waitpid(pid, nullptr, 0);
}

TEST_F(VisionIpc, MalformedStreamListsReadAsNoStreams) {
  struct Case {
    const char *what;
    std::vector<char> bytes;
  };
  auto ints = [](std::vector<int32_t> v) {
    std::vector<char> b(v.size() * 4);
    memcpy(b.data(), v.data(), b.size());
    return b;
  };
  const Case cases[] = {
      {"partial entry", {3, 0, 0}},
      {"not a stream type", ints({3, 7})},
      {"negative type", ints({-1})},
  };
  for (const Case &c : cases) {
    std::string path = ipc_socket_path(kName);
    int listen_fd = ipc_bind(path.c_str());
    ASSERT_GE(listen_fd, 0);
    pid_t pid = fork();
    if (pid == 0) {
      int fd = ipc_accept(listen_fd);
      int32_t request = 0;
      if (fd < 0 || ipc_sendrecv_with_fds(false, fd, &request, 4, nullptr, 0, nullptr) != 4) _exit(1);
      std::vector<char> bytes = c.bytes;
      ipc_sendrecv_with_fds(true, fd, bytes.data(), bytes.size(), nullptr, 0, nullptr);
      _exit(0);
    }
    close(listen_fd);
    EXPECT_TRUE(VisionIpcClient::getAvailableStreams(kName, false).empty()) << c.what;
    waitpid(pid, nullptr, 0);
  }
}

// ---- Malformed announcements ---------------------------------------------

TEST_F(VisionIpc, MalformedAnnouncementsDisconnectWithoutReturningABuffer) {
  ServerProcess server("silent");
  ASSERT_FALSE(streams_within().empty());
  // We publish on the road stream ourselves; the silent server never does.
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<PubSocket> pub(PubSocket::create(ctx.get(), get_endpoint_name(kName, VISION_STREAM_ROAD), false));
  ASSERT_NE(pub, nullptr);

  VisionIpcClient client(kName, VISION_STREAM_ROAD, false);
  auto publish = [&](const void *data, size_t size) {
    std::vector<char> bytes(static_cast<const char *>(data), static_cast<const char *>(data) + size);
    ASSERT_EQ(pub->send(bytes.data(), bytes.size()), static_cast<int>(size));
  };

  struct Case {
    const char *what;
    size_t size;
    std::function<void(VisionIpcPacket &)> spoil;
  };
  const Case cases[] = {
      {"short packet", sizeof(VisionIpcPacket) - 1, [](VisionIpcPacket &) {}},
      {"long packet", sizeof(VisionIpcPacket) + 1, [](VisionIpcPacket &) {}},
      {"index equal to the buffer count", sizeof(VisionIpcPacket), [](VisionIpcPacket &p) { p.idx = 4; }},
      {"huge index", sizeof(VisionIpcPacket), [](VisionIpcPacket &p) { p.idx = ~0ull; }},
      {"another server", sizeof(VisionIpcPacket), [](VisionIpcPacket &p) { p.server_id ^= 1; }},
  };
  int fds_connected = -1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(connect_within(client));
    if (fds_connected < 0) fds_connected = open_fd_count();
    EXPECT_EQ(open_fd_count(), fds_connected);

    VisionIpcPacket packet = {client.buffers[0].server_id, 1, {7, 70, 77}};
    publish(&packet, sizeof(packet));
    VisionIpcBufExtra extra = {};
    EXPECT_EQ(client.recv(&extra, 1000), &client.buffers[1]);
    EXPECT_EQ(extra.frame_id, 7u);
    EXPECT_EQ(extra.timestamp_eof, 77u);

    c.spoil(packet);
    std::vector<char> bytes(c.size, 0);
    memcpy(bytes.data(), &packet, std::min(c.size, sizeof(packet)));
    publish(bytes.data(), bytes.size());
    EXPECT_EQ(client.recv(&extra, 1000), nullptr);
    EXPECT_FALSE(client.is_connected());
  }
}

}  // namespace
