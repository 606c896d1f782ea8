/*
 * Receives the car end's records over one ZeroMQ dealer socket, republishes its messages on the
 * local bus and turns its video packets into frames on a VisionIpcServer. After start has
 * succeeded, run is the loop that owns the dealer: it passes records to Impl::take, forwards
 * acknowledgements, sends local back-channel messages and a regular hello, and works out whether
 * the link is up. Each stream has a Decoder thread fed through a locked queue. These threads push
 * their acknowledgements through an inproc socket to run, because a ZeroMQ socket must not be
 * shared between threads.
 */
#include "tools/bridge/follow.h"

#include <zmq.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc_server.h"
#include "tools/bridge/assemble.h"
#include "tools/bridge/serve.h"
#include "tools/bridge/wire.h"

namespace {

// An inproc address works only among sockets of one context, so the decoder threads create theirs
// in zctx.
const char ACKS_ENDPOINT[] = "inproc://bridge.follow.acks";
const uint64_t MS = 1000000ULL;
// Nothing from the car end for this long: the link is down.
const uint64_t LINK_TIMEOUT_NS = 1500 * MS;
const size_t MAX_QUEUED_FRAMES = 8;
// A gap larger than this is a restart of the numbering, not a loss.
const uint64_t MAX_GAP = 100000;

int service_index(const char *name) {
  for (int i = 0; i < SERVICE_COUNT; i++) {
    if (std::strcmp(name, services[i].name) == 0) return i;
  }
  return -1;
}

// Adds the gap between the last number seen and this one to *missed.
void count_gap(bool *has, uint32_t *last, uint32_t now, std::atomic<uint64_t> *missed) {
  // After 10, a 14 adds 3. An equal or lower number, or a jump of more than MAX_GAP, adds nothing
  // and just becomes the new reference.
  if (*has && now > *last && uint64_t(now - *last) <= MAX_GAP) *missed += now - *last - 1;
  *has = true;
  *last = now;
}

}  // namespace

// Decoder threads use zctx, server and the atomic counters from here; the dealer and the maps
// belong to the thread in run, so they have no lock.
struct BridgeFollower::Impl {
  // One camera stream: its packets decoded in order on a thread of its own
  // and served; every packet is acknowledged (the car end's credit).
  struct Decoder {
    Impl *owner;
    BridgeStream stream;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    struct Packet {
      uint32_t seq;
      bool key;
      std::string data;
    };
    // queue and stop are guarded by mutex; has_last and last_id are not, since they are touched
    // from outside only before the thread starts and after it has joined.
    std::deque<Packet> queue;
    bool stop = false;
    bool has_last = false;
    uint32_t last_id = 0;
  };

  FollowOptions opt;
  void *zctx = nullptr;
  void *dealer = nullptr;
  void *acks_in = nullptr;
  std::unique_ptr<Context> bus_ctx;
  std::map<int, std::unique_ptr<PubSocket>> pubs;  // by service index
  std::vector<std::pair<int, std::unique_ptr<SubSocket>>> back;
  std::map<int, uint32_t> back_seq;
  std::map<int, uint32_t> last_seq;
  bool has_session = false;
  uint64_t session = 0;
  std::vector<BridgeStream> streams;
  std::unique_ptr<VisionIpcServer> server;
  std::map<uint8_t, std::unique_ptr<Decoder>> decoders;
  std::map<uint8_t, std::pair<bool, uint32_t>> last_frame_ids;  // kept across server changes
  std::map<uint8_t, BridgeAssembler> assemblers;                // by stream

  std::atomic<uint64_t> messages{0}, missed_messages{0}, frames{0}, missed_frames{0}, malformed{0}, back_channel{0},
      links{0};
  std::atomic<bool> linked{false};

  ~Impl() {
    // Order matters: the threads use server and each owns a socket in zctx, and zmq_ctx_term
    // blocks until all sockets are closed.
    stop_decoders();
    server.reset();
    if (dealer != nullptr) zmq_close(dealer);
    if (acks_in != nullptr) zmq_close(acks_in);
    if (zctx != nullptr) zmq_ctx_term(zctx);
  }

