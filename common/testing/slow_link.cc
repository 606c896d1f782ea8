/*
 * Relays TCP connections on loopback from one thread, which the constructor starts and the
 * destructor stops and joins. Client bytes go straight to the target; target bytes pass through
 * one shared queue that a token bucket empties, one token a byte while a rate is set. The sockets
 * in pairs_ belong to that thread while it runs, and other threads reach it through the atomics
 * for stopping, rate and byte count.
 */
#include "common/testing/slow_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

// Holds the pair's id, not a pointer: pairs_ moves its elements, and the pair may be gone before
// its bytes reach the front.
struct Chunk {
  int pair;
  std::string bytes;
};

sockaddr_in loopback(int port) {
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  return a;
}

}  // namespace

SlowLink::SlowLink(int target_port) : target_(target_port) {
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the kernel pick a free port, which getsockname then reads back.
  sockaddr_in a = loopback(0);
  bind(listen_fd_, reinterpret_cast<sockaddr *>(&a), sizeof(a));
  listen(listen_fd_, 8);
  socklen_t len = sizeof(a);
  getsockname(listen_fd_, reinterpret_cast<sockaddr *>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { run(); });
}

SlowLink::~SlowLink() {
  stop_ = true;
  thread_.join();
  for (const Pair &p : pairs_) {
    close(p.client);
    close(p.target);
  }
  close(listen_fd_);
}

SlowLink::Pair *SlowLink::find(int id) {
  for (Pair &p : pairs_)
    if (p.id == id) return &p;
  return nullptr;
}

void SlowLink::run() {
  double tokens = 0;
  auto last = Clock::now();
  std::vector<char> buf(1 << 16);
  std::deque<Chunk> queue;
  size_t queued = 0;
  int next_id = 0;
  while (!stop_) {
    const double rate = rate_;
    const bool room = rate <= 0 || queued < QUEUE;
    // Slot 0 is the listener and pair i has slots 1 + 2i and 2 + 2i, so pairs_ must not change
    // until the slots are read.
    std::vector<pollfd> fds = {{listen_fd_, POLLIN, 0}};
    for (const Pair &p : pairs_) {
      fds.push_back({p.client, POLLIN, 0});
      fds.push_back({p.target, short(room ? POLLIN : 0), 0});
    }
    poll(fds.data(), fds.size(), 2);
    const auto now = Clock::now();
    // At most 20 ms of the rate in a burst; nothing owed from before.
    tokens = rate > 0 ? std::min(rate * 0.02, tokens + rate * std::chrono::duration<double>(now - last).count()) : 0;
    last = now;
    if (fds[0].revents & POLLIN) {
      const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      const int target = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in a = loopback(target_);
      if (client >= 0 && connect(target, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) == 0) {
        pairs_.push_back({next_id++, client, target});
      } else {
        if (client >= 0) close(client);
        close(target);
      }
      // The new pair has no slots in fds, so its sockets wait for the next poll.
      continue;
    }
    std::vector<int> dead;
    for (size_t i = 0; i < pairs_.size(); i++) {
      const Pair p = pairs_[i];
      if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = read(p.client, buf.data(), buf.size());
        if (n <= 0 || send(p.target, buf.data(), size_t(n), MSG_NOSIGNAL) != n) dead.push_back(p.id);
      }
      if (fds[2 + 2 * i].revents & (POLLIN | POLLHUP)) {
        // With 200 KiB queued at most 56 KiB are read, which keeps the queue within 256 KiB.
        const size_t want = rate > 0 ? std::min(buf.size(), QUEUE - queued) : buf.size();
        const ssize_t n = read(p.target, buf.data(), want);
        if (n <= 0) {
          dead.push_back(p.id);
        } else {
          queue.push_back({p.id, std::string(buf.data(), size_t(n))});
          queued += size_t(n);
        }
      }
    }
    // The queue drains in order, as fast as the rate allows.
    while (!queue.empty() && (rate <= 0 || tokens >= 1)) {
      Chunk &front = queue.front();
      // With 1500.7 tokens and a 4000-byte chunk, 1500 bytes go, 2500 stay in front and 0.7 token
      // is carried over.
      const size_t n = rate > 0 ? std::min(front.bytes.size(), size_t(tokens)) : front.bytes.size();
      Pair *p = find(front.pair);
      if (p != nullptr && send(p->client, front.bytes.data(), n, MSG_NOSIGNAL) != ssize_t(n)) dead.push_back(p->id);
      bytes_down_ += n;
      if (rate > 0) tokens -= double(n);
      queued -= n;
      front.bytes.erase(0, n);
      if (front.bytes.empty()) queue.pop_front();
    }
    for (int id : dead) {
      Pair *p = find(id);
      // An id can be listed twice, when both directions fail in one pass; the second time it is no
      // longer found.
      if (p == nullptr) continue;
      close(p->client);
      close(p->target);
      pairs_.erase(pairs_.begin() + (p - pairs_.data()));
    }
  }
}
