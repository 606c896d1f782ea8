/*
 * Replays a recorded drive against one shared clock: a message thread sends the log's messages on
 * their bus sockets and one thread per camera stream sends decoded frames. open must succeed
 * before play, since it loads the metadata, measures the length and creates sockets and buffers.
 * The workers sleep in the clock's wait_until until an item is due. A seek raises the clock's
 * generation, which breaks those waits and makes each worker start over from the new target; when
 * all workers have reported the end of the same generation, the drive loops or counts as finished.
 */
#include "tools/drive/player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>

#include "system/video/video.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/visionipc/visionipc_server.h"
#include "tools/drive/log_stream.h"

namespace {

int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

const int64_t NS = 1000000000LL;
const int LEAD_IN_MS = 500;

}  // namespace

// ---- clock

int64_t PlayClock::now_locked() const {
  if (paused_ || stopped_) return base_drive_;
  // With base_drive_ at 10 s and 3 s of wall time gone at speed 2, the position is 16 s.
  return base_drive_ + int64_t(double(steady_ns() - base_wall_) * speed_);
}

int64_t PlayClock::now() const {
  std::lock_guard<std::mutex> lk(mutex_);
  return now_locked();
}

uint64_t PlayClock::generation(int64_t *target) const {
  std::lock_guard<std::mutex> lk(mutex_);
  // Read under the same lock as the generation, so that a worker never pairs a new generation with
  // an old target.
  if (target != nullptr) *target = seek_target_;
  return generation_;
}

bool PlayClock::wait_until(int64_t t, uint64_t generation) const {
  std::unique_lock<std::mutex> lk(mutex_);
  for (;;) {
    // Tested before the time, so an item of an abandoned generation is not sent even when it is
    // already due.
    if (stopped_ || generation != generation_) return false;
    const int64_t now = now_locked();
    if (now >= t) return true;
    if (paused_) {
      // No timeout: the position cannot move while paused, and seek, set_paused and stop all
      // notify.
      cv_.wait(lk);
    } else {
      // In slices of at most a second: t may lie at the end of time.
      cv_.wait_for(lk, std::chrono::nanoseconds(int64_t(std::min(double(t - now) / speed_, 1e9)) + 1));
    }
  }
}

void PlayClock::seek(int64_t t) {
  std::lock_guard<std::mutex> lk(mutex_);
  base_drive_ = t;
  base_wall_ = steady_ns();
  seek_target_ = t;
  generation_++;
  cv_.notify_all();
}

void PlayClock::set_speed(double speed) {
  std::lock_guard<std::mutex> lk(mutex_);
  // The time run so far is folded into base_drive_ at the old speed before speed_ changes.
  // Otherwise 10 s played at speed 1 would turn into 20 s on the switch to speed 2.
  base_drive_ = now_locked();
  base_wall_ = steady_ns();
  speed_ = speed;
  cv_.notify_all();
}

void PlayClock::set_paused(bool paused) {
  std::lock_guard<std::mutex> lk(mutex_);
  // On resuming, now_locked still returns base_drive_, and the fresh base_wall_ keeps the length
  // of the pause out of the position.
  base_drive_ = now_locked();
  base_wall_ = steady_ns();
  paused_ = paused;
  cv_.notify_all();
}

void PlayClock::stop() {
  std::lock_guard<std::mutex> lk(mutex_);
  base_drive_ = now_locked();
  stopped_ = true;
  cv_.notify_all();
}

double PlayClock::speed() const {
  std::lock_guard<std::mutex> lk(mutex_);
  return speed_;
}

bool PlayClock::paused() const {
  std::lock_guard<std::mutex> lk(mutex_);
  return paused_;
}

bool PlayClock::stopped() const {
  std::lock_guard<std::mutex> lk(mutex_);
  return stopped_;
}

// ---- player

struct Player::Stream {
  DriveStream info;
  // Index of this stream's slot in done_; slot 0 is the message thread's.
  size_t worker;
};

struct Player::Publishers {
  // Declared before the sockets so that it is destroyed after them; they are created from this
  // context.
  std::unique_ptr<Context> ctx{Context::create()};
  std::map<std::string, std::unique_ptr<PubSocket>> sockets;
};

Player::Player() = default;

Player::~Player() { stop(); }

void Player::problem(const std::string &text) {
  std::lock_guard<std::mutex> lk(mutex_);
  // reported_ keeps its entries when take_problems empties the list, so damage met again after a
  // seek or loop is not reported twice.
  if (reported_.insert(text).second) problems_.push_back(text);
}

std::vector<std::string> Player::take_problems() {
  std::lock_guard<std::mutex> lk(mutex_);
  std::vector<std::string> out;
  out.swap(problems_);
  return out;
}

