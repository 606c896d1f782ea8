// Shared frame buffers: the memfd backend and the record checks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "tavlo/visionipc/tests/fd_count.h"
#include "tavlo/visionipc/visionbuf.h"

namespace {

// What the client makes of a record: the shape fields, local fields cleared,
// and a descriptor of its own.
VisionBuf as_received(const VisionBuf &sent) {
  VisionBuf b = sent;
  b.clear_local();
  // dup gives the copy a descriptor number of its own for the same memory, so both buffers can be
  // freed without closing one number twice.
  b.fd = dup(sent.fd);
  return b;
}

TEST(VisionBuf, ImportMapsTheSamePages) {
  VisionBuf server;
  // 4608 bytes: 3072 of luma, then two chroma planes of 32 * 24 = 768 each. The 8 bytes that
  // mmap_len adds hold the frame id.
  ASSERT_EQ(server.allocate(64 * 48 * 3 / 2), 0);
  server.init_yuv(64, 48, 64, 64 * 48);
  EXPECT_EQ(server.mmap_len, server.len + 8);
  EXPECT_TRUE(is_cloexec(server.fd));
  EXPECT_EQ(server.u, server.y + 64 * 48);
  EXPECT_EQ(server.v, server.u + 32 * 24);
  EXPECT_EQ(server.uv, server.y + 64 * 48);

  VisionBuf client = as_received(server);
  ASSERT_EQ(client.import(), 0);
  // The second mapping lies at another address, so the plane pointers have to be worked out again
  // from it.
  client.init_yuv(64, 48, 64, 64 * 48);
  EXPECT_NE(client.addr, server.addr);

  server.y[0] = 17;
  // The last byte of the last plane, offset 4607, right before the frame-id slot.
  server.v[32 * 24 - 1] = 99;
  server.set_frame_id(1234);
  EXPECT_EQ(client.y[0], 17);
  EXPECT_EQ(client.v[32 * 24 - 1], 99);
  EXPECT_EQ(client.get_frame_id(), 1234u);

  EXPECT_EQ(client.sync(VISIONBUF_SYNC_TO_DEVICE), 0);
  EXPECT_EQ(client.sync(2), -1);
  EXPECT_EQ(client.free(), 0);
  EXPECT_EQ(client.addr, nullptr);
  EXPECT_EQ(client.fd, -1);
  EXPECT_EQ(server.free(), 0);
}

// A frame whose size is no multiple of 8 puts the frame-id slot off alignment.
TEST(VisionBuf, FrameIdSlotAfterAnOddLength) {
  VisionBuf b;
  ASSERT_EQ(b.allocate(1164 * 874 * 3 / 2), 0);
  // Eight different bytes, so a partial or misplaced write would show up in the value read back.
  b.set_frame_id(0x0102030405060708ull);
  EXPECT_EQ(b.get_frame_id(), 0x0102030405060708ull);
  b.free();
}

// Tries both directions from the 4104 bytes allocated: 16 would shrink the region under existing
// mappings, 1 << 20 would grow it.
TEST(VisionBuf, ServerRegionCannotBeResized) {
  VisionBuf b;
  ASSERT_EQ(b.allocate(4096), 0);
  EXPECT_NE(ftruncate(b.fd, 16), 0);
  EXPECT_NE(ftruncate(b.fd, 1 << 20), 0);
  b.free();
}

// Each descriptor here would let a mapping of mmap_len bytes fault later, or
// is no memory region at all.
TEST(VisionBuf, ImportRefusesDescriptorsThatCannotBackTheBuffer) {
  struct Case {
    const char *what;
    std::function<int(size_t mmap_len)> make_fd;
  };
  const Case cases[] = {
      {"smaller than mmap_len",
       [](size_t n) {
         // One byte short but properly sealed, so only the size can be the reason for refusal.
         // 4103 and 4104 bytes span the same number of 4 KiB pages, so this needs an exact size
         // comparison.
         int fd = memfd_create("t", MFD_CLOEXEC | MFD_ALLOW_SEALING);
         (void)!ftruncate(fd, n - 1);
         fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW);
         return fd;
       }},
      {"not sealed against shrinking",
       [](size_t n) {
         // The size is right, but a memfd made without MFD_ALLOW_SEALING carries no shrink seal
         // and cannot be given one.
         int fd = memfd_create("t", MFD_CLOEXEC);
         (void)!ftruncate(fd, n);
         return fd;
       }},
      {"a pipe",
       [](size_t) {
         int p[2];
         (void)!pipe2(p, O_CLOEXEC);
         // Only the read end goes into the buffer; the write end would otherwise upset the
         // descriptor count at the end.
         close(p[1]);
         return p[0];
       }},
  };
  int before = open_fd_count();
  for (const Case &c : cases) {
    VisionBuf b;
    b.len = 4096;
    b.mmap_len = 4096 + 8;
    b.fd = c.make_fd(b.mmap_len);
    ASSERT_GE(b.fd, 0) << c.what;
    EXPECT_EQ(b.import(), -1) << c.what;
    EXPECT_EQ(b.addr, nullptr) << c.what;
    // free() has to succeed on a buffer that was never mapped. The count after the loop shows that
    // a failed import followed by free() leaves no descriptor open.
    EXPECT_EQ(b.free(), 0) << c.what;
  }
  EXPECT_EQ(open_fd_count(), before);
}

