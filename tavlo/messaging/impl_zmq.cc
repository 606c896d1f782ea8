/*
 * Carries bus messages over ZeroMQ, with publishers binding a TCP port and subscribers connecting
 * to it. Both sides derive the port through port_of, so they meet only if they use the same
 * service table or the same literal port. Received frames are copied into heap messages, which
 * therefore outlive the ZeroMQ frame. Sockets need a live context to connect, and must be closed
 * before that context is destroyed.
 */
#include "tavlo/messaging/impl_zmq.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "tavlo/messaging/services.h"

namespace {

// The TCP port of a service as text: the table's port with check_endpoint,
// else the endpoint itself. Empty when the service is unknown.
std::string port_of(const std::string &endpoint, bool check_endpoint) {
  if (!check_endpoint) return endpoint;
  const service *s = service_lookup(endpoint.c_str());
  if (s == nullptr) {
    std::fprintf(stderr, "zmq: %s is not in service list, no port to use\n", endpoint.c_str());
    return "";
  }
  return std::to_string(s->port);
}

// Takes the pointer by reference and nulls it, so closing twice does nothing and later calls see
// an unconnected socket.
void close_socket(void *&sock) {
  if (sock != nullptr) zmq_close(sock);
  sock = nullptr;
}

}  // namespace

std::string zmq_bind_address() {
  const char *env = std::getenv("ZMQ_BIND_ADDR");
  if (env == nullptr || env[0] == '\0') return "127.0.0.1";
  std::string addr = env;
  in_addr parsed;
  // inet_pton takes only dotted IPv4 text, so a host name such as "localhost" ends in the empty
  // result.
  if (addr == "*" || inet_pton(AF_INET, addr.c_str(), &parsed) == 1) return addr;
  return "";
}

ZMQContext::ZMQContext() { context = zmq_ctx_new(); }

ZMQContext::~ZMQContext() {
  // Blocks until the sockets made from this context are closed, so destroy those first.
  if (context != nullptr) zmq_ctx_term(context);
}

int ZMQSubSocket::connect(Context *context, std::string endpoint, std::string address, bool conflate,
                          bool check_endpoint) {
  close_socket(sock);
  void *raw = context ? context->getRawContext() : nullptr;
  if (raw == nullptr) return -1;
  sock = zmq_socket(raw, ZMQ_SUB);
  if (sock == nullptr) return -1;

  // A SUB socket passes on nothing until it has a subscription; a prefix of length 0 matches every
  // message.
  zmq_setsockopt(sock, ZMQ_SUBSCRIBE, "", 0);
  if (conflate) {
    int one = 1;
    // Keeps only the newest message. Like the reconnect option below, it affects only connections
    // made afterwards, so it must precede zmq_connect.
    zmq_setsockopt(sock, ZMQ_CONFLATE, &one, sizeof(one));
  }
  int reconnect_ivl_max = 500;
  zmq_setsockopt(sock, ZMQ_RECONNECT_IVL_MAX, &reconnect_ivl_max, sizeof(reconnect_ivl_max));

  std::string port = port_of(endpoint, check_endpoint);
  if (port.empty()) return -1;
  full_endpoint = "tcp://" + address + ":" + port;
  // Succeeds even when no publisher is listening yet; ZeroMQ connects in the background and
  // retries.
  return zmq_connect(sock, full_endpoint.c_str());
}

void ZMQSubSocket::setTimeout(int timeout) {
  // Without a socket the value is lost, and connect makes a fresh socket, so call this after
  // connect. -1 waits without limit.
  if (sock != nullptr) zmq_setsockopt(sock, ZMQ_RCVTIMEO, &timeout, sizeof(timeout));
}

Message *ZMQSubSocket::receive(bool non_blocking) {
  if (sock == nullptr) {
    errno = ENOTCONN;
    return nullptr;
  }
  zmq_msg_t msg;
  zmq_msg_init(&msg);
  Message *out = nullptr;
  int rc = zmq_msg_recv(&msg, sock, non_blocking ? ZMQ_DONTWAIT : 0);
  // An empty frame gives rc 0 and still yields a message, of size 0; null means a timeout or an
  // error.
  if (rc >= 0) {
    out = new ZMQMessage;
    out->init(static_cast<char *>(zmq_msg_data(&msg)), zmq_msg_size(&msg));
  }
  zmq_msg_close(&msg);
  return out;
}

ZMQSubSocket::~ZMQSubSocket() { close_socket(sock); }

int ZMQPubSocket::connect(Context *context, std::string endpoint, bool check_endpoint) {
  close_socket(sock);
  void *raw = context ? context->getRawContext() : nullptr;
  if (raw == nullptr) return -1;

  // Port and address are settled before the socket is made, so a failure in either leaves sock
  // null.
  std::string port = port_of(endpoint, check_endpoint);
  if (port.empty()) return -1;
  std::string address = zmq_bind_address();
  if (address.empty()) {
    std::fprintf(stderr, "zmq: ZMQ_BIND_ADDR must be an IPv4 address or *\n");
    return -1;
  }

  sock = zmq_socket(raw, ZMQ_PUB);
  if (sock == nullptr) return -1;
  full_endpoint = "tcp://" + address + ":" + port;
  int rc = zmq_bind(sock, full_endpoint.c_str());
  if (rc != 0) std::fprintf(stderr, "zmq: cannot bind %s: %s\n", full_endpoint.c_str(), zmq_strerror(zmq_errno()));
  return rc;
}

int ZMQPubSocket::sendMessage(Message *message) { return send(message->getData(), message->getSize()); }

int ZMQPubSocket::send(char *data, size_t size) {
  if (sock == nullptr) {
    errno = ENOTCONN;
    return -1;
  }
  // Returns the number of bytes queued or -1. ZeroMQ copies the data, so the caller may reuse its
  // buffer at once.
  return zmq_send(sock, data, size, ZMQ_DONTWAIT);
}

// A PUB socket is not told what its subscribers have read, so a loop waiting for true would not
// end.
bool ZMQPubSocket::all_readers_updated() { return false; }

ZMQPubSocket::~ZMQPubSocket() { close_socket(sock); }

int ZMQPoller::registerSocket(SubSocket *socket) {
  if (socket == nullptr || socket->getRawSocket() == nullptr) return -1;
  if (num_polls + 1 >= MAX_POLLERS) {
    std::fprintf(stderr, "poller: already holds %zu sockets, refusing another one\n", num_polls);
    return -1;
  }
  polls[num_polls].socket = socket->getRawSocket();
  // zmq_poll ignores fd when socket is set.
  polls[num_polls].fd = 0;
  polls[num_polls].events = ZMQ_POLLIN;
  polls[num_polls].revents = 0;
  num_polls++;
  sockets.push_back(socket);
  return 0;
}

std::vector<SubSocket *> ZMQPoller::poll(int timeout) {
  std::vector<SubSocket *> ready;
  int n = zmq_poll(polls, int(num_polls), timeout);
  // A timeout (0) and an error (-1) both give an empty list.
  if (n <= 0) return ready;
  for (size_t i = 0; i < num_polls; i++) {
    if (polls[i].revents & ZMQ_POLLIN) ready.push_back(sockets[i]);
  }
  return ready;
}
