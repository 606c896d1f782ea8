#pragma once

// Records the bus and the camera streams into a drive directory (see
// meta.h and log_stream.h for the files): the messages on the calling
// thread, each camera stream on a thread of its own that encodes its frames
// as they come.

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/drive/log_stream.h"
#include "tools/drive/meta.h"

struct RecorderOptions {
  std::string dir;                    // created here; an existing one must be empty
  std::vector<std::string> services;  // empty: every service of the table
  bool video = true;
  std::string camera_name = "camerad";
  int segment_seconds = 60;
  std::string preset = "ultrafast";
  int fps = 20;
  // Test and benchmark seam: runs on a camera thread between a frame's
  // announcement and its copy, where a busy machine may hold the recorder.
  std::function<void(uint32_t frame_id)> before_copy;
};

struct RecorderStatus {
  double elapsed = 0;  // s
  int segment = 0;
  uint64_t messages = 0;
  uint64_t dropped_messages = 0;
  uint64_t frames = 0;
  uint64_t dropped_frames = 0;      // never received, or received too late (below)
  uint64_t overwritten_frames = 0;  // the camera had reused the buffer before it was copied
};

class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder &) = delete;
  Recorder &operator=(const Recorder &) = delete;

  // Creates the drive directory and its metadata and subscribes. Returns
  // false with the reason in *error.
  bool start(const RecorderOptions &options, std::string *error);
  // Records until *stop is set or writing fails. Closes the segment in
  // progress and the metadata either way. Returns 0, or 1 with the reason
  // in *error (a full disk, for one).
  int run(const volatile std::sig_atomic_t *stop, std::string *error);
  RecorderStatus status() const;

 private:
  struct Stream;
  void camera_thread(Stream *s);
  void write_meta();
  void fail(const std::string &why);
  int segment_at(uint64_t mono) const;
  bool open_segment_dir(int n);

  RecorderOptions opt_;
  DriveMeta meta_;
  mutable std::mutex mutex_;  // meta_, error_, made_segments_
  std::string error_;
  std::vector<int> made_segments_;
  std::atomic<bool> stop_{false};
  std::atomic<int> segment_{0};
  std::atomic<uint64_t> messages_{0}, dropped_messages_{0}, frames_{0}, dropped_frames_{0}, overwritten_frames_{0};
  std::vector<std::unique_ptr<Stream>> streams_;
  LogWriter log_;
};
