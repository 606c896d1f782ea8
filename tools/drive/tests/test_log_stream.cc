// The message log: what the writer writes reads back byte for byte, and
// damage of every kind costs only the frame it hits, reported once with
// its position.

#include <capnp/message.h>
#include <capnp/serialize.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "tavlo/log.capnp.h"
#include "tools/drive/log_stream.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

const int N = 200;                   // messages, 10 ms apart ...
const uint64_t FRAME = 100'000'000;  // ... about 10 to a zstd frame

std::vector<std::string> originals() {
  std::vector<std::string> out;
  for (int i = 0; i < N; i++)
    out.push_back(fixture_event(i % 3 ? "carState" : "radarState", 1000 + i * 10'000'000ULL, float(i)));
  return out;
}

std::vector<uint8_t> write_log(const std::vector<std::string> &msgs, const std::string &path) {
  LogWriter w;
  EXPECT_EQ(w.open(path), 0);
  for (size_t i = 0; i < msgs.size(); i++)
    EXPECT_EQ(w.add(msgs[i].data(), msgs[i].size(), 1000 + i * 10'000'000ULL, FRAME), 0);
  EXPECT_EQ(w.close(), 0);
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Byte positions of the zstd frames.
std::vector<size_t> frame_starts(const std::vector<uint8_t> &b) {
  std::vector<size_t> out;
  for (size_t i = 0; i + 4 <= b.size(); i++) {
    if (b[i] == 0x28 && b[i + 1] == 0xb5 && b[i + 2] == 0x2f && b[i + 3] == 0xfd) out.push_back(i);
  }
  return out;
}

class LogStreamTest : public ::testing::Test {
 protected:
  TestEnv env;
  std::vector<std::string> msgs = originals();
  std::vector<uint8_t> bytes = write_log(msgs, env.tmp_dir() + "/rlog.zst");
  std::vector<size_t> frames = frame_starts(bytes);
};

TEST_F(LogStreamTest, ReadsBackEveryMessageAsWritten) {
  ASSERT_GE(frames.size(), size_t(15));  // a frame about every 100 ms of messages
  EXPECT_EQ(frames[0], 0u);
  LogReadResult r = read_log(bytes.data(), bytes.size());
  EXPECT_TRUE(r.problems.empty()) << r.problems[0];
  EXPECT_EQ(r.skipped, 0u);
  ASSERT_EQ(r.messages.size(), msgs.size());
  for (int i = 0; i < N; i++) {
    EXPECT_EQ(r.messages[i].bytes, msgs[i]) << i;
    EXPECT_EQ(r.messages[i].service, i % 3 ? "carState" : "radarState");
    EXPECT_EQ(r.messages[i].mono_ns, 1000 + i * 10'000'000ULL);
  }
  EXPECT_TRUE(read_log(nullptr, 0).problems.empty());  // a log nothing was written to yet
}

// Each case damages the file; the reader must report exactly one problem
// naming the byte position given, return only original messages in their
// order, and lose no more than the frame that was hit.
TEST_F(LogStreamTest, DamageCostsOnlyTheFrameItHits) {
  struct Case {
    const char *what;
    std::function<size_t(std::vector<uint8_t> &)> damage;  // returns the position to be reported
    size_t may_lose;                                       // messages
  };
  const size_t mid = frames[frames.size() / 2], next = frames[frames.size() / 2 + 1];
  const std::vector<Case> cases = {
      {"file cut inside its last frame",
       [&](auto &b) {
         b.resize(b.size() - 7);
         return frames.back();
       },
       12},
      {"file cut in the middle",
       [&](auto &b) {
         b.resize(mid + (next - mid) / 2);
         return mid;
       },
       N / 2 + 12},
      {"a byte changed inside a frame",
       [&](auto &b) {
         b[mid + (next - mid) / 2] ^= 0x55;
         return mid;
       },
       12},
      {"a frame header destroyed",
       [&](auto &b) {
         b[mid] = 0;
         b[mid + 1] = 0;
         return mid;
       },
       12},
      {"garbage before the first frame",
       [&](auto &b) {
         b.insert(b.begin(), 37, 0xab);
         return size_t(0);
       },
       0},
      {"garbage between two frames",
       [&](auto &b) {
         b.insert(b.begin() + long(next), 29, 0x11);
         return next;
       },
       0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> b = bytes;
    const size_t at = c.damage(b);
    LogReadResult r = read_log(b.data(), b.size());
    ASSERT_EQ(r.problems.size(), 1u) << (r.problems.empty() ? "" : r.problems[0] + " / " + r.problems.back());
    EXPECT_NE(r.problems[0].find("byte " + std::to_string(at)), std::string::npos) << r.problems[0];
    EXPECT_GE(r.messages.size() + c.may_lose, msgs.size());
    size_t j = 0;
    for (const LogMessage &m : r.messages) {
      while (j < msgs.size() && msgs[j] != m.bytes) j++;
      ASSERT_LT(j, msgs.size()) << "a message that was never written, or out of order";
    }
  }
}

TEST_F(LogStreamTest, MessagesThatDoNotDecodeAreCountedNotReturned) {
  std::vector<std::string> mixed = {msgs[0]};
  // Whole framing, but the root is no Event: a far pointer into nowhere.
  mixed.push_back(std::string("\0\0\0\0\2\0\0\0\x0a\0\0\0\xff\xff\0\0\0\0\0\0\0\0\0\0", 24));
  // Whole framing of a struct that is an Event of no known member.
  {
    capnp::MallocMessageBuilder b;
    b.initRoot<tavlo::Event>().setLogMonoTime(5);
    auto w = capnp::messageToFlatArray(b);
    mixed.emplace_back(reinterpret_cast<const char *>(w.begin()), w.size() * 8);
  }
  mixed.push_back(msgs[1]);
  // Impossible framing last: nothing after it can be found in its frame.
  mixed.push_back(std::string("\xff\xff\xff\x7f\0\0\0\0", 8));
  std::vector<uint8_t> b = write_log(mixed, env.tmp_dir() + "/mixed.zst");
  LogReadResult r = read_log(b.data(), b.size());
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0].bytes, msgs[0]);
  EXPECT_EQ(r.messages[1].bytes, msgs[1]);
  EXPECT_EQ(r.skipped, 2u);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("impossible message framing"), std::string::npos) << r.problems[0];
}

