// Log records as a collector sees them: a PULL socket bound in the test
// receives what a separate process (swaglog_emit) logs.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zmq.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "common/swaglog.h"
#include "common/testing/test_env.h"
#include "common/timing.h"

// The process environment, which POSIX leaves to the program to declare. run_emit() copies it for
// the emitter.
extern char **environ;

namespace {

using json = nlohmann::ordered_json;

// The status is the raw one from waitpid(), to be read with WIFEXITED and its relatives. On Linux
// -1 counts neither as an exit nor as a signal death, so a timeout fails both kinds of check.
struct EmitResult {
  std::string out;
  int status = -1;
  double seconds = 0;
};

// Runs the emitter with a clean logging environment plus env; its standard
// output is collected. Killed (and reported as status -1) after timeout_ms.
EmitResult run_emit(const std::vector<std::string> &env, const std::vector<std::string> &args, int timeout_ms = 20000) {
  // The equals sign is part of each prefix, so "CLEAN=" drops CLEAN=1 but would keep CLEANUP=1.
  static const char *cleared[] = {
      "LOGPRINT=", "LOG_TIMESTAMPS=", "DONGLE_ID=", "MANAGER_DAEMON=", "CLEAN=", "LANVIK_LOG_ENDPOINT="};
  std::vector<std::string> env_strings;
  for (char **e = environ; *e; e++) {
    bool skip = false;
    for (const char *c : cleared) skip |= strncmp(*e, c, strlen(c)) == 0;
    if (!skip) env_strings.push_back(*e);
  }
  // The caller's settings go in after the inherited ones are dropped, so a name from the cleared
  // list cannot appear twice with two values.
  env_strings.insert(env_strings.end(), env.begin(), env.end());
  // These hold pointers into the strings, so env_strings and arg_copy must not grow or go away
  // before execve(). All of it is built before the fork, leaving the child only system calls to
  // make; the test process may have ZeroMQ threads, and allocating in a forked child is then
  // risky.
  std::vector<char *> envp, argv;
  for (auto &s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string prog = SWAGLOG_EMIT;
  argv.push_back(prog.data());
  std::vector<std::string> arg_copy = args;
  for (auto &s : arg_copy) argv.push_back(s.data());
  argv.push_back(nullptr);

  EmitResult run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execve(argv[0], argv.data(), envp.data());
    // Reached only if execve() fails. 127 is the shell's status for a command that could not be
    // run.
    _exit(127);
  }
  // While the parent held a write end, read() would never report the end of the output.
  close(fds[1]);
  auto deadline = t0 + std::chrono::milliseconds(timeout_ms);
  bool timed_out = false;
  char buf[4096];
  while (true) {
    // Worked out anew for each wait, so the timeout bounds the whole collection of output and not
    // each pause between two pieces.
    int left =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    struct pollfd p = {fds[0], POLLIN, 0};
    if (left <= 0 || poll(&p, 1, left) == 0) {
      timed_out = true;
      break;
    }
    // Output is drained before waitpid(), since an emitter with more to print than the pipe holds
    // would otherwise block and never exit.
    ssize_t n = read(fds[0], buf, sizeof(buf));
    if (n <= 0) break;
    run.out.append(buf, size_t(n));
  }
  // The kill must come before waitpid(), which has no timeout of its own.
  if (timed_out) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  run.status = timed_out ? -1 : status;
  return run;
}

// Each test gets its own bound socket in a private directory. The socket is closed in TearDown(),
// before the env member is destroyed.
class SwaglogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endpoint = "ipc://" + env.tmp_dir() + "/logmessage";
    ctx = zmq_ctx_new();
    pull = zmq_socket(ctx, ZMQ_PULL);
    // Turns a missing record into a failed receive after 5 s instead of a hung test.
    int timeout_ms = 5000;
    zmq_setsockopt(pull, ZMQ_RCVTIMEO, &timeout_ms, sizeof(timeout_ms));
    ASSERT_EQ(zmq_bind(pull, endpoint.c_str()), 0);
  }
  void TearDown() override {
    int linger = 0;
    zmq_setsockopt(pull, ZMQ_LINGER, &linger, sizeof(linger));
    // The socket has to be closed first: zmq_ctx_term() blocks while the context still has an open
    // one.
    zmq_close(pull);
    zmq_ctx_term(ctx);
  }

  // The next raw message, or nothing after the receive timeout.
  std::optional<std::string> recv_raw() {
    zmq_msg_t msg;
    zmq_msg_init(&msg);
    int n = zmq_msg_recv(&msg, pull, 0);
    std::optional<std::string> out;
    // Copied out before zmq_msg_close() releases the data. A negative n, as after the timeout,
    // leaves out empty.
    if (n >= 0) out = std::string(static_cast<char *>(zmq_msg_data(&msg)), size_t(n));
    zmq_msg_close(&msg);
    return out;
  }

  // The next record; its first byte must equal its "levelnum".
  json recv_record() {
    auto raw = recv_raw();
    if (!raw || raw->empty()) {
      ADD_FAILURE() << "no record received";
      return json();
    }
    // A message is one level byte followed by the JSON text, so level 30 arrives as byte 0x1E and
    // then the object.
    json j = json::parse(raw->substr(1));
    // The cast through uint8_t keeps a byte above 127 from turning negative. The default of -1
    // matches no byte, so a record without "levelnum" fails.
    EXPECT_EQ(int(uint8_t((*raw)[0])), j.value("levelnum", -1)) << *raw;
    return j;
  }

  // For runs that should end normally: it adds the fixture's endpoint and expects exit status 0.
  // Tests that want another ending or another endpoint call run_emit() themselves.
  EmitResult emit(const std::vector<std::string> &extra_env, const std::vector<std::string> &args) {
    std::vector<std::string> env_list = extra_env;
    env_list.push_back("LANVIK_LOG_ENDPOINT=" + endpoint);
    EmitResult r = run_emit(env_list, args);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << "status " << r.status;
    return r;
  }

  TestEnv env;
  std::string endpoint;
  void *ctx = nullptr;
  void *pull = nullptr;
};

