/*
 * Encodes I420 frames with x264 or x265 into a Matroska file, a packet callback or both, and
 * decodes them again from a file or from single packets. The frame's id and two timestamps travel
 * inside the bitstream, in an SEI unit that the encoder puts before the picture and both decoders
 * look for. Between packet and frame this information waits in a map keyed by pts, because the
 * codec hands back nothing of ours but that number. Open functions clean up after themselves
 * through the matching close function, so close has to cope with half-built objects.
 */
#include "system/video/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

// Marks our SEI payload: info_sei writes it and packet_info searches for it, so changing a byte
// loses the frame information of files already recorded.
const uint8_t VIDEO_FRAME_INFO_UUID[16] = {0x6c, 0x76, 0x6b, 0x2d, 0x66, 0x72, 0x61, 0x6d,
                                           0x65, 0x2d, 0x69, 0x6e, 0x66, 0x6f, 0x2d, 0x31};

namespace {

// 4 bytes of frame id, then 8 for timestamp_sof and 8 for timestamp_eof. info_sei and packet_info
// must agree on this layout.
const size_t INFO_PAYLOAD = 20;

// Lowest byte first, whatever the machine's own order: 1000 in 4 bytes becomes e8 03 00 00.
void put_le(uint8_t *p, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; i++) p[i] = uint8_t(v >> (8 * i));
}

// Reverses put_le by starting at the highest byte and shifting it up as the lower ones join.
uint64_t get_le(const uint8_t *p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | p[i];
  return v;
}

// A negative code adds FFmpeg's text for it; 0 or more leaves just `what`. The text is cut to fit
// errlen, and a caller that wants no message may pass a null or empty buffer.
void set_err(char *err, size_t errlen, const char *what, int code) {
  if (err == nullptr || errlen == 0) return;
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  if (code < 0) {
    av_strerror(code, buf, sizeof(buf));
    std::snprintf(err, errlen, "%s: %s", what, buf);
  } else {
    std::snprintf(err, errlen, "%s", what);
  }
}

// The SEI NAL unit (Annex B, start code included) carrying info.
std::vector<uint8_t> info_sei(const VideoFrameInfo &info, bool hevc) {
  // The UUID fills bytes 0 to 15, the three values follow at 16, 20 and 28: 36 bytes in all.
  uint8_t payload[16 + INFO_PAYLOAD];
  std::memcpy(payload, VIDEO_FRAME_INFO_UUID, 16);
  put_le(payload + 16, info.frame_id, 4);
  put_le(payload + 20, info.timestamp_sof, 8);
  put_le(payload + 28, info.timestamp_eof, 8);
  std::vector<uint8_t> nal = {0, 0, 0, 1};
  if (hevc) {
    nal.insert(nal.end(), {39 << 1, 1});  // prefix SEI, layer 0, temporal id 1
  } else {
    nal.push_back(6);  // SEI
  }
  // The size counts the payload before escaping, here 36. One byte is enough for it below 255; a
  // longer payload would need the multi-byte form.
  nal.insert(nal.end(), {5, uint8_t(sizeof(payload))});  // user data unregistered
  int zeros = 0;
  for (uint8_t b : payload) {
    // Emulation prevention: no 00 00 0x (x <= 3) inside a NAL unit.
    if (zeros >= 2 && b <= 3) {
      // A frame id of 1000 followed by a timestamp whose lowest byte is 0 gives e8 03 00 00 00,
      // which is written as e8 03 00 00 03 00. Without the extra byte a reader could take the
      // zeros for a start code. packet_info takes it out again.
      nal.push_back(3);
      zeros = 0;
    }
    nal.push_back(b);
    zeros = b == 0 ? zeros + 1 : 0;
  }
  nal.push_back(0x80);  // stop bit
  return nal;
}

