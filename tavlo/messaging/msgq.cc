#include "tavlo/messaging/msgq.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "common/bus_prefix.h"

namespace {

void sigusr2_handler(int signal) {
  // Only here so that SIGUSR2 interrupts a sleeping reader instead of
  // terminating the process.
  (void)signal;
}

void install_sigusr2_handler() {
  struct sigaction sa = {};
  sa.sa_handler = sigusr2_handler;
  sigemptyset(&sa.sa_mask);
  // nanosleep is never restarted, so wake-ups still reach msgq_poll; every
  // other interrupted call in the process resumes instead of failing.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGUSR2, &sa, nullptr);
}

void thread_signal(uint32_t tid) {
  if (tid == 0) return;
  syscall(SYS_tkill, static_cast<int>(tid), SIGUSR2);
}

uint64_t align8(uint64_t n) { return (n + 7) & ~uint64_t(7); }

// The header lives in a file other processes may have written anything to.
uint64_t reader_count(const msgq_queue_t *q) {
  uint64_t r = *q->num_readers;
  return r > NUM_READERS ? NUM_READERS : r;
}

}  // namespace

bool msgq_valid_endpoint(const char *name) {
  if (name == nullptr || name[0] == '\0') return false;
  size_t len = 0;
  for (const char *c = name; *c; ++c, ++len) {
    bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_';
    if (!ok || len >= 255) return false;
  }
  return true;
}

uint64_t msgq_get_uid(void) {
  uint32_t rnd = 0;
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ssize_t n;
    do {
      n = read(fd, &rnd, sizeof(rnd));
    } while (n < 0 && errno == EINTR);
    close(fd);
  }
  uint64_t tid = static_cast<uint32_t>(syscall(SYS_gettid));
  return (uint64_t(rnd) << 32) | tid;
}

int msgq_msg_init_size(msgq_msg_t *msg, size_t size) {
  msg->size = size;
  // An empty message owns no block (close frees only non-empty ones).
  if (size == 0) {
    msg->data = nullptr;
    return 0;
  }
  msg->data = new (std::nothrow) char[size];
  return msg->data == nullptr ? -1 : 0;
}

int msgq_msg_init_data(msgq_msg_t *msg, char *data, size_t size) {
  int r = msgq_msg_init_size(msg, size);
  if (r == 0 && size > 0) memcpy(msg->data, data, size);
  return r;
}

int msgq_msg_close(msgq_msg_t *msg) {
  if (msg->size > 0) delete[] msg->data;
  msg->size = 0;
  return 0;
}

