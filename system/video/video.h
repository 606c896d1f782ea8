#pragma once

// Camera video: one I420 frame at a time into H.264 (or HEVC) packets, and
// back. C-like on purpose (return values, no exceptions, no Qt): the drive
// recorder writes the packets into a Matroska file, and a live bridge may
// take the same packets from the callback instead.
//
// Every frame carries its camera frame id and its start/end-of-frame
// timestamps inside the bitstream, as a user-data SEI message (ITU-T H.264
// D.2.7 / H.265 D.3.7) with the UUID below and 20 bytes of payload in
// little-endian order: u32 frame_id, u64 timestamp_sof, u64 timestamp_eof.
// Any decoder that exposes user-data SEI (FFmpeg does) reads them back.

#include <cstddef>
#include <cstdint>

// 16-byte UUID that marks the frame-information SEI of this project.
extern const uint8_t VIDEO_FRAME_INFO_UUID[16];

struct VideoFrameInfo {
  uint32_t frame_id;
  uint64_t timestamp_sof;  // ns, boot-time clock
  uint64_t timestamp_eof;
};

struct VideoEncoderConfig {
  int width;           // even, > 0
  int height;          // even, > 0
  int fps;             // nominal rate; timestamps come from the frames
  bool hevc;           // libx265 instead of libx264
  const char *preset;  // encoder preset; nullptr: "ultrafast"
  int crf;             // quality (lower is better); 0: 23
  int gop;             // frames between key frames; 0: fps (one a second)
};

struct VideoPacket {
  const uint8_t *data;  // Annex B bitstream of one frame
  size_t size;
  bool key;
  int64_t pts_ms;  // the presentation time written to the container
  VideoFrameInfo info;
};

// Receives each packet as it leaves the encoder; the data is valid only
// during the call. Return 0, or non-zero to fail the encode call.
typedef int (*VideoPacketFn)(const VideoPacket *packet, void *user);

struct VideoEncoder;

// Opens an encoder that writes a Matroska file at path (when path is not
// null) and/or hands packets to fn (when fn is not null). pts_origin_ns is
// subtracted from timestamp_eof to give the container's millisecond times.
// Returns null with a message in err (errlen bytes) on failure.
VideoEncoder *video_encoder_open(const VideoEncoderConfig *config, const char *path, VideoPacketFn fn, void *user,
                                 uint64_t pts_origin_ns, char *err, size_t errlen);
// Encodes one planar I420 frame (stride = width, U at width*height). Returns
// 0, or a negative FFmpeg error code (an I/O error of the file included).
int video_encoder_encode(VideoEncoder *enc, const uint8_t *i420, const VideoFrameInfo *info);
// Drains the encoder, finishes the file and frees everything. Returns 0 or
// the first error met. Null is allowed.
int video_encoder_close(VideoEncoder *enc);

struct VideoDecoder;

// Opens a video file for decoding. Returns null with a message in err.
VideoDecoder *video_decoder_open(const char *path, char *err, size_t errlen);
void video_decoder_size(const VideoDecoder *dec, int *width, int *height);
// Decodes the next frame into i420 (width*height*3/2 bytes). Returns 1 with
// a frame, 0 at the end of the file, or a negative error code (a damaged
// file: the caller may call again to go on past the damage, or stop).
// info gets the frame's id and timestamps (zeros when the frame has none)
// and *pts_ms its container time.
int video_decoder_next(VideoDecoder *dec, uint8_t *i420, VideoFrameInfo *info, int64_t *pts_ms);
// Positions the decoder so that the next frame returned is the first one
// whose container time is at or after pts_ms, decoding (and dropping) from
// the nearest key frame before it. Returns 0 or a negative error code.
int video_decoder_seek(VideoDecoder *dec, int64_t pts_ms);
void video_decoder_close(VideoDecoder *dec);

struct VideoPacketDecoder;

// Decodes the packets the encoder's callback gives (Annex B, parameter sets
// at each key frame) one at a time, for a live stream without a container.
VideoPacketDecoder *video_packet_decoder_open(bool hevc, char *err, size_t errlen);
// Decodes one packet. Returns 1 with the frame in i420 (at most capacity
// bytes; *width and *height set), 0 when the packet gave no frame yet, or a
// negative error code: damaged data, a frame without this project's frame
// information, an odd size or one larger than capacity. The decoder takes
// the next key frame after an error.
int video_packet_decoder_decode(VideoPacketDecoder *dec, const uint8_t *data, size_t size, uint8_t *i420,
                                size_t capacity, int *width, int *height, VideoFrameInfo *info);
void video_packet_decoder_close(VideoPacketDecoder *dec);

// Text of an FFmpeg error code.
const char *video_strerror(int code, char *buf, size_t len);
