/*
 * Chooses the bus transport at run time: each plain factory asks messaging_use_zmq and returns the
 * matching implementation behind the abstract class. The overloads with more arguments start from
 * the plain ones and then connect the socket or register the sockets. The C entry points at the
 * end go through the same factories, so other languages get the same choice.
 */
#include "tavlo/messaging/messaging.h"

#include <cstdio>
#include <cstdlib>

#include "common/bus_prefix.h"
#include "tavlo/messaging/impl_msgq.h"
#include "tavlo/messaging/impl_zmq.h"

// Evaluated by every factory; the environment does not change during a run.
bool messaging_use_zmq() {
  if (std::getenv("ZMQ") == nullptr) return false;
  // Reached only with ZMQ set, so a prefix alone does not stop the process.
  if (!bus_prefix().empty()) {
    std::fprintf(stderr, "LANVIK_PREFIX not supported with ZMQ backend\n");
    std::exit(1);
  }
  return true;
}

Context *Context::create() {
  if (messaging_use_zmq()) return new ZMQContext();
  return new MSGQContext();
}

SubSocket *SubSocket::create() {
  if (messaging_use_zmq()) return new ZMQSubSocket();
  return new MSGQSubSocket();
}

SubSocket *SubSocket::create(Context *context, std::string endpoint, std::string address, bool conflate,
                             bool check_endpoint) {
  SubSocket *s = SubSocket::create();
  // On failure the socket is freed here, because the caller gets only nullptr and would have
  // nothing left to delete.
  if (s->connect(context, endpoint, address, conflate, check_endpoint) != 0) {
    delete s;
    return nullptr;
  }
  return s;
}

PubSocket *PubSocket::create() {
  if (messaging_use_zmq()) return new ZMQPubSocket();
  return new MSGQPubSocket();
}

PubSocket *PubSocket::create(Context *context, std::string endpoint, bool check_endpoint) {
  PubSocket *s = PubSocket::create();
  if (s->connect(context, endpoint, check_endpoint) != 0) {
    delete s;
    return nullptr;
  }
  return s;
}

Poller *Poller::create() {
  if (messaging_use_zmq()) return new ZMQPoller();
  return new MSGQPoller();
}

Poller *Poller::create(std::vector<SubSocket *> sockets) {
  Poller *p = Poller::create();
  for (SubSocket *s : sockets) p->registerSocket(s);
  return p;
}

extern "C" {

Context *messaging_context_create() { return Context::create(); }

SubSocket *messaging_subsocket_create(Context *context, const char *endpoint) {
  // Building a std::string from a null pointer is undefined, so null is answered before the
  // conversion.
  if (endpoint == nullptr) return nullptr;
  return SubSocket::create(context, endpoint, "127.0.0.1", false, true);
}

PubSocket *messaging_pubsocket_create(Context *context, const char *endpoint) {
  if (endpoint == nullptr) return nullptr;
  return PubSocket::create(context, endpoint, true);
}

Poller *messaging_poller_create(SubSocket **sockets, int size) {
  std::vector<SubSocket *> list;
  // A null array counts as an empty list whatever size says; a negative size adds nothing either.
  if (sockets == nullptr) size = 0;
  for (int i = 0; i < size; i++) list.push_back(sockets[i]);
  return Poller::create(list);
}
}
