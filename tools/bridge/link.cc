/*
 * Turns the address a user typed into a checked host and port and then a ZeroMQ endpoint, prepares
 * the sockets of both ends, and decides which client keys may connect. bridge_endpoint checks
 * nothing itself, so user text has to pass bridge_parse_address first. On the car end the order is
 * ZapHandler::start, bridge_secure_server, then bind; from then on ZeroMQ puts each CURVE client
 * to the handler's thread. That thread shares with its owner only the key list, a stop flag and a
 * counter.
 */
#include "tools/bridge/link.h"

#include <arpa/inet.h>
#include <zmq.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/bridge/wire.h"

bool bridge_parse_address(const std::string &text, int default_port, BridgeAddress *out, std::string *error) {
  // Filled in locally and copied at the very end, so *out keeps its old value on failure.
  BridgeAddress a;
  a.port = default_port;
  if (text.find("://") != std::string::npos) {
    *error = "\"" + text + "\" is not a host name or address (give HOST or HOST:PORT, no scheme)";
    return false;
  }
  std::string rest;
  if (!text.empty() && text[0] == '[') {
    const size_t close = text.find(']');
    if (close == std::string::npos) {
      *error = "\"" + text + "\": a \"[\" without \"]\"";
      return false;
    }
    // For [::1]:8000 the bracket closes at index 4, so substr(1, 3) gives ::1 and rest becomes
    // :8000.
    a.host = text.substr(1, close - 1);
    a.ipv6 = true;
    rest = text.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') {
      *error = "\"" + text + "\": expected :PORT after the address";
      return false;
    }
  } else if (std::count(text.begin(), text.end(), ':') > 1) {
    // Without brackets a port cannot be told from the last group, so ::1:8000 is taken whole as an
    // address and the default port stays.
    a.host = text;  // a bare IPv6 address
    a.ipv6 = true;
  } else {
    const size_t colon = text.find(':');
    a.host = text.substr(0, colon);
    // rest keeps its colon: car:8000 leaves :8000, while car: leaves a lone colon, which the check
    // below refuses as an empty port.
    if (colon != std::string::npos) rest = text.substr(colon);
  }
  if (!rest.empty()) {
    const std::string p = rest.substr(1);
    char *end = nullptr;
    const long v = std::strtol(p.c_str(), &end, 10);
    // Anything after the digits, as in 80x, leaves *end off the terminator. An overflowing number
    // comes back as LONG_MIN or LONG_MAX and fails the range test.
    if (p.empty() || *end != '\0' || v < 0 || v > 65535) {
      *error = "\"" + text + "\": the port must be a number from 0 to 65535";
      return false;
    }
    a.port = int(v);
  }
  // Names and addresses only: no ZeroMQ endpoint syntax or interface names.
  if (a.host.empty() || a.host.size() > 253 ||
      a.host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:") !=
          std::string::npos) {
    *error = "\"" + text + "\" is not a host name or address";
    return false;
  }
  // The character test lets colons through, so inet_pton judges the form; a name in brackets, such
  // as [car], fails here.
  if (a.ipv6) {
    in6_addr v6;
    if (inet_pton(AF_INET6, a.host.c_str(), &v6) != 1) {
      *error = "\"" + a.host + "\" is not an IPv6 address";
      return false;
    }
  }
  *out = a;
  return true;
}

