#pragma once

// The socket transport: ZeroMQ SUB/PUB over TCP, one port per service.

#include <zmq.h>

#include <string>
#include <vector>

#include "tavlo/messaging/heap_message.h"
#include "tavlo/messaging/messaging.h"

class ZMQContext : public Context {
 public:
  ZMQContext();
  void *getRawContext() override { return context; }
  ~ZMQContext() override;

 private:
  void *context = nullptr;
};

class ZMQMessage : public HeapMessage {};

class ZMQSubSocket : public SubSocket {
 public:
  int connect(Context *context, std::string endpoint, std::string address, bool conflate = false,
              bool check_endpoint = true) override;
  void setTimeout(int timeout) override;
  Message *receive(bool non_blocking = false) override;
  void *getRawSocket() override { return sock; }
  ~ZMQSubSocket() override;

 private:
  void *sock = nullptr;
  std::string full_endpoint;
};

class ZMQPubSocket : public PubSocket {
 public:
  int connect(Context *context, std::string endpoint, bool check_endpoint = true) override;
  int sendMessage(Message *message) override;
  int send(char *data, size_t size) override;
  bool all_readers_updated() override;
  ~ZMQPubSocket() override;

 private:
  void *sock = nullptr;
  std::string full_endpoint;
};

class ZMQPoller : public Poller {
 public:
  int registerSocket(SubSocket *socket) override;
  std::vector<SubSocket *> poll(int timeout) override;

 private:
  std::vector<SubSocket *> sockets;
  zmq_pollitem_t polls[MAX_POLLERS];
  size_t num_polls = 0;
};

// The address publishers bind: ZMQ_BIND_ADDR when set (an IPv4 address, or
// "*" for every interface), else 127.0.0.1. Empty when the setting is not a
// valid address.
std::string zmq_bind_address();
