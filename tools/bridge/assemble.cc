/*
 * Joins the pieces of a video frame into one string: offset 0 begins a frame, and later pieces
 * must start exactly where the gathered data ends.
 */
#include "tools/bridge/assemble.h"

BridgeAssembler::Result BridgeAssembler::take(const BridgeRecord &r, bool *abandoned, uint32_t *abandoned_seq) {
  *abandoned = false;
  const char *body = reinterpret_cast<const char *>(r.body);
  if (r.offset == 0) {
    if (active_) {
      *abandoned = true;
      *abandoned_seq = frame_.seq;
    }
    frame_.stream = r.stream;
    frame_.seq = r.seq;
    frame_.key = r.key;
    frame_.width = r.width;
    frame_.height = r.height;
    frame_.data.assign(body, r.body_size);
    total_ = r.total;
  } else {
    // The header of every piece repeats the frame's; any difference, or a
    // gap, is damage.
    if (!active_ || r.seq != frame_.seq || r.stream != frame_.stream || r.key != frame_.key ||
        r.width != frame_.width || r.height != frame_.height || r.total != total_ || r.offset != frame_.data.size()) {
      // The rest of a damaged frame is BROKEN too, until a piece with offset 0 comes.
      active_ = false;
      frame_.data.clear();
      return BROKEN;
    }
    frame_.data.append(body, r.body_size);
  }
  // With a total of 2500, pieces of 1000, 1000 and 500 give PARTIAL, PARTIAL, COMPLETE.
  active_ = frame_.data.size() < total_;
  return active_ ? PARTIAL : COMPLETE;
}
