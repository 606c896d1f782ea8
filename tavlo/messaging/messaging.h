#pragma once

// The transport-neutral socket layer of the bus. Two transports sit behind
// these classes: the shared-memory queue (default) and ZeroMQ over TCP,
// chosen per process by the ZMQ environment variable. Everything above this
// layer creates its sockets through the factories and never names an
// implementation class.
//
// Ownership: factories return objects the caller deletes. A Message returned
// by SubSocket::receive belongs to the caller. Pollers do not own sockets.

#include <cstddef>
#include <string>
#include <vector>

// Sockets one poller holds at most (the count stays below this).
#define MAX_POLLERS 128

class Context {
 public:
  virtual void *getRawContext() = 0;
  static Context *create();
  virtual ~Context() {}
};

class Message {
 public:
  // Allocates size bytes (the contents are unspecified).
  virtual void init(size_t size) = 0;
  // Allocates size bytes and copies data into them.
  virtual void init(char *data, size_t size) = 0;
  // Frees the bytes; the size becomes 0.
  virtual void close() = 0;
  virtual size_t getSize() = 0;
  virtual char *getData() = 0;
  virtual ~Message() {}
};

class SubSocket {
 public:
  // Connects to a service. With check_endpoint the endpoint must name a
  // service of the table; without it, ZeroMQ takes the endpoint text as the
  // TCP port. Returns 0 on success.
  virtual int connect(Context *context, std::string endpoint, std::string address, bool conflate = false,
                      bool check_endpoint = true) = 0;
  // Receive timeout in milliseconds; any negative value waits without limit.
  virtual void setTimeout(int timeout) = 0;
  // The next message (the newest one when conflating), or nullptr when none
  // arrived in time or the wait was interrupted (errno EINTR).
  virtual Message *receive(bool non_blocking = false) = 0;
  virtual void *getRawSocket() = 0;

  static SubSocket *create();
  // A connected socket, or nullptr when connecting failed.
  static SubSocket *create(Context *context, std::string endpoint, std::string address = "127.0.0.1",
                           bool conflate = false, bool check_endpoint = true);
  virtual ~SubSocket() {}
};

class PubSocket {
 public:
  virtual int connect(Context *context, std::string endpoint, bool check_endpoint = true) = 0;
  // Both return the number of bytes sent, or -1 (errno EADDRINUSE when
  // another publisher took the service over).
  virtual int sendMessage(Message *message) = 0;
  virtual int send(char *data, size_t size) = 0;
  // True when every reader has taken everything sent. ZeroMQ cannot tell and
  // always answers false.
  virtual bool all_readers_updated() = 0;

  static PubSocket *create();
  static PubSocket *create(Context *context, std::string endpoint, bool check_endpoint = true);
  virtual ~PubSocket() {}
};

class Poller {
 public:
  // Adds a socket; -1 (with a message on standard error) when the poller
  // already holds MAX_POLLERS - 1 sockets.
  virtual int registerSocket(SubSocket *socket) = 0;
  // Waits up to timeout ms (negative: until something arrives) and returns the
  // sockets with a message waiting, in registration order.
  virtual std::vector<SubSocket *> poll(int timeout) = 0;

  static Poller *create();
  static Poller *create(std::vector<SubSocket *> sockets);
  virtual ~Poller() {}
};

// True when the ZMQ environment variable is present (any value). Stops the
// process when a LANVIK_PREFIX is set as well: the socket transport has no
// private namespaces.
bool messaging_use_zmq();

// Entry points for other language bindings, on the selected transport.
extern "C" {
Context *messaging_context_create();
SubSocket *messaging_subsocket_create(Context *context, const char *endpoint);
PubSocket *messaging_pubsocket_create(Context *context, const char *endpoint);
Poller *messaging_poller_create(SubSocket **sockets, int size);
}

// The subscription aggregates come with the socket layer.
#include "tavlo/messaging/socketmaster.h"