// Tells slices from parameter sets and SEI by the unit type. HEVC keeps it in the six bits above
// the lowest one and uses values below 32 for pictures; H.264 keeps it in the low five bits, with
// 1 to 5 for pictures.
bool is_vcl(const uint8_t *nal_header, bool hevc) {
  if (hevc) return ((nal_header[0] >> 1) & 0x3f) < 32;
  const int type = nal_header[0] & 0x1f;
  return type >= 1 && type <= 5;
}

// Offset of the first picture NAL unit's start code in an Annex B packet,
// where the SEI goes (after parameter sets and other SEI); the size when
// there is none.
size_t first_vcl(const uint8_t *d, size_t n, bool hevc) {
  // The bound leaves room for the header byte after a three-byte start code, so is_vcl does not
  // read past the end.
  for (size_t i = 0; i + 3 < n; i++) {
    if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
      // A start code may be three or four bytes long. The leading zero of the long form belongs to
      // it, so the SEI must go before that zero and not between it and the rest.
      const size_t start = (i > 0 && d[i - 1] == 0) ? i - 1 : i;
      if (is_vcl(d + i + 3, hevc)) return start;
      // Together with the loop's own step this moves on to the unit's header byte.
      i += 2;
    }
  }
  return n;
}

// Frame information from a packet, in whichever framing the container
// keeps (the UUID holds no zero bytes, so it is never escaped).
bool packet_info(const uint8_t *d, size_t n, VideoFrameInfo *info) {
  // Searching for the UUID instead of parsing units makes this work with start codes and with
  // length prefixes alike.
  for (size_t i = 0; i + 16 <= n; i++) {
    if (d[i] != VIDEO_FRAME_INFO_UUID[0] || std::memcmp(d + i, VIDEO_FRAME_INFO_UUID, 16) != 0) continue;
    uint8_t payload[INFO_PAYLOAD];
    size_t got = 0;
    // Starts at zero because the UUID's last byte is not 0, so no run of zeros reaches into the
    // payload from before.
    int zeros = 0;
    for (size_t j = i + 16; j < n && got < INFO_PAYLOAD; j++) {
      // A 3 after two zeros was put in by the escaping and is not data. It is skipped without
      // counting towards the 20 bytes.
      if (zeros >= 2 && d[j] == 3) {
        zeros = 0;
        continue;
      }
      payload[got++] = d[j];
      zeros = d[j] == 0 ? zeros + 1 : 0;
    }
    // The packet ends inside the payload; info is left as it was.
    if (got < INFO_PAYLOAD) return false;
    info->frame_id = uint32_t(get_le(payload, 4));
    info->timestamp_sof = get_le(payload + 4, 8);
    info->timestamp_eof = get_le(payload + 12, 8);
    return true;
  }
  return false;
}

}  // namespace

// State of one encoder. codec, frame and packet are owned here and reused from frame to frame;
// stream belongs to fmt and goes with it. fmt and stream stay null when there is only a callback.
struct VideoEncoder {
  AVCodecContext *codec = nullptr;
  AVFormatContext *fmt = nullptr;
  AVStream *stream = nullptr;
  AVFrame *frame = nullptr;
  AVPacket *packet = nullptr;
  VideoPacketFn fn = nullptr;
  void *user = nullptr;
  uint64_t origin = 0;
  // Lowest pts the next frame may have, in milliseconds since origin.
  int64_t next_pts = 0;  // strictly increasing container times
  bool header_written = false;
  std::map<int64_t, VideoFrameInfo> pending;  // by pts, until the packet leaves
  bool hevc = false;
  // Holds parameter sets plus key frame while the callback reads them; the next key frame
  // overwrites it.
  std::vector<uint8_t> with_headers;
};

// State of one open file. Timestamps in infos are in the stream's time_base, while skip_before_ms
// is in milliseconds.
struct VideoDecoder {
  AVFormatContext *fmt = nullptr;
  AVCodecContext *codec = nullptr;
  AVPacket *packet = nullptr;
  AVFrame *frame = nullptr;
  int stream = -1;
  // Frames earlier than this are decoded but not given out. The initial value lets everything
  // through; a seek sets it to the target.
  int64_t skip_before_ms = INT64_MIN;
  bool draining = false;
  AVRational time_base = {1, 1000};
  std::map<int64_t, VideoFrameInfo> infos;  // by packet time, until its frame leaves
};

