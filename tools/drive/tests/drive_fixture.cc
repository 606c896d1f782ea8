/*
 * Builds drives on disk out of numbered ticks, 10 ms apart. make_fixture_drive has fixture_event
 * put the tick's number into carState and radarState messages, appends them to the current
 * segment's log and encodes a video frame every fifth tick. fixture_value gets the number back,
 * which tells a test where in the drive a message belongs. The metadata is written last, after the
 * final log and video are closed.
 */
#include "tools/drive/tests/drive_fixture.h"

#include <capnp/message.h>
#include <capnp/serialize.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "system/video/video.h"
#include "tavlo/log.capnp.h"
#include "tools/drive/log_stream.h"

std::string fixture_event(const std::string &service, uint64_t mono, float value) {
  capnp::MallocMessageBuilder msg;
  auto event = msg.initRoot<tavlo::Event>();
  event.setLogMonoTime(mono);
  if (service == "carState") {
    event.initCarState().setVEgo(value);
  } else if (service == "controlsState") {
    event.initControlsState().setVCruise(value);
  } else if (service == "quarvexConf") {
    event.initQuarvexConf().setQxUiSpeed(value != 0);
  } else {
    // A service name not listed above ends up here as well, so a misspelt one still gives a valid
    // radarState message.
    event.initRadarState().initLeadOne().setDRel(value);
  }
  auto words = capnp::messageToFlatArray(msg);
  return std::string(reinterpret_cast<const char *>(words.begin()), words.size() * sizeof(capnp::word));
}

float fixture_value(const std::string &bytes) {
  kj::Array<capnp::word> words = kj::heapArray<capnp::word>(bytes.size() / sizeof(capnp::word));
  // Cap'n Proto reads aligned words, which a string's buffer does not promise, so the bytes are
  // copied into a word array first.
  std::memcpy(words.begin(), bytes.data(), words.size() * sizeof(capnp::word));
  capnp::FlatArrayMessageReader reader(words);
  auto event = reader.getRoot<tavlo::Event>();
  if (event.isCarState()) return event.getCarState().getVEgo();
  if (event.isRadarState()) return event.getRadarState().getLeadOne().getDRel();
  return -1;
}

DriveMeta make_fixture_drive(const std::string &dir, const FixtureDrive &drive) {
  mkdir(dir.c_str(), 0755);
  DriveMeta meta;
  meta.program = "fixture";
  meta.start_mono_ns = drive.start_mono;
  meta.start_wall_ns = 1'800'000'000'000'000'000ULL;
  meta.end_mono_ns = drive.start_mono + uint64_t(drive.seconds * 1e9);
  meta.segment_seconds = drive.segment_s;
  meta.services = {"carState", "radarState"};
  if (drive.controls) meta.services.insert(meta.services.end(), {"controlsState", "quarvexConf"});
  const int W = FIXTURE_FRAME_W, H = FIXTURE_FRAME_H;
  if (drive.video) meta.streams.push_back({"road", 3, W, H});
  const uint64_t seg_ns = uint64_t(drive.segment_s) * 1'000'000'000ULL;
  const int ticks = int(drive.seconds * 100);
  LogWriter log;
  VideoEncoder *enc = nullptr;
  int seg = -1;
  // 128 is neutral chroma in I420. The stripes overwrite only the first W * H bytes, the luma, so
  // they stay grey.
  std::vector<uint8_t> frame(W * H * 3 / 2, 128);
  for (int i = 0; i < ticks; i++) {
    const uint64_t t = uint64_t(i) * 10'000'000ULL, mono = drive.start_mono + t;
    // With segment_s = 2, ticks 0 to 199 fall into segment 0 and tick 200, at 2.0 s, opens segment
    // 1. The initial -1 makes tick 0 open the first one.
    if (int(t / seg_ns) != seg) {
      seg = int(t / seg_ns);
      const std::string sdir = dir + "/" + drive_segment_name(seg);
      mkdir(sdir.c_str(), 0755);
      log.close();
      log.open(sdir + "/rlog.zst");
      video_encoder_close(enc);
      enc = nullptr;
      if (drive.video) {
        VideoEncoderConfig cfg = {W, H, 20, false, nullptr, 0, 0};
        enc = video_encoder_open(&cfg, (sdir + "/road.mkv").c_str(), nullptr, nullptr, drive.start_mono, nullptr, 0);
      }
    }
    std::string ev = fixture_event("carState", mono, float(i));
    log.add(ev.data(), ev.size(), mono);
    if (drive.controls) {
      ev = fixture_event("controlsState", mono, 88);
      log.add(ev.data(), ev.size(), mono);
    }
    if (i % 5 == 0) {
      ev = fixture_event("radarState", mono, float(i));
      log.add(ev.data(), ev.size(), mono);
      if (drive.controls) {
        ev = fixture_event("quarvexConf", mono, 1);
        log.add(ev.data(), ev.size(), mono);
      }
      if (enc != nullptr) {
        if (drive.paint) {
          drive.paint(uint32_t(i / 5), frame.data());
        } else {
          for (int y = 0; y < H; y++) std::memset(frame.data() + y * W, (y + i) & 0xff, W);
        }
        // Ids count from the start of the drive, not of the segment: tick 200 is frame 40. The
        // frame ends at its tick's time, the same as the messages beside it.
        VideoFrameInfo info = {uint32_t(i / 5), mono - 5'000'000, mono};
        video_encoder_encode(enc, frame.data(), &info);
      }
    }
  }
  log.close();
  video_encoder_close(enc);
  drive_meta_write(dir, meta);
  return meta;
}
