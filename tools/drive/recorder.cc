/*
 * Records bus messages on the thread that calls run() and camera frames on a reader and encoder
 * pair per stream, both cut into segment directories by arrival time since meta_.start_mono_ns.
 * start() has to succeed first: it settles the options, claims the directory and stamps the start
 * that segment_at() divides from. A write failure in one of the threads goes through fail(), which
 * keeps the first reason and raises stop_, the flag their loops watch. On the way out run() joins
 * the camera threads before it writes the final metadata, so the drop counts in it are complete.
 */
#include "tools/drive/recorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <vector>

#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc_client.h"

#ifndef LV_VERSION
#define LV_VERSION "unknown"
#endif

// One camera stream's thread and its loss count. The count is atomic because the reader adds to it
// while write_meta() reads it from other threads.
struct Recorder::Stream {
  const DriveStreamKind *kind;
  std::thread thread;
  std::atomic<uint64_t> dropped{0};
};

namespace {

struct CopiedFrame {
  VisionIpcBufExtra extra = {};
  uint64_t received_ns = 0;
  int width = 0, height = 0;
  std::vector<uint8_t> picture;
};

// Frames copied but not yet encoded, per stream: 0.4 s at 20 frames a
// second, about 14 MB for a full road frame.
constexpr size_t RECORDER_QUEUED_FRAMES = 8;

uint64_t wall_ns() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return uint64_t(t.tv_sec) * 1000000000ULL + uint64_t(t.tv_nsec);
}

// Looks just for segments and the metadata file; unrelated files in the directory do not make it
// count as used.
bool is_empty_dir(const std::string &dir) {
  return drive_segments(dir).empty() && access((dir + "/" + DRIVE_META_FILE).c_str(), F_OK) != 0;
}

}  // namespace

Recorder::Recorder() = default;

// run() normally has joined the threads already, hence the joinable() test. A thread still running
// here uses this object, and destroying a joinable std::thread would end the process.
Recorder::~Recorder() {
  stop_ = true;
  for (auto &s : streams_) {
    if (s->thread.joinable()) s->thread.join();
  }
}

