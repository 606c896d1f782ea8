#pragma once

// The metadata file of a drive (meta.json at the top of the drive
// directory): what was recorded, when, by what, and what was lost. The
// recorder writes it when it starts and again at each segment and at the
// end (write a temporary file, sync, rename), so it is whole at any moment.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct DriveStream {
  std::string name;  // "road", "driver" or "wideRoad"
  int type = 0;      // the camera stream type (VisionStreamType)
  int width = 0;
  int height = 0;
};

struct DriveMeta {
  int format = 1;
  std::string program;         // the recorder and its version
  uint64_t start_wall_ns = 0;  // real time of the drive's start
  uint64_t start_mono_ns = 0;  // the same moment on the boot-time clock
  uint64_t end_mono_ns = 0;    // 0 while recording (or when it was killed)
  int segment_seconds = 60;
  std::vector<std::string> services;
  std::vector<DriveStream> streams;
  uint64_t dropped_messages = 0;
  std::map<std::string, uint64_t> dropped_frames;  // by stream name
};

// The file name inside a drive directory.
extern const char *const DRIVE_META_FILE;
// Largest metadata file the reader accepts.
constexpr size_t DRIVE_META_MAX = 1 << 20;

// Parses the file's text. Returns true, or false with the reason in *error.
bool drive_meta_parse(const std::string &text, DriveMeta *meta, std::string *error);
std::string drive_meta_text(const DriveMeta &meta);
// Reads DIR/meta.json; false with the reason when it is missing or bad.
bool drive_meta_read(const std::string &dir, DriveMeta *meta, std::string *error);
// Replaces DIR/meta.json durably. Returns 0 or an errno value.
int drive_meta_write(const std::string &dir, const DriveMeta &meta);

// The camera streams a drive can hold: name, stream type, file name.
struct DriveStreamKind {
  const char *name;
  int type;
  const char *file;
};
extern const DriveStreamKind DRIVE_STREAM_KINDS[3];
const DriveStreamKind *drive_stream_kind(const std::string &name);

// A comma-separated list of bus services ("carState,radarState") into
// names; false with the first name that is not a service in *bad.
bool drive_parse_services(const std::string &list, std::set<std::string> *out, std::string *bad);

// "000", "001", ...: the directory of segment n.
std::string drive_segment_name(int n);
// The segment numbers present in a drive directory, in order.
std::vector<int> drive_segments(const std::string &dir);
