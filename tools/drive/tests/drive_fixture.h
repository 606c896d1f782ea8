#pragma once

// A small drive made by the test itself: carState at 100 Hz and radarState
// at 20 Hz (vEgo and dRel count up, so a message tells where it was),
// optionally controlsState at 100 Hz and quarvexConf at 20 Hz (what the
// interface needs to show the speed) and a 320x240 road stream at 20 fps,
// in segments of segment_s.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "tools/drive/meta.h"

// The framed bytes of an Event of `service` (carState, radarState,
// controlsState or quarvexConf) logged at mono, carrying value (vEgo,
// leadOne.dRel, vCruise, qxUiSpeed).
std::string fixture_event(const std::string &service, uint64_t mono, float value);
// The value fixture_event put into the bytes, or -1.
float fixture_value(const std::string &bytes);

constexpr int FIXTURE_FRAME_W = 320, FIXTURE_FRAME_H = 240;

struct FixtureDrive {
  double seconds = 3;
  int segment_s = 60;
  bool video = true;
  uint64_t start_mono = 1'000'000'000'000ULL;
  bool controls = false;
  // Paints road frame `id` (I420); unset: grey stripes moving a row a frame.
  std::function<void(uint32_t id, uint8_t *i420)> paint = nullptr;
};
// Writes the drive into the new directory dir; its metadata is returned.
DriveMeta make_fixture_drive(const std::string &dir, const FixtureDrive &drive);

// Waits for done() with an upper bound (a loaded machine is slow, not wrong).
inline bool wait_for(const std::function<bool()> &done, int timeout_ms = 20000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