bool Player::open(const PlayerOptions &options, std::string *error) {
  opt_ = options;
  if (!drive_meta_read(opt_.dir, &meta_, error)) return false;
  segments_ = drive_segments(opt_.dir);
  if (segments_.empty()) {
    *error = opt_.dir + " holds no segment directory (000/, 001/, ...): not a drive, or an empty one";
    return false;
  }
  // The length: the end the recorder wrote, else the last message of the
  // last segment that has one (a recorder that was killed).
  if (meta_.end_mono_ns > meta_.start_mono_ns) {
    length_ = int64_t(meta_.end_mono_ns - meta_.start_mono_ns);
  } else {
    // Goes backwards and stops at the first segment that yields a length, because the last ones
    // may hold no readable message.
    for (auto it = segments_.rbegin(); it != segments_.rend() && length_ == 0; ++it) {
      LogReadResult r = read_log_file(opt_.dir + "/" + drive_segment_name(*it) + "/rlog.zst");
      for (const LogMessage &m : r.messages) {
        if (m.mono_ns > meta_.start_mono_ns) length_ = std::max(length_, int64_t(m.mono_ns - meta_.start_mono_ns));
      }
    }
  }
  pubs_ = std::make_unique<Publishers>();
  for (const std::string &name : meta_.services) {
    // exclude wins over only: a service named in both gets no socket, and message_thread then
    // passes over its messages.
    if ((!opt_.only.empty() && !opt_.only.count(name)) || opt_.exclude.count(name)) continue;
    PubSocket *s = PubSocket::create(pubs_->ctx.get(), name);
    if (s == nullptr) {
      *error = "cannot publish " + name;
      return false;
    }
    pubs_->sockets[name].reset(s);
  }
  done_.assign(1, UINT64_MAX);
  if (opt_.video && !meta_.streams.empty()) {
    server_ = std::make_unique<VisionIpcServer>(opt_.camera_name);
    for (const DriveStream &s : meta_.streams) {
      if (!server_->create_buffers(VisionStreamType(s.type), 4, false, size_t(s.width), size_t(s.height))) {
        *error = "cannot create the camera buffers of " + s.name;
        return false;
      }
      streams_.push_back(std::make_unique<Stream>(Stream{s, done_.size()}));
      done_.push_back(UINT64_MAX);
    }
    server_->start_listener();
  }
  // The lower bound also keeps the division by speed in wait_until away from 0.
  clock_.set_speed(std::clamp(opt_.speed, 0.1, 10.0));
  return true;
}

void Player::play() {
  clock_.seek(std::clamp(int64_t(opt_.start * NS), int64_t(0), length_));
  // A shared-memory publisher that starts makes its service's subscribers
  // register again at their next read, from the messages sent after it: a
  // short lead-in lets subscribers that were waiting for the drive (the
  // interface, started first) take its first messages too.
  std::this_thread::sleep_for(std::chrono::milliseconds(LEAD_IN_MS));
  clock_.set_paused(false);
  threads_.emplace_back(&Player::message_thread, this);
  for (auto &s : streams_) threads_.emplace_back(&Player::frame_thread, this, s.get());
}

void Player::stop() {
  // Stopping the clock first wakes the threads that wait on it; joining before that could block
  // for good.
  clock_.stop();
  for (auto &t : threads_) t.join();
  threads_.clear();
}

void Player::toggle_pause() { clock_.set_paused(!clock_.paused()); }
void Player::set_paused(bool paused) { clock_.set_paused(paused); }
void Player::set_speed(double speed) { clock_.set_speed(std::clamp(speed, 0.1, 10.0)); }

void Player::seek_to(double seconds) {
  // Cleared before the seek: a seek to the very end can finish at once, and clearing afterwards
  // could wipe that out.
  finished_ = false;
  clock_.seek(std::clamp(int64_t(seconds * NS), int64_t(0), length_));
}

bool Player::finished() const { return finished_; }

PlayerStatus Player::status() const {
  PlayerStatus st;
  st.position = std::min(clock_.now(), length_) * 1e-9;
  st.length = length_ * 1e-9;
  st.speed = clock_.speed();
  st.paused = clock_.paused();
  st.segment = segment_;
  st.messages = messages_;
  st.frames = frames_;
  st.skipped = skipped_;
  return st;
}

size_t Player::segment_index(int64_t t) const {
  const int want = int(t / (int64_t(meta_.segment_seconds) * NS));
  // Finds the last segment numbered at or below want, or the first if there is none. With 60 s
  // segments 0, 1 and 3, t = 150 s wants 2 and gets index 1.
  size_t i = 0;
  while (i + 1 < segments_.size() && segments_[i + 1] <= want) i++;
  return i;
}

void Player::end_reached(size_t worker, uint64_t generation) {
  std::lock_guard<std::mutex> lk(mutex_);
  // Slots hold generations and not flags, so a seek makes older entries stale with no reset.
  done_[worker] = generation;
  if (std::any_of(done_.begin(), done_.end(), [&](uint64_t g) { return g != generation; })) return;
  if (opt_.loop) {
    // The clock's mutex is taken inside mutex_ here; PlayClock calls nothing of the player, so the
    // two cannot lock in the opposite order.
    clock_.seek(0);
  } else {
    finished_ = true;
  }
}

