/*
 * Sets up local sequenced-packet connections and moves single messages over them, with open
 * descriptors attached when asked. A server binds once and accepts per connection, a client
 * connects, and both then exchange through ipc_sendrecv_with_fds. Connections to a different user
 * are closed before the caller sees them, and failed socket calls close what they opened and
 * return -1. Descriptors returned or received belong to the caller.
 */
#include "tavlo/visionipc/ipc.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/bus_prefix.h"

namespace {

// Attempts per system call when signals interrupt it: the 100th EINTR in a row is reported as a
// failure instead of looping on.
constexpr int kMaxRetries = 100;

bool valid_component(const std::string &s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool fill_address(const char *path, sockaddr_un *addr) {
  memset(addr, 0, sizeof(*addr));
  addr->sun_family = AF_UNIX;
  size_t n = strlen(path);
  // An empty path, which ipc_socket_path gives for a refused name, stops here. The >= keeps one
  // byte for the terminating zero left by memset, so a 108-byte sun_path takes at most 107
  // characters.
  if (n == 0 || n >= sizeof(addr->sun_path)) return false;
  memcpy(addr->sun_path, path, n);
  return true;
}

void set_timeouts(int fd) {
  timeval tv = {IPC_TIMEOUT_MS / 1000, (IPC_TIMEOUT_MS % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

// recvmsg has already opened the passed descriptors in this process by the time a message is
// judged, so refusing one means closing them here or leaking them.
void close_rights(msghdr *msg) {
  for (cmsghdr *cmsg = CMSG_FIRSTHDR(msg); cmsg != nullptr; cmsg = CMSG_NXTHDR(msg, cmsg)) {
    if (cmsg->cmsg_level != SOL_SOCKET || cmsg->cmsg_type != SCM_RIGHTS) continue;
    size_t n = (cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < n; i++) {
      int fd;
      memcpy(&fd, CMSG_DATA(cmsg) + i * sizeof(int), sizeof(int));
      close(fd);
    }
  }
}

}  // namespace

std::string ipc_socket_path(const std::string &name) {
  if (!valid_component(name)) return "";
  std::string prefix = bus_prefix();
  if (prefix.empty()) return "/tmp/visionipc_" + name;
  return "/dev/shm/" + prefix + "/visionipc_" + name;
}

bool ipc_peer_is_same_user(int fd) {
  ucred cred = {};
  socklen_t n = sizeof(cred);
  // A failed or short answer counts as another user.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &n) != 0 || n != sizeof(cred)) return false;
  return cred.uid == geteuid();
}

int ipc_connect(const char *socket_path) {
  sockaddr_un addr;
  if (!fill_address(socket_path, &addr)) return -1;
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Set first: a server whose backlog is full must not hold connect() either.
  set_timeouts(fd);
  int err;
  int tries = 0;
  do {
    err = connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
  } while (err != 0 && errno == EINTR && ++tries < kMaxRetries);
  if (err != 0 || !ipc_peer_is_same_user(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

int ipc_bind(const char *socket_path) {
  sockaddr_un addr;
  if (!fill_address(socket_path, &addr)) return -1;
  // bind() fails on a path that exists even if nobody listens there any more. A missing file is
  // fine, so the result is ignored.
  unlink(socket_path);
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || listen(fd, 3) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int ipc_accept(int listen_fd) {
  int fd;
  int tries = 0;
  do {
    fd = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR && ++tries < kMaxRetries);
  if (fd < 0) return -1;
  if (!ipc_peer_is_same_user(fd)) {
    close(fd);
    return -1;
  }
  set_timeouts(fd);
  return fd;
}

int ipc_sendrecv_with_fds(bool send, int fd, void *buf, size_t buf_size, int *fds, int num_fds, int *out_num_fds) {
  if (num_fds < 0) return -1;
  iovec iov = {buf, buf_size};
  // CMSG_SPACE includes alignment padding and CMSG_LEN does not: on a 64-bit build three
  // descriptors need 28 bytes but reserve 32. On receive a fourth descriptor can fit in that
  // padding without being flagged as truncated, so the count is checked again below.
  std::vector<char> control(num_fds > 0 ? CMSG_SPACE(sizeof(int) * num_fds) : 0);

  msghdr msg = {};
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  if (num_fds > 0) {
    msg.msg_control = control.data();
    msg.msg_controllen = control.size();
  }

  if (send) {
    if (num_fds > 0) {
      cmsghdr *cmsg = CMSG_FIRSTHDR(&msg);
      cmsg->cmsg_level = SOL_SOCKET;
      cmsg->cmsg_type = SCM_RIGHTS;
      cmsg->cmsg_len = CMSG_LEN(sizeof(int) * num_fds);
      memcpy(CMSG_DATA(cmsg), fds, sizeof(int) * num_fds);
      msg.msg_controllen = cmsg->cmsg_len;
    }
    ssize_t n;
    int tries = 0;
    // MSG_NOSIGNAL: a client that hung up must not kill the server with SIGPIPE.
    do {
      n = sendmsg(fd, &msg, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR && ++tries < kMaxRetries);
    return static_cast<int>(n);
  }

  ssize_t n;
  int tries = 0;
  do {
    n = recvmsg(fd, &msg, MSG_CMSG_CLOEXEC);
  } while (n < 0 && errno == EINTR && ++tries < kMaxRetries);
  if (n < 0) return static_cast<int>(n);

  // The kernel echoes MSG_CMSG_CLOEXEC back; any other flag means truncation.
  if ((msg.msg_flags & ~MSG_CMSG_CLOEXEC) != 0) {
    close_rights(&msg);
    return -1;
  }

  int received = 0;
  cmsghdr *cmsg = msg.msg_controllen > 0 ? CMSG_FIRSTHDR(&msg) : nullptr;
  if (cmsg != nullptr) {
    // Accepts exactly one SCM_RIGHTS block holding a whole, nonzero number of descriptors within
    // num_fds. Nothing is written to fds before this passes.
    bool ok = cmsg->cmsg_level == SOL_SOCKET && cmsg->cmsg_type == SCM_RIGHTS && cmsg->cmsg_len > CMSG_LEN(0) &&
              (cmsg->cmsg_len - CMSG_LEN(0)) % sizeof(int) == 0 &&
              (cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int) <= static_cast<size_t>(num_fds) &&
              CMSG_NXTHDR(&msg, cmsg) == nullptr;
    if (!ok) {
      close_rights(&msg);
      return -1;
    }
    received = static_cast<int>((cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int));
    memcpy(fds, CMSG_DATA(cmsg), sizeof(int) * received);
  }
  if (out_num_fds != nullptr) *out_num_fds = received;
  // 0 can mean that the peer hung up; it is not turned into -1.
  return static_cast<int>(n);
}
