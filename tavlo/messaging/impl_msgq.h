/*
 * Declares the msgq side of the messaging interfaces. Subscriber and publisher sockets each own
 * one queue handle, opened by connect and released by the destructor, while a received block
 * passes into an MSGQMessage without a copy. The poller only borrows its sockets, which must
 * outlive it.
 */
#pragma once

// The shared-memory transport: sockets over the msgq queues.

#include <csignal>
#include <string>
#include <vector>

#include "tavlo/messaging/heap_message.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/msgq.h"

// Set by the interrupt handler while a blocking receive waits.
extern volatile sig_atomic_t msgq_do_exit;

class MSGQContext : public Context {
 public:
  void *getRawContext() override { return context; }

 private:
  // Stays null: msgq sockets test only the Context pointer itself, whereas ZeroMQ sockets refuse a
  // context with a null raw pointer.
  void *context = nullptr;
};

class MSGQMessage : public HeapMessage {
 public:
  // Adopts a block allocated with new[] (a received msgq_msg_t's data).
  void takeOwnership(char *block, size_t block_size) {
    // Frees the block held before. The new block_size must be above 0, because close() skips
    // delete[] for size 0.
    close();
    data = block;
    size = block_size;
  }
};

class MSGQSubSocket : public SubSocket {
 public:
  int connect(Context *context, std::string endpoint, std::string address, bool conflate = false,
              bool check_endpoint = true) override;
  void setTimeout(int timeout) override;
  Message *receive(bool non_blocking = false) override;
  void *getRawSocket() override { return q; }
  ~MSGQSubSocket() override;

 private:
  msgq_queue_t *q = nullptr;
  // Negative waits without limit.
  int timeout = -1;
};

class MSGQPubSocket : public PubSocket {
 public:
  int connect(Context *context, std::string endpoint, bool check_endpoint = true) override;
  int sendMessage(Message *message) override;
  int send(char *data, size_t size) override;
  bool all_readers_updated() override;
  ~MSGQPubSocket() override;

 private:
  msgq_queue_t *q = nullptr;
};

class MSGQPoller : public Poller {
 public:
  int registerSocket(SubSocket *socket) override;
  std::vector<SubSocket *> poll(int timeout) override;

 private:
  std::vector<SubSocket *> sockets;
  msgq_pollitem_t polls[MAX_POLLERS];
  size_t num_polls = 0;
};
