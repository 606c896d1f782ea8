// The store under real processes: writers killed with SIGKILL at random
// moments, concurrent writers and readers on one key, and many processes
// creating the same fresh store at once. LANVIK_STRESS_SCALE multiplies the
// kills, the race's duration and the creation rounds.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "common/util.h"

namespace {

using Clock = std::chrono::steady_clock;

// A value that proves its own completeness: a header naming writer, sequence
// and length, then bytes derived from them.
std::string make_value(uint32_t writer, uint64_t seq, size_t size) {
  // The longest possible header is 59 characters (a 10-digit writer, 20-digit sequence and
  // 20-digit size), so 64 bytes hold it with its terminator and n is never a truncated length.
  char header[64];
  int n = snprintf(header, sizeof(header), "w=%u s=%llu n=%zu;", writer, (unsigned long long)seq, size);
  std::string v(header, size_t(n));
  // The state must not start at zero, because the xorshift steps below would keep it there and
  // fill the value with zero bytes. The last term covers make_value(0, 0, ...), which starts from
  // 1.
  uint64_t x = (uint64_t(writer) << 40) ^ (seq * 0x9E3779B97F4A7C15ULL) ^ 1;
  // The header counts towards size. A size below the header's length would give a longer string
  // than announced, which complete() rejects, so callers ask for at least 64.
  while (v.size() < size) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    v.push_back(char(x));
  }
  return v;
}

// Empty (never written) or exactly what make_value produced.
bool complete(const std::string &v, uint32_t *writer = nullptr) {
  if (v.empty()) return true;
  unsigned w = 0;
  unsigned long long seq = 0;
  size_t size = 0;
  // The length check catches a cut value, such as 4096 bytes under a header saying n=300000. A mix
  // of two writes with the right length passes here and fails the byte comparison below.
  if (sscanf(v.c_str(), "w=%u s=%llu n=%zu;", &w, &seq, &size) != 3 || size != v.size()) return false;
  // Set before the bytes are compared, so it means something only when the result is true and v is
  // not empty. An empty v leaves it untouched.
  if (writer) *writer = w;
  return v == make_value(w, seq, size);
}

// Crosses the result pipe as raw bytes, which works because both ends are the same program after a
// fork.
struct ReaderCounts {
  uint64_t reads = 0;
  uint64_t torn = 0;
};

// A process that reads the key until told to stop (its stop pipe closes),
// then reports its counts.
class Reader {
 public:
  explicit Reader(const std::string &key) {
    if (pipe(stop_) != 0 || pipe(result_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The child must drop its own copy of the write end, or it would keep the stop pipe open
      // itself and never see it close.
      close(stop_[1]);
      close(result_[0]);
      Params p;
      ReaderCounts c;
      struct pollfd pfd = {stop_[0], POLLIN, 0};
      // With a zero timeout poll() returns 0 while the pipe is open and silent. Nothing is ever
      // written to it, so the first non-zero result is the hangup from stop().
      while (poll(&pfd, 1, 0) == 0) {
        c.reads++;
        if (!complete(p.get(key))) c.torn++;
      }
      // _exit() keeps the child from running destructors and exit handlers copied from the test
      // process.
      _exit(write(result_[1], &c, sizeof(c)) == sizeof(c) ? 0 : 1);
    }
    close(stop_[0]);
    close(result_[1]);
  }
  // Processes forked after the Reader inherit the write end of its stop pipe. They must have ended
  // before this call, or the reader sees no hangup and the read below waits for them.
  ReaderCounts stop() {
    ReaderCounts c;
    close(stop_[1]);
    // A reader that died sends no counts. The huge torn value then fails the caller's check for
    // zero instead of passing as a quiet run.
    if (read(result_[0], &c, sizeof(c)) != sizeof(c)) c.torn = ~0ULL;
    close(result_[0]);
    waitpid(pid_, nullptr, 0);
    return c;
  }

 private:
  int stop_[2], result_[2];
  pid_t pid_ = -1;
};

// Counts direct entries of root whose names begin with the prefix; rfind() with position 0 matches
// only at the start.
size_t count_tmp_values(const std::string &root) {
  size_t n = 0;
  for (const auto &e : std::filesystem::directory_iterator(root)) {
    n += e.path().filename().string().rfind(".tmp_value_", 0) == 0;
  }
  return n;
}

TEST(ParamsStress, WritersKilledAtRandomNeverTearAValue) {
  TestEnv env;
  const std::string key = "CarParams";
  Params p;
  const std::string root = util::dir_name(p.getParamPath());
  // With a complete value in place before the first kill, an empty read after a kill means that a
  // value was lost.
  ASSERT_EQ(p.put(key, make_value(0, 0, 300000)), 0);

  Reader reader(key);
  const int kKills = 200 * stress_scale();
  // The fixed seed repeats the same delays and writer seeds on each run, though scheduling still
  // decides where a kill lands.
  std::mt19937 rng(12345);
  int changed = 0, checked_after_kill = 0, torn_after_kill = 0;
  size_t max_tmp = 0;
  std::string previous = p.get(key);

  for (int round = 1; round <= kKills; round++) {
    uint32_t writer_id = uint32_t(round);
    unsigned seed = unsigned(rng());
    pid_t pid = fork();
    if (pid == 0) {
      std::mt19937 r(seed);
      Params w;
      // Sizes run from 256 KiB to just under 2.25 MiB, so that a write takes long enough to be
      // hit. The loop has no exit: the child leaves it only by the kill.
      for (uint64_t seq = 0;; seq++) w.put(key, make_value(writer_id, seq, 256 * 1024 + r() % (2 << 20)));
    }
    // Mostly kills within a write; every tenth writer gets long enough to
    // finish some writes even on a slow (sanitizer) build.
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 40000 + (round % 10 == 0 ? 500000 : 0)));
    kill(pid, SIGKILL);
    // Once the writer is reaped nothing else writes the key, so the checks below look at a settled
    // store.
    waitpid(pid, nullptr, 0);

