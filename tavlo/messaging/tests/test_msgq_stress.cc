// One writer laps a small ring many times while 18 reader processes, slowed
// at random, check every message they get: whole (checksum) and in
// increasing sequence order. Gaps are allowed; corruption never is.
// LANVIK_STRESS_SCALE multiplies the number of messages.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "tavlo/messaging/msgq.h"

namespace {

// The parent process publishes numbered, checksummed records of random size while forked readers
// drain the same named queue and tally what they got. A flag in shared anonymous memory tells the
// readers that the last record is out, and one pipe carries their tallies back. The mapping, queue
// and pipe must exist before the forks so that the children inherit them, and the flag may be set
// only after the last send.
constexpr size_t kRing = 256 * 1024;
constexpr int kBaseMessages = 20000;
constexpr size_t kMaxPayload = 8000;

// Fills the first 16 bytes of a message, with len payload bytes behind it. It is copied in and out
// with memcpy, so the message data needs no particular alignment.
struct Header {
  uint64_t seq;
  uint32_t len;
  uint32_t checksum;
};

// Mixing the low 32 bits of the sequence number into the start value ties a payload to its header,
// so intact bytes under another record's header also fail the check.
uint32_t fnv1a(const char *p, size_t n, uint64_t seed) {
  uint32_t h = 2166136261u ^ uint32_t(seed);
  for (size_t i = 0; i < n; i++) h = (h ^ uint8_t(p[i])) * 16777619u;
  return h;
}

struct ReaderResult {
  uint64_t received;
  uint64_t bad;
};

// A queue that cannot be opened counts as one bad message, which makes the parent's check fail.
ReaderResult run_reader(const std::atomic<int> *done, unsigned seed, bool conflate) {
  ReaderResult res = {0, 0};
  msgq_queue_t q;
  if (msgq_new_queue(&q, "stress", kRing) != 0) return {0, 1};
  msgq_init_subscriber(&q);
  q.read_conflate = conflate;
  std::mt19937 rng(seed);
  uint64_t last_seq = 0;
  bool have_last = false;
  msgq_pollitem_t item = {&q, 0};

  while (true) {
    // Load the flag before receiving. Loaded afterwards, it could turn true just after an empty
    // receive, and records sent in between would be left unread.
    bool finished = done->load();
    msgq_msg_t msg;
    int r = msgq_msg_recv(&msg, &q);
    if (r == 0) {
      if (finished) break;
      msgq_poll(&item, 1, 50);
      continue;
    }
    if (r < 0) {
      res.bad++;
      break;
    }
    Header h;
    bool ok = msg.size >= sizeof(h);
    if (ok) {
      memcpy(&h, msg.data, sizeof(h));
      // The length test comes first and short-circuits, so the checksum never runs past the end of
      // the message.
      ok = h.len == msg.size - sizeof(h) && h.checksum == fnv1a(msg.data + sizeof(h), h.len, h.seq);
      ok = ok && (!have_last || h.seq > last_seq);
      last_seq = h.seq;
      have_last = true;
    }
    msgq_msg_close(&msg);
    if (!ok) res.bad++;
    res.received++;
    // Slow readers fall behind and get overrun.
    if (rng() % 64 == 0) usleep(rng() % 3000);
  }
  msgq_close_queue(&q);
  return res;
}

TEST(MsgqStress, ReadersNeverSeeTornOrReorderedMessages) {
  TestEnv env;
  const int64_t kMessages = int64_t(kBaseMessages) * stress_scale();
  auto *done = static_cast<std::atomic<int> *>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(done, MAP_FAILED);
  new (done) std::atomic<int>(0);

  msgq_queue_t pub;
  ASSERT_EQ(msgq_new_queue(&pub, "stress", kRing), 0);
  msgq_init_publisher(&pub);

  int results[2];
  ASSERT_EQ(pipe(results), 0);
  std::vector<pid_t> readers;
  for (int i = 0; i < NUM_READERS; i++) {
    pid_t pid = fork();
    if (pid == 0) {
      // Every third reader (0, 3, 6, ...) conflates, so both receive modes face the same writer.
      ReaderResult r = run_reader(done, 1000 + i, i % 3 == 0);
      _exit(write(results[1], &r, sizeof(r)) == sizeof(r) ? 0 : 2);
    }
    readers.push_back(pid);
  }
  // Let the readers register before the writer starts.
  for (int i = 0; i < 200 && *pub.num_readers < NUM_READERS; i++) usleep(10 * 1000);

  std::mt19937 rng(42);
  std::vector<char> buf(sizeof(Header) + kMaxPayload);
  for (int64_t seq = 1; seq <= kMessages; seq++) {
    Header h;
    h.seq = seq;
    h.len = 1 + rng() % kMaxPayload;
    for (uint32_t i = 0; i < h.len; i++) buf[sizeof(h) + i] = char(rng());
    h.checksum = fnv1a(buf.data() + sizeof(h), h.len, h.seq);
    memcpy(buf.data(), &h, sizeof(h));
    msgq_msg_t msg = {sizeof(h) + h.len, buf.data()};
    ASSERT_EQ(msgq_msg_send(&msg, &pub), int(msg.size));
  }
  uint32_t cycles = uint32_t(*pub.write_pointer >> 32);
  EXPECT_GT(cycles, 100u) << "the writer must lap the ring many times";
  done->store(1);

  uint64_t total = 0, bad = 0;
  for (pid_t pid : readers) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ReaderResult r;
    // Tallies arrive in the order the readers finish, so this one may not belong to pid. That is
    // harmless, because the checks apply equally to each tally.
    ASSERT_EQ(read(results[0], &r, sizeof(r)), ssize_t(sizeof(r)));
    EXPECT_EQ(r.bad, 0u);
    EXPECT_GT(r.received, 0u);
    total += r.received;
    bad += r.bad;
  }
  // This is a sum over all readers: with 18 of them and 20000 messages, an average above 1111 each
  // is enough.
  EXPECT_GT(total, uint64_t(kMessages));
  printf("queue stress: %lld messages sent, %llu deliveries to %d readers, %llu torn or out of order\n",
         (long long)kMessages, (unsigned long long)total, NUM_READERS, (unsigned long long)bad);
  RecordProperty("sent", std::to_string(kMessages));
  RecordProperty("delivered", std::to_string(total));
  RecordProperty("torn", std::to_string(bad));
  close(results[0]);
  close(results[1]);
  msgq_close_queue(&pub);
  munmap(done, sizeof(std::atomic<int>));
}

}  // namespace
