#pragma once

// A slow link for tests and benchmarks, on loopback: a TCP relay that
// clients connect to and that connects each of them to a target port. The
// target's direction may be limited to a rate, as one slow link would be:
// whatever any connection sends joins one queue (first in, first out, 256
// KiB like a router's buffer), and the queue drains at the rate, so one
// connection's bytes wait behind every other connection's. The clients'
// direction is not limited.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

class SlowLink {
 public:
  explicit SlowLink(int target_port);
  ~SlowLink();
  SlowLink(const SlowLink &) = delete;
  SlowLink &operator=(const SlowLink &) = delete;
  int port() const { return port_; }
  // Bytes a second from the target to the clients; 0: as fast as they go.
  void set_rate(double bytes_per_s) { rate_ = bytes_per_s; }
  // Bytes carried from the target to the clients so far.
  uint64_t bytes_down() const { return bytes_down_; }

 private:
  static constexpr size_t QUEUE = 256 << 10;
  struct Pair {
    int id, client, target;
  };
  Pair *find(int id);
  void run();
  int target_, port_ = 0, listen_fd_ = -1;
  std::vector<Pair> pairs_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<double> rate_{0};
  std::atomic<uint64_t> bytes_down_{0};
};
