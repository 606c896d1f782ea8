#pragma once

// The car end: takes the chosen services from the local bus and the road
// and driver camera streams from the local camera server, and sends them to
// every laptop that follows (messages as they are, frames encoded as video
// per laptop); publishes what the laptops send back on the services the
// interface publishes.
//
// Threads: the caller's runs the network socket; one takes the bus, one
// per camera stream encodes. Frames go out only against credit: a laptop
// holds at most BRIDGE_FRAMES_IN_FLIGHT unacknowledged frames per stream,
// and a frame without credit is dropped whole before it is encoded, so a
// slow link never breaks the video's chain of references. An encoded
// frame goes out in pieces as the laptop's byte window (window.h) has
// room, while messages go out at once: on a link narrower than the video
// a message waits behind a few tens of ms of video at most, not behind
// whole frames.

#include <atomic>
#include <csignal>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/bridge/keys.h"
#include "tools/bridge/link.h"

constexpr int BRIDGE_FRAMES_IN_FLIGHT = 2;

struct ServeOptions {
  BridgeAddress bind{"127.0.0.1", 0, false};  // port 0: any free port
  std::vector<std::string> services;          // empty: what the interface subscribes to
  std::string camera_name = "camerad";
  bool secure = false;
  BridgeKeyPair pair;
  std::set<std::string> allowed;  // public keys, Z85
  int fps = 20;                   // the cameras' nominal rate, for the encoder
};

struct ServeCounters {
  uint64_t clients = 0;           // connected now
  uint64_t messages = 0;          // taken from the bus
  uint64_t frames = 0;            // sent, summed over the laptops
  uint64_t dropped_frames = 0;    // without credit, summed over the laptops
  uint64_t dropped_messages = 0;  // the link's queue was full
  uint64_t back_channel = 0;      // published from the laptops
  uint64_t malformed = 0;         // records refused
  uint64_t refused_keys = 0;      // connections with a key not on the list
};

// The services the interface publishes; they travel back from the laptops.
extern const char *const BRIDGE_BACK_SERVICES[2];
bool bridge_is_back_service(const std::string &name);
// What the interface subscribes to: the default of the car end.
std::vector<std::string> bridge_default_services();

class BridgeServer {
 public:
  BridgeServer();
  ~BridgeServer();
  BridgeServer(const BridgeServer &) = delete;
  BridgeServer &operator=(const BridgeServer &) = delete;

  // Subscribes and binds. False with the reason in *error.
  bool start(const ServeOptions &options, std::string *error);
  // The endpoint bound ("tcp://127.0.0.1:8270").
  std::string endpoint() const;
  // Serves until *stop is set.
  void run(const volatile std::sig_atomic_t *stop);
  ServeCounters counters() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