  void take(const std::string &record);
  void take_message(const BridgeRecord &r);
  void take_frame(const BridgeRecord &r);
  void set_streams(const std::vector<BridgeStream> &list);
  void stop_decoders();
  void decode_thread(Decoder *d);
  void send_back();
};

BridgeFollower::BridgeFollower() : d_(std::make_unique<Impl>()) {}
BridgeFollower::~BridgeFollower() = default;

FollowCounters BridgeFollower::counters() const {
  FollowCounters c;
  c.linked = d_->linked;
  c.links = d_->links;
  c.messages = d_->messages;
  c.missed_messages = d_->missed_messages;
  c.frames = d_->frames;
  c.missed_frames = d_->missed_frames;
  c.malformed = d_->malformed;
  c.back_channel = d_->back_channel;
  return c;
}

bool BridgeFollower::start(const FollowOptions &options, std::string *error) {
  Impl &d = *d_;
  d.opt = options;
  // Checked before any socket exists, so a refused start leaves nothing open.
  if (!d.opt.secure && !bridge_is_loopback(d.opt.host.host)) {
    *error = "refusing to follow " + d.opt.host.host +
             " without encryption.\n"
             "  Make a key pair (bridge keygen laptop), have laptop.pub added to the car end's allowed keys,\n"
             "  copy the car's .pub here and run: bridge follow " +
             d.opt.host.host + " --key laptop.key --server-key car.pub";
    return false;
  }
  d.zctx = zmq_ctx_new();
  d.dealer = zmq_socket(d.zctx, ZMQ_DEALER);
  d.acks_in = zmq_socket(d.zctx, ZMQ_PULL);
  bridge_socket_options(d.dealer, d.opt.host.ipv6);
  // Nothing is queued for a car that is not there: a tap made while the
  // link is down is not delivered seconds later.
  const int one = 1, zero = 0;
  zmq_setsockopt(d.dealer, ZMQ_IMMEDIATE, &one, sizeof(one));
  zmq_setsockopt(d.acks_in, ZMQ_LINGER, &zero, sizeof(zero));
  // Must come before zmq_connect, since socket options apply to connections made afterwards.
  if (d.opt.secure && !bridge_secure_client(d.dealer, d.opt.pair, d.opt.server_z85, error)) return false;
  BridgeAddress a = d.opt.host;
  if (zmq_bind(d.acks_in, ACKS_ENDPOINT) != 0 || zmq_connect(d.dealer, bridge_endpoint(a).c_str()) != 0) {
    *error = "cannot connect to " + bridge_endpoint(a) + ": " + zmq_strerror(zmq_errno());
    return false;
  }
  d.bus_ctx.reset(Context::create());
  // The interface's services exist from the start; others when they come.
  for (const std::string &name : bridge_default_services()) {
    PubSocket *p = PubSocket::create(d.bus_ctx.get(), name);
    if (p == nullptr) {
      *error = "cannot publish " + name;
      return false;
    }
    d.pubs[service_index(name.c_str())].reset(p);
  }
  for (const char *name : BRIDGE_BACK_SERVICES) {
    SubSocket *s = SubSocket::create(d.bus_ctx.get(), name, "127.0.0.1", false, true);
    if (s == nullptr) {
      *error = std::string("cannot subscribe to ") + name;
      return false;
    }
    delete s->receive(true);
    d.back.emplace_back(service_index(name), std::unique_ptr<SubSocket>(s));
  }
  return true;
}

void BridgeFollower::Impl::stop_decoders() {
  for (auto &[type, d] : decoders) {
    {
      // Set under the lock, or the thread could miss the wake-up between testing its condition and
      // going to sleep.
      std::lock_guard<std::mutex> lk(d->mutex);
      d->stop = true;
    }
    d->cv.notify_all();
    d->thread.join();
    // Saved after the join, when the thread can no longer change them, for the next decoder of
    // this stream.
    last_frame_ids[type] = {d->has_last, d->last_id};
  }
  decoders.clear();
}

