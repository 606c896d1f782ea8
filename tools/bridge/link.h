#pragma once

// The link's addresses and security: where an end binds or connects, what
// counts as loopback, the CURVE options of both ends and the car end's ZAP
// handler that lets in only the listed public keys.

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

#include "tools/bridge/keys.h"

struct BridgeAddress {
  std::string host;  // without brackets
  int port = 0;      // 0: any free port (the car end only)
  bool ipv6 = false;
};

// "HOST", "HOST:PORT", "[V6]" or "[V6]:PORT"; the port defaults to
// default_port. False with the reason in *error.
bool bridge_parse_address(const std::string &text, int default_port, BridgeAddress *out, std::string *error);
// 127.0.0.0/8, ::1 or "localhost".
bool bridge_is_loopback(const std::string &host);
std::string bridge_endpoint(const BridgeAddress &a);

// zmq_send of one part, again when a signal interrupted it (the shared-
// memory bus wakes its readers with signals), at most 100 times. True
// when the whole part was queued.
bool bridge_send(void *socket, const void *data, size_t size, int flags);

// Options both ends set on their socket: no lingering, a size limit on
// what is received, ZeroMQ heartbeats that notice a dead peer.
void bridge_socket_options(void *socket, bool ipv6);
// CURVE server with this pair; the ZAP handler judges the clients.
bool bridge_secure_server(void *socket, const BridgeKeyPair &pair, std::string *error);
// CURVE client with this pair, talking only to the server key given.
bool bridge_secure_client(void *socket, const BridgeKeyPair &pair, const std::string &server_z85, std::string *error);

// Answers ZeroMQ's authentication requests (ZAP, RFC 27) for one context:
// CURVE clients whose public key is in the list are let in, everybody else
// is refused.
class ZapHandler {
 public:
  ~ZapHandler() { stop(); }
  // Binds the handler's socket; start it before the server socket binds.
  bool start(void *context, std::set<std::string> allowed_z85, std::string *error);
  void stop();
  uint64_t refused() const { return refused_; }

 private:
  void run(void *socket);
  std::set<std::string> allowed_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> refused_{0};
};
