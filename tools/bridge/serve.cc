#include "tools/bridge/serve.h"

#include <unistd.h>
#include <zmq.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "common/timing.h"
#include "system/video/video.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc_client.h"
#include "tools/bridge/window.h"
#include "tools/bridge/wire.h"

const char *const BRIDGE_BACK_SERVICES[2] = {"userFlag", "uiDebug"};

bool bridge_is_back_service(const std::string &name) {
  for (const char *s : BRIDGE_BACK_SERVICES) {
    if (name == s) return true;
  }
  return false;
}

std::vector<std::string> bridge_default_services() {
  std::vector<std::string> out(std::begin(UI_SERVICES), std::end(UI_SERVICES));
  out.push_back("driverState");  // the driver camera view's own subscription
  return out;
}

namespace {

const char MESSAGES_ENDPOINT[] = "inproc://bridge.serve.messages";
const char FRAMES_ENDPOINT[] = "inproc://bridge.serve.frames";
const uint64_t MS = 1000000ULL;
// A laptop that sent nothing for this long is gone.
const uint64_t CLIENT_TIMEOUT_NS = 3000 * MS;
// Credit that came back for nothing this long is returned and the video
// starts afresh. Within a connection nothing is lost, so this is a safety
// net only: a slow link's acknowledgements take long, and a key frame is
// the last thing it needs.
const uint64_t CREDIT_TIMEOUT_NS = 5000 * MS;
const size_t MAX_CLIENTS = 8;
const uint8_t STREAM_TYPES[] = {VISION_STREAM_ROAD, VISION_STREAM_DRIVER};

int service_index(const std::string &name) {
  for (int i = 0; i < SERVICE_COUNT; i++) {
    if (name == services[i].name) return i;
  }
  return -1;
}

struct StreamCredit {
  int in_flight = 0;
  uint32_t next_seq = 0;
  uint64_t last_ack = 0;
  bool restart = true;  // the encoder starts afresh (a key frame) at the next frame
};

// An encoded frame waiting for room in a laptop's window, and how much of
// it went out.
struct OutFrame {
  BridgeRecord header;  // stream, seq, key, size; body unused
  std::string data;
  size_t sent = 0;
};

struct Client {
  uint64_t last_seen = 0;
  std::map<uint8_t, StreamCredit> credit;
  std::deque<OutFrame> video;  // in encoding order, both streams; bounded by the credit
  BridgeWindow window;
};

// One ZeroMQ message part, sent or received.
bool send_part(void *socket, const void *data, size_t size, int flags) {
  return bridge_send(socket, data, size, flags);
}

std::string recv_part(void *socket, bool *more) {
  zmq_msg_t m;
  zmq_msg_init(&m);
  std::string out;
  if (zmq_msg_recv(&m, socket, ZMQ_DONTWAIT) >= 0) {
    out.assign(static_cast<char *>(zmq_msg_data(&m)), zmq_msg_size(&m));
    *more = zmq_msg_more(&m);
  } else {
    *more = false;
  }
  zmq_msg_close(&m);
  return out;
}

// Drops whatever parts of a message are left.
void skip_rest(void *socket, bool more) {
  while (more) recv_part(socket, &more);
}

}  // namespace

struct BridgeServer::Impl {
  ServeOptions opt;
  void *zctx = nullptr;
  void *router = nullptr;
  void *messages_in = nullptr;
  void *frames_in = nullptr;
  ZapHandler zap;
  std::string endpoint;
  uint64_t session = 0;

  std::mutex mutex;  // clients, streams
  std::map<std::string, Client> clients;
  std::map<uint8_t, BridgeStream> streams;

  std::atomic<bool> stop{false};
  std::atomic<bool> streams_changed{false};  // a status goes out before the next frame
  std::vector<std::thread> threads;
  std::atomic<uint64_t> messages{0}, frames{0}, dropped_frames{0}, dropped_messages{0}, back_channel{0}, malformed{0},
      nclients{0};
  std::unique_ptr<Context> bus_ctx;
  std::map<int, std::unique_ptr<PubSocket>> back_pubs;  // by service index