void BridgeFollower::Impl::set_streams(const std::vector<BridgeStream> &list) {
  // Repeated status records with the same streams must not disturb a running server and its
  // clients.
  if (list == streams && (server != nullptr || list.empty())) return;
  // A new set of streams (or sizes): a new camera server; the interface's
  // camera views notice and connect again.
  stop_decoders();
  // Goes only after the decoders, which call get_buffer and send on it.
  server.reset();
  streams = list;
  if (list.empty()) return;
  server = std::make_unique<VisionIpcServer>(opt.camera_name);
  for (const BridgeStream &s : list) {
    if (!server->create_buffers(VisionStreamType(s.type), 4, false, s.width, s.height)) {
      std::fprintf(stderr, "follow: cannot create the camera buffers of %dx%d\n", s.width, s.height);
      server.reset();
      // Forgetting the list makes the next status record try again.
      streams.clear();
      return;
    }
  }
  // Only now, because create_buffers refuses further streams once the listener runs.
  server->start_listener();
  for (const BridgeStream &s : list) {
    auto d = std::make_unique<Decoder>();
    d->owner = this;
    d->stream = s;
    auto last = last_frame_ids.find(s.type);
    // Without the old number, frames lost during the change would not be counted.
    if (last != last_frame_ids.end()) std::tie(d->has_last, d->last_id) = last->second;
    d->thread = std::thread(&Impl::decode_thread, this, d.get());
    decoders[s.type] = std::move(d);
  }
}

void BridgeFollower::Impl::decode_thread(Decoder *d) {
  void *acks = zmq_socket(zctx, ZMQ_PUSH);
  const int zero = 0;
  zmq_setsockopt(acks, ZMQ_LINGER, &zero, sizeof(zero));
  zmq_connect(acks, ACKS_ENDPOINT);
  char err[256] = {};
  VideoPacketDecoder *dec = video_packet_decoder_open(false, err, sizeof(err));
  // Without a decoder the thread still runs, so that packets are acknowledged; key packets then
  // count as malformed and the rest are skipped.
  if (dec == nullptr) std::fprintf(stderr, "follow: %s\n", err);
  // Planar 4:2:0, the size create_buffers gives the server's slots: 1280 x 720 needs 1382400
  // bytes.
  std::vector<uint8_t> frame(size_t(d->stream.width) * d->stream.height * 3 / 2);
  // A decoder starts at a key frame, and again after damage: until one
  // comes, frames are skipped (they show as missed) and one is asked for.
  bool need_key = true;
  for (;;) {
    Decoder::Packet item;
    {
      std::unique_lock<std::mutex> lk(d->mutex);
      d->cv.wait(lk, [&] { return d->stop || !d->queue.empty(); });
      if (d->stop) break;
      item = std::move(d->queue.front());
      d->queue.pop_front();
    }
    if (need_key && !item.key) {
      // The true asks the car end for a key frame; the packet is acknowledged all the same so that
      // its credit returns.
      const std::string ack = bridge_ack(d->stream.type, item.seq, true);
      bridge_send(acks, ack.data(), ack.size(), 0);
      continue;
    }
    int w = 0, h = 0;
    VideoFrameInfo info = {};
    const int r = dec == nullptr
                      ? -1
                      : video_packet_decoder_decode(dec, reinterpret_cast<const uint8_t *>(item.data.data()),
                                                    item.data.size(), frame.data(), frame.size(), &w, &h, &info);
    // Success is exactly one frame of the announced size; anything else sends the thread back to
    // waiting for a key frame, since later packets build on this one.
    need_key = !(r == 1 && w == d->stream.width && h == d->stream.height);
    if (!need_key) {
      VisionBuf *buf = server->get_buffer(VisionStreamType(d->stream.type));
      std::memcpy(buf->addr, frame.data(), frame.size());
      buf->set_frame_id(info.frame_id);
      VisionIpcBufExtra extra = {info.frame_id, info.timestamp_sof, info.timestamp_eof};
      server->send(buf, &extra);
      frames++;
      // Counted from the id carried in the video, so packets lost or skipped both show: 100
      // followed by 130 adds 29.
      count_gap(&d->has_last, &d->last_id, info.frame_id, &missed_frames);
    } else {
      malformed++;  // one packet, one frame: anything else is damage
    }
    const std::string ack = bridge_ack(d->stream.type, item.seq, need_key);
    bridge_send(acks, ack.data(), ack.size(), 0);
  }
  video_packet_decoder_close(dec);
  zmq_close(acks);
}

