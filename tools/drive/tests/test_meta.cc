// The metadata file: what the recorder writes reads back, and a file that
// is not a drive's is refused with the reason.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/testing/test_env.h"
#include "tools/drive/meta.h"

namespace {

// Leaves out program, end_mono_ns, the dropped counts and the stream's type, so its acceptance
// below also shows that these are optional.
const char *GOOD = R"({"format": 1, "start_wall_ns": 5, "start_mono_ns": 7, "segment_seconds": 60,
  "services": ["carState"], "streams": [{"name": "road", "width": 1164, "height": 874}]})";

TEST(DriveMeta, WrittenMetadataReadsBack) {
  TestEnv env;
  DriveMeta m;
  m.program = "record x";
  m.start_wall_ns = 1'700'000'000'000'000'000ULL;
  m.start_mono_ns = 123456789012345ULL;
  m.end_mono_ns = m.start_mono_ns + 5;
  m.segment_seconds = 30;
  m.services = {"carState", "modelV2"};
  m.streams = {{"road", 3, 1164, 874}, {"driver", 4, 1928, 1208}};
  m.dropped_messages = 3;
  m.dropped_frames = {{"road", 2}, {"driver", 0}};
  ASSERT_EQ(drive_meta_write(env.tmp_dir(), m), 0);
  DriveMeta r;
  std::string error;
  ASSERT_TRUE(drive_meta_read(env.tmp_dir(), &r, &error)) << error;
  // Comparing the texts covers every field that drive_meta_text prints in one go. The type is then
  // checked directly, whether or not the text shows it.
  EXPECT_EQ(drive_meta_text(r), drive_meta_text(m));
  EXPECT_EQ(r.streams[1].type, 4);
}

TEST(DriveMeta, RefusesWhatIsNotADrivesMetadata) {
  DriveMeta m;
  std::string error;
  // The unedited text has to pass first, or the refusals below could come from something other
  // than the edit.
  ASSERT_TRUE(drive_meta_parse(GOOD, &m, &error)) << error;
  const std::string good = GOOD;
  // Replaces the first match only. If `from` is not in GOOD, replace throws, so a case cannot
  // quietly test the unedited text.
  auto with = [&](const std::string &from, const std::string &to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // Each text is paired with a part of the error it must give. Replacing "}]}" adds to the end of
  // GOOD: an end_mono_ns of 6 there lies before the start at 7. Width 1165 differs from the
  // accepted 1164 only in being odd.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {with("\"format\": 1", "\"format\": 2"), "format 2"},
      {with("\"start_mono_ns\": 7,", ""), "start_mono_ns"},
      {with("\"start_mono_ns\": 7", "\"start_mono_ns\": -7"), "start_mono_ns"},
      {with("\"segment_seconds\": 60", "\"segment_seconds\": 0"), "segment_seconds"},
      {with("[\"carState\"]", "[\"../etc\"]"), "not a bus service"},
      {with("\"road\"", "\"rear\""), "road, driver or wideRoad"},
      {with("\"width\": 1164", "\"width\": 1165"), "impossible size"},
      {with("\"height\": 874", "\"height\": 999999"), "impossible size"},
      {with("}]}", "}, {\"name\": \"road\", \"width\": 2, \"height\": 2}]}"), "twice"},
      {with("}]}", "}], \"end_mono_ns\": 6}"), "ends before it starts"},
      {with("}]}", "}], \"dropped\": {\"frames\": {\"road\": -1}}}"), "counts by stream"},
      {std::string(DRIVE_META_MAX + 1, ' '), "larger"},
  };
  for (const auto &[text, reason] : cases) {
    // Cleared so that the reason left by the case before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(drive_meta_parse(text, &m, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text.substr(0, 200) << " -> " << error;
  }
}

TEST(DriveMeta, SegmentsAreTheNumberedDirectoriesOnly) {
  TestEnv env;
  // Created out of order, yet expected back sorted. "0001" and "12" are numbers too, but not three
  // digits wide; the plain file x must not count either.
  for (const char *name : {"000", "002", "001", "0001", "abc", "12", "meta.json"}) {
    std::ofstream(env.tmp_dir() + "/x");
    mkdir((env.tmp_dir() + "/" + name).c_str(), 0755);
  }
  EXPECT_EQ(drive_segments(env.tmp_dir()), (std::vector<int>{0, 1, 2}));
  DriveMeta m;
  std::string error;
  // The loop made abc as an empty directory, so the read fails for want of a meta.json inside it.
  EXPECT_FALSE(drive_meta_read(env.tmp_dir() + "/abc", &m, &error));
  EXPECT_NE(error.find("meta.json is missing"), std::string::npos) << error;
  EXPECT_NE(error.find("not a drive directory"), std::string::npos) << error;
}

}  // namespace