  ~Impl() {
    stop = true;
    for (auto &t : threads) t.join();
    if (router != nullptr) zmq_close(router);
    if (messages_in != nullptr) zmq_close(messages_in);
    if (frames_in != nullptr) zmq_close(frames_in);
    zap.stop();
    if (zctx != nullptr) zmq_ctx_term(zctx);
  }

  void bus_thread(std::vector<std::string> names);
  void camera_thread(uint8_t type);
  void take_from_laptop(const std::string &id, const std::string &record);
  void send_to_all(const std::string &record, bool message);
  void forward_frames();
  void send_video(uint64_t now);
  void restart_video(Client *c);
  void housekeeping(uint64_t now);
};

BridgeServer::BridgeServer() : d_(std::make_unique<Impl>()) {}
BridgeServer::~BridgeServer() = default;

bool BridgeServer::start(const ServeOptions &options, std::string *error) {
  Impl &d = *d_;
  d.opt = options;
  if (d.opt.services.empty()) d.opt.services = bridge_default_services();
  for (const std::string &s : d.opt.services) {
    if (service_index(s) < 0) {
      *error = "\"" + s + "\" is not a bus service";
      return false;
    }
    if (bridge_is_back_service(s)) {
      *error = s + " travels from the laptops to the car; it cannot be sent to them";
      return false;
    }
  }
  if (!d.opt.secure && !bridge_is_loopback(d.opt.bind.host)) {
    *error = "refusing to serve " + d.opt.bind.host +
             " without encryption: anybody on that network could read the car and send to it.\n"
             "  Make keys (bridge keygen car; bridge keygen laptop on the laptop), list the laptop's .pub\n"
             "  in a file (cat laptop.pub >> allowed_keys) and run: bridge serve --bind " +
             d.opt.bind.host + " --key car.key --allowed-keys allowed_keys";
    return false;
  }
  std::random_device rd;
  d.session = (uint64_t(rd()) << 32) ^ rd();
  d.zctx = zmq_ctx_new();
  if (d.opt.secure && !d.zap.start(d.zctx, d.opt.allowed, error)) return false;
  d.router = zmq_socket(d.zctx, ZMQ_ROUTER);
  d.messages_in = zmq_socket(d.zctx, ZMQ_PULL);
  d.frames_in = zmq_socket(d.zctx, ZMQ_PULL);
  const int one = 1, zero = 0, hwm = 2000, inproc_hwm = 100000;
  zmq_setsockopt(d.messages_in, ZMQ_LINGER, &zero, sizeof(zero));
  zmq_setsockopt(d.frames_in, ZMQ_LINGER, &zero, sizeof(zero));
  bridge_socket_options(d.router, d.opt.bind.ipv6);
  zmq_setsockopt(d.router, ZMQ_ROUTER_MANDATORY, &one, sizeof(one));
  zmq_setsockopt(d.router, ZMQ_SNDHWM, &hwm, sizeof(hwm));
  zmq_setsockopt(d.messages_in, ZMQ_RCVHWM, &inproc_hwm, sizeof(inproc_hwm));
  if (d.opt.secure && !bridge_secure_server(d.router, d.opt.pair, error)) return false;
  if (zmq_bind(d.router, bridge_endpoint(d.opt.bind).c_str()) != 0) {
    *error = "cannot listen on " + bridge_endpoint(d.opt.bind) + ": " + zmq_strerror(zmq_errno());
    return false;
  }
  char last[256] = {};
  size_t len = sizeof(last);
  zmq_getsockopt(d.router, ZMQ_LAST_ENDPOINT, last, &len);
  d.endpoint = last;
  if (zmq_bind(d.messages_in, MESSAGES_ENDPOINT) != 0 || zmq_bind(d.frames_in, FRAMES_ENDPOINT) != 0) {
    *error = std::string("cannot start: ") + zmq_strerror(zmq_errno());
    return false;
  }
  d.bus_ctx.reset(Context::create());
  for (const char *name : BRIDGE_BACK_SERVICES) {
    PubSocket *p = PubSocket::create(d.bus_ctx.get(), name);
    if (p == nullptr) {
      *error = std::string("cannot publish ") + name;
      return false;
    }
    d.back_pubs[service_index(name)].reset(p);
  }
  d.threads.emplace_back(&Impl::bus_thread, &d, d.opt.services);
  for (uint8_t type : STREAM_TYPES) d.threads.emplace_back(&Impl::camera_thread, &d, type);
  return true;
}

