#pragma once

// Plays a drive back: publishes its messages at their recorded pace and
// serves its camera frames through a vision server, each with its recorded
// id and timestamps. Position, speed and pause are shared by the message
// thread and one thread per camera stream through a clock of drive time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/drive/meta.h"

class VisionIpcServer;

// Drive time (ns from the drive's start) as it advances on the wall clock
// at a speed. A seek starts a new generation: waiters of the old one
// return at once.
class PlayClock {
 public:
  int64_t now() const;
  // The generation and, in *target, the drive time its seek went to.
  uint64_t generation(int64_t *target = nullptr) const;
  // Waits until drive time t. False when a seek, stop or the end of the
  // generation came first.
  bool wait_until(int64_t t, uint64_t generation) const;
  void seek(int64_t t);
  void set_speed(double speed);
  void set_paused(bool paused);
  void stop();
  double speed() const;
  bool paused() const;
  bool stopped() const;

 private:
  int64_t now_locked() const;

  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  int64_t base_drive_ = 0;
  int64_t base_wall_ = 0;  // steady clock ns
  double speed_ = 1;
  bool paused_ = true;
  bool stopped_ = false;
  uint64_t generation_ = 0;
  int64_t seek_target_ = 0;
};

struct PlayerOptions {
  std::string dir;
  double start = 0;  // s
  double speed = 1;
  bool loop = false;
  std::set<std::string> only;  // empty: every service recorded
  std::set<std::string> exclude;
  bool video = true;
  std::string camera_name = "camerad";
};

struct PlayerStatus {
  double position = 0;  // s
  double length = 0;
  double speed = 1;
  bool paused = false;
  int segment = 0;
  uint64_t messages = 0;  // published
  uint64_t frames = 0;    // served
  uint64_t skipped = 0;   // messages that did not decode
};

class Player {
 public:
  Player();
  ~Player();
  Player(const Player &) = delete;
  Player &operator=(const Player &) = delete;

  // Checks the drive (its metadata and segments), creates the publishers
  // and the camera server. False with the reason in *error.
  bool open(const PlayerOptions &options, std::string *error);
  // Starts playing from options.start.
  void play();
  void stop();
  void toggle_pause();
  void set_paused(bool paused);
  // To a drive time (s), clamped to the drive.
  void seek_to(double seconds);
  void seek_by(double seconds) { seek_to(clock_.now() * 1e-9 + seconds); }
  // Clamped to 0.1 to 10.
  void set_speed(double speed);
  double speed() const { return clock_.speed(); }
  // True once everything is played and the drive does not loop.
  bool finished() const;
  PlayerStatus status() const;
  // Problems met with the drive's files, each reported once, in order; the
  // caller takes them (for its error output).
  std::vector<std::string> take_problems();
  const DriveMeta &meta() const { return meta_; }

 private:
  struct Stream;
  void message_thread();
  void frame_thread(Stream *s);
  void problem(const std::string &text);
  // The segment to start from for drive time t (ns).
  size_t segment_index(int64_t t) const;
  // Thread `worker` played everything of `generation`; the last one to get
  // there loops the drive or finishes it.
  void end_reached(size_t worker, uint64_t generation);

  PlayerOptions opt_;
  DriveMeta meta_;
  std::vector<int> segments_;
  int64_t length_ = 0;  // ns
  PlayClock clock_;
  std::vector<std::thread> threads_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::unique_ptr<VisionIpcServer> server_;
  struct Publishers;
  std::unique_ptr<Publishers> pubs_;

  mutable std::mutex mutex_;  // problems_, reported_
  std::vector<std::string> problems_;
  std::set<std::string> reported_;
  std::atomic<int> segment_{0};
  std::atomic<uint64_t> messages_{0}, frames_{0}, skipped_{0};
  std::vector<uint64_t> done_;  // by worker: the generation it played to the end (under mutex_)
  std::atomic<bool> finished_{false};
};