int msgq_new_queue(msgq_queue_t *q, const char *path, size_t size) {
  q->mmap_p = nullptr;
  if (size >= 0xFFFFFFFF) return -1;  // offsets are 32-bit
  install_sigusr2_handler();

  std::string full_path = "/dev/shm/";
  std::string prefix = bus_prefix();
  if (!prefix.empty()) full_path += prefix + "/";
  full_path += path ? path : "";

  int fd = -1;
  if (msgq_valid_endpoint(path)) {
    fd = open(full_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0664);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    std::printf("Warning, could not open: %s\n", full_path.c_str());
    std::fflush(stdout);
    return -1;
  }

  if (ftruncate(fd, size + sizeof(msgq_header_t)) < 0) {
    close(fd);
    return -1;
  }
  char *mem =
      static_cast<char *>(mmap(nullptr, size + sizeof(msgq_header_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
  close(fd);
  if (mem == MAP_FAILED) return -1;

  q->mmap_p = mem;
  auto *header = reinterpret_cast<msgq_header_t *>(mem);
  auto word = [](uint64_t *w) { return reinterpret_cast<std::atomic<uint64_t> *>(w); };
  q->num_readers = word(&header->num_readers);
  q->write_pointer = word(&header->write_pointer);
  q->write_uid = word(&header->write_uid);
  for (int i = 0; i < NUM_READERS; i++) {
    q->read_pointers[i] = word(&header->read_pointers[i]);
    q->read_valids[i] = word(&header->read_valids[i]);
    q->read_uids[i] = word(&header->read_uids[i]);
  }
  q->data = mem + sizeof(msgq_header_t);
  q->size = size;
  q->reader_id = -1;
  q->read_uid_local = 0;
  q->write_uid_local = 0;
  q->endpoint = path;
  q->read_conflate = false;
  return 0;
}

void msgq_close_queue(msgq_queue_t *q) {
  if (q->mmap_p != nullptr) {
    munmap(q->mmap_p, q->size + sizeof(msgq_header_t));
    q->mmap_p = nullptr;
  }
}

void msgq_init_publisher(msgq_queue_t *q) {
  uint64_t uid = msgq_get_uid();
  *q->write_uid = uid;
  q->write_uid_local = uid;
  *q->num_readers = 0;
  for (int i = 0; i < NUM_READERS; i++) {
    *q->read_valids[i] = 0;
    *q->read_uids[i] = 0;
  }
}

void msgq_reset_reader(msgq_queue_t *q) {
  int id = q->reader_id;
  *q->read_valids[id] = 1;
  *q->read_pointers[id] = q->write_pointer->load();
}

void msgq_init_subscriber(msgq_queue_t *q) {
  uint64_t uid = msgq_get_uid();
  uint64_t n;
  while (true) {
    n = *q->num_readers;
    // Compared without adding: a corrupt count near 2^64 would wrap to a
    // free-looking slot and index before the slot arrays.
    if (n >= NUM_READERS) {
      // All slots taken: evict everybody and wake them, so that live readers
      // re-register while readers that went away leave their slots free.
      *q->num_readers = 0;
      for (int i = 0; i < NUM_READERS; i++) {
        *q->read_valids[i] = 0;
        uint64_t old_uid = q->read_uids[i]->exchange(0);
        thread_signal(static_cast<uint32_t>(old_uid & 0xFFFFFFFF));
      }
      continue;
    }
    if (q->num_readers->compare_exchange_strong(n, n + 1)) break;
  }

  q->reader_id = static_cast<int>(n);
  q->read_uid_local = uid;
  *q->read_valids[n] = 0;
  *q->read_pointers[n] = 0;
  *q->read_uids[n] = uid;
  msgq_reset_reader(q);
}

int msgq_msg_send(msgq_msg_t *msg, msgq_queue_t *q) {
  if (*q->write_uid != q->write_uid_local) {
    std::printf("Killing old publisher: %s\n", q->endpoint.c_str());
    std::fflush(stdout);
    errno = EADDRINUSE;
    return -1;
  }

  uint64_t total = align8(uint64_t(msg->size) + 8);
  if (msg->size == 0 || 3 * total > q->size) {
    errno = EMSGSIZE;
    return -1;
  }

  uint64_t num_readers = reader_count(q);
  uint32_t write_cycles, write_pointer;
  UNPACK64(write_cycles, write_pointer, *q->write_pointer);

  char *p = q->data + write_pointer;
  int64_t remaining_space = int64_t(q->size) - int64_t(write_pointer) - int64_t(total) - 8;

  // An offset that is not a record boundary inside the data area can only
  // come from a corrupt header: start the next cycle without a marker.
  bool corrupt_offset = (write_pointer % 8) != 0 || uint64_t(write_pointer) + 8 > q->size;
  if (remaining_space <= 0 || corrupt_offset) {
    bool marker_fits = !corrupt_offset;
    if (marker_fits) {
      reinterpret_cast<std::atomic<int64_t> *>(p)->store(-1);
    }
    for (uint64_t i = 0; i < num_readers; i++) {
      uint32_t read_cycles, read_pointer;
      UNPACK64(read_cycles, read_pointer, *q->read_pointers[i]);
      if (read_pointer > write_pointer && read_cycles != write_cycles) {
        *q->read_valids[i] = 0;
      }
    }
    write_cycles++;
    write_pointer = 0;
    uint64_t packed;
    PACK64(packed, write_cycles, write_pointer);
    *q->write_pointer = packed;
    p = q->data;
  }

  uint32_t end = write_pointer + uint32_t(total);
  for (uint64_t i = 0; i < num_readers; i++) {
    uint32_t read_cycles, read_pointer;
    UNPACK64(read_cycles, read_pointer, *q->read_pointers[i]);
    if (read_pointer >= write_pointer && read_pointer < end && read_cycles != write_cycles) {
      *q->read_valids[i] = 0;
    }
  }

  reinterpret_cast<std::atomic<int64_t> *>(p)->store(int64_t(msg->size));
  memcpy(p + 8, msg->data, msg->size);
  std::atomic_thread_fence(std::memory_order_seq_cst);

  uint64_t packed;
  PACK64(packed, write_cycles, end);
  *q->write_pointer = packed;

  for (uint64_t i = 0; i < num_readers; i++) {
    thread_signal(static_cast<uint32_t>(*q->read_uids[i] & 0xFFFFFFFF));
  }
  return int(msg->size);
}

namespace {

// Re-registers an evicted reader and resets an overrun one. Returns once the
// slot is ours and valid.
void ensure_reader_slot(msgq_queue_t *q) {
  while (true) {
    if (*q->read_uids[q->reader_id] != q->read_uid_local) {
      msgq_init_subscriber(q);
      continue;
    }
    if (*q->read_valids[q->reader_id] == 0) {
      msgq_reset_reader(q);
      continue;
    }
    return;
  }
}

}  // namespace

int msgq_msg_ready(msgq_queue_t *q) {
  if (q->reader_id < 0) return 0;
  ensure_reader_slot(q);
  uint32_t read_cycles, read_pointer;
  uint32_t write_cycles, write_pointer;
  UNPACK64(read_cycles, read_pointer, *q->read_pointers[q->reader_id]);
  UNPACK64(write_cycles, write_pointer, *q->write_pointer);
  (void)read_cycles;
  (void)write_cycles;
  return read_pointer != write_pointer ? 1 : 0;
}

int msgq_msg_recv(msgq_msg_t *msg, msgq_queue_t *q) {
  msg->size = 0;
  msg->data = nullptr;
  if (q->reader_id < 0) {
    errno = EINVAL;
    return -1;
  }

  // A healthy ring is crossed in far fewer steps than this; only a corrupt
  // data area (records that chain forever) reaches it.
  const uint64_t max_steps = 2 * (q->size / 8) + 64;
  uint64_t steps = 0;

  while (true) {
    if (++steps > max_steps) {
      msgq_reset_reader(q);
      steps = 0;
    }
    ensure_reader_slot(q);
    int id = q->reader_id;

    uint32_t read_cycles, read_pointer;
    uint32_t write_cycles, write_pointer;
    UNPACK64(read_cycles, read_pointer, *q->read_pointers[id]);
    UNPACK64(write_cycles, write_pointer, *q->write_pointer);
    (void)write_cycles;

    if (read_pointer == write_pointer) {
      msg->size = 0;
      return 0;
    }
    if ((read_pointer % 8) != 0 || uint64_t(read_pointer) + 8 > q->size) {
      msgq_reset_reader(q);
      continue;
    }

    char *p = q->data + read_pointer;
    int64_t size = reinterpret_cast<std::atomic<int64_t> *>(p)->load();

    if (*q->read_valids[id] == 0) {
      msgq_reset_reader(q);
      continue;
    }

    if (size == -1) {
      uint64_t packed;
      PACK64(packed, read_cycles + 1, 0);
      *q->read_pointers[id] = packed;
      continue;
    }

    // Neither a marker nor a record that fits: the data area is corrupt.
    // Skip to the newest write position without touching those bytes.
    if (size < 1 || uint64_t(size) > q->size - 1 || uint64_t(read_pointer) + 8 + uint64_t(size) > q->size) {
      msgq_reset_reader(q);
      continue;
    }

    uint32_t next = uint32_t(align8(uint64_t(read_pointer) + 8 + uint64_t(size)));

    if (q->read_conflate && next != write_pointer) {
      uint64_t packed;
      PACK64(packed, read_cycles, next);
      *q->read_pointers[id] = packed;
      continue;
    }

    if (msgq_msg_init_size(msg, size_t(size)) < 0) {
      msg->size = 0;
      msg->data = nullptr;
      return -1;
    }

    std::atomic_thread_fence(std::memory_order_seq_cst);
    memcpy(msg->data, p + 8, size_t(size));
    std::atomic_thread_fence(std::memory_order_seq_cst);

    uint64_t packed;
    PACK64(packed, read_cycles, next);
    *q->read_pointers[id] = packed;

    if (*q->read_valids[id] == 1) {
      return int(size);
    }
    // The writer overran the record while we copied it.
    msgq_msg_close(msg);
    msgq_reset_reader(q);
  }
}

int msgq_poll(msgq_pollitem_t *items, size_t nitems, int timeout) {
  int num = 0;
  for (size_t i = 0; i < nitems; i++) {
    items[i].revents = msgq_msg_ready(items[i].q);
    if (items[i].revents) num++;
  }

  // Every negative timeout waits without limit, in 100 ms slices.
  const bool forever = timeout < 0;
  int ms = forever ? 100 : timeout;
  struct timespec ts;
  ts.tv_sec = ms / 1000;
  ts.tv_nsec = (ms % 1000) * 1000 * 1000;

  while (num == 0) {
    // Only a signal counts as an interruption; any other failure ends the
    // slice as if it had been slept.
    int ret = nanosleep(&ts, &ts);
    bool interrupted = ret != 0 && errno == EINTR;

    num = 0;
    for (size_t i = 0; i < nitems; i++) {
      if (items[i].revents == 0 && msgq_msg_ready(items[i].q)) {
        items[i].revents = 1;
      }
      if (items[i].revents) num++;
    }

    if (!forever && !interrupted) break;
    if (forever && !interrupted) {
      ts.tv_sec = 0;
      ts.tv_nsec = 100 * 1000 * 1000;
    }
  }
  return num;
}

bool msgq_all_readers_updated(msgq_queue_t *q) {
  uint64_t num_readers = reader_count(q);
  uint64_t write_pointer = *q->write_pointer;
  for (uint64_t i = 0; i < num_readers; i++) {
    if (*q->read_valids[i] && *q->read_pointers[i] != write_pointer) return false;
  }
  return num_readers > 0;
}

void msgq_wait_for_subscriber(msgq_queue_t *q) {
  while (*q->num_readers == 0) {
  }
}