std::string BridgeServer::endpoint() const { return d_->endpoint; }

ServeCounters BridgeServer::counters() const {
  ServeCounters c;
  c.clients = d_->nclients;
  c.messages = d_->messages;
  c.frames = d_->frames;
  c.dropped_frames = d_->dropped_frames;
  c.dropped_messages = d_->dropped_messages;
  c.back_channel = d_->back_channel;
  c.malformed = d_->malformed;
  c.refused_keys = d_->zap.refused();
  return c;
}

void BridgeServer::Impl::bus_thread(std::vector<std::string> names) {
  void *out = zmq_socket(zctx, ZMQ_PUSH);
  const int hwm = 100000, zero = 0;
  zmq_setsockopt(out, ZMQ_SNDHWM, &hwm, sizeof(hwm));
  // What is still queued at the end is dropped, not waited for.
  zmq_setsockopt(out, ZMQ_LINGER, &zero, sizeof(zero));
  zmq_connect(out, MESSAGES_ENDPOINT);
  std::unique_ptr<Context> ctx(Context::create());
  std::unique_ptr<Poller> poller(Poller::create());
  std::vector<std::unique_ptr<SubSocket>> subs;
  std::map<SubSocket *, std::pair<uint8_t, uint32_t>> index;  // service index, next sequence
  for (const std::string &name : names) {
    SubSocket *s = SubSocket::create(ctx.get(), name, "127.0.0.1", false, true);
    if (s == nullptr) continue;
    // A shared-memory reader takes what is sent after its first read.
    delete s->receive(true);
    subs.emplace_back(s);
    poller->registerSocket(s);
    index[s] = {uint8_t(service_index(name)), 0};
  }
  while (!stop) {
    for (SubSocket *sock : poller->poll(100)) {
      for (int taken = 0; taken < 1000 && !stop; taken++) {
        std::unique_ptr<Message> m(sock->receive(true));
        if (!m) break;
        if (m->getSize() > BRIDGE_MAX_MESSAGE) continue;
        auto &[service, seq] = index[sock];
        const std::string record = bridge_message(service, seq++, m->getData(), m->getSize());
        bridge_send(out, record.data(), record.size(), 0);
        messages++;
      }
    }
  }
  zmq_close(out);
}

namespace {

struct EncodeTarget {
  void *out;
  std::string id;
  uint8_t type;
  uint32_t seq;
  uint16_t width, height;
  bool sent;
};

int send_packet(const VideoPacket *p, void *user) {
  auto *t = static_cast<EncodeTarget *>(user);
  // The whole frame as one piece; the network thread cuts it to the window.
  std::string record = bridge_frame_header(t->type, t->seq, p->key, t->width, t->height, uint32_t(p->size), 0);
  record.append(reinterpret_cast<const char *>(p->data), p->size);
  t->sent =
      send_part(t->out, t->id.data(), t->id.size(), ZMQ_SNDMORE) && send_part(t->out, record.data(), record.size(), 0);
  return 0;
}

}  // namespace

