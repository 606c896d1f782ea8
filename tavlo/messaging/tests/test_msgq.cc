#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/test_env.h"
#include "tavlo/messaging/msgq.h"

namespace {

using Clock = std::chrono::steady_clock;

// A queue small enough that tests lap it quickly.
constexpr size_t kSmall = 4096;

struct Queue {
  msgq_queue_t q;
  Queue(const char *name, size_t size = kSmall) { EXPECT_EQ(msgq_new_queue(&q, name, size), 0); }
  ~Queue() { msgq_close_queue(&q); }
};

int send_str(msgq_queue_t *q, const std::string &s) {
  msgq_msg_t msg;
  msgq_msg_init_data(&msg, const_cast<char *>(s.data()), s.size());
  int r = msgq_msg_send(&msg, q);
  msgq_msg_close(&msg);
  return r;
}

// Receives one message as a string; "" when nothing is waiting.
std::string recv_str(msgq_queue_t *q) {
  msgq_msg_t msg;
  int r = msgq_msg_recv(&msg, q);
  if (r <= 0) return "";
  std::string s(msg.data, msg.size);
  msgq_msg_close(&msg);
  return s;
}

uint32_t cycles_of(uint64_t packed) { return uint32_t(packed >> 32); }
uint32_t offset_of(uint64_t packed) { return uint32_t(packed & 0xFFFFFFFF); }

// Waits for a forked child and returns its exit status (or -1 on a signal).
int wait_child(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MsgqTest : public ::testing::Test {
 protected:
  TestEnv env;
};

TEST_F(MsgqTest, FileLayoutAndRefusedNames) {
  Queue queue("layout");
  struct stat st;
  ASSERT_EQ(stat((env.shm_dir() + "/layout").c_str(), &st), 0);
  EXPECT_EQ(size_t(st.st_size), kSmall + 456);
  EXPECT_TRUE(S_ISREG(st.st_mode));

  // Names that would escape the queue directory, and a symlink planted
  // under a valid name, are open failures with the warning.
  ASSERT_EQ(symlink("/tmp", (env.shm_dir() + "/planted").c_str()), 0);
  for (const char *name : {"", "../escape", "a/b", ".", "with space", "planted"}) {
    msgq_queue_t q;
    testing::internal::CaptureStdout();
    EXPECT_EQ(msgq_new_queue(&q, name, kSmall), -1) << name;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Warning, could not open: ", 0), 0u) << name << ": " << out;
  }
}

TEST_F(MsgqTest, LateSubscriberSeesOnlyNewMessages) {
  Queue pub("late"), sub("late");
  msgq_init_publisher(&pub.q);
  ASSERT_EQ(send_str(&pub.q, "old1"), 4);
  ASSERT_EQ(send_str(&pub.q, "old2"), 4);

  msgq_init_subscriber(&sub.q);
  EXPECT_EQ(msgq_msg_ready(&sub.q), 0);
  EXPECT_EQ(recv_str(&sub.q), "");
  ASSERT_EQ(send_str(&pub.q, "new"), 3);
  EXPECT_EQ(msgq_msg_ready(&sub.q), 1);
  EXPECT_EQ(recv_str(&sub.q), "new");
  EXPECT_EQ(recv_str(&sub.q), "");
}

TEST_F(MsgqTest, ConflateDeliversOnlyTheNewest) {
  Queue pub("conflate"), plain("conflate"), conflating("conflate");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&plain.q);
  msgq_init_subscriber(&conflating.q);
  conflating.q.read_conflate = true;

  send_str(&pub.q, "first");
  send_str(&pub.q, "second");
  EXPECT_EQ(recv_str(&conflating.q), "second");
  EXPECT_EQ(recv_str(&conflating.q), "");
  EXPECT_EQ(recv_str(&plain.q), "first");
  EXPECT_EQ(recv_str(&plain.q), "second");
  EXPECT_EQ(recv_str(&plain.q), "");
}

TEST_F(MsgqTest, WrapMarkerAndCycleCount) {
  Queue pub("wrap"), sub("wrap");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&sub.q);

