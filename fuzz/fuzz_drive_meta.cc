// A drive's metadata file from outside: whatever the parser accepts holds
// only known services and stream names with sane sizes, and reads back the
// same after being written out again.
//
// Input: the file's text.

#include <cstdlib>
#include <string>

#include "tavlo/messaging/services.h"
#include "tools/drive/meta.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  DriveMeta meta;
  std::string error;
  if (!drive_meta_parse(std::string(reinterpret_cast<const char *>(data), size), &meta, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const std::string &s : meta.services) {
    if (service_lookup(s.c_str()) == nullptr) std::abort();
  }
  for (const DriveStream &s : meta.streams) {
    if (drive_stream_kind(s.name) == nullptr || s.width <= 0 || s.height <= 0 || s.width % 2 || s.height % 2)
      std::abort();
  }
  const std::string text = drive_meta_text(meta);
  DriveMeta again;
  if (!drive_meta_parse(text, &again, &error) || drive_meta_text(again) != text) std::abort();
  return 0;
}
