#pragma once

// Lock-free single-writer, multi-reader message ring in a shared-memory file.
//
// File layout: a 456-byte header of 64-bit words (reader count, packed write
// position, publisher uid, then 18 read positions, 18 valid flags and 18
// reader uids) followed by the data area. A packed position holds the cycle
// count in bits 63..32 and the byte offset in bits 31..0. Records are a
// signed 64-bit size tag followed by the bytes, 8-byte aligned; a tag of -1
// marks the end of a cycle.
//
// The writer never waits. A reader that is overrun has its valid flag cleared
// and continues from the newest write position (it loses the overrun
// messages, never sees a torn one). Readers sleep in msgq_poll and are woken
// by SIGUSR2 sent to the thread that registered them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#define NUM_READERS 18
#define ALIGN(n) ((n + (8 - 1)) & -8)

#define DEFAULT_SEGMENT_SIZE (10 * 1024 * 1024)
#define MSGQ_HEADER_SIZE 456

#define PACK64(output, higher, lower) output = ((uint64_t)(higher) << 32) | ((uint64_t)(lower)&0xFFFFFFFF)
#define UNPACK64(higher, lower, input) \
  do {                                 \
    uint64_t tmp = input;              \
    higher = tmp >> 32;                \
    lower = tmp & 0xFFFFFFFF;          \
  } while (0)

struct msgq_header_t {
  uint64_t num_readers;
  uint64_t write_pointer;
  uint64_t write_uid;
  uint64_t read_pointers[NUM_READERS];
  uint64_t read_valids[NUM_READERS];
  uint64_t read_uids[NUM_READERS];
};
static_assert(sizeof(msgq_header_t) == MSGQ_HEADER_SIZE, "queue header must be 456 bytes");

struct msgq_queue_t {
  std::atomic<uint64_t> *num_readers;
  std::atomic<uint64_t> *write_pointer;
  std::atomic<uint64_t> *write_uid;
  std::atomic<uint64_t> *read_pointers[NUM_READERS];
  std::atomic<uint64_t> *read_valids[NUM_READERS];
  std::atomic<uint64_t> *read_uids[NUM_READERS];
  char *mmap_p;
  char *data;
  size_t size;
  int reader_id;
  uint64_t read_uid_local;
  uint64_t write_uid_local;

  bool read_conflate;
  std::string endpoint;
};

struct msgq_msg_t {
  size_t size;
  char *data;
};

struct msgq_pollitem_t {
  msgq_queue_t *q;
  int revents;
};

// Every function returns 0 or a positive count on success and -1 on failure
// unless stated otherwise.

// Opens (creating if missing) and maps "/dev/shm/[LANVIK_PREFIX/]<path>"
// (the prefix as bus_prefix() gives it). The name must be letters, digits
// and underscores only.
int msgq_new_queue(msgq_queue_t *q, const char *path, size_t size);
void msgq_close_queue(msgq_queue_t *q);
void msgq_init_publisher(msgq_queue_t *q);
void msgq_init_subscriber(msgq_queue_t *q);
void msgq_reset_reader(msgq_queue_t *q);

// Appends one message. Returns its size; -1 (nothing written) when another
// publisher took over (errno EADDRINUSE), when the message is empty, or when
// it breaks the one-third limit (errno EMSGSIZE).
int msgq_msg_send(msgq_msg_t *msg, msgq_queue_t *q);
// Takes the next (with read_conflate: the newest) message. Returns its size,
// 0 when none is waiting, -1 when the copy cannot be allocated.
int msgq_msg_recv(msgq_msg_t *msg, msgq_queue_t *q);
int msgq_msg_ready(msgq_queue_t *q);
// Waits up to timeout ms (any negative value: until something arrives) for
// any of the queues to have a message; returns the number of ready items.
int msgq_poll(msgq_pollitem_t *items, size_t nitems, int timeout);

bool msgq_all_readers_updated(msgq_queue_t *q);
void msgq_wait_for_subscriber(msgq_queue_t *q);

int msgq_msg_init_size(msgq_msg_t *msg, size_t size);
int msgq_msg_init_data(msgq_msg_t *msg, char *data, size_t size);
int msgq_msg_close(msgq_msg_t *msg);

// A fresh identity: 32 random bits from /dev/urandom above the caller's
// kernel thread id.
uint64_t msgq_get_uid(void);

// True for names that may become a queue file name: [A-Za-z0-9_]+.
bool msgq_valid_endpoint(const char *name);
