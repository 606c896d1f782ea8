#include "tools/bridge/window.h"

#include <algorithm>

double BridgeWindow::rate() const { return *std::max_element(samples_, samples_ + SAMPLES); }

size_t BridgeWindow::target() const {
  const double w = rate() * double(min_rtt_ + BRIDGE_QUEUE_NS) * 1e-9;
  return std::max(BRIDGE_MIN_WINDOW, size_t(w));
}

size_t BridgeWindow::window() const {
  // One small piece at a time: the queue drains whatever the link's rate.
  if (probe_until_ != 0) return BRIDGE_MIN_PIECE;
  return std::min(target(), ramp_);
}

size_t BridgeWindow::piece_size() const {
  if (probe_until_ != 0) return BRIDGE_MIN_PIECE;
  return std::clamp(size_t(rate() * double(BRIDGE_QUEUE_NS) * 1e-9 / 4), BRIDGE_MIN_PIECE, BRIDGE_MAX_PIECE);
}

void BridgeWindow::sent(size_t bytes, uint64_t now) {
  pieces_.emplace_back(now, bytes);
  in_flight_ += bytes;
  if (sample_start_ == 0) sample_start_ = now;
}

void BridgeWindow::taken(size_t bytes, uint64_t now) {
  if (pieces_.empty()) return;  // nothing was sent: not ours to count
  const uint64_t rtt = now - pieces_.front().first;
  in_flight_ -= std::min(in_flight_, pieces_.front().second);
  pieces_.pop_front();
  if (probe_until_ != 0) {
    probe_min_ = std::min(probe_min_, rtt);
    if (now >= probe_until_) {
      min_rtt_ = probe_min_;
      min_rtt_at_ = now;
      probe_until_ = 0;
      ramp_ = BRIDGE_MIN_WINDOW;
    }
  } else if (min_rtt_at_ == 0 || rtt <= min_rtt_) {
    min_rtt_ = rtt;
    min_rtt_at_ = now;
  } else if (now - min_rtt_at_ > RTT_KEEP_NS) {
    probe_until_ = now + PROBE_NS;
    probe_min_ = rtt;
  }
  sample_bytes_ += bytes;
  // Two bytes out for each one taken until the target: a window that grew
  // at once would put all of it in the link's queue at once.
  ramp_ = std::min(ramp_ + bytes, std::max(BRIDGE_MIN_WINDOW, 2 * target()));
  if (now - sample_start_ >= SAMPLE_NS) {
    samples_[next_sample_] = double(sample_bytes_) * 1e9 / double(now - sample_start_);
    next_sample_ = (next_sample_ + 1) % SAMPLES;
    sample_start_ = now;
    sample_bytes_ = 0;
  }
}
