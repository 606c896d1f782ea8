/*
 * Keeps the latest event of each subscribed service and publishes events for others.
 * SubMaster::update polls, receives without blocking, passes each message through accept, and lets
 * record stamp the results and work out which services are alive; update_msgs enters at record
 * with events the caller supplies. Events from sockets are views into buffers of the SubMaster, so
 * a reader copied out must not be kept across an update. Both masters open their sockets on one
 * shared context, and SubMaster's state has no lock.
 */
#include <capnp/schema.h>
#include <time.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/messaging.h"
#include "tavlo/messaging/services.h"

namespace {

// Only the exact text "1" switches it on; "true" or "01" does not.
bool simulation_from_env() {
  const char *env = std::getenv("SIMULATION");
  return env != nullptr && std::strcmp(env, "1") == 0;
}

// CLOCK_BOOTTIME also counts time spent in suspend, so a message goes on ageing while the machine
// sleeps.
uint64_t boot_time_ns() {
  struct timespec ts;
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ULL + uint64_t(ts.tv_nsec);
}

// Ends in abort, so no destructors run; the constructors use it for services they cannot set up.
[[noreturn]] void fatal(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::vfprintf(stderr, fmt, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::abort();
}

bool contains(const std::vector<const char *> &list, const char *name) {
  return std::any_of(list.begin(), list.end(), [name](const char *s) { return std::strcmp(s, name) == 0; });
}

[[noreturn]] void throw_not_found() { throw std::out_of_range("map::at:  key not found"); }

// Readers charge every object read against their traversal limit, again on
// every read. A message that stays current for hours (carParams is sent
// once) would exhaust any fixed limit, so the reader of a message is rebuilt
// every few update cycles; its limit only has to cover what callers read in
// that many cycles.
constexpr uint64_t kRearmCycles = 16;
constexpr uint64_t kReadsPerArm = 64;  // whole-message reads allowed per arm

// Shared by every SubMaster and PubMaster in the process and created on first use.
MessageContext message_context;

}  // namespace

const bool SIMULATION = simulation_from_env();

MessageContext::~MessageContext() { delete ctx_; }

// call_once makes threads that arrive together wait for one creation and get the same context.
Context *MessageContext::context() {
  std::call_once(init_flag, [this] { ctx_ = Context::create(); });
  return ctx_;
}

// Copies the bytes into word-aligned storage, which Cap'n Proto needs and a char block does not
// promise. The size is rounded up with at least one spare byte: 16 bytes take 3 words, and so do
// 20. An empty message becomes one zero word. The result is valid until the next align on this
// buffer.
kj::ArrayPtr<const capnp::word> AlignedBuffer::align(const char *data, size_t size) {
  words_size = size / sizeof(capnp::word) + 1;
  // Storage only grows, starting at 512 words, so a steady stream of similar messages stops
  // allocating.
  if (aligned_buf.size() < words_size) {
    aligned_buf = kj::heapArray<capnp::word>(std::max<size_t>(words_size, 512));
  }
  auto *bytes = reinterpret_cast<char *>(aligned_buf.begin());
  if (size > 0) std::memcpy(bytes, data, size);
  // The last word is partly or wholly past the message: no stale bytes.
  std::memset(bytes + size, 0, words_size * sizeof(capnp::word) - size);
  return aligned_buf.slice(0, words_size);
}

kj::ArrayPtr<const capnp::word> AlignedBuffer::align(Message *m) { return align(m->getData(), m->getSize()); }

// State of one subscription. The event reads through msg_reader, which reads words inside
// aligned_buf; the buffers are declared first so that they are destroyed after the reader.
struct SubMaster::SubMessage {
  std::string name;
  std::unique_ptr<SubSocket> socket;
  int freq = 0;
  bool updated = false;
  bool alive = false;
  // Starts true, so a service that has sent nothing yet fails a check on alive, not on valid.
  bool valid = true;
  bool ignore_alive = false;
  uint64_t rcv_time = 0;
  uint64_t rcv_frame = 0;
  bool is_polled = false;