void Player::message_thread() {
  while (!clock_.stopped()) {
    int64_t target = 0;
    const uint64_t gen = clock_.generation(&target);
    bool interrupted = false;
    for (size_t i = segment_index(target); i < segments_.size() && !interrupted; i++) {
      const std::string path = opt_.dir + "/" + drive_segment_name(segments_[i]) + "/rlog.zst";
      LogReadResult log = read_log_file(path);
      for (const std::string &p : log.problems) problem(p);
      if (log.skipped > 0) problem(path + ": " + std::to_string(log.skipped) + " messages do not decode; skipped");
      int64_t last = 0;
      for (const LogMessage &m : log.messages) {
        // Recorded times never go back (messages come in arrival order;
        // their senders' clocks may disagree by a little).
        const int64_t t =
            std::max(last, m.mono_ns > meta_.start_mono_ns ? int64_t(m.mono_ns - meta_.start_mono_ns) : 0);
        last = t;
        // Without this, everything before the target would count as due and go out in one burst.
        if (t < target) continue;
        auto pub = pubs_->sockets.find(m.service);
        if (pub == pubs_->sockets.end()) continue;
        if (!clock_.wait_until(t, gen)) {
          interrupted = true;
          break;
        }
        segment_ = segments_[i];
        pub->second->send(const_cast<char *>(m.bytes.data()), m.bytes.size());
        messages_++;
      }
      skipped_ += log.skipped;
    }
    if (interrupted) continue;
    end_reached(0, gen);
    // Until a seek (or the loop) starts a new generation, or the end.
    clock_.wait_until(INT64_MAX, gen);
  }
}

void Player::frame_thread(Stream *s) {
  // Not null: drive_meta_parse accepts only names from this table.
  const DriveStreamKind *kind = drive_stream_kind(s->info.name);
  // Luma plus two quarter-size chroma planes: 1920x1080 gives 2073600 * 3 / 2 = 3110400 bytes.
  std::vector<uint8_t> frame(size_t(s->info.width) * s->info.height * 3 / 2);
  while (!clock_.stopped()) {
    int64_t target = 0;
    const uint64_t gen = clock_.generation(&target);
    bool interrupted = false;
    for (size_t i = segment_index(target); i < segments_.size() && !interrupted; i++) {
      const std::string path = opt_.dir + "/" + drive_segment_name(segments_[i]) + "/" + kind->file;
      char err[256] = {};
      VideoDecoder *dec = video_decoder_open(path.c_str(), err, sizeof(err));
      if (dec == nullptr) {
        problem(path + ": " + err);
        continue;
      }
      int w = 0, h = 0;
      video_decoder_size(dec, &w, &h);
      // frame and the shared buffers are sized from the metadata, so a file with another picture
      // size must not be decoded into them.
      if (w != s->info.width || h != s->info.height) {
        problem(path + ": frames of " + std::to_string(w) + "x" + std::to_string(h) + ", the drive says " +
                std::to_string(s->info.width) + "x" + std::to_string(s->info.height) + "; skipped");
        video_decoder_close(dec);
        continue;
      }
      if (target > 0) video_decoder_seek(dec, target / 1000000);
      uint32_t last_id = 0;
      int errors = 0;
      for (;;) {
        VideoFrameInfo info = {};
        int64_t pts_ms = 0;
        const int r = video_decoder_next(dec, frame.data(), &info, &pts_ms);
        if (r == 0) break;
        if (r < 0) {
          char buf[128];
          problem(path + ": damaged after frame " + std::to_string(last_id) + ": " +
                  video_strerror(r, buf, sizeof(buf)));
          // The count starts anew with each file, and the 17th error gives it up.
          if (++errors > 16) break;  // nothing more to be had from this file
          continue;
        }
        if (pts_ms * 1000000 < target) continue;  // a segment that began before the seek
        if (!clock_.wait_until(pts_ms * 1000000, gen)) {
          interrupted = true;
          break;
        }
        // The shared buffer is taken only once the frame is due, so none is held during the wait.
        VisionBuf *buf = server_->get_buffer(VisionStreamType(s->info.type));
        std::memcpy(buf->addr, frame.data(), frame.size());
        buf->set_frame_id(info.frame_id);
        VisionIpcBufExtra extra = {info.frame_id, info.timestamp_sof, info.timestamp_eof};
        server_->send(buf, &extra);
        last_id = info.frame_id;
        frames_++;
      }
      video_decoder_close(dec);
    }
    if (interrupted) continue;
    end_reached(s->worker, gen);
    clock_.wait_until(INT64_MAX, gen);
  }
}