void BridgeFollower::Impl::take_message(const BridgeRecord &r) {
  const char *name = services[r.service].name;
  if (bridge_is_back_service(name)) {
    malformed++;  // the car end never sends these: they are ours
    return;
  }
  auto &pub = pubs[r.service];
  // A failed creation leaves the entry null, and the next message of this service tries again.
  if (!pub) pub.reset(PubSocket::create(bus_ctx.get(), name));
  if (!pub) return;
  auto it = last_seq.find(r.service);
  if (it != last_seq.end() && r.seq > it->second && uint64_t(r.seq - it->second) <= MAX_GAP)
    missed_messages += r.seq - it->second - 1;
  last_seq[r.service] = r.seq;
  pub->send(const_cast<char *>(reinterpret_cast<const char *>(r.body)), r.body_size);
  messages++;
}

void BridgeFollower::Impl::take_frame(const BridgeRecord &r) {
  // Every piece is reported at once: the car end sends video only as fast
  // as these come back.
  const std::string taken = bridge_taken(uint32_t(r.body_size));
  // Two reports go back: this one counts the bytes of a piece, while bridge_ack names a whole
  // packet by its seq.
  bridge_send(dealer, taken.data(), taken.size(), ZMQ_DONTWAIT);
  bool abandoned = false;
  uint32_t abandoned_seq = 0;
  BridgeAssembler &a = assemblers[r.stream];
  const BridgeAssembler::Result result = a.take(r, &abandoned, &abandoned_seq);
  // A frame lost on the way: its credit back, and the stream starts again.
  if (abandoned) {
    const std::string ack = bridge_ack(r.stream, abandoned_seq, true);
    bridge_send(dealer, ack.data(), ack.size(), ZMQ_DONTWAIT);
  }
  if (result == BridgeAssembler::BROKEN) {
    malformed++;
    const std::string ack = bridge_ack(r.stream, r.seq, true);
    bridge_send(dealer, ack.data(), ack.size(), ZMQ_DONTWAIT);
    return;
  }
  if (result == BridgeAssembler::PARTIAL) return;
  const BridgeAssembler::Frame &f = a.frame();
  auto it = decoders.find(f.stream);
  if (it == decoders.end() || it->second->stream.width != f.width || it->second->stream.height != f.height) {
    // Not a stream served now (its status is on the way): give the credit back.
    if (it != decoders.end()) malformed++;
    const std::string ack = bridge_ack(f.stream, f.seq, true);
    bridge_send(dealer, ack.data(), ack.size(), ZMQ_DONTWAIT);
    return;
  }
  Decoder *d = it->second.get();
  {
    std::lock_guard<std::mutex> lk(d->mutex);
    if (d->queue.size() >= MAX_QUEUED_FRAMES) {
      malformed++;  // more than the credit allows
      return;
    }
    // The data is copied, because the assembler reuses its frame for the next pieces while the
    // thread decodes this one.
    d->queue.push_back({f.seq, f.key, f.data});
  }
  d->cv.notify_one();
}

void BridgeFollower::Impl::take(const std::string &record) {
  BridgeRecord r;
  const char *why = nullptr;
  if (!bridge_parse(reinterpret_cast<const uint8_t *>(record.data()), record.size(), &r, &why) ||
      (r.kind != BRIDGE_STATUS && r.kind != BRIDGE_MESSAGE && r.kind != BRIDGE_FRAME)) {
    // run compares this counter before and after, so a rejected record does not keep the link
    // alive.
    malformed++;
    return;
  }
  if (r.kind == BRIDGE_STATUS) {
    if (!has_session || r.session != session) {
      // A car end started again: its numbering starts again too.
      has_session = true;
      session = r.session;
      // An old number or half-built frame of the previous session would otherwise read as loss or
      // damage.
      last_seq.clear();
      assemblers.clear();
    }
    set_streams(r.streams);
  } else if (r.kind == BRIDGE_MESSAGE) {
    take_message(r);
  } else {
    take_frame(r);
  }
}