  // 100-byte messages take 112-byte records; the ring of 4096 bytes wraps
  // when a record would leave fewer than 8 free bytes behind it.
  std::string msg(100, 'x');
  uint32_t last_offset = 0;
  int sent = 0;
  while (cycles_of(*pub.q.write_pointer) == 0) {
    last_offset = offset_of(*pub.q.write_pointer);
    msg[0] = char('a' + sent % 26);
    ASSERT_EQ(send_str(&pub.q, msg), 100);
    sent++;
    // Read as we go so the reader is never overrun.
    std::string got = recv_str(&sub.q);
    ASSERT_EQ(got.size(), 100u);
    ASSERT_EQ(got[0], msg[0]);
  }
  EXPECT_LE(int64_t(kSmall) - int64_t(last_offset) - 112 - 8, 0);
  int64_t marker;
  memcpy(&marker, sub.q.data + last_offset, 8);
  EXPECT_EQ(marker, -1);
  EXPECT_EQ(offset_of(*pub.q.write_pointer), 112u);
  // The reader crossed the marker with the last receive.
  EXPECT_EQ(cycles_of(*sub.q.read_pointers[sub.q.reader_id]), 1u);
  EXPECT_EQ(offset_of(*sub.q.read_pointers[sub.q.reader_id]), 112u);
}

TEST_F(MsgqTest, ReaderALapBehindResetsToNewest) {
  Queue pub("lap"), sub("lap");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&sub.q);
  ASSERT_EQ(send_str(&pub.q, "unread"), 6);

  std::string msg(200, 'y');
  for (int i = 0; i < 40; i++) send_str(&pub.q, msg);  // several laps
  EXPECT_EQ(*sub.q.read_valids[sub.q.reader_id], 0u);

  // After the reset the reader sits at the write position.
  EXPECT_EQ(recv_str(&sub.q), "");
  EXPECT_EQ(*sub.q.read_valids[sub.q.reader_id], 1u);
  send_str(&pub.q, "fresh");
  EXPECT_EQ(recv_str(&sub.q), "fresh");
}

TEST_F(MsgqTest, SendRefusesEmptyAndOversizedMessages) {
  Queue pub("limits"), sub("limits");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&sub.q);
  uint64_t before = *pub.q.write_pointer;

  msgq_msg_t empty = {0, nullptr};
  EXPECT_EQ(msgq_msg_send(&empty, &pub.q), -1);
  // 3 x (1360 + 8) = 4104 > 4096; 1352 is the largest that fits.
  EXPECT_EQ(send_str(&pub.q, std::string(1353, 'z')), -1);
  EXPECT_EQ(*pub.q.write_pointer, before);
  EXPECT_EQ(msgq_msg_ready(&sub.q), 0);
  EXPECT_EQ(send_str(&pub.q, std::string(1352, 'z')), 1352);
}

TEST_F(MsgqTest, AllReadersUpdated) {
  Queue pub("updated"), a("updated"), b("updated");
  msgq_init_publisher(&pub.q);
  EXPECT_FALSE(msgq_all_readers_updated(&pub.q));  // no readers
  msgq_init_subscriber(&a.q);
  msgq_init_subscriber(&b.q);
  EXPECT_TRUE(msgq_all_readers_updated(&pub.q));

  send_str(&pub.q, "m");
  EXPECT_FALSE(msgq_all_readers_updated(&pub.q));
  recv_str(&a.q);
  EXPECT_FALSE(msgq_all_readers_updated(&pub.q));
  recv_str(&b.q);
  EXPECT_TRUE(msgq_all_readers_updated(&pub.q));
}

TEST_F(MsgqTest, CorruptSizeTagsAreNeverDelivered) {
  Queue pub("corrupt"), sub("corrupt");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&sub.q);

  // Each case: a record is published, then its size tag is overwritten with
  // something that is neither a marker nor a size that fits.
  const int64_t bad_tags[] = {0, -2, int64_t(kSmall), int64_t(kSmall) - 1, INT64_MIN, INT64_MAX};
  for (bool conflate : {false, true}) {
    sub.q.read_conflate = conflate;
    for (int64_t tag : bad_tags) {
      uint32_t at = offset_of(*pub.q.write_pointer);
      ASSERT_EQ(send_str(&pub.q, "payload"), 7);
      if (offset_of(*pub.q.write_pointer) < at) at = 0;  // it wrapped
      memcpy(pub.q.data + at, &tag, 8);
      msgq_msg_t msg;
      EXPECT_EQ(msgq_msg_recv(&msg, &sub.q), 0) << "tag " << tag;
      // The reader recovers at the write position and gets the next one.
      ASSERT_EQ(send_str(&pub.q, "good"), 4);
      EXPECT_EQ(recv_str(&sub.q), "good") << "tag " << tag;
    }
  }

  // A garbage read position in the header does not make the reader read
  // outside the data area either.
  send_str(&pub.q, "next");
  *sub.q.read_pointers[sub.q.reader_id] = 0xFFFFFFF0ull;
  EXPECT_EQ(recv_str(&sub.q), "");
  send_str(&pub.q, "after");
  EXPECT_EQ(recv_str(&sub.q), "after");
}

