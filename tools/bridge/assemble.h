#pragma once

// The laptop end puts each frame back together from its FRAME pieces. The
// pieces of a frame arrive in order on one connection; a piece that does
// not continue the frame being put together breaks it, and a frame is
// used whole or not at all.

#include <cstdint>
#include <string>

#include "tools/bridge/wire.h"

class BridgeAssembler {
 public:
  enum Result { PARTIAL, COMPLETE, BROKEN };
  // Takes one parsed FRAME piece. COMPLETE: frame() holds the access unit
  // and its header. BROKEN: the piece does not continue a frame and is
  // dropped (with what was put together of its frame). *abandoned is set
  // to true (and *abandoned_seq) when a new frame began before the last
  // one was whole: that one is lost too.
  Result take(const BridgeRecord &piece, bool *abandoned, uint32_t *abandoned_seq);
  // The frame last completed; data is its whole access unit.
  struct Frame {
    uint8_t stream = 0;
    uint32_t seq = 0;
    bool key = false;
    uint16_t width = 0, height = 0;
    std::string data;
  };
  const Frame &frame() const { return frame_; }

 private:
  Frame frame_;
  uint32_t total_ = 0;
  bool active_ = false;  // a frame is being put together
};