const char *video_strerror(int code, char *buf, size_t len) {
  av_strerror(code, buf, len);
  return buf;
}

// Returns null with a message in err on failure. Width and height must be even because the chroma
// planes have half of each, and at least one of path and fn must be given, or the packets would
// have nowhere to go.
VideoEncoder *video_encoder_open(const VideoEncoderConfig *config, const char *path, VideoPacketFn fn, void *user,
                                 uint64_t pts_origin_ns, char *err, size_t errlen) {
  if (config == nullptr || config->width <= 0 || config->height <= 0 || config->width % 2 || config->height % 2 ||
      config->fps <= 0 || (path == nullptr && fn == nullptr)) {
    set_err(err, errlen, "bad encoder configuration", 0);
    return nullptr;
  }
  const char *name = config->hevc ? "libx265" : "libx264";
  const AVCodec *codec = avcodec_find_encoder_by_name(name);
  if (codec == nullptr) {
    set_err(err, errlen, config->hevc ? "no libx265 encoder" : "no libx264 encoder", 0);
    return nullptr;
  }
  // The encoders' statistics and notes are not for our users' terminals.
  if (av_log_get_level() > AV_LOG_ERROR) av_log_set_level(AV_LOG_ERROR);
  auto *enc = new VideoEncoder;
  enc->fn = fn;
  enc->user = user;
  enc->origin = pts_origin_ns;
  enc->hevc = config->hevc;
  int ret = 0;
  if (path != nullptr) {
    // The format is named outright, so the file is Matroska whatever its extension says.
    ret = avformat_alloc_output_context2(&enc->fmt, nullptr, "matroska", path);
    if (ret < 0) {
      set_err(err, errlen, "cannot create the container", ret);
      video_encoder_close(enc);
      return nullptr;
    }
  }
  enc->codec = avcodec_alloc_context3(codec);
  enc->frame = av_frame_alloc();
  enc->packet = av_packet_alloc();
  if (enc->codec == nullptr || enc->frame == nullptr || enc->packet == nullptr) {
    set_err(err, errlen, "out of memory", 0);
    video_encoder_close(enc);
    return nullptr;
  }
  AVCodecContext *c = enc->codec;
  c->width = config->width;
  c->height = config->height;
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  // Milliseconds, the unit of the pts that video_encoder_encode works out.
  c->time_base = AVRational{1, 1000};
  c->framerate = AVRational{config->fps, 1};
  // Without a gop setting there is a key frame each fps frames: at 20 fps, 45 frames have keys at
  // 0, 20 and 40. This also bounds how much a seek has to decode and how long a damaged live
  // stream takes to recover.
  c->gop_size = config->gop > 0 ? config->gop : config->fps;
  c->max_b_frames = 0;  // packets leave in frame order, one per frame
  c->thread_count = 1;  // a share of one core, whatever the machine
  if (enc->fmt != nullptr && (enc->fmt->oformat->flags & AVFMT_GLOBALHEADER)) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(c->priv_data, "preset", config->preset ? config->preset : "ultrafast", 0);
  // Turns off lookahead, which would hold frames back before their packets come out.
  av_opt_set(c->priv_data, "tune", "zerolatency", 0);
  // 0 stands for the default of 23 here, so the encoders' own crf 0 cannot be asked for.
  av_opt_set_int(c->priv_data, "crf", config->crf > 0 ? config->crf : 23, 0);
  if (config->hevc) av_opt_set(c->priv_data, "x265-params", "log-level=error", 0);
  ret = avcodec_open2(c, codec, nullptr);
  if (ret < 0) {
    set_err(err, errlen, "cannot open the encoder", ret);
    video_encoder_close(enc);
    return nullptr;
  }
  enc->frame->format = c->pix_fmt;
  enc->frame->width = c->width;
  enc->frame->height = c->height;
  if (enc->fmt != nullptr) {
    // Comes after avcodec_open2, since opening the encoder is what fills in the parameter sets
    // that the container header needs.
    enc->stream = avformat_new_stream(enc->fmt, nullptr);
    if (enc->stream == nullptr || avcodec_parameters_from_context(enc->stream->codecpar, c) < 0) {
      set_err(err, errlen, "cannot add the video stream", 0);
      video_encoder_close(enc);
      return nullptr;
    }
    // A wish only: writing the header may choose another time base, which is why drain rescales.
    enc->stream->time_base = c->time_base;
    ret = avio_open(&enc->fmt->pb, path, AVIO_FLAG_WRITE);
    if (ret >= 0) ret = avformat_write_header(enc->fmt, nullptr);
    if (ret < 0) {
      set_err(err, errlen, "cannot write the file", ret);
      video_encoder_close(enc);
      return nullptr;
    }
    // Tells video_encoder_close that a trailer may be written; without a header it must not be.
    enc->header_written = true;
  }
  return enc;
}

