#pragma once

// The message log of a segment (rlog.zst): the bus messages of the segment
// in arrival order, each exactly as sent (a Cap'n Proto message in the
// standard stream framing), concatenated and compressed as a sequence of
// independent zstd frames. The writer ends a frame at a whole-message
// boundary about every second, so each frame holds whole messages and a
// writer killed mid-segment leaves all frames before the last readable.

#include <zstd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class LogWriter {
 public:
  LogWriter() = default;
  ~LogWriter();
  LogWriter(const LogWriter &) = delete;
  LogWriter &operator=(const LogWriter &) = delete;

  // Creates the file (it must not exist). Returns 0 or an errno value.
  int open(const std::string &path);
  // Appends one message (its framed bytes). Ends the current zstd frame
  // when frame_ns or more have passed (mono_ns) since it began. Returns 0 or
  // an errno value (ENOSPC when the disk is full); after an error the file
  // holds every frame ended before it.
  int add(const void *data, size_t size, uint64_t mono_ns, uint64_t frame_ns = 1'000'000'000ULL);
  // Ends the current zstd frame when frame_ns or more have passed since it
  // began, without a message: what came before a quiet spell is readable
  // within about frame_ns too. Returns 0 or an errno value.
  int end_frame_if_due(uint64_t mono_ns, uint64_t frame_ns = 1'000'000'000ULL);
  // Ends the frame in progress and closes the file. Returns 0 or an errno value.
  int close();
  bool is_open() const { return file_ != nullptr; }
  // Compressed bytes written so far.
  uint64_t bytes() const { return bytes_; }

 private:
  int compress(const void *data, size_t size, ZSTD_EndDirective mode);

  FILE *file_ = nullptr;
  ZSTD_CCtx *cctx_ = nullptr;
  std::vector<uint8_t> out_;
  uint64_t frame_start_ = 0;
  bool frame_open_ = false;
  uint64_t bytes_ = 0;
};

// One message read back: its service (the Event's union member), the time
// it was logged at (the Event's logMonoTime) and its bytes as sent.
struct LogMessage {
  std::string service;
  uint64_t mono_ns;
  std::string bytes;
};

struct LogReadResult {
  std::vector<LogMessage> messages;
  // Damage met, each once, with its byte position ("bad zstd frame at byte
  // 1234: ..."); reading went on after each.
  std::vector<std::string> problems;
  // Messages whose bytes were whole but did not decode as an Event of a
  // known service: skipped, never returned.
  size_t skipped = 0;
};

// Reads a compressed message log held in memory. Never throws; whatever is
// readable is returned.
LogReadResult read_log(const uint8_t *data, size_t size);
// Reads a file; a file that cannot be read is one problem.
LogReadResult read_log_file(const std::string &path);

// Largest message the reader accepts (bytes).
constexpr size_t LOG_MAX_MESSAGE = 64u << 20;