void BridgeServer::Impl::camera_thread(uint8_t type) {
  void *out = zmq_socket(zctx, ZMQ_PUSH);
  const int zero = 0;
  zmq_setsockopt(out, ZMQ_LINGER, &zero, sizeof(zero));
  zmq_connect(out, FRAMES_ENDPOINT);
  VisionIpcClient client(opt.camera_name, VisionStreamType(type), false);
  // By laptop: its encoder and where the encoder's packets go.
  struct Encoder {
    VideoEncoder *enc = nullptr;
    std::unique_ptr<EncodeTarget> target;
  };
  std::map<std::string, Encoder> encoders;
  std::vector<uint8_t> frame;
  while (!stop) {
    // Only a stream the server offers is asked for, again every half second.
    if (!client.connected &&
        (!VisionIpcClient::getAvailableStreams(opt.camera_name, false).count(VisionStreamType(type)) ||
         !client.connect(false))) {
      for (int i = 0; i < 5 && !stop; i++) usleep(100 * 1000);
      continue;
    }
    VisionIpcBufExtra extra = {};
    VisionBuf *buf = client.recv(&extra, 100);
    if (buf == nullptr) continue;
    const int w = int(buf->width), h = int(buf->height);
    if (buf->rgb || w <= 0 || h <= 0 || w % 2 || h % 2 || w > BRIDGE_MAX_SIDE || h > BRIDGE_MAX_SIDE ||
        buf->len < size_t(w) * h * 3 / 2) {
      continue;
    }
    // Copied at once and only while the buffer still holds this frame: a
    // camera that took the buffer back sends nothing rather than a mixed
    // picture (the same rule as the recorder's).
    frame.resize(size_t(w) * h * 3 / 2);
    if (!visionbuf_copy_frame(buf, extra.frame_id, frame.data(), frame.size())) {
      dropped_frames++;
      continue;
    }
    // Which laptops get this frame: those with credit. The others miss it
    // whole; their encoders never see it.
    std::vector<std::pair<std::string, uint32_t>> targets;
    {
      std::lock_guard<std::mutex> lk(mutex);
      BridgeStream &st = streams[type];
      if (st != BridgeStream{type, uint16_t(w), uint16_t(h)}) {
        st = BridgeStream{type, uint16_t(w), uint16_t(h)};
        streams_changed = true;
      }
      for (auto it = encoders.begin(); it != encoders.end();) {
        auto c = clients.find(it->first);
        if (c == clients.end() || c->second.credit[type].restart) {
          video_encoder_close(it->second.enc);
          it = encoders.erase(it);
        } else {
          ++it;
        }
      }
      for (auto &[id, c] : clients) {
        StreamCredit &cr = c.credit[type];
        cr.restart = false;
        if (cr.in_flight >= BRIDGE_FRAMES_IN_FLIGHT) {
          dropped_frames++;
          continue;
        }
        if (cr.in_flight == 0) cr.last_ack = nanos_since_boot();
        cr.in_flight++;
        targets.emplace_back(id, cr.next_seq++);
      }
    }
    for (auto &[id, seq] : targets) {
      Encoder &e = encoders[id];
      if (e.enc != nullptr && (e.target->width != w || e.target->height != h)) {
        video_encoder_close(e.enc);
        e.enc = nullptr;
      }
      if (e.enc == nullptr) {
        // A new laptop, a size change or lost frames: a new stream, starting
        // with a key frame.
        e.target = std::make_unique<EncodeTarget>(EncodeTarget{out, id, type, 0, uint16_t(w), uint16_t(h), false});
        VideoEncoderConfig cfg = {w, h, opt.fps, false, "ultrafast", 0, 0};
        char err[256] = {};
        e.enc = video_encoder_open(&cfg, nullptr, send_packet, e.target.get(), 0, err, sizeof(err));
        if (e.enc == nullptr) {
          std::fprintf(stderr, "serve: %s\n", err);
          encoders.erase(id);
          continue;
        }
      }
      EncodeTarget &target = *e.target;
      target.seq = seq;
      target.sent = false;
      VideoFrameInfo info = {extra.frame_id, extra.timestamp_sof, extra.timestamp_eof};
      if (video_encoder_encode(e.enc, frame.data(), &info) == 0 && target.sent) frames++;
      if (!target.sent) {
        std::lock_guard<std::mutex> lk(mutex);
        auto c = clients.find(id);
        if (c != clients.end()) {
          c->second.credit[type].in_flight = std::max(0, c->second.credit[type].in_flight - 1);
          c->second.credit[type].restart = true;  // the laptop's decoder lost a frame
        }
      }
    }
  }
  for (auto &[id, e] : encoders) video_encoder_close(e.enc);
  zmq_close(out);
}

