// A segment's message log from outside (a drive copied from anywhere): the
// reader must never crash or allocate without bound, and every message it
// returns must be whole, decode as an Event and belong to a bus service.
//
// Input: the compressed log file's bytes.

#include <cstdlib>
#include <cstring>

#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/services.h"
#include "tools/drive/log_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  LogReadResult r = read_log(data, size);
  for (const LogMessage &m : r.messages) {
    if (m.bytes.size() % 8 != 0 || service_lookup(m.service.c_str()) == nullptr) std::abort();
    kj::Array<capnp::word> words = kj::heapArray<capnp::word>(m.bytes.size() / 8);
    std::memcpy(words.begin(), m.bytes.data(), m.bytes.size());
    if (!event_check(words, nullptr)) std::abort();
  }
  return 0;
}
