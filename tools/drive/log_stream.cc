/*
 * Writes bus messages into a file of consecutive zstd frames and reads them back, going on past
 * damage. On the writing side open must come first; add feeds the streaming compressor, which
 * drains through one output buffer into the file, and frames end by message time or at close. On
 * the reading side read_log decompresses one frame at a time, take_messages cuts the plain bytes
 * by their Cap'n Proto framing, and service_of decides whether a message is kept or counted as
 * skipped. After a damaged frame the reader searches for the next frame magic and resumes there.
 */
#include "tools/drive/log_stream.h"

#include <capnp/dynamic.h>
#include <capnp/serialize.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/event_check.h"
#include "tavlo/messaging/services.h"

namespace {

const uint32_t ZSTD_MAGIC = 0xFD2FB528u;

uint32_t le32(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Length of the framed Cap'n Proto message at the start of p (segment
// table and segments), 0 when n bytes do not hold a whole one, SIZE_MAX
// when the table is impossible.
size_t framed_length(const uint8_t *p, size_t n) {
  if (n < 8) return 0;
  // The table holds the segment count less one; in 64 bits the addition cannot wrap to 0.
  const uint64_t segments = uint64_t(le32(p)) + 1;
  if (segments > 512) return SIZE_MAX;
  // A 4-byte count and 4 bytes per segment, rounded up to whole 8-byte words: one segment gives 8
  // bytes, two give 16.
  const uint64_t table = (4 + 4 * segments + 7) / 8 * 8;
  if (n < table) return 0;
  uint64_t words = 0;
  for (uint64_t i = 0; i < segments; i++) words += le32(p + 4 + 4 * i);
  // With at most 512 segments of under 2^32 words, the sum stays far below the 64-bit range, so
  // the limit check sees the true size.
  const uint64_t total = table + words * 8;
  if (total > LOG_MAX_MESSAGE) return SIZE_MAX;
  return total <= n ? size_t(total) : 0;
}

// The service of a whole message, or empty when it does not decode as an
// Event of a known service.
std::string service_of(const uint8_t *p, size_t n, uint64_t *mono) {
  // The reader needs word-aligned memory, which a position inside the plain bytes need not be. n
  // is a multiple of 8 because framed_length counts in whole words, so the copy fills the array
  // exactly.
  kj::Array<capnp::word> words = kj::heapArray<capnp::word>(n / sizeof(capnp::word));
  std::memcpy(words.begin(), p, n);
  if (!event_check(words, nullptr)) return {};
  try {
    capnp::ReaderOptions opts;
    opts.traversalLimitInWords = event_check_limit(words.size());
    capnp::FlatArrayMessageReader reader(words, opts);
    auto event = reader.getRoot<tavlo::Event>();
    KJ_IF_MAYBE (field, capnp::toDynamic(event).which()) {
      std::string name = field->getProto().getName().cStr();
      if (service_lookup(name.c_str()) == nullptr) return {};
      *mono = event.getLogMonoTime();
      return name;
    }
  } catch (const kj::Exception &) {
  }
  return {};
}

// Splits one frame's decompressed bytes into messages. The frame began at
// byte frame_pos of the file (for the reports).
void take_messages(const std::vector<uint8_t> &plain, size_t frame_pos, bool whole_frame, LogReadResult *out) {
  size_t pos = 0;
  while (pos < plain.size()) {
    const size_t len = framed_length(plain.data() + pos, plain.size() - pos);
    if (len == 0 || len == SIZE_MAX) {
      // The end of a damaged frame is reported with the frame.
      if (whole_frame)
        out->problems.push_back((len == 0 ? "cut message" : "impossible message framing") +
                                std::string(" in the zstd frame at byte ") + std::to_string(frame_pos) + " (" +
                                std::to_string(plain.size() - pos) + " bytes left of it)");
      return;
    }
    uint64_t mono = 0;
    std::string service = service_of(plain.data() + pos, len, &mono);
    if (service.empty()) {
      // The length is known even when the content does not decode, so the walk goes on with the
      // next message.
      out->skipped++;
    } else {
      out->messages.push_back(
          {std::move(service), mono, std::string(reinterpret_cast<const char *>(plain.data() + pos), len)});
    }
    pos += len;
  }
}

// The four bytes can also turn up by chance inside compressed data; a false hit that fails to
// decode only makes read_log search again one byte further on.
size_t next_magic(const uint8_t *data, size_t size, size_t from) {
  for (size_t i = from; i + 4 <= size; i++) {
    if (le32(data + i) == ZSTD_MAGIC) return i;
  }
  return size;
}

}  // namespace

LogWriter::~LogWriter() { close(); }

int LogWriter::open(const std::string &path) {
  if (file_ != nullptr) return EBUSY;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return errno;
  file_ = fdopen(fd, "wb");
  cctx_ = ZSTD_createCCtx();
  if (file_ == nullptr || cctx_ == nullptr) {
    const int e = errno ? errno : ENOMEM;
    // Without a FILE nothing else owns the descriptor, so it is closed here; close() frees
    // whichever of the two was made.
    if (file_ == nullptr) ::close(fd);
    close();
    return e;
  }
  ZSTD_CCtx_setParameter(cctx_, ZSTD_c_compressionLevel, 3);
  ZSTD_CCtx_setParameter(cctx_, ZSTD_c_checksumFlag, 1);
  out_.resize(ZSTD_CStreamOutSize());
  frame_open_ = false;
  bytes_ = 0;
  return 0;
}

int LogWriter::compress(const void *data, size_t size, ZSTD_EndDirective mode) {
  ZSTD_inBuffer in = {data, size, 0};
  for (;;) {
    ZSTD_outBuffer out = {out_.data(), out_.size(), 0};
    const size_t left = ZSTD_compressStream2(cctx_, &out, &in, mode);
    if (ZSTD_isError(left)) return EIO;
    if (out.pos > 0) {
      if (fwrite(out_.data(), 1, out.pos, file_) != out.pos) return errno ? errno : EIO;
      bytes_ += out.pos;
    }
    // When continuing, it is enough that the input is taken in, since zstd may hold output back;
    // when ending, left must reach 0, or the frame would lack its tail.
    if (mode == ZSTD_e_continue ? in.pos == in.size : left == 0) return 0;
  }
}

int LogWriter::add(const void *data, size_t size, uint64_t mono_ns, uint64_t frame_ns) {
  if (file_ == nullptr) return EBADF;
  if (!frame_open_) {
    frame_open_ = true;
    frame_start_ = mono_ns;
  }
  // Cleared so that a short fwrite that sets no errno is reported as EIO and not as some older
  // error.
  errno = 0;
  const int e = compress(data, size, ZSTD_e_continue);
  return e != 0 ? e : end_frame_if_due(mono_ns, frame_ns);
}

int LogWriter::end_frame_if_due(uint64_t mono_ns, uint64_t frame_ns) {
  if (file_ == nullptr || !frame_open_ || mono_ns - frame_start_ < frame_ns) return 0;
  // An independent frame ends here, on a message boundary, and reaches the
  // kernel: a killed recorder loses at most the frame in progress.
  errno = 0;
  int e = compress(nullptr, 0, ZSTD_e_end);
  frame_open_ = false;
  if (e == 0 && fflush(file_) != 0) e = errno ? errno : EIO;
  return e;
}

int LogWriter::close() {
  // Later steps run even after a failure, and the first error is the one returned. A second call
  // finds both pointers null and returns 0, so the destructor may follow an explicit close.
  int e = 0;
  if (file_ != nullptr) {
    errno = 0;
    if (frame_open_) e = compress(nullptr, 0, ZSTD_e_end);
    if (fflush(file_) != 0 && e == 0) e = errno ? errno : EIO;
    if (fsync(fileno(file_)) != 0 && e == 0 && errno != EINVAL) e = errno;
    if (fclose(file_) != 0 && e == 0) e = errno ? errno : EIO;
    file_ = nullptr;
  }
  if (cctx_ != nullptr) ZSTD_freeCCtx(cctx_);
  cctx_ = nullptr;
  frame_open_ = false;
  return e;
}

LogReadResult read_log(const uint8_t *data, size_t size) {
  LogReadResult out;
  ZSTD_DCtx *dctx = ZSTD_createDCtx();
  if (dctx == nullptr) {
    out.problems.push_back("out of memory");
    return out;
  }
  // A frame never needs a window above what the writer uses; a larger one
  // is damage, not a reason to allocate.
  ZSTD_DCtx_setParameter(dctx, ZSTD_d_windowLogMax, 24);
  std::vector<uint8_t> chunk(ZSTD_DStreamOutSize());
  size_t pos = 0;
  if (size > 0 && (size < 4 || le32(data) != ZSTD_MAGIC)) {
    const size_t next = next_magic(data, size, 1);
    out.problems.push_back("no zstd frame at byte 0; " + (next < size ? "going on at byte " + std::to_string(next)
                                                                      : std::string("nothing readable")));
    pos = next;
  }
  while (pos < size) {
    // Drops what a failed frame left in the decoder but keeps the window limit set above.
    ZSTD_DCtx_reset(dctx, ZSTD_reset_session_only);
    std::vector<uint8_t> plain;
    ZSTD_inBuffer in = {data + pos, size - pos, 0};
    size_t ret = 1;
    bool failed = false;
    while (ret != 0) {
      ZSTD_outBuffer o = {chunk.data(), chunk.size(), 0};
      ret = ZSTD_decompressStream(dctx, &o, &in);
      if (ZSTD_isError(ret)) {
        out.problems.push_back("bad zstd frame at byte " + std::to_string(pos) + ": " + ZSTD_getErrorName(ret));
        failed = true;
        break;
      }
      plain.insert(plain.end(), chunk.begin(), chunk.begin() + o.pos);
      if (plain.size() > 4 * LOG_MAX_MESSAGE) {
        out.problems.push_back("zstd frame at byte " + std::to_string(pos) + " is larger than a log frame can be");
        failed = true;
        break;
      }
      // The decoder wants more, the input is used up and the output had room left, so nothing is
      // waiting to be flushed: the file is cut. A full output buffer would call for another round
      // first.
      if (ret != 0 && in.pos == in.size && o.pos < o.size) {
        out.problems.push_back("the file ends inside the zstd frame at byte " + std::to_string(pos) + " (" +
                               std::to_string(size - pos) + " bytes of it)");
        failed = true;
        break;
      }
    }
    // A damaged or cut frame still gives the whole messages before the damage.
    take_messages(plain, pos, !failed, &out);
    if (!failed) {
      pos += in.pos;
      continue;
    }
    // The search starts one byte on, or it could find the same damaged frame again without end.
    // take_messages adds no report for a failed frame, so problems.back() is still this frame's.
    const size_t next = next_magic(data, size, pos + 1);
    if (next < size) out.problems.back() += "; going on at byte " + std::to_string(next);
    pos = next;
  }
  ZSTD_freeDCtx(dctx);
  return out;
}

LogReadResult read_log_file(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    LogReadResult r;
    r.problems.push_back("cannot read " + path + ": " + std::strerror(errno));
    return r;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  LogReadResult r = read_log(bytes.data(), bytes.size());
  for (std::string &p : r.problems) p = path + ": " + p;
  return r;
}