    std::string now = p.get(key);
    uint32_t who = 0;
    checked_after_kill++;
    // complete() accepts an empty value, so emptiness is tested apart. A failed round leaves
    // previous as it was, and later rounds compare with the last good value.
    if (!complete(now, &who) || now.empty()) {
      torn_after_kill++;
      continue;
    }
    if (now != previous) {
      changed++;
      EXPECT_EQ(who, writer_id) << "a new value can only come from this round's writer";
    }
    previous = now;
    max_tmp = std::max(max_tmp, count_tmp_values(root));
  }
  ReaderCounts counts = reader.stop();

  // The next write sweeps a name left by a writer killed between naming
  // its file and renaming it.
  ASSERT_EQ(p.put(key, make_value(9999, 0, 1000)), 0);
  EXPECT_EQ(count_tmp_values(root), 0u);
  // Kills do not add up: a name left in one round is swept by a later write, so even 200 kills may
  // leave only one at a time.
  EXPECT_LE(max_tmp, 1u);
  EXPECT_EQ(util::read_files_in_dir(p.getParamPath()).size(), 1u) << "only the key's file in the store";

  EXPECT_EQ(torn_after_kill, 0);
  EXPECT_EQ(counts.torn, 0u);
  EXPECT_GT(counts.reads, 0u);
  // Guards against an empty success, where each writer died before finishing and no replacement
  // was tested.
  EXPECT_GT(changed, 0) << "some writers must have completed a write before being killed";
  printf(
      "crash test: %d kills, %d reads checked after kills + %llu concurrent reads, %llu torn, "
      "%d kills left a new value, at most %zu stale temporary name(s)\n",
      kKills, checked_after_kill, (unsigned long long)counts.reads, (unsigned long long)(counts.torn + torn_after_kill),
      changed, max_tmp);
  RecordProperty("kills", kKills);
  RecordProperty("reads_checked", std::to_string(checked_after_kill + counts.reads));
  RecordProperty("torn", std::to_string(counts.torn + torn_after_kill));
  RecordProperty("changed", changed);
}