void BridgeServer::Impl::send_to_all(const std::string &record, bool message) {
  for (auto &[id, c] : clients) {
    const bool sent = send_part(router, id.data(), id.size(), ZMQ_SNDMORE | ZMQ_DONTWAIT) &&
                      send_part(router, record.data(), record.size(), ZMQ_DONTWAIT);
    // A full queue drops the message for this laptop; a laptop that has
    // gone (and is forgotten soon) misses nothing it could count.
    if (!sent && message && zmq_errno() == EAGAIN) dropped_messages++;
  }
}

void BridgeServer::Impl::forward_frames() {
  for (int i = 0; i < 16; i++) {
    bool more = false;
    const std::string id = recv_part(frames_in, &more);
    if (!more) return;
    OutFrame f;
    const std::string record = recv_part(frames_in, &more);
    skip_rest(frames_in, more);
    const char *why = nullptr;
    std::lock_guard<std::mutex> lk(mutex);
    auto c = clients.find(id);
    if (c == clients.end()) continue;  // gone meanwhile
    if (!bridge_parse(reinterpret_cast<const uint8_t *>(record.data()), record.size(), &f.header, &why) ||
        f.header.kind != BRIDGE_FRAME) {
      continue;  // not possible: the camera threads made it
    }
    f.data.assign(reinterpret_cast<const char *>(f.header.body), f.header.body_size);
    f.header.body = nullptr;
    c->second.video.push_back(std::move(f));
  }
}

void BridgeServer::Impl::restart_video(Client *c) {
  c->video.clear();
  c->window.reset();
  for (auto &[type, cr] : c->credit) {
    cr.in_flight = 0;
    cr.restart = true;
  }
}

// Sends each laptop the pieces of its queued frames that its window has
// room for; the rest waits for its TAKEN records.
void BridgeServer::Impl::send_video(uint64_t now) {
  std::lock_guard<std::mutex> lk(mutex);
  for (auto &[id, c] : clients) {
    while (!c.video.empty() && c.window.can_send()) {
      OutFrame &f = c.video.front();
      const BridgeRecord &h = f.header;
      const size_t n = std::min(c.window.piece_size(), f.data.size() - f.sent);
      std::string record = bridge_frame_header(h.stream, h.seq, h.key, h.width, h.height, h.total, uint32_t(f.sent));
      record.append(f.data, f.sent, n);
      const bool sent = send_part(router, id.data(), id.size(), ZMQ_SNDMORE | ZMQ_DONTWAIT) &&
                        send_part(router, record.data(), record.size(), ZMQ_DONTWAIT);
      if (!sent) {
        // A full queue: again later. Anything else: the laptop is gone, or
        // part of a frame went missing and the stream starts afresh.
        if (zmq_errno() != EAGAIN) {
          dropped_frames += c.video.size();
          restart_video(&c);
        }
        break;
      }
      c.window.sent(n, now);
      f.sent += n;
      if (f.sent == f.data.size()) c.video.pop_front();
    }
  }
}

