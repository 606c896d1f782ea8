// What a laptop end receives from the network: any bytes as one record.
// The parser must never crash or read outside the record; a message it
// accepts must be a readable bus event of a known service, a frame must be
// of a carried stream and a sane size, and the video decoder must survive
// whatever an accepted frame holds. A frame piece goes through the laptop
// end's assembler, which must never hand out more than the frame's size;
// a piece that makes a whole frame is decoded.
//
// Input: one record (the first byte is its kind, see tools/bridge/wire.h).

#include <cstdlib>
#include <cstring>
#include <vector>

#include "system/video/video.h"
#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/services.h"
#include "tools/bridge/assemble.h"
#include "tools/bridge/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  BridgeRecord r;
  const char *why = nullptr;
  if (!bridge_parse(data, size, &r, &why)) {
    if (why == nullptr) std::abort();
    return 0;
  }
  if (r.kind == BRIDGE_MESSAGE) {
    if (r.service >= SERVICE_COUNT || r.body_size == 0 || r.body_size % 8 != 0 || r.body + r.body_size != data + size)
      std::abort();
    kj::Array<capnp::word> words = kj::heapArray<capnp::word>(r.body_size / 8);
    std::memcpy(words.begin(), r.body, r.body_size);
    if (!event_check(words, nullptr)) std::abort();
  } else if (r.kind == BRIDGE_FRAME) {
    if (!bridge_stream_known(r.stream) || r.width == 0 || r.width > BRIDGE_MAX_SIDE || r.height > BRIDGE_MAX_SIDE ||
        r.body + r.body_size != data + size || uint64_t(r.offset) + r.body_size > r.total || r.total > BRIDGE_MAX_FRAME)
      std::abort();
    BridgeAssembler a;
    bool abandoned = false;
    uint32_t seq = 0;
    const BridgeAssembler::Result result = a.take(r, &abandoned, &seq);
    if (abandoned || (result == BridgeAssembler::COMPLETE) != (r.offset == 0 && r.body_size == r.total)) std::abort();
    // The same piece again: the start of a new frame or a break, never more.
    if (a.take(r, &abandoned, &seq) == BridgeAssembler::COMPLETE && a.frame().data.size() != r.total) std::abort();
    if (result != BridgeAssembler::COMPLETE) return 0;
    VideoPacketDecoder *dec = video_packet_decoder_open(false, nullptr, 0);
    if (dec == nullptr) std::abort();
    // The laptop end's buffer for the size the record claims.
    std::vector<uint8_t> frame(size_t(r.width) * r.height * 3 / 2);
    int w = 0, h = 0;
    VideoFrameInfo info;
    if (video_packet_decoder_decode(dec, reinterpret_cast<const uint8_t *>(a.frame().data.data()),
                                    a.frame().data.size(), frame.data(), frame.size(), &w, &h, &info) == 1 &&
        size_t(w) * h * 3 / 2 > frame.size()) {
      std::abort();
    }
    video_packet_decoder_close(dec);
  } else if (r.kind == BRIDGE_STATUS) {
    if (r.streams.size() > BRIDGE_MAX_STREAMS) std::abort();
  }
  return 0;
}
