#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/request_repeater.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/widgets/drive_stats.h"

namespace {

// The texts of the labels of one type ("number", "unit"), all-time block
// first: routes, distance, hours (numbers) or drives, distance unit, hours.
QStringList labels(const DriveStats &w, const char *type) {
  QStringList out;
  for (QLabel *l : w.findChildren<QLabel *>()) {
    if (l->property("type").toString() == type) out << l->text();
  }
  return out;
}

}  // namespace

class DriveStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
    uiState()->awake = false;  // no polling here: the replies are handed in
  }
  TestEnv env;
  Params params;
};

TEST_F(DriveStatsTest, BackendReplies) {
  params.put("DongleId", "abc123");
  const QString reply = R"({"all": {"routes": 42.9, "distance": 100, "minutes": 119},
                            "week": {"routes": 3, "distance": 12.5, "minutes": 120}})";
  struct Case {
    bool metric;
    QStringList numbers, units;
  };
  const Case cases[] = {
      {true, {"42", "160", "1", "3", "20", "2"}, {"Drives", "KM", "Hours", "Drives", "KM", "Hours"}},
      {false, {"42", "100", "1", "3", "12", "2"}, {"Drives", "Miles", "Hours", "Drives", "Miles", "Hours"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.metric);
    params.putBool("IsMetric", c.metric);
    DriveStats w;
    EXPECT_EQ(labels(w, "number"), QStringList({"0", "0", "0", "0", "0", "0"}));
    w.parseResponse(reply, true);
    EXPECT_EQ(labels(w, "number"), c.numbers);
    EXPECT_EQ(labels(w, "unit"), c.units);

    // Failures, malformed and non-object replies change nothing.
    for (const char *bad : {"{", "[1,2]", "\"x\"", ""}) w.parseResponse(bad, true);
    w.parseResponse(R"({"all": {"routes": 7}})", false);
    EXPECT_EQ(labels(w, "number"), c.numbers);
  }

  // Members of the wrong type, non-finite or out of range read as zero.
  params.putBool("IsMetric", false);
  DriveStats w;
  w.parseResponse(R"({"all": {"routes": "5", "distance": 1e300, "minutes": null}, "week": [1]})", true);
  EXPECT_EQ(labels(w, "number"), QStringList({"0", "0", "0", "0", "0", "0"}));
}

TEST_F(DriveStatsTest, UnitFollowsTheSettingOnShow) {
  params.put("DongleId", "abc123");
  params.putBool("IsMetric", false);
  DriveStats w;
  w.parseResponse(R"({"all": {"routes": 1, "distance": 100, "minutes": 60}})", true);
  w.show();
  EXPECT_EQ(labels(w, "number")[1], "100");
  w.hide();
  params.putBool("IsMetric", true);
  w.show();
  EXPECT_EQ(labels(w, "number")[1], "160");
  EXPECT_EQ(labels(w, "unit")[1], "KM");
}

TEST_F(DriveStatsTest, LocalCounters) {
  struct Case {
    bool dongle;
    const char *count, *meters, *minutes;
    bool metric;
    QStringList all;
  };
  const Case cases[] = {
      {false, "12", "50000", "95", false, {"12", "31", "1"}},
      {false, "12", "50000", "95", true, {"12", "50", "1"}},
      // 31.999995 miles: 32 once in single precision with 6 digits.
      {false, "12", "51499", "95", false, {"12", "32", "1"}},
      {false, "12", "51480", "95", false, {"12", "31", "1"}},
      {false, "1", "10000", "0", true, {"1", "10", "0"}},
      {false, "1", "100000", "0", true, {"1", "100", "0"}},
      // Through miles and back this would come out as 110.
      {false, "1", "111000", "0", true, {"1", "111", "0"}},
      {false, "2.7", "garbage", "-5", true, {"2", "0", "0"}},
      {false, nullptr, nullptr, nullptr, true, {"0", "0", "0"}},
      // With a dongle id but no uploads: local figures as well.
      {true, "12", "100000", "95", true, {"12", "100", "1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.meters ? c.meters : "none") + (c.metric ? " metric" : " imperial"));
    if (c.dongle) {
      params.put("DongleId", "abc123");
      params.putBool("qx_upload_ignored", true);
    } else {
      params.remove("DongleId");
    }
    params.putBool("IsMetric", c.metric);
    for (auto [key, value] :
         {std::pair{"local_trip_count_total", c.count}, std::pair{"local_trip_meter_total", c.meters},
          std::pair{"local_trip_min_total", c.minutes}}) {
      value ? (void)params.put(key, value) : (void)params.remove(key);
    }
    DriveStats w;
    EXPECT_EQ(labels(w, "number"), c.all + QStringList({"0", "0", "0"}));
  }
}

TEST_F(DriveStatsTest, NoUploadsMeansNoBackendFigures) {
  params.put("DongleId", "abc123");
  params.putBool("qx_upload_ignored", true);
  params.put("local_trip_count_total", "12");
  params.put("ApiCache_DriveStats", R"({"all": {"routes": 999, "distance": 1, "minutes": 1}})");
  DriveStats w;
  EXPECT_TRUE(w.findChildren<RequestRepeater *>().isEmpty());
  QTest::qWait(700);  // past the cached reply's replay
  EXPECT_EQ(labels(w, "number")[0], "12");

  // Uploading: the cached backend reply shows half a second after start.
  params.putBool("qx_upload_ignored", false);
  DriveStats up;
  EXPECT_EQ(up.findChildren<RequestRepeater *>().size(), 1);
  QTest::qWait(700);
  EXPECT_EQ(labels(up, "number")[0], "999");
}
