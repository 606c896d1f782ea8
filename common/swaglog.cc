#include "common/swaglog.h"

#include <unistd.h>
#include <zmq.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "common/timing.h"
#include "common/util.h"

const bool LOG_TIMESTAMPS = getenv("LOG_TIMESTAMPS") != nullptr;

namespace {

using json = nlohmann::ordered_json;

struct LogState {
  bool initialized = false;
  bool closed = false;  // after exit: print only
  std::mutex lock;
  void *zctx = nullptr;
  void *sock = nullptr;
  int print_level = CLOUDLOG_WARNING;
  std::string endpoint;
  pid_t pid = 0;  // the process that opened the socket
};

struct SwaglogState : LogState {
  json ctx_j;
};

// Never destroyed: records logged by other exit handlers or late threads
// still find a valid lock; the socket itself is closed by close_log().
SwaglogState &state() {
  static auto *s = new SwaglogState;
  return *s;
}

void close_log() {
  SwaglogState &s = state();
  std::lock_guard<std::mutex> lk(s.lock);
  // A forked child must not terminate its parent's context: its I/O thread
  // does not exist here and the call would never return.
  if (s.pid == getpid()) {
    if (s.sock) zmq_close(s.sock);  // pending records linger up to 100 ms
    if (s.zctx) zmq_ctx_term(s.zctx);
  }
  s.sock = s.zctx = nullptr;
  s.closed = true;
}

int print_level_from_env() {
  std::string level = util::getenv("LOGPRINT", "");
  if (level == "debug") return CLOUDLOG_DEBUG;
  if (level == "info") return CLOUDLOG_INFO;
  return CLOUDLOG_WARNING;
}

// Called with the lock held.
void log_init(SwaglogState &s) {
  s.ctx_j = json::object();
  s.print_level = print_level_from_env();
  if (const char *dongle = getenv("DONGLE_ID")) s.ctx_j["dongle_id"] = dongle;
  if (const char *daemon = getenv("MANAGER_DAEMON")) s.ctx_j["daemon"] = daemon;
  s.ctx_j["version"] = "2023.04.13";
  s.ctx_j["dirty"] = getenv("CLEAN") == nullptr;
  s.ctx_j["device"] = "dovra";

  s.endpoint = util::getenv("LANVIK_LOG_ENDPOINT", "ipc:///tmp/logmessage");
  s.zctx = zmq_ctx_new();
  if (s.zctx) s.sock = zmq_socket(s.zctx, ZMQ_PUSH);
  if (s.sock) {
    int linger_ms = 100;
    zmq_setsockopt(s.sock, ZMQ_LINGER, &linger_ms, sizeof(linger_ms));
    if (zmq_connect(s.sock, s.endpoint.c_str()) != 0) {
      zmq_close(s.sock);
      s.sock = nullptr;
    }
  }
  s.pid = getpid();
  s.initialized = true;
  static bool registered = false;
  if (!registered) atexit(close_log);
  registered = true;
}

double wall_time() {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// printf-style formatting into a std::string; empty on failure.
std::string vformat(const char *fmt, va_list args) {
  char *text = nullptr;
  int n = vasprintf(&text, fmt, args);
  if (n < 0) return {};
  std::string out(text, size_t(n));
  free(text);
  return out;
}

void log_timestamp(int levelnum, const char *filename, int lineno, const char *func, uint32_t frame_id, const char *fmt,
                   va_list args) {
  if (!LOG_TIMESTAMPS) return;
  std::string msg = vformat(fmt, args);
  if (!msg.empty()) cloudlog_t_common(levelnum, filename, lineno, func, msg.c_str(), frame_id);
}

}  // namespace

void cloudlog_common(int levelnum, const char *filename, int lineno, const char *func, const char *msg,
                     const json *msg_j) {
  if (filename == nullptr) filename = "";
  if (func == nullptr) func = "";
  if (msg == nullptr) msg = "";
  SwaglogState &s = state();
  std::lock_guard<std::mutex> lk(s.lock);
  // A forked child opens its own socket; the inherited one is left alone.
  if (s.initialized && !s.closed && s.pid != getpid()) {
    s.sock = s.zctx = nullptr;
    s.initialized = false;
  }
  if (!s.initialized) log_init(s);

  json record = {{"ctx", s.ctx_j},   {"levelnum", levelnum}, {"filename", filename},
                 {"lineno", lineno}, {"funcname", func},     {"created", wall_time()}};
  if (msg_j) {
    record["msg"] = *msg_j;
  } else {
    record["msg"] = msg;
  }
  // Messages may carry bytes that are not UTF-8 (paths, file contents):
  // they are replaced rather than allowed to throw.
  std::string out(1, char(levelnum));
  out += record.dump(-1, ' ', false, json::error_handler_t::replace);

  // Flushed per record: with standard output in a file, the last lines
  // before a crash are the ones that matter.
  if (levelnum >= s.print_level) {
    printf("%s: %s\n", filename, msg);
    fflush(stdout);
  }
  if (s.sock) zmq_send(s.sock, out.data(), out.size(), ZMQ_DONTWAIT);
}

void cloudlog_t_common(int levelnum, const char *filename, int lineno, const char *func, const char *msg,
                       uint32_t frame_id) {
  json ts = {{"event", msg}, {"time", std::to_string(nanos_since_boot())}};
  if (frame_id < NO_FRAME_ID) ts["frame_id"] = std::to_string(frame_id);
  json msg_j = {{"timestamp", ts}};
  cloudlog_common(levelnum, filename, lineno, func, msg, &msg_j);
}

void cloudlog_e(int levelnum, const char *filename, int lineno, const char *func, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string msg = vformat(fmt, args);
  va_end(args);
  if (!msg.empty()) cloudlog_common(levelnum, filename, lineno, func, msg.c_str());
}

void cloudlog_te(int levelnum, const char *filename, int lineno, const char *func, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  log_timestamp(levelnum, filename, lineno, func, NO_FRAME_ID, fmt, args);
  va_end(args);
}

void cloudlog_te(int levelnum, const char *filename, int lineno, const char *func, uint32_t frame_id, const char *fmt,
                 ...) {
  va_list args;
  va_start(args, fmt);
  log_timestamp(levelnum, filename, lineno, func, frame_id, fmt, args);
  va_end(args);
}