// The bus goes quiet after two messages: once a frame's span has passed,
// they are in the file for a reader while the writer is still open.
TEST_F(LogStreamTest, AQuietSpellStillEndsTheFrameInProgress) {
  LogWriter w;
  const std::string path = env.tmp_dir() + "/quiet.zst";
  ASSERT_EQ(w.open(path), 0);
  ASSERT_EQ(w.add(msgs[0].data(), msgs[0].size(), 1000, FRAME), 0);
  ASSERT_EQ(w.add(msgs[1].data(), msgs[1].size(), 2000, FRAME), 0);
  ASSERT_EQ(w.end_frame_if_due(1000 + FRAME - 1, FRAME), 0);
  EXPECT_TRUE(read_log_file(path).messages.empty());  // not due yet
  ASSERT_EQ(w.end_frame_if_due(1000 + FRAME, FRAME), 0);
  LogReadResult r = read_log_file(path);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[1].bytes, msgs[1]);
  EXPECT_TRUE(r.problems.empty()) << r.problems[0];
  EXPECT_EQ(w.close(), 0);
}

TEST_F(LogStreamTest, WriterRefusesToReplaceAFileAndStopsCleanlyWhenOutOfRoom) {
  LogWriter w;
  EXPECT_EQ(w.open(env.tmp_dir() + "/rlog.zst"), EEXIST);
  // Out of room: a child whose files may not grow past 3000 bytes (the
  // error a full disk gives comes back the same way, from write).
  const std::string path = env.tmp_dir() + "/full.zst";
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim = {3000, 3000};
    setrlimit(RLIMIT_FSIZE, &lim);
    LogWriter f;
    if (f.open(path) != 0) _exit(10);
    for (int round = 0;; round++) {
      for (size_t i = 0; i < msgs.size(); i++) {
        const int e = f.add(msgs[i].data(), msgs[i].size(), (round * N + i) * 10'000'000ULL, FRAME);
        if (e != 0) _exit(e == EFBIG ? 0 : 11);
      }
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  LogReadResult r = read_log_file(path);
  EXPECT_GE(r.messages.size(), 10u);  // the frames that fitted
  EXPECT_LE(r.problems.size(), 1u);   // at most the cut frame
  for (size_t i = 0; i < r.messages.size(); i++) EXPECT_EQ(r.messages[i].bytes, msgs[i % N]);
}

}  // namespace
