// The car end's byte window against a simulated slow link (one queue that
// drains at the link's rate, then a fixed round trip), and the laptop end
// putting frames back together from their pieces. No network, no clock:
// these run in simulated time.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "tools/bridge/assemble.h"
#include "tools/bridge/window.h"
#include "tools/bridge/wire.h"

namespace {

const uint64_t MS = 1'000'000;

struct LinkCase {
  double rate;         // bytes a second the link carries
  uint64_t rtt_ms;     // its round trip besides the queue
  double max_wait_ms;  // what a message may meet at the queue
};

// Video with a backlog that never ends through a link of one case, for 40
// s: the link stays busy (the window does not starve it, even with a long
// round trip) while the queue in front of it, which a message sent at any
// moment would wait behind, stays short, also after the round trip was
// measured again.
TEST(BridgeWindow, KeepsTheLinkBusyAndItsQueueShort) {
  const LinkCase cases[] = {
      {150e3, 1, 75},  // narrower than the video: the smallest window decides
      {2e6, 1, 45},    // a slow Wi-Fi
      {20e6, 5, 45},   // a fast one
      {1e6, 80, 70},   // far away: the window covers the round trip; a piece adds its time
  };
  for (const LinkCase &c : cases) {
    BridgeWindow w;
    uint64_t now = 1;
    uint64_t link_free = 0;                        // when the link has sent all it was given
    std::deque<std::pair<uint64_t, size_t>> acks;  // when a TAKEN arrives, bytes
    double worst_wait = 0;
    uint64_t delivered = 0;
    const uint64_t end = 40000 * MS, settled = 3000 * MS;
    while (now < end) {
      while (w.can_send()) {
        const size_t n = w.piece_size();
        w.sent(n, now);
        link_free = std::max(link_free, now) + uint64_t(double(n) / c.rate * 1e9);
        acks.emplace_back(link_free + c.rtt_ms * MS, n);
      }
      if (now > settled) worst_wait = std::max(worst_wait, double(link_free - std::min(link_free, now)) / MS);
      now = acks.front().first;
      if (now > settled && now <= end) delivered += acks.front().second;
      w.taken(acks.front().second, now);
      acks.pop_front();
    }
    const double carried = double(delivered) / (double(end - settled) * 1e-9);
    SCOPED_TRACE(testing::Message() << c.rate << " B/s, " << c.rtt_ms << " ms");
    EXPECT_GT(carried, 0.9 * c.rate);
    EXPECT_LT(worst_wait, c.max_wait_ms);
    EXPECT_GT(w.rate(), 0.8 * c.rate);
  }
}

// A link that becomes narrower: within a second or two the window shrinks
// to it, and a message again waits no longer than the window allows.
TEST(BridgeWindow, FollowsALinkThatNarrows) {
  BridgeWindow w;
  uint64_t now = 1, link_free = 0;
  std::deque<std::pair<uint64_t, size_t>> acks;
  double worst_late = 0;
  for (; now < 8000 * MS;) {
    const double rate = now < 3000 * MS ? 10e6 : 500e3;
    while (w.can_send()) {
      const size_t n = w.piece_size();
      w.sent(n, now);
      link_free = std::max(link_free, now) + uint64_t(double(n) / rate * 1e9);
      acks.emplace_back(link_free + 2 * MS, n);
    }
    if (now > 5500 * MS) worst_late = std::max(worst_late, double(link_free - std::min(link_free, now)) / MS);
    now = acks.front().first;
    w.taken(acks.front().second, now);
    acks.pop_front();
  }
  EXPECT_LT(worst_late, 50.0);
  EXPECT_LT(w.window(), size_t(500e3 * 0.06));
}

BridgeRecord piece(uint32_t seq, uint32_t total, uint32_t offset, const std::string &bytes, uint16_t width = 64) {
  BridgeRecord r;
  r.kind = BRIDGE_FRAME;
  r.stream = 3;
  r.seq = seq;
  r.width = width;
  r.height = 48;
  r.total = total;
  r.offset = offset;
  r.body = reinterpret_cast<const uint8_t *>(bytes.data());
  r.body_size = bytes.size();
  return r;
}

TEST(BridgeAssembler, PutsFramesTogetherOrDropsThemWhole) {
  using R = BridgeAssembler::Result;
  struct Step {
    BridgeRecord piece;
    R result;
    int abandoned;  // -1: none
  };
  const std::string abc = "abc", de = "de", fgh = "fgh";
  struct Case {
    const char *what;
    std::vector<Step> steps;
    std::string frame;  // after the last step, when it completes one
  };
  const std::vector<Case> cases = {
      {"one piece", {{piece(1, 3, 0, abc), R::COMPLETE, -1}}, "abc"},
      {"three in order",
       {{piece(1, 8, 0, abc), R::PARTIAL, -1},
        {piece(1, 8, 3, de), R::PARTIAL, -1},
        {piece(1, 8, 5, fgh), R::COMPLETE, -1}},
       "abcdefgh"},
      {"a gap", {{piece(1, 8, 0, abc), R::PARTIAL, -1}, {piece(1, 8, 5, fgh), R::BROKEN, -1}}, ""},
      {"a piece twice",
       {{piece(1, 8, 0, abc), R::PARTIAL, -1},
        {piece(1, 8, 3, de), R::PARTIAL, -1},
        {piece(1, 8, 3, de), R::BROKEN, -1}},
       ""},
      {"another frame's piece", {{piece(1, 8, 0, abc), R::PARTIAL, -1}, {piece(2, 8, 3, de), R::BROKEN, -1}}, ""},
      {"another size", {{piece(1, 8, 0, abc), R::PARTIAL, -1}, {piece(1, 9, 3, de), R::BROKEN, -1}}, ""},
      {"another width", {{piece(1, 8, 0, abc), R::PARTIAL, -1}, {piece(1, 8, 3, de, 32), R::BROKEN, -1}}, ""},
      {"no beginning", {{piece(1, 8, 3, de), R::BROKEN, -1}}, ""},
      {"nothing after a break",
       {{piece(1, 8, 0, abc), R::PARTIAL, -1},
        {piece(1, 8, 6, de), R::BROKEN, -1},
        {piece(1, 8, 3, de), R::BROKEN, -1}},
       ""},
      {"a new frame before the last was whole",
       {{piece(1, 8, 0, abc), R::PARTIAL, -1}, {piece(2, 3, 0, fgh), R::COMPLETE, 1}},
       "fgh"},
      {"a new frame after a whole one",
       {{piece(1, 3, 0, abc), R::COMPLETE, -1}, {piece(2, 3, 0, fgh), R::COMPLETE, -1}},
       "fgh"},
  };
  for (const Case &c : cases) {
    BridgeAssembler a;
    for (size_t i = 0; i < c.steps.size(); i++) {
      bool abandoned = false;
      uint32_t seq = 0;
      EXPECT_EQ(a.take(c.steps[i].piece, &abandoned, &seq), c.steps[i].result) << c.what << ", step " << i;
      EXPECT_EQ(abandoned ? int(seq) : -1, c.steps[i].abandoned) << c.what << ", step " << i;
    }
    if (c.steps.back().result == R::COMPLETE) {
      EXPECT_EQ(a.frame().data, c.frame) << c.what;
      EXPECT_EQ(a.frame().seq, c.steps.back().piece.seq) << c.what;
    }
  }
}

}  // namespace
