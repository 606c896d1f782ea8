/*
 * Packs and unpacks the bridge's binary records. The builders append fixed-width fields through
 * put, and bridge_parse reads the same offsets back through get, so a change to a layout has to be
 * made on both sides. The parser sorts records by their first byte, checks the length before it
 * reads a field, and leaves through fail with a reason at the first broken rule. Nothing is kept
 * between calls, so matching up sequence numbers and frame pieces is left to the caller.
 */
#include "tools/bridge/wire.h"

#include <capnp/common.h>
#include <kj/array.h>

#include <cstring>

#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc.h"

namespace {

// Appends the low bytes of v, lowest first; higher bits are dropped. With bytes = 2, 1164 (0x048C)
// becomes 8C 04.
void put(std::string *s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; i++) s->push_back(char(uint8_t(v >> (8 * i))));
}

// Starts at the highest byte and shifts it up, undoing put: 8C 04 gives 0x04, then 0x048C = 1164.
// The caller must already have checked that p has that many bytes.
uint64_t get(const uint8_t *p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | p[i];
  return v;
}

// Keeps only the pointer, so text must outlive the call; the callers pass string literals.
bool fail(const char **why, const char *text) {
  *why = text;
  return false;
}

}  // namespace

bool bridge_stream_known(uint8_t type) { return type == VISION_STREAM_ROAD || type == VISION_STREAM_DRIVER; }

// The braces make a string of these two characters; parentheses would mean a repeat count and a
// character.
std::string bridge_hello() { return std::string{char(BRIDGE_HELLO), char(BRIDGE_VERSION)}; }

std::string bridge_status(uint64_t session, const std::vector<BridgeStream> &streams) {
  std::string s{char(BRIDGE_STATUS), char(BRIDGE_VERSION)};
  put(&s, session, 8);
  put(&s, streams.size(), 1);
  for (const BridgeStream &st : streams) {
    put(&s, st.type, 1);
    put(&s, st.width, 2);
    put(&s, st.height, 2);
  }
  return s;
}

std::string bridge_message(uint8_t service, uint32_t seq, const void *data, size_t size) {
  std::string s{char(BRIDGE_MESSAGE), char(service)};
  put(&s, seq, 4);
  s.append(static_cast<const char *>(data), size);
  return s;
}

// Builds just the 19 bytes before the video data (1+1+4+1+2+2+4+4); the caller supplies the piece
// itself.
std::string bridge_frame_header(uint8_t stream, uint32_t seq, bool key, uint16_t width, uint16_t height, uint32_t total,
                                uint32_t offset) {
  std::string s{char(BRIDGE_FRAME), char(stream)};
  put(&s, seq, 4);
  put(&s, key ? 1 : 0, 1);
  put(&s, width, 2);
  put(&s, height, 2);
  put(&s, total, 4);
  put(&s, offset, 4);
  return s;
}

std::string bridge_ack(uint8_t stream, uint32_t seq, bool want_key) {
  std::string s{char(BRIDGE_ACK), char(stream)};
  put(&s, seq, 4);
  put(&s, want_key ? 1 : 0, 1);
  return s;
}

std::string bridge_taken(uint32_t bytes) {
  std::string s{char(BRIDGE_TAKEN)};
  put(&s, bytes, 4);
  return s;
}