// Takes every packet the encoder has ready: to the callback, then the file.
static int drain(VideoEncoder *enc) {
  for (;;) {
    int ret = avcodec_receive_packet(enc->codec, enc->packet);
    // The encoder wants another frame, or has been flushed to its end. Neither is an error.
    if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return 0;
    if (ret < 0) return ret;
    VideoFrameInfo info = {};
    auto it = enc->pending.find(enc->packet->pts);
    if (it != enc->pending.end()) {
      info = it->second;
      // Packets leave in frame order, so entries before this one will not be asked for again and
      // go with it. An unknown pts leaves info all zero.
      enc->pending.erase(enc->pending.begin(), std::next(it));
    }
    // The frame's id and times go into the bitstream itself, before the
    // picture, so that they travel with the frame wherever it goes.
    const std::vector<uint8_t> sei = info_sei(info, enc->hevc);
    // Without a picture unit this is the packet's size, and the SEI ends up at the end.
    const size_t at = first_vcl(enc->packet->data, enc->packet->size, enc->hevc);
    AVPacket *out = av_packet_alloc();
    // A new packet is needed because the SEI makes it longer. Copying the properties keeps the pts
    // and the key flag, which the callback and the container both depend on.
    if (out == nullptr || av_new_packet(out, enc->packet->size + int(sei.size())) < 0 ||
        av_packet_copy_props(out, enc->packet) < 0) {
      av_packet_free(&out);
      av_packet_unref(enc->packet);
      return AVERROR(ENOMEM);
    }
    std::memcpy(out->data, enc->packet->data, at);
    std::memcpy(out->data + at, sei.data(), sei.size());
    std::memcpy(out->data + at + sei.size(), enc->packet->data + at, enc->packet->size - at);
    av_packet_unref(enc->packet);
    // The new data moves into the reused packet, which leaves `out` an empty shell to free.
    av_packet_move_ref(enc->packet, out);
    av_packet_free(&out);
    // The callback comes before the file because writing gives the packet away. It must copy what
    // it wants to keep: the data is released or overwritten afterwards.
    if (enc->fn != nullptr) {
      VideoPacket p = {enc->packet->data, size_t(enc->packet->size), (enc->packet->flags & AV_PKT_FLAG_KEY) != 0,
                       enc->packet->pts, info};
      // A reader of the packets alone needs the parameter sets at each key
      // frame; with a container they went into its header instead.
      if (p.key && enc->codec->extradata_size > 0) {
        enc->with_headers.assign(enc->codec->extradata, enc->codec->extradata + enc->codec->extradata_size);
        enc->with_headers.insert(enc->with_headers.end(), p.data, p.data + p.size);
        p.data = enc->with_headers.data();
        p.size = enc->with_headers.size();
      }
      // Any value but 0 stops the encoding with an error, and this packet does not reach the file.
      if (enc->fn(&p, enc->user) != 0) {
        av_packet_unref(enc->packet);
        return AVERROR_EXTERNAL;
      }
    }
    if (enc->fmt != nullptr) {
      av_packet_rescale_ts(enc->packet, enc->codec->time_base, enc->stream->time_base);
      enc->packet->stream_index = enc->stream->index;
      ret = av_interleaved_write_frame(enc->fmt, enc->packet);  // takes the packet
      if (ret >= 0) {
        // Whole frames reach the file as they are made, so a recorder that
        // dies keeps the frames written before.
        avio_flush(enc->fmt->pb);
        // avio_flush returns nothing, so a failed write, such as on a full disk, shows up here.
        ret = enc->fmt->pb->error;
      }
      if (ret < 0) return ret;
    } else {
      av_packet_unref(enc->packet);
    }
  }
}

