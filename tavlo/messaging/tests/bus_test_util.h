#pragma once

// Helpers for tests that run over either transport.

#include <capnp/dynamic.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <zmq.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "tavlo/messaging/messaging.h"

// An empty event of a service: the envelope with the service's own member
// set (a subscriber drops events that carry another service's member).
inline void init_service_event(MessageBuilder &mb, const char *service) {
  capnp::DynamicStruct::Builder event = capnp::toDynamic(mb.initEvent());
  const capnp::StructSchema::Field field = event.getSchema().getFieldByName(service);
  if (field.getType().isList()) {
    event.init(field, 0);
  } else if (field.getType().isStruct()) {
    event.init(field);
  } else {
    event.clear(field);
  }
}

// True when this test process runs on the socket transport.
inline bool zmq_mode() { return std::getenv("ZMQ") != nullptr; }

// Switches this process to a transport. The socket transport refuses a bus
// prefix, so it is dropped (TestEnv puts it back on its own clean-up).
inline void use_transport(bool zmq) {
  if (zmq) {
    unsetenv("LANVIK_PREFIX");
    setenv("ZMQ", "1", 1);
  } else {
    unsetenv("ZMQ");
  }
}

// The endpoint a ZeroMQ socket last connected or bound.
inline std::string zmq_endpoint(void *sock) {
  char buf[256] = {};
  size_t len = sizeof(buf);
  if (zmq_getsockopt(sock, ZMQ_LAST_ENDPOINT, buf, &len) != 0) return "";
  return buf;
}

inline std::unique_ptr<Message> receive_within(SubSocket *sub, int timeout_ms) {
  sub->setTimeout(timeout_ms);
  return std::unique_ptr<Message>(sub->receive(false));
}

// ZeroMQ drops what is published before a subscription has arrived: sends
// probes until one gets through, then empties the subscriber.
inline bool wait_connected(PubSocket *pub, SubSocket *sub) {
  char probe[] = "probe";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pub->send(probe, sizeof(probe));
    if (receive_within(sub, 50)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      while (std::unique_ptr<Message>(sub->receive(true))) {
      }
      return true;
    }
  }
  return false;
}

// ZeroMQ tests bind the fixed ports of the service table, and so do the test
// processes of other checkouts on the same machine, which ctest's resource
// lock does not see. Holding this machine-wide lock keeps them apart. It is
// an abstract socket name: nothing is left behind, and it is released when
// the process ends, however it ends.
class ZmqPortsLock {
 public:
  ZmqPortsLock() {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    const char name[] = "lanvik-zmq-test-ports";
    std::memcpy(addr.sun_path + 1, name, sizeof(name) - 1);
    auto len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + sizeof(name) - 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    while (bind(fd_, reinterpret_cast<sockaddr *>(&addr), len) != 0 && errno == EADDRINUSE &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ZmqPortsLock() { close(fd_); }
  ZmqPortsLock(const ZmqPortsLock &) = delete;
  ZmqPortsLock &operator=(const ZmqPortsLock &) = delete;

 private:
  int fd_ = -1;
};
