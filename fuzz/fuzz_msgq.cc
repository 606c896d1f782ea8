// A subscriber and a publisher working on a queue file whose header and
// data area hold arbitrary bytes: nothing may read or write outside the
// mapping, hang, or deliver a record that does not fit.
//
// Input: 456 header bytes, then the data area (up to kData bytes). One byte
// of options follows the header: reader slot (bits 0-4), whether the slot
// is still this reader's (bit 6: clear means it was taken from us, so the
// reader registers again against the file's reader count, evicting all when
// it reads full) and conflation (bit 7).
//
// A reader writes only its slot words and the reader count: the
// publisher's write position and uid must come out as the publisher left
// them.

#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "tavlo/messaging/msgq.h"

namespace {

constexpr size_t kData = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < MSGQ_HEADER_SIZE + 1) return 0;

  // A queue of this process only, removed after each input: the fuzzing
  // engine may end the process without running destructors.
  unsetenv("LANVIK_PREFIX");
  static const std::string name = "fuzz_msgq_" + std::to_string(getpid());
  msgq_queue_t q;
  if (msgq_new_queue(&q, name.c_str(), kData) != 0) return 0;
  unlink(("/dev/shm/" + name).c_str());
  memcpy(q.mmap_p, data, MSGQ_HEADER_SIZE);
  uint8_t options = data[MSGQ_HEADER_SIZE];
  size_t body = std::min(size - MSGQ_HEADER_SIZE - 1, kData);
  memset(q.data, 0, kData);
  memcpy(q.data, data + MSGQ_HEADER_SIZE + 1, body);

  // Uids carry a thread id that wake-ups are sent to. Point them all at this
  // thread (the handler ignores SIGUSR2) so a fuzzed uid never signals some
  // other process on the machine.
  uint64_t tid = uint64_t(syscall(SYS_gettid));
  for (int i = 0; i < NUM_READERS; i++) {
    uint64_t uid = *q.read_uids[i];
    if (uid != 0) *q.read_uids[i] = (uid & 0xFFFFFFFF00000000ull) | tid;
  }

  // Take over a slot as it stands in the file, or one that was ours before
  // somebody else wrote its uid.
  q.reader_id = (options & 0x1F) % NUM_READERS;
  const uint64_t slot_uid = *q.read_uids[q.reader_id];
  q.read_uid_local = (options & 0x40) ? slot_uid : ~slot_uid;
  q.read_conflate = options & 0x80;
  q.write_uid_local = *q.write_uid;
  const uint64_t write_uid = *q.write_uid;

  for (int i = 0; i < 8; i++) {
    const uint64_t write_pointer = *q.write_pointer;
    msgq_msg_ready(&q);
    msgq_msg_t msg;
    int r = msgq_msg_recv(&msg, &q);
    if (r > 0) {
      // A delivered record lies inside the data area.
      if (size_t(r) > kData) __builtin_trap();
      msgq_msg_close(&msg);
    }
    if (q.reader_id < 0 || q.reader_id >= NUM_READERS) __builtin_trap();
    if (*q.write_uid != write_uid || *q.write_pointer != write_pointer) __builtin_trap();
    if (i == 3) {
      char payload[24] = "from the fuzzer";
      msgq_msg_t out = {sizeof(payload), payload};
      msgq_msg_send(&out, &q);
    }
  }
  msgq_pollitem_t item = {&q, 0};
  msgq_poll(&item, 1, 0);
  msgq_all_readers_updated(&q);
  msgq_close_queue(&q);
  return 0;
}