// Takes one tightly packed I420 picture of the configured size, width * height * 3 / 2 bytes. The
// pixels are copied, so the caller may reuse its buffer at once.
int video_encoder_encode(VideoEncoder *enc, const uint8_t *i420, const VideoFrameInfo *info) {
  if (enc == nullptr || i420 == nullptr || info == nullptr) return AVERROR(EINVAL);
  AVFrame *f = enc->frame;
  // The encoder may still hold the previous picture, in which case the frame gets a fresh buffer.
  // On the first call it has none at all, and the next line allocates it.
  int ret = av_frame_make_writable(f);
  if (ret < 0 && f->buf[0] == nullptr) ret = av_frame_get_buffer(f, 0);
  if (ret < 0) return ret;
  const int w = f->width, h = f->height;
  // At 320x240 the U plane starts at byte 76800 and the V plane at 96000, of 115200.
  const uint8_t *src[3] = {i420, i420 + size_t(w) * h, i420 + size_t(w) * h * 5 / 4};
  const int src_stride[3] = {w, w / 2, w / 2};
  for (int p = 0; p < 3; p++) {
    const int rows = p == 0 ? h : h / 2, cols = p == 0 ? w : w / 2;
    // Row by row, as the frame's lines may be padded beyond the picture's width.
    for (int r = 0; r < rows; r++)
      std::memcpy(f->data[p] + size_t(r) * f->linesize[p], src[p] + size_t(r) * src_stride[p], cols);
  }
  // Nanoseconds to whole milliseconds: 50123456 ns after the origin becomes 50. A time before the
  // origin becomes 0, since the unsigned difference would wrap round to a huge value. The exact
  // times are kept in the SEI.
  int64_t pts = info->timestamp_eof >= enc->origin ? int64_t((info->timestamp_eof - enc->origin) / 1000000) : 0;
  // Two frames in the same millisecond, or a clock that steps back, still get rising times: 50 and
  // 50 become 50 and 51. Equal ones would also collide in pending.
  if (pts < enc->next_pts) pts = enc->next_pts;
  enc->next_pts = pts + 1;
  f->pts = pts;
  // Stored before the frame is sent, because drain may look it up straight away.
  enc->pending[pts] = *info;
  ret = avcodec_send_frame(enc->codec, f);
  if (ret < 0) return ret;
  return drain(enc);
}

// Also the cleanup for a failed open, so each part is checked before use. The first error is
// returned, but everything is released regardless and enc is gone afterwards.
int video_encoder_close(VideoEncoder *enc) {
  if (enc == nullptr) return 0;
  int first = 0;
  if (enc->codec != nullptr && avcodec_is_open(enc->codec)) {
    // A null frame tells the encoder that no more will come; drain then collects what it still
    // holds. This has to happen before the trailer.
    int ret = avcodec_send_frame(enc->codec, nullptr);
    if (ret >= 0) ret = drain(enc);
    if (ret < 0) first = ret;
  }
  if (enc->fmt != nullptr) {
    if (enc->header_written) {
      int ret = av_write_trailer(enc->fmt);
      if (ret < 0 && first == 0) first = ret;
    }
    if (enc->fmt->pb != nullptr) {
      int ret = avio_closep(&enc->fmt->pb);
      if (ret < 0 && first == 0) first = ret;
    }
    avformat_free_context(enc->fmt);
  }
  avcodec_free_context(&enc->codec);
  av_frame_free(&enc->frame);
  av_packet_free(&enc->packet);
  delete enc;
  return first;
}