bool bridge_is_loopback(const std::string &host) {
  if (host == "localhost") return true;
  in_addr v4;
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6;
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string bridge_endpoint(const BridgeAddress &a) {
  const std::string host = a.host == "localhost" ? "127.0.0.1" : a.host;
  const std::string port = a.port == 0 ? "*" : std::to_string(a.port);
  return "tcp://" + (a.ipv6 ? "[" + host + "]" : host) + ":" + port;
}

bool bridge_send(void *socket, const void *data, size_t size, int flags) {
  for (int i = 0; i < 100; i++) {
    if (zmq_send(socket, data, size, flags) == int(size)) return true;
    // A part is queued whole or not at all, so repeating it after EINTR cannot send it twice.
    // Other errors, such as EAGAIN, return at once with zmq_errno intact for the caller, which may
    // tell a full queue from a lost peer.
    if (zmq_errno() != EINTR) return false;
  }
  return false;
}

void bridge_socket_options(void *socket, bool ipv6) {
  // The times are milliseconds: a ping every 500, a peer given up after 2000 without traffic,
  // reconnect attempts spaced from 100 up to 500.
  const int zero = 0, one = 1, ivl = 500, timeout = 2000, reconnect = 100, reconnect_max = 500;
  const int64_t max = BRIDGE_MAX_RECORD;
  zmq_setsockopt(socket, ZMQ_LINGER, &zero, sizeof(zero));
  zmq_setsockopt(socket, ZMQ_MAXMSGSIZE, &max, sizeof(max));
  zmq_setsockopt(socket, ZMQ_HEARTBEAT_IVL, &ivl, sizeof(ivl));
  zmq_setsockopt(socket, ZMQ_HEARTBEAT_TIMEOUT, &timeout, sizeof(timeout));
  zmq_setsockopt(socket, ZMQ_RECONNECT_IVL, &reconnect, sizeof(reconnect));
  zmq_setsockopt(socket, ZMQ_RECONNECT_IVL_MAX, &reconnect_max, sizeof(reconnect_max));
  if (ipv6) zmq_setsockopt(socket, ZMQ_IPV6, &one, sizeof(one));
}

bool bridge_secure_server(void *socket, const BridgeKeyPair &pair, std::string *error) {
  const int one = 1;
  const char domain[] = "bridge";
  // ZeroMQ applies these options to later binds only, so call this before zmq_bind. The length 40
  // is fixed, so the key must have passed bridge_key_valid.
  if (zmq_setsockopt(socket, ZMQ_CURVE_SERVER, &one, sizeof(one)) != 0 ||
      zmq_setsockopt(socket, ZMQ_CURVE_SECRETKEY, pair.secret_z85.c_str(), 40) != 0 ||
      zmq_setsockopt(socket, ZMQ_ZAP_DOMAIN, domain, std::strlen(domain)) != 0) {
    *error = std::string("cannot set up encryption: ") + zmq_strerror(zmq_errno());
    return false;
  }
  return true;
}

bool bridge_secure_client(void *socket, const BridgeKeyPair &pair, const std::string &server_z85, std::string *error) {
  // Set before connecting. A server that lacks the secret key matching server_z85 cannot complete
  // the handshake.
  if (zmq_setsockopt(socket, ZMQ_CURVE_SERVERKEY, server_z85.c_str(), 40) != 0 ||
      zmq_setsockopt(socket, ZMQ_CURVE_PUBLICKEY, pair.public_z85.c_str(), 40) != 0 ||
      zmq_setsockopt(socket, ZMQ_CURVE_SECRETKEY, pair.secret_z85.c_str(), 40) != 0) {
    *error = std::string("cannot set up encryption: ") + zmq_strerror(zmq_errno());
    return false;
  }
  return true;
}

bool ZapHandler::start(void *context, std::set<std::string> allowed_z85, std::string *error) {
  // Stored before the thread starts and only read by it afterwards, so the set needs no lock.
  allowed_ = std::move(allowed_z85);
  void *socket = zmq_socket(context, ZMQ_REP);
  const int zero = 0;
  if (socket != nullptr) zmq_setsockopt(socket, ZMQ_LINGER, &zero, sizeof(zero));
  // ZeroMQ looks for the handler under this fixed name within the context, so it must share the
  // server socket's context.
  if (socket == nullptr || zmq_bind(socket, "inproc://zeromq.zap.01") != 0) {
    *error = std::string("cannot start the authentication handler: ") + zmq_strerror(zmq_errno());
    if (socket != nullptr) zmq_close(socket);
    return false;
  }
  stop_ = false;
  // From here the thread owns the socket and closes it; a ZeroMQ socket must not be used by two
  // threads at once.
  thread_ = std::thread(&ZapHandler::run, this, socket);
  return true;
}

void ZapHandler::stop() {
  stop_ = true;
  // Not joinable if start failed or never ran, or after an earlier stop, so stop may be called
  // repeatedly. BridgeServer calls it before zmq_ctx_term, which would otherwise wait for the
  // handler's open socket.
  if (thread_.joinable()) thread_.join();
}

void ZapHandler::run(void *socket) {
  while (!stop_) {
    zmq_pollitem_t item = {socket, 0, ZMQ_POLLIN, 0};
    // The 100 ms limit bounds how long stop waits for the thread to notice the flag.
    if (zmq_poll(&item, 1, 100) <= 0) continue;
    // version, request id, domain, address, identity, mechanism, credentials...
    std::vector<std::string> frames;
    int more = 1;
    while (more && frames.size() < 16) {
      zmq_msg_t m;
      zmq_msg_init(&m);
      if (zmq_msg_recv(&m, socket, 0) < 0) {
        zmq_msg_close(&m);
        break;
      }
      frames.emplace_back(static_cast<char *>(zmq_msg_data(&m)), zmq_msg_size(&m));
      more = zmq_msg_more(&m);
      zmq_msg_close(&m);
    }
    bool ok = false;
    if (frames.size() >= 7 && frames[0] == "1.0" && frames[5] == "CURVE" && frames[6].size() == 32) {
      char z85[41] = {};
      // CURVE credentials arrive as the 32 raw bytes of the client's public key, so they are
      // encoded to the text form the list holds.
      zmq_z85_encode(z85, reinterpret_cast<const uint8_t *>(frames[6].data()), 32);
      ok = allowed_.count(z85) > 0;
    }
    if (!ok) refused_++;
    const std::string id = frames.size() > 1 ? frames[1] : std::string();
    // The echoed request id lets ZeroMQ match the answer. Refusals are answered too, because a REP
    // socket must reply before it can receive again.
    const std::string reply[] = {"1.0", id, ok ? "200" : "400", ok ? "OK" : "not allowed", "", ""};
    for (size_t i = 0; i < 6; i++) zmq_send(socket, reply[i].data(), reply[i].size(), i < 5 ? ZMQ_SNDMORE : 0);
  }
  zmq_close(socket);
}