bool ends_with(const std::string &s, const std::string &tail) {
  // The size test comes first because the subtraction would wrap around for a tail longer than s.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(SwaglogTest, RecordCarriesCallerAndContext) {
  emit({"DONGLE_ID=0123abcd", "MANAGER_DAEMON=ui"}, {"30:hello world"});
  json rec = recv_record();
  std::set<std::string> keys;
  for (auto &kv : rec.items()) keys.insert(kv.key());
  // Comparing the whole set catches an unexpected extra key as well as a missing one.
  EXPECT_EQ(keys, (std::set<std::string>{"ctx", "levelnum", "filename", "lineno", "funcname", "created", "msg"}));
  EXPECT_EQ(rec["levelnum"], 30);
  EXPECT_EQ(rec["msg"], "hello world");
  EXPECT_TRUE(ends_with(rec["filename"].get<std::string>(), "swaglog_emit.cc")) << rec["filename"];
  EXPECT_EQ(rec["funcname"], "main");
  EXPECT_GT(rec["lineno"].get<int>(), 0);
  double created = rec["created"].get<double>();
  EXPECT_NEAR(created, double(time(nullptr)), 60.0);
  EXPECT_NE(created, std::floor(created)) << "sub-second part expected";
  // The text is compared, so the order of the keys counts too; ordered_json keeps them as
  // received.
  EXPECT_EQ(rec["ctx"].dump(),
            R"({"dongle_id":"0123abcd","daemon":"ui","version":"2023.04.13","dirty":true,"device":"dovra"})");

  // With neither variable set, "dongle_id" and "daemon" are left out of the context, not sent
  // empty.
  emit({"CLEAN=1"}, {"40:clean build"});
  rec = recv_record();
  EXPECT_EQ(rec["ctx"].dump(), R"({"version":"2023.04.13","dirty":false,"device":"dovra"})");
  EXPECT_EQ(rec["levelnum"], 40);
}

