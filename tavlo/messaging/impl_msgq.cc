/*
 * Carries bus messages over msgq queues in shared memory. A connect opens the endpoint's queue and
 * joins it as subscriber or publisher; until that succeeds, receive and send fail with ENOTCONN. A
 * blocking receive swaps in its own SIGINT and SIGTERM handlers, sleeps in msgq_poll, and puts the
 * old handlers back before it returns. The poller works on the raw queue pointers of its sockets,
 * so these must be connected before they are registered.
 */
#include "tavlo/messaging/impl_msgq.h"

#include <cerrno>
#include <cstdio>

#include "tavlo/messaging/services.h"

// One flag for the whole process, of the type a signal handler may portably write.
volatile sig_atomic_t msgq_do_exit = 0;

namespace {

constexpr size_t kQueueSize = DEFAULT_SEGMENT_SIZE;

void interrupt_handler(int signal) {
  if (signal == SIGINT || signal == SIGTERM) msgq_do_exit = 1;
}

void warn_unknown_service(const std::string &endpoint) {
  std::printf("Warning, %s is not in service list.\n", endpoint.c_str());
  std::fflush(stdout);
}

// Opens the queue of endpoint; nullptr when it cannot be opened or mapped.
msgq_queue_t *open_queue(const std::string &endpoint) {
  auto *q = new msgq_queue_t;
  if (msgq_new_queue(q, endpoint.c_str(), kQueueSize) != 0) {
    delete q;
    return nullptr;
  }
  return q;
}

// The pointer comes by value and is not cleared for the caller, so connect must overwrite q right
// after the call.
void close_queue(msgq_queue_t *q) {
  if (q == nullptr) return;
  msgq_close_queue(q);
  delete q;
}

}  // namespace

int MSGQSubSocket::connect(Context *context, std::string endpoint, std::string address, bool conflate,
                           bool check_endpoint) {
  if (context == nullptr) return -1;
  if (address != "127.0.0.1") {
    std::fprintf(stderr, "msgq: the shared-memory bus serves only 127.0.0.1, not %s\n", address.c_str());
    return -1;
  }
  if (check_endpoint && service_lookup(endpoint.c_str()) == nullptr) warn_unknown_service(endpoint);

  // The checks above leave an earlier connection as it was; from here on it is gone, and a failed
  // open leaves q null.
  close_queue(q);
  q = open_queue(endpoint);
  if (q == nullptr) return -1;
  msgq_init_subscriber(q);
  q->read_conflate = conflate;
  // Connecting drops an earlier setTimeout, so the timeout has to be set after connect.
  timeout = -1;
  return 0;
}

void MSGQSubSocket::setTimeout(int t) { timeout = t; }

Message *MSGQSubSocket::receive(bool non_blocking) {
  // Forgets an interrupt that ended an earlier receive; otherwise the wait loop would be skipped
  // and a message taken here thrown away.
  msgq_do_exit = 0;
  if (q == nullptr) {
    errno = ENOTCONN;
    return nullptr;
  }

  struct sigaction old_int = {}, old_term = {};
  if (!non_blocking) {
    // No SA_RESTART: the signal must cut the poll's sleep short.
    struct sigaction sa = {};
    sa.sa_handler = interrupt_handler;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &old_int);
    sigaction(SIGTERM, &sa, &old_term);
  }

  msgq_msg_t msg = {0, nullptr};
  int rc = msgq_msg_recv(&msg, q);

  if (!non_blocking && rc == 0) {
    msgq_pollitem_t item = {q, 0};
    // Any negative timeout waits without limit, in slices that let an
    // interrupt end the wait.
    const bool forever = timeout < 0;
    // With timeout -1 the loop polls in slices of 100 and tests the flag between them; with
    // timeout 50 a poll that finds nothing ends the wait.
    int slice = forever ? 100 : timeout;
    while (!msgq_do_exit) {
      int n = msgq_poll(&item, 1, slice);
      // Tried even when the poll timed out, so a message that came in at the last moment is still
      // taken.
      rc = msgq_msg_recv(&msg, q);
      // Woken but nothing taken (the reader was reset meanwhile): wait on.
      if (n == 1 && rc == 0) continue;
      if (!forever || rc != 0) break;
    }
  }

  if (!non_blocking) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
  }

  // Lets the caller tell the null results apart: EINTR after an interrupt, 0 when there was just
  // no message.
  errno = msgq_do_exit ? EINTR : 0;
  if (rc > 0 && !msgq_do_exit) {
    auto *m = new MSGQMessage;
    m->takeOwnership(msg.data, msg.size);
    return m;
  }
  // A block taken while an interrupt arrived is not handed out; free it.
  if (rc > 0) msgq_msg_close(&msg);
  return nullptr;
}

MSGQSubSocket::~MSGQSubSocket() { close_queue(q); }

int MSGQPubSocket::connect(Context *context, std::string endpoint, bool check_endpoint) {
  if (context == nullptr) return -1;
  if (check_endpoint && service_lookup(endpoint.c_str()) == nullptr) warn_unknown_service(endpoint);

  close_queue(q);
  q = open_queue(endpoint);
  if (q == nullptr) return -1;
  msgq_init_publisher(q);
  return 0;
}

int MSGQPubSocket::sendMessage(Message *message) { return send(message->getData(), message->getSize()); }

int MSGQPubSocket::send(char *data, size_t size) {
  if (q == nullptr) {
    errno = ENOTCONN;
    return -1;
  }
  // Only wraps the caller's bytes; the block stays the caller's and is not freed here.
  msgq_msg_t msg = {size, data};
  return msgq_msg_send(&msg, q);
}

bool MSGQPubSocket::all_readers_updated() { return q != nullptr && msgq_all_readers_updated(q); }

MSGQPubSocket::~MSGQPubSocket() { close_queue(q); }

int MSGQPoller::registerSocket(SubSocket *socket) {
  if (socket == nullptr || socket->getRawSocket() == nullptr) return -1;
  if (num_polls + 1 >= MAX_POLLERS) {
    std::fprintf(stderr, "poller: already holds %zu sockets, refusing another one\n", num_polls);
    return -1;
  }
  // The queue pointer is copied, so connecting the socket again or destroying it would leave this
  // entry pointing at a deleted queue.
  polls[num_polls].q = static_cast<msgq_queue_t *>(socket->getRawSocket());
  polls[num_polls].revents = 0;
  num_polls++;
  sockets.push_back(socket);
  return 0;
}

std::vector<SubSocket *> MSGQPoller::poll(int timeout) {
  std::vector<SubSocket *> ready;
  int n = msgq_poll(polls, num_polls, timeout);
  if (n <= 0) return ready;
  for (size_t i = 0; i < num_polls; i++) {
    // polls and sockets are filled in step, so index i names the same socket in both.
    if (polls[i].revents) ready.push_back(sockets[i]);
  }
  return ready;
}
