/*
 * Turns the drive's metadata into JSON text and back, and finds the segment directories beside it.
 * Parsing goes through the fields in turn and stops at the first one that breaks a rule, passing
 * the reason up through fail; reading a file adds its path to that reason. Writing goes by way of
 * a temporary file and a rename. Stream names are checked against one fixed table, which also
 * supplies the stream type and video file name, and service names against the bus's own list.
 */
#include "tools/drive/meta.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tavlo/messaging/services.h"
#include "tavlo/visionipc/visionipc.h"

const char *const DRIVE_META_FILE = "meta.json";

const DriveStreamKind DRIVE_STREAM_KINDS[3] = {
    {"road", VISION_STREAM_ROAD, "road.mkv"},
    {"driver", VISION_STREAM_DRIVER, "driver.mkv"},
    {"wideRoad", VISION_STREAM_WIDE_ROAD, "wideRoad.mkv"},
};

// The result points into the constant table, so it stays valid for the whole run; an unknown name
// gives null.
const DriveStreamKind *drive_stream_kind(const std::string &name) {
  for (const auto &k : DRIVE_STREAM_KINDS) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

// Splits at commas and stops at the first unknown name; names accepted before it stay in *out. An
// empty list never enters the loop, so with *out empty on entry it fails with *bad equally empty.
bool drive_parse_services(const std::string &list, std::set<std::string> *out, std::string *bad) {
  std::stringstream ss(list);
  std::string name;
  while (std::getline(ss, name, ',')) {
    if (service_lookup(name.c_str()) == nullptr) {
      *bad = name;
      return false;
    }
    out->insert(name);
  }
  if (out->empty()) *bad = list;
  return !out->empty();
}

std::string drive_segment_name(int n) {
  char buf[16];
  std::snprintf(buf, sizeof(buf), "%03d", n);
  return buf;
}

std::vector<int> drive_segments(const std::string &dir) {
  std::vector<int> out;
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return out;
  while (dirent *e = readdir(d)) {
    const std::string name = e->d_name;
    // At most six digits, so std::stoi below cannot overflow an int.
    if (name.size() < 3 || name.size() > 6 || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    // A directory "0007" reads as 7, whose name is "007", so it is passed over and no number
    // appears twice.
    if (drive_segment_name(std::stoi(name)) != name) continue;  // one spelling per number
    out.push_back(std::stoi(name));
  }
  closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

using nlohmann::json;

bool fail(std::string *error, const std::string &why) {
  if (error != nullptr) *error = why;
  return false;
}

// An absent optional key counts as success and leaves *out as it was, so the caller's default
// stands. The unsigned test refuses -1 and 1.5 alike.
bool get_u64(const json &j, const char *key, uint64_t *out, bool required, std::string *error) {
  auto it = j.find(key);
  if (it == j.end()) return !required || fail(error, std::string("no \"") + key + "\"");
  if (!it->is_number_unsigned()) return fail(error, std::string("\"") + key + "\" is not a whole number");
  *out = it->get<uint64_t>();
  return true;
}

}  // namespace

bool drive_meta_parse(const std::string &text, DriveMeta *meta, std::string *error) {
  if (text.size() > DRIVE_META_MAX) return fail(error, "larger than a metadata file can be");
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail(error, "not a JSON object");
  // Filled on the side and moved into *meta at the very end, so a failed parse leaves the caller's
  // value untouched.
  DriveMeta m;
  uint64_t format = 0, seg = 0, dropped = 0;
  if (!get_u64(j, "format", &format, true, error)) return false;
  if (format != 1) return fail(error, "format " + std::to_string(format) + " is not known (1 is)");
  m.format = 1;
  if (!get_u64(j, "start_wall_ns", &m.start_wall_ns, true, error) ||
      !get_u64(j, "start_mono_ns", &m.start_mono_ns, true, error) ||
      !get_u64(j, "end_mono_ns", &m.end_mono_ns, false, error) || !get_u64(j, "segment_seconds", &seg, true, error)) {
    return false;
  }
  // Checked in 64 bits before the cast to int. Player::segment_index divides by this value, so 0
  // must not get through.
  if (seg < 1 || seg > 3600) return fail(error, "\"segment_seconds\" is not between 1 and 3600");
  m.segment_seconds = int(seg);
  if (m.end_mono_ns != 0 && m.end_mono_ns < m.start_mono_ns) return fail(error, "the drive ends before it starts");
  if (auto it = j.find("program"); it != j.end()) {
    if (!it->is_string()) return fail(error, "\"program\" is not text");
    m.program = it->get<std::string>();
  }
  auto services = j.find("services");
  if (services == j.end() || !services->is_array()) return fail(error, "no list of \"services\"");
  for (const json &s : *services) {
    // is_string comes first because get<std::string> throws on another type.
    if (!s.is_string() || service_lookup(s.get<std::string>().c_str()) == nullptr) {
      return fail(error, "\"services\" names something that is not a bus service");
    }
    m.services.push_back(s.get<std::string>());
  }
  auto streams = j.find("streams");
  if (streams == j.end() || !streams->is_array()) return fail(error, "no list of \"streams\"");
  for (const json &s : *streams) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail(error, "a stream without a name");
    const DriveStreamKind *kind = drive_stream_kind(s["name"].get<std::string>());
    if (kind == nullptr) return fail(error, "a stream that is not road, driver or wideRoad");
    uint64_t w = 0, h = 0;
    if (!get_u64(s, "width", &w, true, error) || !get_u64(s, "height", &h, true, error)) return false;
    // Odd sizes are refused because 4:2:0 chroma planes are half the width and height; the upper
    // limit also makes the casts to int below exact.
    if (w == 0 || h == 0 || w % 2 || h % 2 || w > 16384 || h > 16384) {
      return fail(error, std::string("stream ") + kind->name + " has an impossible size");
    }
    for (const DriveStream &seen : m.streams) {
      if (seen.name == kind->name) return fail(error, std::string("stream ") + kind->name + " is listed twice");
    }
    // The type comes from the table, which is why drive_meta_text does not write it.
    m.streams.push_back({kind->name, kind->type, int(w), int(h)});
  }
  if (auto d = j.find("dropped"); d != j.end()) {
    if (!d->is_object()) return fail(error, "\"dropped\" is not an object");
    if (!get_u64(*d, "messages", &dropped, false, error)) return false;
    m.dropped_messages = dropped;
    if (auto f = d->find("frames"); f != d->end()) {
      if (!f->is_object()) return fail(error, "\"dropped\".\"frames\" is not an object");
      for (auto it = f->begin(); it != f->end(); ++it) {
        if (drive_stream_kind(it.key()) == nullptr || !it.value().is_number_unsigned()) {
          return fail(error, "\"dropped\".\"frames\" holds something else than counts by stream");
        }
        m.dropped_frames[it.key()] = it.value().get<uint64_t>();
      }
    }
  }
  *meta = std::move(m);
  return true;
}

std::string drive_meta_text(const DriveMeta &m) {
  json streams = json::array();
  for (const DriveStream &s : m.streams)
    streams.push_back({{"name", s.name}, {"width", s.width}, {"height", s.height}});
  json frames = json::object();
  for (const auto &[name, n] : m.dropped_frames) frames[name] = n;
  json j = {{"format", m.format},
            {"program", m.program},
            {"start_wall_ns", m.start_wall_ns},
            {"start_mono_ns", m.start_mono_ns},
            {"end_mono_ns", m.end_mono_ns},
            {"segment_seconds", m.segment_seconds},
            {"services", m.services},
            {"streams", streams},
            {"dropped", {{"messages", m.dropped_messages}, {"frames", frames}}}};
  return j.dump(2) + "\n";
}

bool drive_meta_read(const std::string &dir, DriveMeta *meta, std::string *error) {
  const std::string path = dir + "/" + DRIVE_META_FILE;
  std::ifstream f(path, std::ios::binary);
  if (!f) return fail(error, path + " is missing (" + std::strerror(errno) + "): not a drive directory");
  // One byte above the limit: a file that is too large fills it all and is then refused by
  // drive_meta_parse, with the rest never read.
  std::string text(DRIVE_META_MAX + 1, '\0');
  f.read(text.data(), std::streamsize(text.size()));
  text.resize(size_t(f.gcount()));
  std::string why;
  if (!drive_meta_parse(text, meta, &why)) return fail(error, path + ": " + why);
  return true;
}

int drive_meta_write(const std::string &dir, const DriveMeta &meta) {
  const std::string path = dir + "/" + DRIVE_META_FILE, tmp = path + ".tmp";
  const std::string text = drive_meta_text(meta);
  // The temporary file lies in the same directory, so rename can swap it in as one step; O_TRUNC
  // clears what an interrupted earlier write may have left.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return errno;
  int e = 0;
  if (::write(fd, text.data(), text.size()) != ssize_t(text.size())) e = errno ? errno : EIO;
  // The data must be on disk before the rename, or a power cut could leave the final name on an
  // empty or partial file.
  if (e == 0 && fsync(fd) != 0) e = errno;
  ::close(fd);
  if (e == 0 && rename(tmp.c_str(), path.c_str()) != 0) e = errno;
  if (e != 0) {
    unlink(tmp.c_str());
    return e;
  }
  // Syncing the directory makes the rename itself last. The new file is already in place, so the
  // outcome here does not alter the result.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return 0;
}