  AlignedBuffer aligned_buf;  // the current message
  AlignedBuffer spare_buf;    // the next one, until it is known to decode
  kj::ArrayPtr<const capnp::word> words;
  std::optional<capnp::FlatArrayMessageReader> msg_reader;
  uint64_t armed_frame = 0;
  // False for events given to update_msgs: their memory is the caller's, and re-arming would
  // replace them with the older socket message.
  bool event_from_socket = false;
  bool bad_message_logged = false;
  // The envelope's member that this service carries; -1 when the envelope
  // has no member of the service's name (any member is then taken).
  int member = -1;
  tavlo::Event::Reader event;
};

namespace {

// Fields outside the union, such as logMonoTime, carry no discriminant and also give -1.
int service_member(const std::string &name) {
  KJ_IF_MAYBE (field, capnp::Schema::from<tavlo::Event>().findFieldByName(name)) {
    const uint16_t d = field->getProto().getDiscriminantValue();
    if (d != capnp::schema::Field::NO_DISCRIMINANT) return d;
  }
  return -1;
}

}  // namespace

SubMaster::SubMaster(const std::vector<const char *> &service_list, const std::vector<const char *> &poll,
                     const char *address, const std::vector<const char *> &ignore_alive) {
  poller_.reset(Poller::create());
  for (const char *name : service_list) {
    const service *svc = service_lookup(name);
    if (svc == nullptr) fatal("SubMaster: %s is not a bus service", name ? name : "(null)");
    if (services_.count(name) > 0) continue;

    // Conflating, so a slow update loop gets the newest message instead of working through a
    // backlog.
    SubSocket *socket = SubSocket::create(message_context.context(), name, address ? address : "127.0.0.1", true, true);
    if (socket == nullptr) fatal("SubMaster: cannot subscribe to %s", name);

    auto m = std::make_unique<SubMessage>();
    m->name = name;
    m->member = service_member(m->name);
    m->socket.reset(socket);
    m->freq = svc->frequency;
    m->ignore_alive = contains(ignore_alive, name);
    // A socket the poller refuses is tried on every update instead.
    if (poll.empty() || contains(poll, name)) m->is_polled = poller_->registerSocket(socket) == 0;
    // A plain pointer beside the owning one in services_; moving the unique_ptr does not move the
    // SubMessage.
    messages_[socket] = m.get();
    services_[name] = std::move(m);
  }
}

SubMaster::~SubMaster() {
  // The poller and messages_ hold plain pointers to what services_ owns, so they go first.
  poller_.reset();
  messages_.clear();
  services_.clear();
}

SubMaster::SubMessage &SubMaster::lookup(std::string_view name) const {
  auto it = services_.find(name);
  if (it == services_.end()) throw_not_found();
  return *it->second;
}

// Builds a fresh reader over the current words, which resets the traversal count.
void SubMaster::arm(SubMessage &m) {
  capnp::ReaderOptions options;
  // Scales with the message: 200,000 words allow 12,800,000, while small messages keep the
  // library's default.
  options.traversalLimitInWords =
      std::max<uint64_t>(capnp::ReaderOptions().traversalLimitInWords, kReadsPerArm * m.words.size());
  options.nestingLimit = 64;
  m.msg_reader.reset();
  m.msg_reader.emplace(m.words, options);
  // Cannot fail: the same words passed event_check under a tighter limit.
  m.event = m.msg_reader->getRoot<tavlo::Event>();
  m.armed_frame = frame;
  m.event_from_socket = true;
}

// Checks the message in the spare buffer, so a refused one leaves the current event readable. Each
// service logs only its first refusal.
bool SubMaster::accept(SubMessage &m, Message &msg) {
  auto words = m.spare_buf.align(&msg);
  std::string error;
  if (!event_check(words, &error)) {
    if (!m.bad_message_logged) {
      std::fprintf(stderr, "SubMaster: dropped a message on %s that does not decode (%zu bytes): %s\n", m.name.c_str(),
                   msg.getSize(), error.c_str());
      m.bad_message_logged = true;
    }
    return false;
  }
  // A peer may send any member on any service; the readers of this one only
  // read its own member, and reading another one's fields would throw.
  if (m.member >= 0) {
    // A reader of its own, so this look at the member is not charged to the one callers use.
    capnp::FlatArrayMessageReader reader(words, capnp::ReaderOptions{event_check_limit(words.size()), 64});
    const int which = static_cast<int>(reader.getRoot<tavlo::Event>().which());
    if (which != m.member) {
      if (!m.bad_message_logged) {
        std::fprintf(stderr, "SubMaster: dropped a message on %s that carries another service's member (%d)\n",
                     m.name.c_str(), which);
        m.bad_message_logged = true;
      }
      return false;
    }
  }
  // The reader points into aligned_buf: drop it before the buffers trade
  // places. The words stay where they are; only their owner changes.
  m.msg_reader.reset();
  std::swap(m.aligned_buf, m.spare_buf);
  m.words = words;
  arm(m);
  return true;
}

void SubMaster::update(int timeout) {
  // Cleared here and not in record, so flags set through update_msgs last until the next update.
  for (auto &entry : services_) entry.second->updated = false;

  std::vector<SubSocket *> sockets = poller_->poll(timeout);
  for (auto &[socket, m] : messages_) {
    if (!m->is_polled) sockets.push_back(socket);
  }

  // Taken once after the wait, so all messages of this cycle share one receive time.
  uint64_t current_time = boot_time_ns();
  received_.clear();
  for (SubSocket *socket : sockets) {
    std::unique_ptr<Message> msg(socket->receive(true));
    if (!msg) continue;
    SubMessage &m = *messages_.at(socket);
    if (accept(m, *msg)) received_.emplace_back(m.name, m.event);
  }

  for (auto &entry : services_) {
    SubMessage &m = *entry.second;
    // Messages accepted above were armed at the current frame and are skipped. One armed at frame
    // 100 is rebuilt when this check sees frame 116.
    if (m.event_from_socket && m.msg_reader && frame - m.armed_frame >= kRearmCycles) arm(m);
  }

  record(current_time, received_, true);
}

void SubMaster::update_msgs(uint64_t current_time,
                            const std::vector<std::pair<std::string, tavlo::Event::Reader>> &messages) {
  record(current_time, messages, false);
}

void SubMaster::record(uint64_t current_time, const std::vector<std::pair<std::string, tavlo::Event::Reader>> &messages,
                       bool from_socket) {
  // Wraps to 1, not 0, because an rcv_frame of 0 belongs to a service that has received nothing.
  frame = (frame + 1 == UINT64_MAX) ? 1 : frame + 1;

  for (const auto &[name, event] : messages) {
    auto it = services_.find(name);
    // Events for services without a subscription are ignored.
    if (it == services_.end()) continue;
    SubMessage &m = *it->second;
    m.event = event;
    m.event_from_socket = from_socket;
    m.updated = true;
    m.rcv_time = current_time;
    m.rcv_frame = frame;
    m.valid = event.getValid();
    // In simulation the first message makes a service alive for good; no timeout applies.
    if (SIMULATION) m.alive = true;
  }

  if (!SIMULATION) {
    for (auto &entry : services_) {
      SubMessage &m = *entry.second;
      // Alive means heard from within ten nominal periods: 0.5 s at 20 Hz, 0.1 s at 100 Hz.
      // Irregular services (frequency 0) have no period and count as alive.
      m.alive = m.freq < 1 || double(current_time - m.rcv_time) * 1e-9 < 10.0 / m.freq;
    }
  }
}

// Throws away what waits on the polled sockets; stored events and flags stay as they are.
void SubMaster::drain() {
  while (true) {
    auto ready = poller_->poll(0);
    if (ready.empty()) break;
    for (SubSocket *socket : ready) delete socket->receive(true);
  }
}

// Counts the services that pass and compares with the number asked for, so a name without a
// subscription, or one listed twice, gives false. An empty list means all subscriptions.
bool SubMaster::all_(const std::vector<const char *> &service_list, bool valid, bool alive) const {
  size_t found = 0;
  for (const auto &[name, m] : services_) {
    if (!service_list.empty() && !contains(service_list, name.c_str())) continue;
    // ignore_alive excuses a service from the alive test only, not from the valid one.
    if ((!valid || m->valid) && (!alive || m->alive || m->ignore_alive)) found++;
  }
  return found == (service_list.empty() ? services_.size() : service_list.size());
}

bool SubMaster::updated(std::string_view name) const { return lookup(name).updated; }
bool SubMaster::alive(std::string_view name) const { return lookup(name).alive; }
bool SubMaster::valid(std::string_view name) const { return lookup(name).valid; }
uint64_t SubMaster::rcv_frame(std::string_view name) const { return lookup(name).rcv_frame; }
uint64_t SubMaster::rcv_time(std::string_view name) const { return lookup(name).rcv_time; }
// Refers to the stored event itself, so it shows the next message once an update has taken one.
const tavlo::Event::Reader &SubMaster::operator[](std::string_view name) const { return lookup(name).event; }

// The time is stamped here, not on sending, so fill and send the event soon after.
tavlo::Event::Builder MessageBuilder::initEvent(bool valid) {
  auto event = initRoot<tavlo::Event>();
  event.setLogMonoTime(boot_time_ns());
  event.setValid(valid);
  return event;
}

// The bytes belong to the builder and last until the next toBytes or its destruction.
kj::ArrayPtr<capnp::byte> MessageBuilder::toBytes() {
  heapArray_ = capnp::messageToFlatArray(*this);
  return heapArray_.asBytes();
}

PubMaster::PubMaster(const std::vector<const char *> &service_list) {
  for (const char *name : service_list) {
    if (service_lookup(name) == nullptr) fatal("PubMaster: %s is not a bus service", name ? name : "(null)");
    // A repeated name keeps its first socket, so this object does not compete with itself as
    // publisher.
    if (sockets_.count(name) > 0) continue;
    PubSocket *socket = PubSocket::create(message_context.context(), name, true);
    if (socket == nullptr) fatal("PubMaster: cannot publish %s", name);
    sockets_[name].reset(socket);
  }
}

PubMaster::~PubMaster() = default;

// Returns the socket's result, the bytes sent or -1; a name not given to the constructor throws.
int PubMaster::send(std::string_view name, capnp::byte *data, size_t size) {
  auto it = sockets_.find(name);
  if (it == sockets_.end()) throw_not_found();
  return it->second->send(reinterpret_cast<char *>(data), size);
}

int PubMaster::send(std::string_view name, MessageBuilder &msg) {
  auto bytes = msg.toBytes();
  return send(name, bytes.begin(), bytes.size());
}