void BridgeServer::Impl::take_from_laptop(const std::string &id, const std::string &record) {
  BridgeRecord r;
  const char *why = nullptr;
  const bool ok = bridge_parse(reinterpret_cast<const uint8_t *>(record.data()), record.size(), &r, &why);
  std::lock_guard<std::mutex> lk(mutex);
  auto c = clients.find(id);
  if (!ok || (r.kind != BRIDGE_HELLO && r.kind != BRIDGE_ACK && r.kind != BRIDGE_TAKEN && r.kind != BRIDGE_MESSAGE) ||
      (r.kind == BRIDGE_MESSAGE && !bridge_is_back_service(services[r.service].name))) {
    malformed++;
    return;
  }
  if (c == clients.end()) {
    if (clients.size() >= MAX_CLIENTS) return;
    c = clients.emplace(id, Client()).first;
    nclients = clients.size();
    // The newcomer learns the streams at once.
    std::vector<BridgeStream> list;
    for (auto &[t, s] : streams) list.push_back(s);
    const std::string status = bridge_status(session, list);
    send_part(router, id.data(), id.size(), ZMQ_SNDMORE | ZMQ_DONTWAIT) &&
        send_part(router, status.data(), status.size(), ZMQ_DONTWAIT);
  }
  const uint64_t now = nanos_since_boot();
  c->second.last_seen = now;
  if (r.kind == BRIDGE_ACK) {
    StreamCredit &cr = c->second.credit[r.stream];
    cr.in_flight = std::max(0, cr.in_flight - 1);
    cr.last_ack = now;
    if (r.key) cr.restart = true;
  } else if (r.kind == BRIDGE_TAKEN) {
    c->second.window.taken(r.taken, now);
  } else if (r.kind == BRIDGE_MESSAGE) {
    back_pubs[r.service]->send(const_cast<char *>(reinterpret_cast<const char *>(r.body)), r.body_size);
    back_channel++;
  }
}

void BridgeServer::Impl::housekeeping(uint64_t now) {
  std::vector<BridgeStream> list;
  {
    std::lock_guard<std::mutex> lk(mutex);
    for (auto it = clients.begin(); it != clients.end();) {
      if (now - it->second.last_seen > CLIENT_TIMEOUT_NS) {
        it = clients.erase(it);
        continue;
      }
      for (auto &[type, cr] : it->second.credit) {
        if (cr.in_flight > 0 && now - cr.last_ack > CREDIT_TIMEOUT_NS) {
          restart_video(&it->second);
          break;
        }
      }
      ++it;
    }
    nclients = clients.size();
    for (auto &[t, s] : streams) list.push_back(s);
    send_to_all(bridge_status(session, list), false);
  }
}

void BridgeServer::run(const volatile std::sig_atomic_t *stop) {
  Impl &d = *d_;
  uint64_t last_status = 0;
  while (!*stop) {
    zmq_pollitem_t items[] = {
        {d.messages_in, 0, ZMQ_POLLIN, 0}, {d.router, 0, ZMQ_POLLIN, 0}, {d.frames_in, 0, ZMQ_POLLIN, 0}};
    zmq_poll(items, 3, 50);
    // Messages first, all of them: frames never hold them up.
    for (int i = 0; i < 10000; i++) {
      bool more = false;
      const std::string record = recv_part(d.messages_in, &more);
      if (record.empty()) break;
      skip_rest(d.messages_in, more);
      std::lock_guard<std::mutex> lk(d.mutex);
      d.send_to_all(record, true);
    }
    for (int i = 0; i < 100; i++) {
      bool more = false;
      const std::string id = recv_part(d.router, &more);
      if (!more) break;
      const std::string record = recv_part(d.router, &more);
      skip_rest(d.router, more);
      d.take_from_laptop(id, record);
    }
    const uint64_t now = nanos_since_boot();
    // The laptops learn a new stream before its first frame.
    if (d.streams_changed.exchange(false)) last_status = 0;
    if (now - last_status > 250 * MS) {
      last_status = now;
      d.housekeeping(now);
    }
    d.forward_frames();
    d.send_video(nanos_since_boot());
  }
  d.stop = true;
}