// The result borrows d through body, so d must outlive it. On failure r may be partly filled, and
// on success *why is left untouched.
bool bridge_parse(const uint8_t *d, size_t n, BridgeRecord *r, const char **why) {
  *r = BridgeRecord();
  if (n < 2) return fail(why, "too short");
  r->kind = BridgeKind(d[0]);
  switch (d[0]) {
    case BRIDGE_HELLO:
      if (n != 2) return fail(why, "hello of a wrong size");
      r->version = d[1];
      if (r->version != BRIDGE_VERSION) return fail(why, "another version");
      return true;
    case BRIDGE_STATUS: {
      if (n < 11) return fail(why, "status too short");
      r->version = d[1];
      if (r->version != BRIDGE_VERSION) return fail(why, "another version");
      r->session = get(d + 2, 8);
      const size_t count = d[10];
      if (count > BRIDGE_MAX_STREAMS) return fail(why, "too many streams");
      // An exact match keeps the loop's reads inside the record: two streams need 11 + 2 * 5 = 21
      // bytes.
      if (n != 11 + count * 5) return fail(why, "status of a wrong size");
      for (size_t i = 0; i < count; i++) {
        const uint8_t *p = d + 11 + i * 5;
        BridgeStream s{p[0], uint16_t(get(p + 1, 2)), uint16_t(get(p + 3, 2))};
        if (!bridge_stream_known(s.type)) return fail(why, "unknown camera stream");
        if (s.width == 0 || s.height == 0 || s.width % 2 || s.height % 2 || s.width > BRIDGE_MAX_SIDE ||
            s.height > BRIDGE_MAX_SIDE) {
          return fail(why, "bad frame size");
        }
        // As just two types are known, refusing repeats means an accepted status lists two streams
        // at most.
        for (const BridgeStream &o : r->streams) {
          if (o.type == s.type) return fail(why, "a stream twice");
        }
        r->streams.push_back(s);
      }
      return true;
    }
    case BRIDGE_MESSAGE: {
      if (n < 6) return fail(why, "message too short");
      r->service = d[1];
      if (r->service >= SERVICE_COUNT) return fail(why, "unknown service");
      r->seq = uint32_t(get(d + 2, 4));
      r->body = d + 6;
      r->body_size = n - 6;
      if (r->body_size > BRIDGE_MAX_MESSAGE) return fail(why, "oversized message");
      if (r->body_size == 0 || r->body_size % sizeof(capnp::word) != 0) return fail(why, "not a bus message");
      // Only messages every reader can read go on a bus.
      kj::Array<capnp::word> words = kj::heapArray<capnp::word>(r->body_size / sizeof(capnp::word));
      // The body starts 6 bytes into the record, so it is copied to word-aligned storage for the
      // check. The copy ends here, and r->body still points at the received bytes.
      std::memcpy(words.begin(), r->body, r->body_size);
      if (!event_check(words, nullptr)) return fail(why, "not a bus message");
      return true;
    }
    case BRIDGE_FRAME:
      if (n < 19) return fail(why, "frame too short");
      r->stream = d[1];
      if (!bridge_stream_known(r->stream)) return fail(why, "unknown camera stream");
      r->seq = uint32_t(get(d + 2, 4));
      if (d[6] > 1) return fail(why, "unknown frame flags");
      r->key = d[6] == 1;
      r->width = uint16_t(get(d + 7, 2));
      r->height = uint16_t(get(d + 9, 2));
      if (r->width == 0 || r->height == 0 || r->width % 2 || r->height % 2 || r->width > BRIDGE_MAX_SIDE ||
          r->height > BRIDGE_MAX_SIDE) {
        return fail(why, "bad frame size");
      }
      r->total = uint32_t(get(d + 11, 4));
      r->offset = uint32_t(get(d + 15, 4));
      r->body = d + 19;
      r->body_size = n - 19;
      if (r->body_size == 0 || r->total == 0) return fail(why, "empty frame");
      if (r->total > BRIDGE_MAX_FRAME) return fail(why, "oversized frame");
      // Summed in 64 bits so that a large offset cannot wrap past the check. With a total of 1000
      // and an offset of 600, 400 bytes fit and 401 do not.
      if (uint64_t(r->offset) + r->body_size > r->total) return fail(why, "a piece beyond its frame");
      return true;
    case BRIDGE_ACK:
      if (n != 7) return fail(why, "ack of a wrong size");
      r->stream = d[1];
      if (!bridge_stream_known(r->stream)) return fail(why, "unknown camera stream");
      r->seq = uint32_t(get(d + 2, 4));
      if (d[6] > 1) return fail(why, "unknown ack flags");
      r->key = d[6] == 1;
      return true;
    case BRIDGE_TAKEN:
      if (n != 5) return fail(why, "taken of a wrong size");
      r->taken = uint32_t(get(d + 1, 4));
      return true;
    default:
      return fail(why, "unknown record");
  }
}