// A two-way handshake between the test and a forked child.
struct Handshake {
  int to_child[2], to_parent[2];
  Handshake() {
    EXPECT_EQ(pipe(to_child), 0);
    EXPECT_EQ(pipe(to_parent), 0);
  }
  ~Handshake() {
    for (int fd : {to_child[0], to_child[1], to_parent[0], to_parent[1]}) close(fd);
  }
  void tell_parent() {
    char c = 1;
    (void)!write(to_parent[1], &c, 1);
  }
  void tell_child() {
    char c = 1;
    (void)!write(to_child[1], &c, 1);
  }
  bool wait_parent() {
    char c;
    return read(to_child[0], &c, 1) == 1;
  }
  bool wait_child() {
    char c;
    return read(to_parent[0], &c, 1) == 1;
  }
};

TEST_F(MsgqTest, SecondPublisherTakesOver) {
  Queue pub("takeover"), sub("takeover");
  msgq_init_publisher(&pub.q);
  msgq_init_subscriber(&sub.q);
  send_str(&pub.q, "from first");
  EXPECT_EQ(recv_str(&sub.q), "from first");

  Handshake hs;
  pid_t pid = fork();
  if (pid == 0) {
    Queue second("takeover");
    msgq_init_publisher(&second.q);
    hs.tell_parent();
    if (!hs.wait_parent()) _exit(2);
    _exit(send_str(&second.q, "from second") == 11 ? 0 : 1);
  }
  ASSERT_TRUE(hs.wait_child());

  testing::internal::CaptureStdout();
  errno = 0;
  EXPECT_EQ(send_str(&pub.q, "refused"), -1);
  EXPECT_EQ(errno, EADDRINUSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Killing old publisher: takeover\n");

  // The registration evicted the reader; it re-registers on its next access
  // and then follows the new publisher.
  EXPECT_EQ(recv_str(&sub.q), "");
  hs.tell_child();
  EXPECT_EQ(wait_child(pid), 0);
  EXPECT_EQ(recv_str(&sub.q), "from second");
}

std::atomic<int> g_usr2_count{0};
void count_usr2(int) { g_usr2_count++; }

TEST_F(MsgqTest, NineteenthSubscriberEvictsAllAcrossProcesses) {
  constexpr int kReaders = NUM_READERS;
  Queue pub("evict");
  msgq_init_publisher(&pub.q);

  int ready[2], go[2], report[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(report), 0);

  std::vector<pid_t> children;
  for (int i = 0; i < kReaders; i++) {
    pid_t pid = fork();
    if (pid == 0) {
      Queue sub("evict");
      // Count wake-ups instead of ignoring them.
      struct sigaction sa = {};
      sa.sa_handler = count_usr2;
      sa.sa_flags = SA_RESTART;
      sigaction(SIGUSR2, &sa, nullptr);
      msgq_init_subscriber(&sub.q);
      char c = 'r';
      if (write(ready[1], &c, 1) != 1) _exit(2);
      if (read(go[0], &c, 1) != 1) _exit(2);
      // Touch the queue: this re-registers the evicted reader.
      msgq_msg_ready(&sub.q);
      int out[2] = {g_usr2_count.load(), sub.q.reader_id};
      if (write(report[1], out, sizeof(out)) != sizeof(out)) _exit(2);
      _exit(0);
    }
    children.push_back(pid);
    // Register one at a time so the slots fill 0..17 deterministically.
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
  }
  EXPECT_EQ(*pub.q.num_readers, uint64_t(kReaders));
  // A child that dies early then shows up as a failed read, not a hang.
  close(report[1]);
  report[1] = -1;

  Queue nineteenth("evict");
  msgq_init_subscriber(&nineteenth.q);
  EXPECT_EQ(nineteenth.q.reader_id, 0);
  EXPECT_EQ(*pub.q.num_readers, 1u);

  // The evicted readers come back one by one into slots 1, 2, ...; with the
  // nineteenth holding slot 0 only 17 fit, and the last one evicts again.
  std::vector<int> slots;
  for (int i = 0; i < kReaders; i++) {
    char c = 'g';
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int out[2];
    ASSERT_EQ(read(report[0], out, sizeof(out)), ssize_t(sizeof(out)));
    EXPECT_EQ(out[0], 1) << "each evicted reader gets exactly one SIGUSR2";
    slots.push_back(out[1]);
  }
  for (pid_t pid : children) EXPECT_EQ(wait_child(pid), 0);

  std::vector<int> expected;
  for (int i = 1; i < kReaders; i++) expected.push_back(i);
  expected.push_back(0);
  EXPECT_EQ(slots, expected);
  for (int fd : {ready[0], ready[1], go[0], go[1], report[0]}) close(fd);
}

TEST_F(MsgqTest, PollTimeoutsAndWakeUp) {
  Queue sub("poll");
  msgq_init_subscriber(&sub.q);
  msgq_pollitem_t item = {&sub.q, 0};

  // Upper bounds catch a poll that waits on (forever, or for another
  // timeout); they are loose, as a loaded machine may stall any call.
  auto t0 = Clock::now();
  EXPECT_EQ(msgq_poll(&item, 1, 0), 0);
  EXPECT_LT(Clock::now() - t0, std::chrono::seconds(1));

  t0 = Clock::now();
  EXPECT_EQ(msgq_poll(&item, 1, 100), 0);
  auto waited = Clock::now() - t0;
  EXPECT_GE(waited, std::chrono::milliseconds(95));
  EXPECT_LT(waited, std::chrono::seconds(2));

  // A message from another process wakes the poll long before its timeout.
  Handshake hs;
  pid_t pid = fork();
  if (pid == 0) {
    Queue pub("poll");
    msgq_init_publisher(&pub.q);
    hs.tell_parent();
    if (!hs.wait_parent()) _exit(2);
    usleep(30 * 1000);
    _exit(send_str(&pub.q, "wake") == 4 ? 0 : 1);
  }
  // The child's registration evicted us; the poll's first ready check
  // re-registers this thread, so the child's send signals it.
  ASSERT_TRUE(hs.wait_child());
  hs.tell_child();
  t0 = Clock::now();
  EXPECT_EQ(msgq_poll(&item, 1, 20000), 1);
  EXPECT_LT(Clock::now() - t0, std::chrono::seconds(10));
  EXPECT_EQ(item.revents, 1);
  EXPECT_EQ(recv_str(&sub.q), "wake");
  EXPECT_EQ(wait_child(pid), 0);
}

// The reader count is a word of a file any process can write. However large
// it is, a subscriber takes a slot inside the slot arrays (evicting all) and
// never writes over the publisher's words.
TEST_F(MsgqTest, CorruptReaderCountNeverReachesOutsideTheSlots) {
  const uint64_t counts[] = {NUM_READERS, NUM_READERS + 1, uint64_t(1) << 32, UINT64_MAX - 1, UINT64_MAX};
  Queue pub("corrupt_count");
  msgq_init_publisher(&pub.q);
  const uint64_t write_uid = *pub.q.write_uid;
  for (uint64_t count : counts) {
    SCOPED_TRACE(count);
    *pub.q.num_readers = count;
    Queue sub("corrupt_count");
    msgq_init_subscriber(&sub.q);
    EXPECT_GE(sub.q.reader_id, 0);
    EXPECT_LT(sub.q.reader_id, NUM_READERS);
    EXPECT_EQ(*pub.q.num_readers, 1u);
    EXPECT_EQ(*pub.q.write_uid, write_uid) << "the publisher's uid was overwritten";
    EXPECT_EQ(send_str(&pub.q, "still mine"), 10);
    EXPECT_EQ(recv_str(&sub.q), "still mine");
  }
}

double thread_cpu_ms() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Every negative timeout waits like -1: asleep until a message wakes it.
TEST_F(MsgqTest, NegativeTimeoutsWaitAsleepUntilAMessage) {
  Queue pub("negative");
  msgq_init_publisher(&pub.q);
  for (int timeout : {-1, -2, -5, INT_MIN}) {
    SCOPED_TRACE(timeout);
    std::atomic<bool> registered{false};
    int ready = -1;
    double cpu_ms = -1;
    std::thread poller([&] {
      // Registered on this thread: the send's wake-up is addressed to it.
      Queue sub("negative");
      msgq_init_subscriber(&sub.q);
      registered = true;
      msgq_pollitem_t item = {&sub.q, 0};
      double cpu0 = thread_cpu_ms();
      ready = msgq_poll(&item, 1, timeout);
      cpu_ms = thread_cpu_ms() - cpu0;
      recv_str(&sub.q);
    });
    while (!registered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(send_str(&pub.q, "wake"), 4);
    poller.join();
    EXPECT_EQ(ready, 1);
    EXPECT_LT(cpu_ms, 100) << "the wait spun instead of sleeping";
  }
}

}  // namespace