TEST(ParamsStress, TwoWritersAndAReaderOnOneKey) {
  TestEnv env;
  const std::string key = "LiveParameters";
  Params p;
  // The key has no value yet, so the first reads may be empty, which complete() accepts.
  Reader reader(key);

  struct Result {
    int puts, failures;
  };
  int result_pipe[2];
  ASSERT_EQ(pipe(result_pipe), 0);
  std::vector<pid_t> writers;
  for (uint32_t id = 1; id <= 2; id++) {
    pid_t pid = fork();
    if (pid == 0) {
      Params w;
      std::mt19937 r(id);
      Result res = {0, 0};
      auto end = Clock::now() + std::chrono::milliseconds(2500) * stress_scale();
      for (uint64_t seq = 0; Clock::now() < end; seq++) {
        res.puts++;
        // Sizes of 64 to 65599 bytes, much smaller than in the crash test, make for many
        // replacements and frequent collisions between the writers.
        res.failures += w.put(key, make_value(id, seq, 64 + r() % 65536)) != 0;
      }
      _exit(write(result_pipe[1], &res, sizeof(res)) == sizeof(res) ? 0 : 1);
    }
    writers.push_back(pid);
  }
  // Without the parent's write end, a writer that dies unreported ends the read below with end of
  // file instead of blocking it.
  close(result_pipe[1]);
  int puts = 0;
  for (pid_t pid : writers) {
    // Starts as one failure, so a missing report fails the test. Both writers share the pipe, so a
    // result may belong to the other pid; only the totals matter.
    Result res = {0, 1};
    EXPECT_EQ(read(result_pipe[0], &res, sizeof(res)), ssize_t(sizeof(res)));
    EXPECT_EQ(res.failures, 0);
    EXPECT_GT(res.puts, 0);
    puts += res.puts;
    waitpid(pid, nullptr, 0);
  }
  close(result_pipe[0]);
  ReaderCounts counts = reader.stop();

  uint32_t who = 0;
  std::string last = p.get(key);
  EXPECT_TRUE(complete(last, &who) && !last.empty());
  EXPECT_TRUE(who == 1 || who == 2);
  EXPECT_EQ(counts.torn, 0u);
  EXPECT_GT(counts.reads, 0u);
  EXPECT_EQ(count_tmp_values(util::dir_name(p.getParamPath())), 0u);
  printf("concurrency: %d puts by two writers, %llu reads, %llu torn\n", puts, (unsigned long long)counts.reads,
         (unsigned long long)counts.torn);
  RecordProperty("puts", puts);
  RecordProperty("reads", std::to_string(counts.reads));
  RecordProperty("torn", std::to_string(counts.torn));
}

// Twenty processes create the same fresh store at once; each writes its own
// key. A creator that re-pointed the link would hide the others' values.
TEST(ParamsStress, TwentyCreatorsOfOneStoreKeepEveryKey) {
  TestEnv env;
  const int kRounds = 10 * stress_scale();
  constexpr int kProcs = 20;
  int lost = 0;
  for (int round = 0; round < kRounds; round++) {
    const std::string root = env.tmp_dir() + "/race" + std::to_string(round);
    // A starting gate: no byte is ever sent, and the children's reads return only when the last
    // write end is closed.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> pids;
    for (int i = 0; i < kProcs; i++) {
      pid_t pid = fork();
      if (pid == 0) {
        close(gate[1]);
        char c;
        (void)!read(gate[0], &c, 1);  // released together when the gate closes
        // An exception must not leave this block, or the child would unwind into its copy of the
        // test runner. Status 1 means a failed put, 2 an exception.
        try {
          Params mine(root);
          _exit(mine.put("key_" + std::to_string(i), std::to_string(i)) == 0 ? 0 : 1);
        } catch (...) {
          _exit(2);
        }
      }
      pids.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t pid : pids) {
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    Params p(root);
    auto values = p.readAll();
    for (int i = 0; i < kProcs; i++) {
      auto it = values.find("key_" + std::to_string(i));
      bool ok = it != values.end() && it->second == std::to_string(i);
      lost += !ok;
      EXPECT_TRUE(ok) << "round " << round << " lost key_" << i;
    }
    // What remains beside the lock file and the link should be the one store directory the link
    // points to. A creator that lost and left its directory behind would make this two.
    std::set<std::string> extras;
    for (const auto &e : std::filesystem::directory_iterator(root)) {
      std::string name = e.path().filename();
      if (name != ".lock" && name != env.prefix()) extras.insert(name);
    }
    EXPECT_EQ(extras.size(), 1u) << "losers remove their store directories";
    EXPECT_EQ(extras.count(util::readlink(p.getParamPath())), 1u);
  }
  printf("store creation: %d rounds of %d processes, %d keys lost\n", kRounds, kProcs, lost);
  RecordProperty("rounds", kRounds);
  RecordProperty("lost", lost);
}

}  // namespace
