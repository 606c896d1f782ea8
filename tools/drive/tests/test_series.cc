// The plot's numbers: fields found by their path, values and times as
// recorded, units from the schema, a stretch of the drive, clear refusals.

#include <gtest/gtest.h>

#include <string>

#include "common/testing/test_env.h"
#include "tools/drive/series.h"
#include "tools/drive/tests/drive_fixture.h"

namespace {

TEST(Series, ValuesTimesAndUnitsOfTheFieldsAsked) {
  TestEnv env;
  const std::string dir = env.tmp_dir() + "/drive";
  DriveMeta meta = make_fixture_drive(dir, {3, 2, false});
  std::vector<std::string> problems;
  auto series =
      series_read(dir, meta, {"carState.vEgo", "radarState.leadOne.dRel", "carState.aEgo"}, 0.5, 2.5, &problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(series.size(), 3u);
  EXPECT_EQ(series[0].unit, "m/s");
  EXPECT_EQ(series[1].unit, "m");
  // carState every 10 ms from 0.5 s to 2.5 s inclusive, across the segments.
  ASSERT_EQ(series[0].t.size(), 201u);
  for (size_t k = 0; k < series[0].t.size(); k++) {
    EXPECT_NEAR(series[0].t[k], 0.5 + k * 0.01, 1e-9);
    EXPECT_FLOAT_EQ(series[0].v[k], 50 + k);
  }
  ASSERT_EQ(series[1].t.size(), 41u);  // radarState every 50 ms
  EXPECT_FLOAT_EQ(series[1].v[0], 50);
  EXPECT_EQ(series[2].t.size(), 201u);  // a field never set reads as its default
}

TEST(Series, RefusesPathsTheSchemaDoesNotHave) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"carState", "give a service and a field"},       {"nothing.vEgo", "has no member nothing"},
      {"logMonoTime.x", "not a bus service"},           {"carState.vEgo.x", "vEgo has no members"},
      {"carState.nope", "CarState has no member nope"}, {"radarState.leadOne", "leadOne is not a number"},
  };
  for (const auto &[field, reason] : cases) {
    std::string unit, error;
    EXPECT_FALSE(series_check_field(field, &unit, &error)) << field;
    EXPECT_NE(error.find(reason), std::string::npos) << field << " -> " << error;
  }
  std::string unit, error;
  EXPECT_TRUE(series_check_field("controlsState.vCruise", &unit, &error)) << error;
  EXPECT_EQ(unit, "km/h");
}

}  // namespace
