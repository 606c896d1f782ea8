#pragma once

// How many bytes of video may be on their way to one laptop. A message
// waits behind whatever video is already on the link (one TCP connection,
// and on a slow link one queue at its slowest hop that all connections
// share), so the car end keeps that small: what the link delivered lately
// (measured from the laptop's TAKEN records) times its shortest round trip
// plus BRIDGE_QUEUE_NS. Frames travel in pieces of a quarter of what the
// link carries in BRIDGE_QUEUE_NS, so a message never waits behind a whole
// large frame either. The video itself keeps that queue from ever emptying
// while the link is narrower than it, so the shortest round trip is
// measured again every 10 s with one small piece at a time for 200 ms (the
// queue drains); otherwise each new measure would include the last queue
// and the window would creep up. After that, and at the start, the window
// grows toward its size by what the laptop reports taken (doubling each
// round trip), so that it never lands in the link's queue all at once.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

constexpr uint64_t BRIDGE_QUEUE_NS = 30'000'000;  // a message's wait behind video, at most about
constexpr size_t BRIDGE_MIN_WINDOW = 4 << 10;     // never less: a slow start, not a stall
constexpr size_t BRIDGE_MIN_PIECE = 1 << 10;
constexpr size_t BRIDGE_MAX_PIECE = 64 << 10;

class BridgeWindow {
 public:
  bool can_send() const { return in_flight_ < window(); }
  // BRIDGE_MIN_WINDOW before the rate is known, BRIDGE_MIN_PIECE while the
  // round trip is measured again.
  size_t window() const;
  size_t piece_size() const;
  size_t in_flight() const { return in_flight_; }
  // The rate the link delivered video at lately, bytes a second (0: not known yet).
  double rate() const;
  void sent(size_t bytes, uint64_t now_ns);
  // A piece arrived; pieces arrive in the order they were sent.
  void taken(size_t bytes, uint64_t now_ns);
  // Forgets what is on its way (the laptop will not report it).
  void reset() { *this = BridgeWindow(); }

 private:
  static constexpr int SAMPLES = 10;  // the rate: the best of the last second or so
  static constexpr uint64_t SAMPLE_NS = 100'000'000;
  static constexpr uint64_t RTT_KEEP_NS = 10'000'000'000;  // a round trip older than this is measured again
  static constexpr uint64_t PROBE_NS = 200'000'000;
  std::deque<std::pair<uint64_t, size_t>> pieces_;  // on their way: when sent, bytes
  size_t in_flight_ = 0;
  uint64_t min_rtt_ = 0, min_rtt_at_ = 0;
  uint64_t probe_until_ = 0, probe_min_ = 0;  // measuring the round trip again
  size_t ramp_ = BRIDGE_MIN_WINDOW;           // what the window may grow to by now
  size_t target() const;
  uint64_t sample_start_ = 0, sample_bytes_ = 0;
  double samples_[SAMPLES] = {};
  int next_sample_ = 0;
};