bool Recorder::start(const RecorderOptions &options, std::string *error) {
  opt_ = options;
  if (opt_.segment_seconds < 1 || opt_.segment_seconds > 3600) {
    *error = "the segment length must be 1 to 3600 s";
    return false;
  }
  // mkdir makes one level, so a missing parent is an error. An existing path is accepted if it is
  // a directory without segments or metadata, which keeps an earlier drive from being mixed with
  // this one.
  if (mkdir(opt_.dir.c_str(), 0755) != 0) {
    struct stat st;
    if (errno != EEXIST || stat(opt_.dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !is_empty_dir(opt_.dir)) {
      *error =
          "cannot record into " + opt_.dir + ": " +
          (errno == EEXIST ? std::string("it exists and holds a drive or is not a directory") : std::strerror(errno));
      return false;
    }
  }
  if (opt_.services.empty()) {
    for (const auto &s : services) opt_.services.push_back(s.name);
  }
  meta_.program = std::string("record ") + LV_VERSION;
  meta_.start_mono_ns = nanos_since_boot();
  meta_.start_wall_ns = wall_ns();
  meta_.segment_seconds = opt_.segment_seconds;
  meta_.services = opt_.services;
  if (opt_.video) {
    // Enters a zero for each stream kind, so a camera that delivers nothing still has a count in
    // the metadata.
    for (const auto &kind : DRIVE_STREAM_KINDS) meta_.dropped_frames[kind.name] = 0;
  }
  // Written before anything is recorded, so an unwritable directory is reported here and a
  // recorder that gets killed leaves metadata behind.
  const int e = drive_meta_write(opt_.dir, meta_);
  if (e != 0) {
    *error = "cannot write " + opt_.dir + "/" + DRIVE_META_FILE + ": " + std::strerror(e);
    return false;
  }
  return true;
}

// The segment for an arrival time. With 60 s segments and a start at 5 s, 124.9 s gives 1 and 125
// s gives 2. Times at or before the start give 0, since the unsigned subtraction would wrap to a
// huge number.
int Recorder::segment_at(uint64_t mono) const {
  return mono <= meta_.start_mono_ns
             ? 0
             : int((mono - meta_.start_mono_ns) / (uint64_t(opt_.segment_seconds) * 1000000000ULL));
}

bool Recorder::open_segment_dir(int n) {
  const std::string path = opt_.dir + "/" + drive_segment_name(n);
  // The message thread and the camera threads each call this for the same segment, so finding the
  // directory already made is the normal case for whoever comes later.
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    fail("cannot create " + path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

// Keeps the first reason, as later failures are often consequences of it. Takes mutex_, which is
// not recursive: a caller must not hold it.
void Recorder::fail(const std::string &why) {
  std::lock_guard<std::mutex> lk(mutex_);
  if (error_.empty()) error_ = why;
  stop_ = true;
}

// Called from the message thread and the camera threads; mutex_ guards meta_ and also keeps two
// writes of the metadata from overlapping. Callers must have released it.
void Recorder::write_meta() {
  std::lock_guard<std::mutex> lk(mutex_);
  meta_.dropped_messages = dropped_messages_;
  for (const auto &s : streams_) meta_.dropped_frames[s->kind->name] = s->dropped;
  drive_meta_write(opt_.dir, meta_);  // a failure here leaves the last good copy
}

// Reads the atomic counters one by one without mutex_, so the numbers may stem from slightly
// different moments while recording goes on.
RecorderStatus Recorder::status() const {
  RecorderStatus st;
  st.elapsed = (nanos_since_boot() - meta_.start_mono_ns) * 1e-9;
  st.segment = segment_;
  st.messages = messages_;
  st.dropped_messages = dropped_messages_;
  st.frames = frames_;
  st.dropped_frames = dropped_frames_;
  st.overwritten_frames = overwritten_frames_;
  return st;
}

// Stopping runs in order: stop_ ends the reader, reader_done tells the encoder that nothing more
// will come, and the encoder empties the queue before it leaves. The reader captures this
// function's locals by reference, so it has to be joined before they go away.
void Recorder::camera_thread(Stream *s) {
  // Two threads per stream: one takes each frame out of the camera's few
  // buffers the moment it is announced, the other encodes. A burst of slow
  // encoding (a busy machine) then costs no frame until the queue between
  // them is full, where a single thread lost every frame it came late for.
  std::mutex queue_mutex;
  std::condition_variable queue_cv;
  std::deque<CopiedFrame> queue;
  std::vector<std::vector<uint8_t>> spare;  // pictures reused, not reallocated
  bool reader_done = false;

  std::thread reader([&] {
    VisionIpcClient client(opt_.camera_name, VisionStreamType(s->kind->type), false);
    bool have_last = false;
    uint32_t last_id = 0;
    while (!stop_) {
      // Only a stream the server offers is asked for (asking for another one
      // is refused), and the list again every half second until it is there.
      if (!client.connected &&
          (!VisionIpcClient::getAvailableStreams(opt_.camera_name, false).count(VisionStreamType(s->kind->type)) ||
           !client.connect(false))) {
        // Half a second in five steps, so a stop is noticed after about 0.1 s.
        for (int i = 0; i < 5 && !stop_; i++) usleep(100 * 1000);
        continue;
      }
      VisionIpcBufExtra extra = {};
      VisionBuf *buf = client.recv(&extra, 100);
      if (buf == nullptr) continue;
      const uint64_t now = nanos_since_boot();
      const int w = int(buf->width), h = int(buf->height);
      // Takes frames with a full-size luma plane plus half as much chroma: 1280x720 needs
      // 1,382,400 bytes. A frame refused here does not update last_id, so the next good one counts
      // it as a gap.
      if (buf->rgb || buf->len < size_t(w) * h * 3 / 2) continue;
      // Ids 10 and then 14 count 3 lost frames. The first frame has nothing to compare with, and
      // an id that goes backwards, as after a camera restart, counts nothing.
      if (have_last && extra.frame_id > last_id + 1) {
        s->dropped += extra.frame_id - last_id - 1;
        dropped_frames_ += extra.frame_id - last_id - 1;
      }
      have_last = true;
      // Set before the copy is tried: a frame lost below is counted there and must not show up
      // again as a gap at the next frame.
      last_id = extra.frame_id;
      std::vector<uint8_t> picture;
      {
        std::lock_guard<std::mutex> lk(queue_mutex);
        if (!spare.empty()) {
          picture = std::move(spare.back());
          spare.pop_back();
        }
      }
      // A reader that still fell a ring behind finds the buffer taken back:
      // that frame is lost and counted, never recorded under another frame's
      // id or half repainted.
      picture.resize(size_t(w) * h * 3 / 2);
      if (opt_.before_copy) opt_.before_copy(extra.frame_id);
      // A failed copy counts as dropped and as overwritten, so the overwritten frames are a part
      // of the dropped ones. The picture goes back to spare for the next frame.
      if (!visionbuf_copy_frame(buf, extra.frame_id, picture.data(), picture.size())) {
        s->dropped++;
        dropped_frames_++;
        overwritten_frames_++;
        std::lock_guard<std::mutex> lk(queue_mutex);
        spare.push_back(std::move(picture));
        continue;
      }
      {
        std::lock_guard<std::mutex> lk(queue_mutex);
        // With 8 frames waiting the new one is dropped and the older ones stay. The encoder may
        // hold one more, already taken off the queue.
        if (queue.size() >= RECORDER_QUEUED_FRAMES) {
          s->dropped++;
          dropped_frames_++;
          spare.push_back(std::move(picture));
          continue;
        }
        // Carries the arrival time along, so a frame that waited in the queue across a segment
        // boundary still goes into the segment it arrived in.
        queue.push_back(CopiedFrame{extra, now, w, h, std::move(picture)});
      }
      queue_cv.notify_one();
    }
    std::lock_guard<std::mutex> lk(queue_mutex);
    // Set under queue_mutex; otherwise the encoder could test its condition, miss the change and
    // the notify, and sleep on.
    reader_done = true;
    queue_cv.notify_one();
  });

  VideoEncoder *enc = nullptr;
  int enc_segment = -1, width = 0, height = 0;
  // Clears enc whatever the result, so the same encoder is not closed twice. A failed close stops
  // the recording, because the video may not be complete.
  auto close_encoder = [&] {
    const int ret = video_encoder_close(enc);
    enc = nullptr;
    if (ret < 0) {
      char buf[128];
      fail(std::string("closing the ") + s->kind->name + " video failed: " + video_strerror(ret, buf, sizeof(buf)));
    }
  };
  CopiedFrame f;
  // Hands the picture's memory back to the reader. `frame` below refers to the same vector, so
  // this has to come after its last use.
  auto recycle = [&] {
    std::lock_guard<std::mutex> lk(queue_mutex);
    spare.push_back(std::move(f.picture));
  };
  while (true) {
    {
      // What was copied before a stop is still written.
      std::unique_lock<std::mutex> lk(queue_mutex);
      queue_cv.wait(lk, [&] { return !queue.empty() || reader_done; });
      // Empty after the wait means reader_done is set: everything queued has been handled.
      if (queue.empty()) break;
      f = std::move(queue.front());
      queue.pop_front();
    }
    const VisionIpcBufExtra &extra = f.extra;
    const uint64_t now = f.received_ns;
    const int w = f.width, h = f.height;
    const std::vector<uint8_t> &frame = f.picture;

    const int seg = segment_at(now);
    // A video file holds one segment at one picture size; a change of either ends it.
    if (enc != nullptr && (seg != enc_segment || w != width || h != height)) close_encoder();
    if (enc == nullptr) {
      if (!open_segment_dir(seg)) break;
      const std::string path = opt_.dir + "/" + drive_segment_name(seg) + "/" + s->kind->file;
      VideoEncoderConfig cfg = {w, h, opt_.fps, false, opt_.preset.c_str(), 0, 0};
      char err[256] = {};
      // A second file for the same segment (the camera changed its size)
      // would replace the first: keep the first, drop these frames.
      if (access(path.c_str(), F_OK) == 0) {
        recycle();
        continue;
      }
      enc = video_encoder_open(&cfg, path.c_str(), nullptr, nullptr, meta_.start_mono_ns, err, sizeof(err));
      if (enc == nullptr) {
        fail(path + ": " + err);
        break;
      }
      enc_segment = seg;
      // Width and height start at 0, so the first file opened enters the stream into the metadata.
      // After a change of size the entry holds the newest one.
      if (w != width || h != height) {
        width = w;
        height = h;
        {
          std::lock_guard<std::mutex> lk(mutex_);
          auto it = std::find_if(meta_.streams.begin(), meta_.streams.end(),
                                 [&](const DriveStream &d) { return d.name == s->kind->name; });
          if (it == meta_.streams.end())
            it = meta_.streams.insert(meta_.streams.end(), DriveStream{s->kind->name, s->kind->type});
          it->width = w;
          it->height = h;
        }
        // Outside the block above, because write_meta() locks mutex_ itself.
        write_meta();
      }
    }
    VideoFrameInfo info = {extra.frame_id, extra.timestamp_sof, extra.timestamp_eof};
    const int ret = video_encoder_encode(enc, frame.data(), &info);  // FFmpeg errors are -errno
    if (ret < 0) {
      char buf[128];
      fail(std::string(ret == -ENOSPC ? "the disk is full" : "writing the video failed") + ": " +
           drive_segment_name(enc_segment) + "/" + s->kind->file + " ended: " + video_strerror(ret, buf, sizeof(buf)));
      break;
    }
    frames_++;
    recycle();
  }
  // A failure above leaves the loop with frames still queued; stop_ is set
  // then, so the reader ends too.
  reader.join();
  close_encoder();
}

int Recorder::run(const volatile std::sig_atomic_t *stop, std::string *error) {
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<Poller> poller(Poller::create());
  std::vector<std::unique_ptr<SubSocket>> sockets;
  for (const std::string &name : opt_.services) {
    // The subscriptions come before the camera threads, so a failure here can return with no
    // thread to join.
    SubSocket *s = SubSocket::create(ctx.get(), name, "127.0.0.1", false, true);
    if (s == nullptr) {
      *error = "cannot subscribe to " + name;
      return 1;
    }
    sockets.emplace_back(s);
    poller->registerSocket(s);
  }
  if (opt_.video) {
    for (const auto &kind : DRIVE_STREAM_KINDS) {
      streams_.push_back(std::make_unique<Stream>());
      // The Stream is owned through a unique_ptr, so the pointer given to its thread stays valid
      // when the vector grows.
      Stream *s = streams_.back().get();
      s->kind = &kind;
      s->thread = std::thread(&Recorder::camera_thread, this, s);
    }
  }

  // No segment has the number -1, so the first message kept opens a log, whichever segment it
  // falls in.
  int log_segment = -1;
  uint64_t last_meta = nanos_since_boot();
  while (!*stop && !stop_) {
    for (SubSocket *sock : poller->poll(100)) {
      // At most 1000 messages per socket and turn: a flooding service cannot keep the others, the
      // metadata and the stop flag waiting.
      for (int taken = 0; taken < 1000 && !stop_; taken++) {
        std::unique_ptr<Message> msg(sock->receive(true));
        if (!msg) break;
        const uint64_t now = nanos_since_boot();
        const size_t size = msg->getSize();
        // Only messages that decode are kept: a replay must be able to
        // publish every message of the log.
        kj::Array<capnp::word> words = kj::heapArray<capnp::word>(size / sizeof(capnp::word));
        // The size is tested before the copy: 20 bytes would get an array of two 8-byte words, and
        // copying them would run past its end. The copy also gives the decoder the word alignment
        // it needs.
        if (size % sizeof(capnp::word) != 0 || size == 0 ||
            (std::memcpy(words.begin(), msg->getData(), size), !event_check(words, nullptr))) {
          dropped_messages_++;
          continue;
        }
        const int seg = segment_at(now);
        // Arrival times on this thread do not go backwards, so a closed segment's log is not
        // opened again. A segment in which no message arrives gets no log.
        if (seg != log_segment) {
          if (log_.is_open() && log_.close() != 0)
            fail("closing segment " + drive_segment_name(log_segment) + " failed");
          // The break leaves just this socket's loop; fail() has set stop_, which ends the outer
          // ones.
          if (!open_segment_dir(seg)) break;
          const std::string path = opt_.dir + "/" + drive_segment_name(seg) + "/rlog.zst";
          const int e = log_.open(path);
          if (e != 0) {
            fail("cannot create " + path + ": " + std::strerror(e));
            break;
          }
          log_segment = seg;
          segment_ = seg;
          write_meta();
        }
        const int e = log_.add(msg->getData(), size, now);
        if (e != 0) {
          dropped_messages_++;
          log_.close();
          fail(std::string(e == ENOSPC ? "the disk is full" : std::strerror(e)) + ": segment " +
               drive_segment_name(log_segment) + " ended at " + std::to_string(log_.bytes()) + " bytes");
          break;
        }
        messages_++;
      }
    }
    // A bus gone quiet still gets its last messages to the disk.
    if (log_.is_open() && !stop_) {
      const int e = log_.end_frame_if_due(nanos_since_boot());
      if (e != 0) {
        log_.close();
        fail(std::string(e == ENOSPC ? "the disk is full" : std::strerror(e)) + ": segment " +
             drive_segment_name(log_segment) + " ended at " + std::to_string(log_.bytes()) + " bytes");
      }
    }
    if (nanos_since_boot() - last_meta > 5'000'000'000ULL) {
      write_meta();  // the drop counts, for a recorder that is killed
      last_meta = nanos_since_boot();
    }
  }
  // The loop may have ended through *stop, which the camera threads do not see.
  stop_ = true;
  for (auto &s : streams_) s->thread.join();
  if (log_.is_open() && log_.close() != 0) fail("closing segment " + drive_segment_name(log_segment) + " failed");
  {
    std::lock_guard<std::mutex> lk(mutex_);
    meta_.end_mono_ns = nanos_since_boot();
  }
  write_meta();
  std::lock_guard<std::mutex> lk(mutex_);
  if (error_.empty()) return 0;
  *error = error_;
  return 1;
}