void BridgeFollower::Impl::send_back() {
  for (auto &[index, sock] : back) {
    // The limit keeps one busy service from holding up run; what remains is taken on the next
    // pass.
    for (int i = 0; i < 100; i++) {
      std::unique_ptr<Message> m(sock->receive(true));
      if (!m) break;
      // An oversized message is dropped before it takes a number. A failed send does use one,
      // which leaves a gap in the numbering.
      if (m->getSize() > BRIDGE_MAX_MESSAGE) continue;
      const std::string record = bridge_message(uint8_t(index), back_seq[index]++, m->getData(), m->getSize());
      if (bridge_send(dealer, record.data(), record.size(), ZMQ_DONTWAIT)) back_channel++;
    }
  }
}

void BridgeFollower::run(const volatile std::sig_atomic_t *stop,
                         void (*on_change)(const FollowCounters &, bool link_changed)) {
  Impl &d = *d_;
  const std::string hello = bridge_hello();
  // Zero in last_heard means nothing has arrived yet, which keeps linked false from the start.
  uint64_t last_hello = 0, last_heard = 0, last_report = nanos_since_boot();
  while (!*stop) {
    zmq_pollitem_t items[] = {{d.dealer, 0, ZMQ_POLLIN, 0}, {d.acks_in, 0, ZMQ_POLLIN, 0}};
    // Waits at most 20 ms, because back-channel messages, the hello and *stop are not among the
    // polled items.
    zmq_poll(items, 2, 20);
    uint64_t now = nanos_since_boot();
    for (int i = 0; i < 1000; i++) {
      zmq_msg_t m;
      zmq_msg_init(&m);
      if (zmq_msg_recv(&m, d.dealer, ZMQ_DONTWAIT) < 0) {
        zmq_msg_close(&m);
        break;
      }
      const std::string record(static_cast<char *>(zmq_msg_data(&m)), zmq_msg_size(&m));
      const bool more = zmq_msg_more(&m);
      zmq_msg_close(&m);
      if (more) {
        // Records are single parts.
        d.malformed++;
        // The remaining parts are drained, so that the next receive starts at a fresh record.
        bool m2 = true;
        while (m2) {
          zmq_msg_t rest;
          zmq_msg_init(&rest);
          m2 = zmq_msg_recv(&rest, d.dealer, ZMQ_DONTWAIT) >= 0 && zmq_msg_more(&rest);
          zmq_msg_close(&rest);
        }
        continue;
      }
      const uint64_t before = d.malformed;
      d.take(record);
      if (d.malformed == before) last_heard = now;
    }
    for (int i = 0; i < 100; i++) {
      char ack[16];
      const int n = zmq_recv(d.acks_in, ack, sizeof(ack), ZMQ_DONTWAIT);
      if (n < 0) break;
      // zmq_recv returns the full length even when it cut the message, so more than 16 means a
      // truncated ack, which is not forwarded.
      if (n <= int(sizeof(ack))) bridge_send(d.dealer, ack, size_t(n), ZMQ_DONTWAIT);
    }
    d.send_back();
    now = nanos_since_boot();
    if (now - last_hello > 250 * MS) {
      last_hello = now;
      bridge_send(d.dealer, hello.data(), hello.size(), ZMQ_DONTWAIT);
    }
    // With last_heard at 2.0 s the link is up at 3.4 s and down at 3.5 s.
    const bool linked = last_heard != 0 && now - last_heard < LINK_TIMEOUT_NS;
    const bool changed = linked != d.linked;
    if (changed) {
      d.linked = linked;
      if (linked) d.links++;
    }
    if (on_change != nullptr && (changed || now - last_report > 1000 * MS)) {
      // A change also restarts the one-second interval of the regular report.
      last_report = now;
      on_change(counters(), changed);
    }
  }
}