VideoDecoder *video_decoder_open(const char *path, char *err, size_t errlen) {
  // Damage is reported by the caller, once, with the file's name.
  if (av_log_get_level() > AV_LOG_FATAL) av_log_set_level(AV_LOG_FATAL);
  auto *dec = new VideoDecoder;
  int ret = avformat_open_input(&dec->fmt, path, nullptr, nullptr);
  if (ret < 0) {
    set_err(err, errlen, "cannot open", ret);
    video_decoder_close(dec);
    return nullptr;
  }
  ret = avformat_find_stream_info(dec->fmt, nullptr);
  const AVCodec *codec = nullptr;
  if (ret >= 0) ret = av_find_best_stream(dec->fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (ret < 0 || codec == nullptr) {
    set_err(err, errlen, "no video stream", ret);
    video_decoder_close(dec);
    return nullptr;
  }
  // av_find_best_stream returns the stream's index when it succeeds.
  dec->stream = ret;
  AVStream *st = dec->fmt->streams[dec->stream];
  dec->time_base = st->time_base;
  dec->codec = avcodec_alloc_context3(codec);
  dec->packet = av_packet_alloc();
  dec->frame = av_frame_alloc();
  if (dec->codec == nullptr || dec->packet == nullptr || dec->frame == nullptr ||
      avcodec_parameters_to_context(dec->codec, st->codecpar) < 0) {
    set_err(err, errlen, "out of memory", 0);
    video_decoder_close(dec);
    return nullptr;
  }
  dec->codec->thread_count = 1;
  ret = avcodec_open2(dec->codec, codec, nullptr);
  // The copying in video_decoder_next relies on even sizes and three 8-bit planes, so other videos
  // are refused here.
  if (ret >= 0 && (dec->codec->width <= 0 || dec->codec->height <= 0 || dec->codec->width % 2 ||
                   dec->codec->height % 2 || dec->codec->pix_fmt != AV_PIX_FMT_YUV420P)) {
    ret = AVERROR_INVALIDDATA;
  }
  if (ret < 0) {
    set_err(err, errlen, "cannot decode this video (I420 frames of even size expected)", ret);
    video_decoder_close(dec);
    return nullptr;
  }
  return dec;
}

// The size to allocate for: video_decoder_next writes width * height * 3 / 2 bytes.
void video_decoder_size(const VideoDecoder *dec, int *width, int *height) {
  *width = dec->codec->width;
  *height = dec->codec->height;
}

// Returns 1 with a frame, 0 at the end, or a negative error. It asks the decoder for a frame first
// and reads from the file only when the decoder wants more input.
int video_decoder_next(VideoDecoder *dec, uint8_t *i420, VideoFrameInfo *info, int64_t *pts_ms) {
  for (;;) {
    int ret = avcodec_receive_frame(dec->codec, dec->frame);
    if (ret == 0) {
      const int64_t ts = dec->frame->best_effort_timestamp;
      const int64_t ms = ts == AV_NOPTS_VALUE ? 0 : av_rescale_q(ts, dec->time_base, AVRational{1, 1000});
      // After a seek to 1234 with frames 50 ms apart and a key frame at 1000, those from 1000 to
      // 1200 are decoded and dropped, and 1250 is the first one out. They cannot be skipped
      // undecoded, as later frames build on them.
      if (ms < dec->skip_before_ms) {
        dec->infos.erase(ts);
        av_frame_unref(dec->frame);
        continue;
      }
      const AVFrame *f = dec->frame;
      const int w = dec->codec->width, h = dec->codec->height;
      if (f->width != w || f->height != h || f->format != AV_PIX_FMT_YUV420P) {
        av_frame_unref(dec->frame);
        return AVERROR_INVALIDDATA;  // a size change inside the file
      }
      uint8_t *dst[3] = {i420, i420 + size_t(w) * h, i420 + size_t(w) * h * 5 / 4};
      for (int p = 0; p < 3; p++) {
        const int rows = p == 0 ? h : h / 2, cols = p == 0 ? w : w / 2;
        for (int r = 0; r < rows; r++)
          std::memcpy(dst[p] + size_t(r) * cols, f->data[p] + size_t(r) * f->linesize[p], cols);
      }
      // Stays all zero for a frame whose packet carried no information of ours.
      VideoFrameInfo fi = {};
      auto it = dec->infos.find(ts);
      if (it != dec->infos.end()) {
        fi = it->second;
        dec->infos.erase(dec->infos.begin(), std::next(it));
      }
      if (info != nullptr) *info = fi;
      if (pts_ms != nullptr) *pts_ms = ms;
      av_frame_unref(dec->frame);
      return 1;
    }
    if (ret == AVERROR_EOF) return 0;
    if (ret != AVERROR(EAGAIN)) return ret;
    if (dec->draining) return 0;
    ret = av_read_frame(dec->fmt, dec->packet);
    if (ret < 0) {
      // The end, or a file cut short: give out what the decoder still holds.
      dec->draining = true;
      avcodec_send_packet(dec->codec, nullptr);
      // A read error is reported first; with draining set, later calls give out the remaining
      // frames and then 0.
      if (ret != AVERROR_EOF) return ret;
      continue;
    }
    if (dec->packet->stream_index == dec->stream) {
      VideoFrameInfo fi;
      if (packet_info(dec->packet->data, size_t(dec->packet->size), &fi)) dec->infos[dec->packet->pts] = fi;
      ret = avcodec_send_packet(dec->codec, dec->packet);
    }
    // Released before the error check, so that after a bad packet the next call goes on with the
    // one behind it.
    av_packet_unref(dec->packet);
    if (ret < 0 && ret != AVERROR(EAGAIN)) return ret;
  }
}

// Moves to a key frame at or before the target and leaves the rest of the way to
// video_decoder_next. A target past the end succeeds here, and the next read returns 0.
int video_decoder_seek(VideoDecoder *dec, int64_t pts_ms) {
  const int64_t ts = av_rescale_q(pts_ms, AVRational{1, 1000}, dec->time_base);
  int ret = av_seek_frame(dec->fmt, dec->stream, ts, AVSEEK_FLAG_BACKWARD);
  // The second try settles for a frame that is not a key frame.
  if (ret < 0) ret = av_seek_frame(dec->fmt, dec->stream, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
  if (ret < 0) return ret;
  // Drops pictures from the old position and lets a decoder that was already drained take packets
  // again. The maps and flags below must follow, or they would describe the old position.
  avcodec_flush_buffers(dec->codec);
  dec->infos.clear();
  dec->draining = false;
  dec->skip_before_ms = pts_ms;
  return 0;
}

void video_decoder_close(VideoDecoder *dec) {
  if (dec == nullptr) return;
  avcodec_free_context(&dec->codec);
  avformat_close_input(&dec->fmt);
  av_packet_free(&dec->packet);
  av_frame_free(&dec->frame);
  delete dec;
}

// State for a live stream, where packets come without container times. next_pts numbers them
// instead, and the decoder passes the number on to the frame.
struct VideoPacketDecoder {
  AVCodecContext *codec = nullptr;
  AVPacket *packet = nullptr;
  AVFrame *frame = nullptr;
  int64_t next_pts = 0;
  std::map<int64_t, VideoFrameInfo> infos;  // by packet number, until its frame leaves
};

VideoPacketDecoder *video_packet_decoder_open(bool hevc, char *err, size_t errlen) {
  // The level holds for the whole process, so it is only ever lowered: a quieter setting stays.
  if (av_log_get_level() > AV_LOG_FATAL) av_log_set_level(AV_LOG_FATAL);
  const AVCodec *codec = avcodec_find_decoder(hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
  if (codec == nullptr) {
    set_err(err, errlen, hevc ? "no HEVC decoder" : "no H.264 decoder", 0);
    return nullptr;
  }
  auto *dec = new VideoPacketDecoder;
  dec->codec = avcodec_alloc_context3(codec);
  dec->packet = av_packet_alloc();
  dec->frame = av_frame_alloc();
  if (dec->codec == nullptr || dec->packet == nullptr || dec->frame == nullptr) {
    set_err(err, errlen, "out of memory", 0);
    video_packet_decoder_close(dec);
    return nullptr;
  }
  // One packet in, its frame out: nothing held back for reordering.
  dec->codec->thread_count = 1;
  dec->codec->flags |= AV_CODEC_FLAG_LOW_DELAY;
  const int ret = avcodec_open2(dec->codec, codec, nullptr);
  if (ret < 0) {
    set_err(err, errlen, "cannot open the decoder", ret);
    video_packet_decoder_close(dec);
    return nullptr;
  }
  return dec;
}

// Returns 1 with a frame, 0 when the decoder has none yet, or a negative error. The outputs are
// written only when it returns 1.
int video_packet_decoder_decode(VideoPacketDecoder *dec, const uint8_t *data, size_t size, uint8_t *i420,
                                size_t capacity, int *width, int *height, VideoFrameInfo *info) {
  // av_new_packet takes an int, hence the upper limit.
  if (dec == nullptr || data == nullptr || size == 0 || size > INT32_MAX) return AVERROR(EINVAL);
  // Copied because FFmpeg needs padding behind the data, which the caller's buffer may not have.
  int ret = av_new_packet(dec->packet, int(size));
  if (ret < 0) return ret;
  std::memcpy(dec->packet->data, data, size);
  dec->packet->pts = dec->next_pts++;
  VideoFrameInfo fi;
  if (packet_info(data, size, &fi)) dec->infos[dec->packet->pts] = fi;
  // Bounds the map at 64 entries on a damaged stream by dropping the oldest packet number.
  if (dec->infos.size() > 64) dec->infos.erase(dec->infos.begin());  // frames the decoder never gave out
  ret = avcodec_send_packet(dec->codec, dec->packet);
  av_packet_unref(dec->packet);
  if (ret < 0 && ret != AVERROR(EAGAIN)) return ret;
  ret = avcodec_receive_frame(dec->codec, dec->frame);
  if (ret == AVERROR(EAGAIN)) return 0;
  if (ret < 0) return ret;
  const AVFrame *f = dec->frame;
  const int w = f->width, h = f->height;
  auto it = dec->infos.find(f->pts);
  const bool has_info = it != dec->infos.end();
  if (has_info) {
    fi = it->second;
    dec->infos.erase(dec->infos.begin(), std::next(it));
  }
  // All checks come before the first byte is written. A 320x240 frame needs a capacity of 115200;
  // one that does not fit, or whose information was lost, is refused, and the decoder can go on
  // with the next packet.
  if (!has_info || w <= 0 || h <= 0 || w % 2 || h % 2 || f->format != AV_PIX_FMT_YUV420P ||
      size_t(w) * h * 3 / 2 > capacity) {
    av_frame_unref(dec->frame);
    return AVERROR_INVALIDDATA;
  }
  uint8_t *dst[3] = {i420, i420 + size_t(w) * h, i420 + size_t(w) * h * 5 / 4};
  for (int p = 0; p < 3; p++) {
    const int rows = p == 0 ? h : h / 2, cols = p == 0 ? w : w / 2;
    for (int r = 0; r < rows; r++)
      std::memcpy(dst[p] + size_t(r) * cols, f->data[p] + size_t(r) * f->linesize[p], cols);
  }
  *width = w;
  *height = h;
  if (info != nullptr) *info = fi;
  av_frame_unref(dec->frame);
  return 1;
}

void video_packet_decoder_close(VideoPacketDecoder *dec) {
  if (dec == nullptr) return;
  avcodec_free_context(&dec->codec);
  av_packet_free(&dec->packet);
  av_frame_free(&dec->frame);
  delete dec;
}
