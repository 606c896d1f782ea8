#pragma once

// Subscribing to and publishing bus services: SubMaster polls all its
// services at once and keeps the newest decoded Event of each with its
// bookkeeping; PubMaster holds one publisher per service; MessageBuilder
// stamps the event envelope. All sockets of a process share one transport
// context. Neither class is thread-safe.

#include <capnp/message.h>
#include <capnp/serialize.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavlo/log.capnp.h"

class Context;
class Message;
class SubSocket;
class PubSocket;
class Poller;

// True when the environment variable SIMULATION is "1" at start-up: services
// then count as alive from their first message on.
extern const bool SIMULATION;

// The process-wide transport context, created on first use.
class MessageContext {
 public:
  MessageContext() = default;
  ~MessageContext();
  MessageContext(const MessageContext &) = delete;
  MessageContext &operator=(const MessageContext &) = delete;
  Context *context();

 private:
  Context *ctx_ = nullptr;
  std::once_flag init_flag;
};

// A word-aligned copy of a message. Grows, never shrinks.
class AlignedBuffer {
 public:
  kj::ArrayPtr<const capnp::word> align(const char *data, size_t size);
  kj::ArrayPtr<const capnp::word> align(Message *m);

 private:
  kj::Array<capnp::word> aligned_buf;
  size_t words_size = 0;
};

class SubMaster {
 public:
  // Subscribes (conflating) to every service of service_list. Only the
  // services in poll are polled (all when poll is empty); the others are
  // tried on every update. address selects another host for the socket
  // transport. Services in ignore_alive do not count against allAlive.
  // An unknown service or a socket that cannot be created stops the process.
  SubMaster(const std::vector<const char *> &service_list, const std::vector<const char *> &poll = {},
            const char *address = nullptr, const std::vector<const char *> &ignore_alive = {});
  ~SubMaster();
  SubMaster(const SubMaster &) = delete;
  SubMaster &operator=(const SubMaster &) = delete;

  // One update cycle: waits up to timeout ms for any service, takes the
  // newest message of each that has one and updates the bookkeeping. A
  // message that does not decode counts as not received.
  void update(int timeout = 1000);
  // The bookkeeping half of update, for events decoded elsewhere (the
  // readers must stay valid while they are current).
  void update_msgs(uint64_t current_time, const std::vector<std::pair<std::string, tavlo::Event::Reader>> &messages);
  // Discards everything waiting on the polled services.
  void drain();

  // Whether every listed service (every subscribed one when the list is
  // empty) is valid and/or alive as asked. A listed service that is not
  // subscribed makes the answer false.
  bool all_(const std::vector<const char *> &service_list, bool valid, bool alive) const;
  bool allAlive(const std::vector<const char *> &service_list = {}) const { return all_(service_list, false, true); }
  bool allValid(const std::vector<const char *> &service_list = {}) const { return all_(service_list, true, false); }
  bool allAliveAndValid(const std::vector<const char *> &service_list = {}) const {
    return all_(service_list, true, true);
  }

  // Per-service state. A name that was not subscribed throws
  // std::out_of_range ("map::at:  key not found").
  bool updated(std::string_view name) const;
  bool alive(std::string_view name) const;
  bool valid(std::string_view name) const;
  uint64_t rcv_frame(std::string_view name) const;
  uint64_t rcv_time(std::string_view name) const;
  // The newest Event of the service; all defaults before the first message.
  // Valid until the next update.
  const tavlo::Event::Reader &operator[](std::string_view name) const;

  // Update cycles so far: 1, 2, ... (skipping the all-ones value).
  uint64_t frame = 0;

 private:
  struct SubMessage;
  SubMessage &lookup(std::string_view name) const;
  bool accept(SubMessage &m, Message &msg);
  void arm(SubMessage &m);
  void record(uint64_t current_time, const std::vector<std::pair<std::string, tavlo::Event::Reader>> &messages,
              bool from_socket);

  std::unique_ptr<Poller> poller_;
  std::map<SubSocket *, SubMessage *> messages_;
  std::map<std::string, std::unique_ptr<SubMessage>, std::less<>> services_;
  std::vector<std::pair<std::string, tavlo::Event::Reader>> received_;
};

class MessageBuilder : public capnp::MallocMessageBuilder {
 public:
  MessageBuilder() : capnp::MallocMessageBuilder(1024, capnp::AllocationStrategy::GROW_HEURISTICALLY) {}

  // Sets the root to an Event stamped with the boot-time clock and valid;
  // the caller then sets exactly one payload.
  tavlo::Event::Builder initEvent(bool valid = true);
  // The message in the standard flat framing; valid until the next call or
  // the builder's destruction.
  kj::ArrayPtr<capnp::byte> toBytes();

 private:
  kj::Array<capnp::word> heapArray_;
};

class PubMaster {
 public:
  // One publisher per service. An unknown service or a socket that cannot
  // be created stops the process.
  explicit PubMaster(const std::vector<const char *> &service_list);
  ~PubMaster();
  PubMaster(const PubMaster &) = delete;
  PubMaster &operator=(const PubMaster &) = delete;

  // The socket's send result: the size, or -1. A service without a
  // publisher here throws std::out_of_range.
  int send(std::string_view name, capnp::byte *data, size_t size);
  int send(std::string_view name, MessageBuilder &msg);

 private:
  std::map<std::string, std::unique_ptr<PubSocket>, std::less<>> sockets_;
};
