// The encoder and decoder together: frame ids and timestamps survive the
// file and the packet callback, the picture stays close to what went in,
// and seeking lands on the first frame at or after the target.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "system/video/video.h"

namespace {

const int W = 320, H = 240, FPS = 20, N = 45;
const uint64_t ORIGIN = 5'000'000'000ULL;

// A moving gradient: smooth enough to compress, different in every frame.
std::vector<uint8_t> picture(int n) {
  std::vector<uint8_t> f(W * H * 3 / 2);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) f[y * W + x] = uint8_t((x + y + 4 * n) & 0xff);
  for (int i = W * H; i < W * H * 5 / 4; i++) f[i] = uint8_t(100 + n);
  for (int i = W * H * 5 / 4; i < W * H * 3 / 2; i++) f[i] = uint8_t(150 - n);
  return f;
}

VideoFrameInfo info_of(int n) {
  const uint64_t eof = ORIGIN + uint64_t(n) * 50'000'000ULL + 123'456;
  return {uint32_t(1000 + n), eof - 10'000'000ULL, eof};
}

double psnr(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  double se = 0;
  for (size_t i = 0; i < size_t(W * H); i++) se += (a[i] - b[i]) * double(a[i] - b[i]);
  return se == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / (se / (W * H)));
}

struct Packets {
  std::vector<VideoFrameInfo> infos;
  std::vector<std::vector<uint8_t>> bytes;
  int keys = 0;
  bool first_has_headers = false;
};

int on_packet(const VideoPacket *p, void *user) {
  auto *got = static_cast<Packets *>(user);
  if (got->infos.empty()) {
    // Annex B start code and an SPS (type 7) before any slice.
    got->first_has_headers = p->size > 5 && p->data[0] == 0 && p->data[1] == 0 && (p->data[4] & 0x1f) == 7;
  }
  got->infos.push_back(p->info);
  got->bytes.emplace_back(p->data, p->data + p->size);
  got->keys += p->key;
  return 0;
}

class VideoTest : public ::testing::TestWithParam<bool> {
 protected:
  TestEnv env;
  std::string path = env.tmp_dir() + "/v.mkv";

  Packets encode(int frames = N) {
    Packets got;
    VideoEncoderConfig cfg = {W, H, FPS, GetParam(), nullptr, 0, 0};
    char err[256] = {};
    VideoEncoder *enc = video_encoder_open(&cfg, path.c_str(), on_packet, &got, ORIGIN, err, sizeof(err));
    EXPECT_NE(enc, nullptr) << err;
    if (enc == nullptr) return got;
    for (int n = 0; n < frames; n++) {
      VideoFrameInfo info = info_of(n);
      EXPECT_EQ(video_encoder_encode(enc, picture(n).data(), &info), 0);
    }
    EXPECT_EQ(video_encoder_close(enc), 0);
    return got;
  }
};

TEST_P(VideoTest, FramesKeepTheirIdsTimestampsAndPicture) {
  Packets got = encode();
  ASSERT_EQ(got.infos.size(), size_t(N));
  for (int n = 0; n < N; n++) EXPECT_EQ(got.infos[n].frame_id, info_of(n).frame_id);
  EXPECT_EQ(got.keys, 3);  // one a second
  if (!GetParam()) {
    EXPECT_TRUE(got.first_has_headers);
  }

  char err[256] = {};
  VideoDecoder *dec = video_decoder_open(path.c_str(), err, sizeof(err));
  ASSERT_NE(dec, nullptr) << err;
  int w = 0, h = 0;
  video_decoder_size(dec, &w, &h);
  EXPECT_EQ(w, W);
  EXPECT_EQ(h, H);
  std::vector<uint8_t> out(W * H * 3 / 2);
  VideoFrameInfo info;
  int64_t pts = -1;
  int n = 0;
  while (video_decoder_next(dec, out.data(), &info, &pts) == 1) {
    ASSERT_LT(n, N);
    EXPECT_EQ(info.frame_id, info_of(n).frame_id);
    EXPECT_EQ(info.timestamp_sof, info_of(n).timestamp_sof);
    EXPECT_EQ(info.timestamp_eof, info_of(n).timestamp_eof);
    EXPECT_EQ(pts, n * 50);
    EXPECT_GE(psnr(out, picture(n)), 35.0) << "frame " << n;
    n++;
  }
  EXPECT_EQ(n, N);
  video_decoder_close(dec);
}