TEST(VisionBuf, RecordChecks) {
  VisionBuf good;
  // The planes fill these 4608 bytes exactly, so any taller picture no longer fits. A null result
  // means the record is accepted; otherwise the check returns non-null.
  good.len = 64 * 48 * 3 / 2;
  good.mmap_len = good.len + 8;
  good.width = 64;
  good.height = 48;
  good.stride = 64;
  good.uv_offset = 64 * 48;
  ASSERT_EQ(visionbuf_check_record(good), nullptr);

  struct Case {
    const char *what;
    std::function<void(VisionBuf &)> spoil;
  };
  // Where one change would break several rules, the dependent fields move along: the odd width
  // also adjusts stride and uv_offset, leaving oddness as the fault. In the wrapping case, with a
  // 64-bit size_t, SIZE_MAX - 3 plus 8 comes to 4, so a plain sum would match mmap_len.
  const Case cases[] = {
      {"mmap_len too large", [](VisionBuf &b) { b.mmap_len += 4096; }},
      {"mmap_len too small", [](VisionBuf &b) { b.mmap_len = b.len; }},
      {"len wraps with the slot", [](VisionBuf &b) { b.len = SIZE_MAX - 3, b.mmap_len = 4; }},
      {"zero length", [](VisionBuf &b) { b.len = 0, b.mmap_len = 8; }},
      {"zero width", [](VisionBuf &b) { b.width = 0; }},
      {"odd width", [](VisionBuf &b) { b.width = 63, b.stride = 63, b.uv_offset = 63 * 48; }},
      {"odd height", [](VisionBuf &b) { b.height = 47, b.uv_offset = 64 * 47; }},
      {"huge height", [](VisionBuf &b) { b.height = size_t{1} << 40; }},
      {"stride not width", [](VisionBuf &b) { b.stride = 128; }},
      {"chroma elsewhere", [](VisionBuf &b) { b.uv_offset = 0; }},
      {"planes beyond len", [](VisionBuf &b) { b.height = 96, b.uv_offset = 64 * 96; }},
      {"RGB stride below 3 bytes a pixel", [](VisionBuf &b) { b.rgb = true, b.stride = 64; }},
      {"RGB rows beyond len", [](VisionBuf &b) { b.rgb = true, b.stride = 64 * 3, b.height = 48 * 2; }},
  };
  for (const Case &c : cases) {
    VisionBuf b = good;
    c.spoil(b);
    EXPECT_NE(visionbuf_check_record(b), nullptr) << c.what;
  }

  // The RGB record needs 192 * 48 = 9216 bytes. It keeps the uv_offset of the YUV record and still
  // passes.
  VisionBuf rgb = good;
  rgb.rgb = true;
  rgb.stride = 64 * 3;
  rgb.len = 64 * 3 * 48;
  rgb.mmap_len = rgb.len + 8;
  EXPECT_EQ(visionbuf_check_record(rgb), nullptr);
}

// 1928 lies between 60 * 32 and 61 * 32 = 1952, and 1208 goes up to 38 * 32 = 1216. Exact
// multiples such as 64 and 32 must stay as they are.
TEST(VisionBuf, AlignedSizeRoundsUpTo32) {
  int w = 0, h = 0;
  visionbuf_compute_aligned_width_and_height(1928, 1208, &w, &h);
  EXPECT_EQ(w, 1952);
  EXPECT_EQ(h, 1216);
  visionbuf_compute_aligned_width_and_height(64, 32, &w, &h);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
}

}  // namespace