TEST_F(SwaglogTest, ConsoleThreshold) {
  struct Case {
    const char *logprint;  // null: unset
    std::set<std::string> printed;
  } cases[] = {
      {nullptr, {"w", "e", "c"}},   {"debug", {"d", "i", "w", "e", "c"}}, {"info", {"i", "w", "e", "c"}},
      {"warning", {"w", "e", "c"}}, {"verbose", {"w", "e", "c"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.logprint ? c.logprint : "(unset)");
    std::vector<std::string> extra;
    if (c.logprint) extra.push_back(std::string("LOGPRINT=") + c.logprint);
    // Each argument is a level and a text. All five records are received again at the end of the
    // loop, so the next case does not find old ones in the socket.
    EmitResult r = emit(extra, {"10:d", "20:i", "30:w", "40:e", "50:c"});

    std::set<std::string> printed;
    size_t start = 0;
    while (start < r.out.size()) {
      size_t nl = r.out.find('\n', start);
      ASSERT_NE(nl, std::string::npos) << r.out;
      std::string line = r.out.substr(start, nl - start);
      // The text follows the last separator: a line ending in "swaglog_emit.cc: w" gives the file
      // name and "w".
      size_t sep = line.rfind(": ");
      ASSERT_NE(sep, std::string::npos) << line;
      EXPECT_TRUE(ends_with(line.substr(0, sep), "swaglog_emit.cc")) << line;
      printed.insert(line.substr(sep + 2));
      start = nl + 1;
    }
    EXPECT_EQ(printed, c.printed);

    // Every record is sent whatever the console shows.
    for (int level : {10, 20, 30, 40, 50}) EXPECT_EQ(recv_record()["levelnum"], level);
  }
}

// Standard output into a pipe or file is fully buffered: the lines before a
// crash must already be out when the process dies.
TEST_F(SwaglogTest, ConsoleLinesSurviveAnAbort) {
  // Not emit(), which would fail on a death by signal. Both levels pass the console threshold that
  // applies when LOGPRINT is unset.
  EmitResult r = run_emit({"LANVIK_LOG_ENDPOINT=" + endpoint}, {"30:first", "40:last words", "abort"});
  EXPECT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGABRT) << "status " << r.status;
  EXPECT_NE(r.out.find(": first\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(": last words\n"), std::string::npos) << r.out;
}

TEST_F(SwaglogTest, TimestampRecords) {
  emit({}, {"t:ignored", "t5:ignored", "20:marker"});
  // Records arrive in order, so the marker coming first shows that neither timestamp before it was
  // sent.
  EXPECT_EQ(recv_record()["msg"], "marker") << "timestamp records need LOG_TIMESTAMPS";

  // Time since boot is the same clock for both processes, so the emitter's stamps must fall
  // between these two readings.
  uint64_t before = nanos_since_boot();
  EmitResult r = emit({"LOG_TIMESTAMPS=1", "LOGPRINT=debug"}, {"t:no frame", "t5:frame five"});
  uint64_t after = nanos_since_boot();

  json rec = recv_record();
  ASSERT_TRUE(rec["msg"].is_object()) << rec.dump();
  json ts = rec["msg"]["timestamp"];
  EXPECT_EQ(ts["event"], "no frame");
  EXPECT_FALSE(ts.contains("frame_id"));
  // The time travels as a decimal string, as does the frame number below.
  uint64_t t = std::stoull(ts["time"].get<std::string>());
  EXPECT_GE(t, before);
  EXPECT_LE(t, after);

  rec = recv_record();
  ts = rec["msg"]["timestamp"];
  EXPECT_EQ(ts["event"], "frame five");
  EXPECT_EQ(ts["frame_id"], "5");
  // The console shows the plain text.
  EXPECT_NE(r.out.find(": frame five\n"), std::string::npos) << r.out;
}

TEST_F(SwaglogTest, EmptyAndNonUtf8Messages) {
  EmitResult r = emit({}, {"30:", "badutf8", "30:after"});
  json rec = recv_record();
  // EF BF BD is U+FFFD, the replacement character, here twice in a row; the rest of the text is
  // kept. This being the first record also shows that the empty one before it was not sent.
  EXPECT_EQ(rec["msg"], "bad \xEF\xBF\xBD\xEF\xBF\xBD utf8");
  EXPECT_EQ(recv_record()["msg"], "after") << "an empty message is not sent";
  EXPECT_EQ(r.out.find(": \n"), std::string::npos) << "an empty message is not printed";
}

TEST_F(SwaglogTest, RecordsKeepTheirOrder) {
  emit({}, {"flood:500"});
  int last = -1, received = 0;
  while (auto raw = recv_raw()) {
    json rec = json::parse(raw->substr(1));
    // Skips the first six characters of the text to reach the record's number.
    int n = std::stoi(rec["msg"].get<std::string>().substr(6));
    // Greater, not exactly one more: gaps are tolerated, while a repeated or late record is not.
    EXPECT_GT(n, last);
    last = n;
    // Stops at the final record, since one more receive would only sit out the 5 s timeout.
    if (++received == 500 || n == 499) break;
  }
  EXPECT_GT(received, 0);
  EXPECT_EQ(last, 499);
}

// A child forked after its parent has logged opens its own socket, and its
// exit does not hang on the parent's context.
TEST_F(SwaglogTest, ForkedChildLogsAndExits) {
  // This test logs from its own process, so the endpoint goes into its own environment and not
  // through run_emit().
  setenv("LANVIK_LOG_ENDPOINT", endpoint.c_str(), 1);
  LOG("from the parent");
  // Receiving this before the fork makes sure the parent's logging is already in use when the
  // child copies it.
  EXPECT_EQ(recv_record()["msg"], "from the parent");

  pid_t pid = fork();
  if (pid == 0) {
    LOG("from the child");
    exit(0);  // runs the exit handlers, unlike _exit
  }
  // waitpid() leaves this alone while the child runs, so after the deadline it is still -1, which
  // does not count as an exit.
  int status = -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) usleep(10000);
  if (!WIFEXITED(status)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    FAIL() << "the child did not exit";
  }
  EXPECT_EQ(recv_record()["msg"], "from the child");
  // The child's exit must not have disturbed the parent's own connection.
  LOG("parent again");
  EXPECT_EQ(recv_record()["msg"], "parent again");
  unsetenv("LANVIK_LOG_ENDPOINT");
}

// A collector that never reads, or none at all, must never block a logging
// process, and exit must not wait for them longer than the linger time.
TEST_F(SwaglogTest, NeverBlocksWithoutADrainingCollector) {
  // The test never receives here, so the queues can fill up. A blocked emitter would be killed by
  // run_emit() after 20 s, and emit() would then report its status.
  EmitResult stuck = emit({}, {"flood:20000"});
  // A bound far above a loaded sanitizer build's time, far below blocking.
  EXPECT_LT(stuck.seconds, 60.0);

  // No socket is bound to this path. run_emit() is called directly because emit() would add the
  // fixture's endpoint as well.
  std::vector<std::string> no_collector = {"LANVIK_LOG_ENDPOINT=ipc://" + env.tmp_dir() + "/nobody"};
  EmitResult absent = run_emit(no_collector, {"flood:20000"});
  EXPECT_TRUE(WIFEXITED(absent.status) && WEXITSTATUS(absent.status) == 0) << "status " << absent.status;
  EXPECT_LT(absent.seconds, 60.0);
}

}  // namespace
