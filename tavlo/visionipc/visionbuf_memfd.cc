// Buffer memory backed by memfd regions. The server seals each region against
// shrinking and growing before handing it out, and the client refuses a
// region that could shrink under its mapping (reads past the end of a memfd
// raise SIGBUS). Memory is coherent between processes, so sync is a no-op.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tavlo/visionipc/visionbuf.h"

namespace {

constexpr unsigned kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

}  // namespace

int VisionBuf::allocate(size_t length) {
  if (length == 0 || length > SIZE_MAX - sizeof(uint64_t)) return -1;
  size_t total = length + sizeof(uint64_t);

  int mfd = memfd_create("visionbuf", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (mfd < 0) return -1;
  if (ftruncate(mfd, static_cast<off_t>(total)) != 0 || fcntl(mfd, F_ADD_SEALS, kSeals) != 0) {
    close(mfd);
    return -1;
  }
  void *mem = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, mfd, 0);
  if (mem == MAP_FAILED) {
    close(mfd);
    return -1;
  }
  // A fresh memfd reads as zeros; touching every page here would only cost
  // resident memory for frames that may never be written.
  fd = mfd;
  addr = mem;
  handle = 0;
  len = length;
  mmap_len = total;
  frame_id = reinterpret_cast<uint64_t *>(static_cast<uint8_t *>(addr) + len);
  return 0;
}

int VisionBuf::import() {
  addr = nullptr;
  frame_id = nullptr;
  if (fd < 0 || mmap_len != len + sizeof(uint64_t) || mmap_len < len) return -1;

  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 || static_cast<uint64_t>(st.st_size) < mmap_len) {
    return -1;
  }
  int seals = fcntl(fd, F_GET_SEALS);
  if (seals < 0 || (seals & F_SEAL_SHRINK) == 0) return -1;

  void *mem = mmap(nullptr, mmap_len, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (mem == MAP_FAILED) return -1;
  addr = mem;
  handle = 0;
  frame_id = reinterpret_cast<uint64_t *>(static_cast<uint8_t *>(addr) + len);
  return 0;
}

int VisionBuf::init_cl(void *, void *) { return -1; }

int VisionBuf::sync(int dir) {
  if (dir != VISIONBUF_SYNC_FROM_DEVICE && dir != VISIONBUF_SYNC_TO_DEVICE) return -1;
  return 0;
}

int VisionBuf::free() {
  int err = 0;
  if (addr != nullptr && munmap(addr, mmap_len) != 0) err = -1;
  if (fd >= 0 && close(fd) != 0 && errno != EINTR && err == 0) err = -1;
  clear_local();
  return err;
}