TEST_P(VideoTest, SeekLandsOnTheFirstFrameAtOrAfterTheTarget) {
  encode();
  char err[256] = {};
  VideoDecoder *dec = video_decoder_open(path.c_str(), err, sizeof(err));
  ASSERT_NE(dec, nullptr) << err;
  std::vector<uint8_t> out(W * H * 3 / 2);
  VideoFrameInfo info;
  // Between key frames, exactly on a frame, before the start, backwards.
  for (auto [target_ms, want] :
       std::vector<std::pair<int64_t, int>>{{1234, 25}, {1500, 30}, {0, 0}, {-50, 0}, {560, 12}}) {
    ASSERT_EQ(video_decoder_seek(dec, target_ms), 0);
    ASSERT_EQ(video_decoder_next(dec, out.data(), &info, nullptr), 1) << target_ms;
    EXPECT_EQ(info.frame_id, info_of(want).frame_id) << target_ms;
    EXPECT_GE(psnr(out, picture(want)), 35.0) << target_ms;
  }
  // Past the end: nothing more.
  ASSERT_EQ(video_decoder_seek(dec, 60'000), 0);
  EXPECT_EQ(video_decoder_next(dec, out.data(), &info, nullptr), 0);
  video_decoder_close(dec);
}

// A live stream: packets straight from the callback, one frame out per
// packet in; damage costs the frames up to the next key frame, no more.
TEST_P(VideoTest, PacketsDecodeOneFrameEachAndRecoverAtTheNextKeyFrame) {
  Packets got = encode();
  ASSERT_EQ(got.bytes.size(), size_t(N));
  char err[256] = {};
  VideoPacketDecoder *dec = video_packet_decoder_open(GetParam(), err, sizeof(err));
  ASSERT_NE(dec, nullptr) << err;
  std::vector<uint8_t> out(W * H * 3 / 2);
  VideoFrameInfo info;
  int w = 0, h = 0;
  for (int n = 0; n < N; n++) {
    std::vector<uint8_t> pkt = got.bytes[n];
    if (n == 5) std::fill(pkt.begin() + pkt.size() / 3, pkt.end(), 0x5a);  // garbage in a P frame
    const int r = video_packet_decoder_decode(dec, pkt.data(), pkt.size(), out.data(), out.size(), &w, &h, &info);
    if (n == 5) continue;           // damaged: an error or a damaged picture, never a crash
    if (n > 5 && n < 20) continue;  // concealed until the next key frame
    ASSERT_EQ(r, 1) << "frame " << n;
    EXPECT_EQ(w, W);
    EXPECT_EQ(h, H);
    EXPECT_EQ(info.frame_id, info_of(n).frame_id);
    EXPECT_EQ(info.timestamp_eof, info_of(n).timestamp_eof);
    EXPECT_GE(psnr(out, picture(n)), 35.0) << "frame " << n;
  }
  // A frame larger than the buffer, pure garbage and an empty packet are
  // refused.
  EXPECT_LT(
      video_packet_decoder_decode(dec, got.bytes[20].data(), got.bytes[20].size(), out.data(), 100, &w, &h, &info), 0);
  const std::vector<uint8_t> junk(5000, 0x17);
  EXPECT_LE(video_packet_decoder_decode(dec, junk.data(), junk.size(), out.data(), out.size(), &w, &h, &info), 0);
  EXPECT_LT(video_packet_decoder_decode(dec, junk.data(), 0, out.data(), out.size(), &w, &h, &info), 0);
  video_packet_decoder_close(dec);
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoTest, ::testing::Values(false, true),
                         [](const auto &p) { return p.param ? "hevc" : "h264"; });

TEST(Video, RefusesWhatItCannotDo) {
  char err[256] = {};
  VideoEncoderConfig odd = {321, 240, 20, false, nullptr, 0, 0};
  EXPECT_EQ(video_encoder_open(&odd, "/tmp/never.mkv", nullptr, nullptr, 0, err, sizeof(err)), nullptr);
  VideoEncoderConfig ok = {320, 240, 20, false, nullptr, 0, 0};
  EXPECT_EQ(video_encoder_open(&ok, "/nonexistent-dir/v.mkv", nullptr, nullptr, 0, err, sizeof(err)), nullptr);
  EXPECT_NE(std::string(err).find("cannot"), std::string::npos) << err;
  EXPECT_EQ(video_decoder_open("/nonexistent-dir/v.mkv", err, sizeof(err)), nullptr);
}

}  // namespace
