// The road view's heads-up display, fed from the bus through a hand-driven
// UIState and painted at 2160x1080 twice: into an image for pixels, and
// into a device that records every text drawn (text, position, colour,
// font) so the texts are checked exactly.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <QTextItem>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "common/timing.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/testing/text_recorder.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

using tavlo::LongitudinalPlan;
using tavlo::NavInstruction;

// Drives the display end to end: messages are published, a tick lets the UI state take them in and
// passes that state to the widget, and the result is read back as widget properties, recorded
// texts or image pixels. The send helpers publish without ticking, so nothing they send counts
// until tick() or tickToRefresh() has run. Units, engagement status and tap time are written
// straight into the state instead. Painting happens on demand from whatever the last tick left
// behind. The fixture is built anew for each test, but within a test messages, scene and widget
// state carry over from step to step, so the order of cases can matter.
constexpr int W = 2160, H = 1080;
// A mid grey leaves room on both sides: shade and dark discs come out darker, borders and signs
// lighter. With equal channels its qGray value is simply 0x40.
const QColor kBackground(0x40, 0x40, 0x40);
// The set speed's placeholder is an en dash, not a hyphen, so it has to be compared as Unicode
// text.
const QString kDash = QString::fromUtf8("\u2013");

class HudTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared and destroyed in reverse, so the environment
  // exists before the state and widget below and outlives them.
  TestEnv env;
  // Each service the tests publish is named in this list. A test that sends a new one needs its
  // name added here too.
  DrivenState d{{"controlsState", "carState", "navInstruction", "longitudinalPlan", "driverMonitoringState",
                 "liveMapData", "quarvexConf", "carParams"}};
  AnnotatedCameraWidget w{VISION_STREAM_ROAD};

  // The widget is not shown, so nothing else gives it a size here. Expected positions such as W /
  // 2 and H - 1 - 140 depend on it.
  void SetUp() override { w.resize(W, H); }

  // One UI tick, the road view following it.
  void tick(int n = 1) {
    for (int i = 0; i < n; i++) {
      // The state has to advance first. In the other order the widget would be updated from the
      // previous tick and lag one message behind.
      d.tick();
      w.updateState(*d.state);
    }
  }
  // Ticks until the slow properties (every 10th tick) have been refreshed.
  void tickToRefresh() {
    // The loop ticks before it tests, so it moves on even when the frame is already a multiple of
    // 10. From frame 1 it stops at 10, and from 10 it goes on to 20. Messages sent just before are
    // therefore taken in.
    do {
      tick();
    } while (d.state->sm->frame % 10 != 0);
  }

  // Cruise speeds are in km/h whatever the display unit. The default cluster value 0 means the
  // dashboard gives none, and then v_cruise is shown.
  void sendControls(float v_cruise, float v_cruise_cluster = 0,
                    tavlo::ControlsState::AlertSize alert = tavlo::ControlsState::AlertSize::NONE) {
    MessageBuilder msg;
    auto cs = msg.initEvent().initControlsState();
    cs.setVCruise(v_cruise);
    cs.setVCruiseCluster(v_cruise_cluster);
    cs.setAlertSize(alert);
    d.pm->send("controlsState", msg);
  }
  // Speeds are in m/s, unlike the cruise speeds above. An rpm of 0, the default, counts as engine
  // off and turns the current speed green.
  void sendCar(float v_ego, float v_ego_cluster = 0, float rpm = 0) {
    MessageBuilder msg;
    auto cs = msg.initEvent().initCarState();
    cs.setVEgo(v_ego);
    cs.setVEgoCluster(v_ego_cluster);
    cs.setEngineRPM(rpm);
    d.pm->send("carState", msg);
  }
  void sendConf(bool speed = true, bool face = true, bool mapd = false) {
    MessageBuilder msg;
    auto conf = msg.initEvent().initQuarvexConf();
    conf.setQxUiSpeed(speed);
    conf.setQxUiFace(face);
    conf.setQxMapd(mapd);
    d.pm->send("quarvexConf", msg);
  }
  // The limit is in m/s, hence the / 3.6f at callers that think in km/h. The valid flag belongs to
  // the event around the instruction, so an invalid message still carries its limit and sign.
  void sendNav(float limit_ms, NavInstruction::SpeedLimitSign sign, bool valid = true) {
    MessageBuilder msg;
    auto nav = msg.initEvent(valid).initNavInstruction();
    nav.setSpeedLimit(limit_ms);
    nav.setSpeedLimitSign(sign);
    d.pm->send("navInstruction", msg);
  }
  // A longitudinal plan; speed-limit control ACTIVE unless set otherwise.
  struct Plan {
    MessageBuilder msg;
    // The builder points into msg, so msg must stay declared above it.
    LongitudinalPlan::Builder lp = msg.initEvent().initLongitudinalPlan();
    Plan() { lp.setSpeedLimitControlState(LongitudinalPlan::SpeedLimitControlState::ACTIVE); }
    // The setters return an lvalue reference to the plan. That lets a chain on a temporary, as in
    // sendPlan(Plan().limit(20)), bind to the non-const reference sendPlan takes. The temporary
    // lives until the end of that statement, after the send.
    Plan &limit(float v) { return lp.setSpeedLimit(v), *this; }
    Plan &offset(float v) { return lp.setSpeedLimitOffset(v), *this; }
    Plan &dist(float v) { return lp.setDistToSpeedLimit(v), *this; }
    Plan &state(LongitudinalPlan::SpeedLimitControlState v) { return lp.setSpeedLimitControlState(v), *this; }
    Plan &turn(float speed, float dist, int sign, LongitudinalPlan::SpeedLimitControlState v) {
      lp.setTurnSpeed(speed);
      lp.setDistToTurn(dist);
      lp.setTurnSign(sign);
      lp.setTurnSpeedControlState(v);
      return *this;
    }
  };
  void sendPlan(Plan &p) { d.pm->send("longitudinalPlan", p.msg); }
  void sendDm(bool active, bool rhd) {
    MessageBuilder msg;
    auto dm = msg.initEvent().initDriverMonitoringState();
    dm.setIsActiveMode(active);
    dm.setIsRHD(rhd);
    d.pm->send("driverMonitoringState", msg);
  }
  // No message carries the unit here. The tests call this before the tick whose results they read.
  void setMetric(bool metric) { d.state->scene.is_metric = metric; }

  // Paints afresh on each call, so two calls without a tick between them show the same state. The
  // painter is ended before the recorder's list is copied out.
  std::vector<DrawnText> texts() {
    TextRecorder rec;
    QPainter p(&rec);
    w.drawHud(p);
    p.end();
    return rec.texts;
  }
  QImage image() {
    // The format has no alpha channel, so pixels read back are the final colours, already blended
    // with the background.
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(kBackground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    w.drawHud(p);
    return img;
  }
  // Matches the whole text exactly and returns the first one drawn. The result is a copy, so it
  // stays usable when the list passed in is a temporary from texts().
  static std::optional<DrawnText> find(const std::vector<DrawnText> &all, const QString &text) {
    for (const auto &t : all) {
      if (t.text == text) return t;
    }
    return std::nullopt;
  }
  // The drawn texts with the given font size, in drawing order.
  static QStringList withSize(const std::vector<DrawnText> &all, int pixel_size) {
    QStringList out;
    for (const auto &t : all) {
      if (t.pixel_size == pixel_size) out << t.text;
    }
    return out;
  }
  // Horizontal centre of a drawn text in the painter's font.
  static double centreX(const DrawnText &t) {
    // The recorded origin is the left end of the text, so half the advance leads to its middle.
    // The advance has to come from the font the text was drawn with.
    return t.origin.x() + QFontMetricsF(t.font).horizontalAdvance(t.text) / 2;
  }
};

// The case without controls must stay first, because later cases leave a controlsState message
// behind. The cluster case pairs 255 with a usable cruise speed of 80, which shows that the
// cluster value decides when it is present.
TEST_F(HudTest, SetSpeedIsADashWhenNotSet) {
  struct Case {
    const char *name;
    std::function<void()> send;
  } cases[] = {
      {"no controls", [] {}},
      {"cruise 255, no cluster value", [&] { sendControls(255, 0); }},
      {"cluster value 255", [&] { sendControls(80, 255); }},
      {"cruise 0", [&] { sendControls(0, 0); }},
      {"not a number", [&] { sendControls(NAN, 0); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    tick();
    EXPECT_FALSE(w.property("is_cruise_set").toBool());
    auto all = texts();
    const QStringList set_speed = withSize(all, 90);
    // Exactly one text of this size may exist. Stopping here on a mismatch also keeps the next
    // line from dereferencing an empty result.
    ASSERT_EQ(set_speed, QStringList{kDash});
    EXPECT_EQ(find(all, kDash)->color, QColor(0x72, 0x72, 0x72));
    ASSERT_TRUE(find(all, "MAX"));
    EXPECT_EQ(find(all, "MAX")->color, QColor(0xa6, 0xa6, 0xa6));
  }
}

// The value is rounded, not cut off: 120.7 km/h is 74.9995 mph and must read 75. A cluster value
// of 98 wins over a cruise speed of 100.
TEST_F(HudTest, SetSpeedInTheDisplayUnit) {
  struct Case {
    bool metric;
    float v_cruise, v_cruise_cluster;
    const char *shown;
  } cases[] = {
      {true, 100, 0, "100"},
      {false, 100, 0, "62"},  // 100 * 0.621371
      {true, 100, 98, "98"},  // the dashboard's value when there is one
      {false, 120.7f, 0, "75"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown);
    setMetric(c.metric);
    sendControls(c.v_cruise, c.v_cruise_cluster);
    tick();
    auto all = texts();
    EXPECT_EQ(withSize(all, 90), QStringList{c.shown});
    // Disengaged: a white "MAX" and set speed.
    EXPECT_EQ(find(all, "MAX")->color, QColor(Qt::white));
    EXPECT_EQ(find(all, c.shown)->color, QColor(Qt::white));
  }
}

TEST_F(HudTest, SetSpeedColourFollowsTheLimitWhenEngaged) {
  setMetric(true);
  sendControls(90);
  sendNav(50 / 3.6f, NavInstruction::SpeedLimitSign::VIENNA);
  // Set directly on the state, so no engagement sequence has to be played through the bus.
  d.state->status = STATUS_ENGAGED;
  tick();
  // 90 is 40 above the 50 limit: beyond limit + 25, red.
  auto all = texts();
  EXPECT_EQ(find(all, "90")->color, QColor(0xff, 0x00, 0x00));
  EXPECT_EQ(find(all, "MAX")->color, QColor(0xff, 0xbf, 0xbf));

  // Overriding greys "MAX" but keeps the set speed's colour rule.
  d.state->status = STATUS_OVERRIDE;
  // 60 is 10 above the limit of 50, which navigation sent earlier and which still holds. That is
  // within the 25 margin, so the number is white although 90 was red.
  sendControls(60);
  tick();
  all = texts();
  EXPECT_EQ(find(all, "MAX")->color, QColor(0x91, 0x9b, 0x95));
  EXPECT_EQ(find(all, "60")->color, QColor(Qt::white));
}

TEST_F(HudTest, CurrentSpeedAndUnit) {
  // Sent once for the whole table; the switch stays on through the following cases.
  sendConf();
  struct Case {
    bool metric;
    float v_ego;
    bool controls_alive;
    const char *speed, *unit;
  } cases[] = {
      {true, 27.78f, true, "100", "km/h"}, {false, 27.78f, true, "62", "mph"}, {true, -3.0f, true, "0", "km/h"},
      {true, 27.78f, false, "0", "km/h"},  {false, 0.2f, true, "0", "mph"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.speed) + " " + c.unit);
    setMetric(c.metric);
    sendCar(c.v_ego);
    // A cruise speed of 255 keeps the set speed a dash, so a number found among the texts can only
    // be the current speed. The silent case has to wait because the case before it has just sent
    // controls.
    if (c.controls_alive) sendControls(255);
    // Controls fall silent 0.1 s after their last message.
    if (!c.controls_alive) QTest::qWait(150);
    tick();
    auto all = texts();
    ASSERT_EQ(withSize(all, 176), QStringList{c.speed});
    auto speed = *find(all, c.speed);
    // The origin's y is the text's baseline, not its top edge.
    EXPECT_EQ(speed.origin.y(), 210);
    EXPECT_NEAR(centreX(speed), W / 2, 2);
    auto unit = find(all, c.unit);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->origin.y(), 290);
    EXPECT_EQ(unit->color, QColor(255, 255, 255, 200));
    EXPECT_NEAR(centreX(*unit), W / 2, 2);
  }
}

TEST_F(HudTest, CurrentSpeedColourAndSwitch) {
  sendConf();
  sendControls(255);
  // The unit is left at its initial setting, which these expectations take to be mph: 10 m/s is
  // 22.4 mph, shown as "22".
  sendCar(10, 0, 0);  // engine off: green
  tick();
  EXPECT_EQ(withSize(texts(), 176).size(), 1);
  EXPECT_EQ(find(texts(), "22")->color, QColor(0, 245, 0, 200));
  // Sent again so that the controls still count as alive, since they lapse after 0.1 s and the
  // speed would then read 0.
  sendControls(255);
  sendCar(10, 0, 1500);  // engine running: white
  tick();
  EXPECT_EQ(find(texts(), "22")->color, QColor(255, 255, 255, 200));

  // Turning the switch off removes the unit along with the number.
  sendConf(false);
  tick();
  EXPECT_TRUE(withSize(texts(), 176).isEmpty());
  EXPECT_FALSE(find(texts(), "mph"));
}

TEST_F(HudTest, ClusterSpeedOnceSeenIsKept) {
  sendConf();
  setMetric(true);
  auto shown = [&](float v_ego, float cluster) {
    // Controls are renewed on each call, so a "0" in the last step comes from the cluster speed
    // and not from silent controls.
    sendControls(255);
    sendCar(v_ego, cluster);
    tick();
    // value(0) gives an empty string when no speed was drawn, so the comparison fails instead of
    // reading past the end of the list.
    return withSize(texts(), 176).value(0);
  };
  // The three calls depend on their order, because the widget remembers having seen a cluster
  // speed. Swapping the first two would turn "36" into "0".
  EXPECT_EQ(shown(10, 0), "36");      // no cluster speed yet: vEgo
  EXPECT_EQ(shown(10, 10.5f), "38");  // the dashboard's speed
  EXPECT_EQ(shown(10, 0), "0");       // from now on always the dashboard's
}

TEST_F(HudTest, UsSpeedLimitSign) {
  setMetric(false);
  Params().putBool("SpeedLimitControl", true);
  d.state->scene.speed_limit_control_enabled = true;
  sendControls(255);
  // Navigation and plan disagree on purpose here: the number on the sign is the plan's 65, while
  // the width of the box follows navigation's 101.
  sendNav(45.0f, NavInstruction::SpeedLimitSign::MUTCD);   // 100.7 mph: three digits
  sendPlan(Plan().limit(29.06f).offset(2.2352f).dist(0));  // 65 mph, offset +5 mph
  tickToRefresh();

  auto all = texts();
  for (const char *t : {"SPEED", "LIMIT", "65", "+5"}) {
    auto text = find(all, t);
    ASSERT_TRUE(text) << t;
    EXPECT_EQ(text->color, QColor(Qt::black)) << t;
    // The box widens evenly to both sides. From 35 with a width of 223 its middle is still about
    // 146, the centre the EU sign also uses.
    EXPECT_NEAR(centreX(*text), 146, 2) << t;
  }
  EXPECT_EQ(find(all, "+5")->pixel_size, 32);
  EXPECT_EQ(find(all, "65")->pixel_size, 70);

  // A three-digit navigation limit widens the box to 223 px: left edge at 35.
  QImage img = image();
  // Captures img by reference, so after img is painted again below it reads the new picture.
  auto grey = [&](int x, int y) { return qGray(img.pixel(x, y)); };
  // Row 150 lies under the header shade, so the border is compared with a point outside the box on
  // the same row instead of with a fixed colour.
  EXPECT_GT(grey(35, 150), grey(20, 150) + 20);  // the box border
  // The sign: white inside its black border, from y = 258 to 456.
  EXPECT_EQ(img.pixelColor(70, 445), QColor(Qt::white));
  EXPECT_LT(grey(56, 445), 40);
  // The box ends at 45 + 432.
  EXPECT_GT(grey(146, 477), grey(146, 495) + 20);

  // Two digits: the default width, left edge at 60.
  sendNav(20.0f, NavInstruction::SpeedLimitSign::MUTCD);
  // One tick is enough here, since the width follows navigation without waiting for the slow
  // refresh.
  tick();
  img = image();
  EXPECT_EQ(grey(35, 150), grey(20, 150));
  EXPECT_GT(grey(60, 150), grey(20, 150) + 20);
}

TEST_F(HudTest, EuSpeedLimitSign) {
  setMetric(true);
  sendControls(255);
  sendNav(50 / 3.6f, NavInstruction::SpeedLimitSign::VIENNA);
  sendPlan(Plan().limit(50 / 3.6f));  // control disabled: "OFF"
  tickToRefresh();

  auto all = texts();
  auto limit = find(all, "50");
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->color, QColor(Qt::black));
  EXPECT_EQ(limit->pixel_size, 70);
  EXPECT_NEAR(centreX(*limit), 146, 2);
  auto sub = find(all, "OFF");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->pixel_size, 25);
  EXPECT_NEAR(centreX(*sub), 146, 2);
  // The baseline must fall inside a band of 30 px starting at y = 364, so small font differences
  // between machines do not matter.
  EXPECT_GT(sub->origin.y(), 364);
  EXPECT_LT(sub->origin.y(), 364 + 30);

  QImage img = image();
  EXPECT_EQ(img.pixelColor(146 + 72, 337), QColor(255, 0, 0));  // the red ring
  EXPECT_EQ(img.pixelColor(146 + 85, 337), QColor(Qt::white));  // the outer white ring
  // Sampled 50 px above the real centre, because the black digits cover the middle itself.
  EXPECT_EQ(img.pixelColor(146, 337 - 50), QColor(Qt::white));  // the centre
  EXPECT_FALSE(find(all, "SPEED"));
}

TEST_F(HudTest, NoSpeedLimitSignWithoutNavigation) {
  setMetric(true);
  sendControls(255);
  sendNav(50 / 3.6f, NavInstruction::SpeedLimitSign::VIENNA, false);  // not valid
  tickToRefresh();
  EXPECT_FALSE(w.property("has_eu_speed_limit").toBool());
  EXPECT_EQ(w.property("speedLimitNuvro").toFloat(), 0.0f);
  QImage img = image();
  // Tests the spot where the red ring would be. Row 337 lies on the header's ramp, so it is
  // compared with a point on the same row and not with kBackground.
  EXPECT_EQ(img.pixelColor(146 + 72, 337), img.pixelColor(400, 337));

  // The map service stands in for navigation.
  sendConf(true, true, true);
  // This tick comes right after a refresh, so the sign has to appear without waiting for the next
  // one.
  tick();
  EXPECT_TRUE(w.property("has_eu_speed_limit").toBool());
}

TEST_F(HudTest, SpeedLimitSubTexts) {
  using S = LongitudinalPlan::SpeedLimitControlState;
  // Distances are shown in tens, so 123.9 m reads "120m". The offset cases set the distance to 0,
  // which leaves the sub text free for the offset. A tap makes an inactive control look active,
  // but it cannot override a control that is switched off.
  struct Case {
    const char *name;
    bool metric, enabled, tapped;
    float offset, dist;  // m/s, m
    S state;
    const char *sub;
    float size;
    bool active;
  } cases[] = {
      {"control off", true, false, false, 0, 300, S::ACTIVE, "OFF", 25, false},
      {"inactive", true, true, false, 0, 300, S::INACTIVE, "OFF", 25, false},
      {"temporarily inactive", true, true, false, 0, 300, S::TEMP_INACTIVE, "TEMP", 27, false},
      {"distance in metres", true, true, false, 0, 123.9f, S::ACTIVE, "120m", 25, true},
      {"distance in feet", false, true, false, 0, 123.0f, S::ACTIVE, "400f", 25, true},  // 403.5 ft
      {"offset", true, true, false, 10 / 3.6f, 0, S::ACTIVE, "+10", 27, true},
      {"no offset", true, true, false, 0, 0, S::ACTIVE, "", 27, true},
      {"adapting", true, true, false, 10 / 3.6f, 0, S::ADAPTING, "+10", 27, true},
      {"tap shows an inactive control active", true, true, true, 0, 50, S::INACTIVE, "50m", 25, true},
      {"tap needs the control on", true, false, true, 0, 50, S::ACTIVE, "OFF", 25, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    setMetric(c.metric);
    d.state->scene.speed_limit_control_enabled = c.enabled;
    // The tap time is on the clock of seconds since boot and is taken anew for each case, so the
    // ticks that follow stay well within the 2 s a tap lasts.
    d.state->scene.last_speed_limit_sign_tap = c.tapped ? seconds_since_boot() : 0;
    // The limit is nonzero in each case, so showSpeedLimit must hold even where the control is
    // off. Only properties are read, so nothing is painted.
    sendPlan(Plan().limit(20).offset(c.offset).dist(c.dist).state(c.state));
    tickToRefresh();
    EXPECT_EQ(w.property("slcSubText").toString(), c.sub);
    EXPECT_EQ(w.property("slcSubTextSize").toFloat(), c.size);
    EXPECT_EQ(w.property("slcActive").toBool(), c.active);
    EXPECT_TRUE(w.property("showSpeedLimit").toBool());
  }

  // The tap shows the control active for 2 s only.
  d.state->scene.speed_limit_control_enabled = true;
  // 2.1 s is just past the 2 s window, so the inactive state shows through again.
  d.state->scene.last_speed_limit_sign_tap = seconds_since_boot() - 2.1;
  sendPlan(Plan().limit(20).dist(50).state(S::INACTIVE));
  tickToRefresh();
  EXPECT_EQ(w.property("slcSubText").toString(), "OFF");
}

TEST_F(HudTest, TurnSpeed) {
  setMetric(true);
  sendConf();
  sendControls(255);
  sendCar(20);  // 72 km/h
  // 12.5 m/s is 45 km/h, below the current 72, so the sign appears. The distance is rounded down
  // to tens: 87 m reads "80m", where rounding to the nearest would give 90.
  sendPlan(Plan().turn(12.5f, 87, 1, LongitudinalPlan::SpeedLimitControlState::ADAPTING));
  tickToRefresh();
  EXPECT_TRUE(w.property("showTurnSpeedLimit").toBool());
  EXPECT_EQ(w.property("turnSpeedLimit").toString(), "45");
  EXPECT_EQ(w.property("mtscSubText").toString(), "80m");
  EXPECT_TRUE(w.property("mtscActive").toBool());
  EXPECT_EQ(w.property("curveSign").toInt(), 1);

  // Not below the current speed: no sign; temporarily inactive is not active.
  sendControls(255);
  sendCar(10);  // 36 km/h
  // The same 45 km/h turn is now above the current 36. A distance of 0 leaves the sub text empty.
  sendPlan(Plan().turn(12.5f, 0, 0, LongitudinalPlan::SpeedLimitControlState::TEMP_INACTIVE));
  tickToRefresh();
  EXPECT_FALSE(w.property("showTurnSpeedLimit").toBool());
  EXPECT_EQ(w.property("mtscSubText").toString(), "");
  EXPECT_FALSE(w.property("mtscActive").toBool());

  // Exactly the current speed is not below it, in either unit.
  for (bool metric : {true, false}) {
    setMetric(metric);
    sendControls(255);
    sendCar(12.7f);
    // 12.7 m/s is 45.72 km/h and 28.41 mph. If only the current speed were rounded, 45.72 would
    // fall below 46 in km/h. If only the turn speed were, 28 would fall below 28.41 in mph.
    // Testing both units catches either slip.
    sendPlan(Plan().turn(12.7f, 0, 0, LongitudinalPlan::SpeedLimitControlState::ACTIVE));
    tickToRefresh();
    EXPECT_FALSE(w.property("showTurnSpeedLimit").toBool()) << metric;
  }
}

TEST_F(HudTest, DriverMonitoringFace) {
  sendConf();
  sendDm(true, false);
  tickToRefresh();
  QImage img = image();
  // The icon's centre row, far below the header shade, so untouched pixels here equal kBackground
  // exactly.
  const int y = H - 1 - 140;
  // The icon's dark disc left (x = 156), nothing right.
  EXPECT_LT(qGray(img.pixel(156 - 90, y)), qGray(kBackground.rgb()));
  EXPECT_EQ(img.pixelColor(W - 156 + 90, y), kBackground);
  // Takes the highest grey level in a 140 px square around the icon's centre. This measures the
  // face's opacity without depending on its exact shape.
  auto brightest = [&](const QImage &im, int cx) {
    int best = 0;
    for (int yy = y - 70; yy < y + 70; yy++)
      for (int xx = cx - 70; xx < cx + 70; xx++) best = std::max(best, qGray(im.pixel(xx, yy)));
    return best;
  };
  const int active = brightest(img, 156);
  EXPECT_GT(active, 240);  // the face at full opacity

  // Inactive monitoring fades the face; right-hand drive moves it right.
  sendConf();
  sendDm(false, true);
  tickToRefresh();
  img = image();
  EXPECT_EQ(img.pixelColor(156 - 90, y), kBackground);
  EXPECT_LT(qGray(img.pixel(W - 156 + 90, y)), qGray(kBackground.rgb()));
  EXPECT_LT(brightest(img, W - 156), 140);

  // An alert on screen hides it.
  sendConf();
  // Monitoring is still set to right-hand drive from the step above, so the right side is where
  // the icon would otherwise be. The alert hides it within one tick, without waiting for a
  // refresh.
  sendControls(255, 0, tavlo::ControlsState::AlertSize::MID);
  tick();
  EXPECT_EQ(image().pixelColor(W - 156 + 90, y), kBackground);
}

TEST_F(HudTest, HeaderShade) {
  tick();
  QImage img = image();
  const int x = 1700;                                     // clear of every text
  // The shade leaves 55 % of the background, so 64 becomes about 35. Half-way down the ramp 77.5 %
  // is left, about 50. With full shade to 252 and the middle at 336 the ramp ends at 420, so row
  // 425 is just clear of it.
  EXPECT_NEAR(qRed(img.pixel(x, 100)), 0x40 * 0.55, 2);   // full shade above y = 252
  EXPECT_NEAR(qRed(img.pixel(x, 336)), 0x40 * 0.775, 2);  // half-way down the ramp
  EXPECT_EQ(img.pixelColor(x, 425), kBackground);
}

TEST_F(HudTest, SlowPropertiesFollowTheirCadence) {
  sendDm(true, false);
  sendConf(true, true, true);
  tick();  // frame 1
  // The messages have already arrived, but neither property may change before its own refresh
  // frame.
  EXPECT_FALSE(w.property("dmActive").toBool());
  EXPECT_FALSE(w.property("qx_mapd").toBool());
  tickToRefresh();  // frame 10
  EXPECT_TRUE(w.property("dmActive").toBool());
  EXPECT_FALSE(w.property("qx_mapd").toBool());
  // Leads from frame 10 to frame 60. The map switch had not yet followed at frame 10, so it is
  // slower than the monitoring flag.
  tick(50);  // frame 60
  EXPECT_TRUE(w.property("qx_mapd").toBool());
}

TEST_F(HudTest, RoadNameNeedsAFreshFix) {
  auto send = [&](qint64 fix_ms) {
    MessageBuilder msg;
    auto map = msg.initEvent().initLiveMapData();
    map.setLastGpsTimestamp(fix_ms);
    map.setCurrentRoadName("Ringstrasse");
    d.pm->send("liveMapData", msg);
    // The road name is one of the slow properties, so a single tick might not show the new
    // message.
    tickToRefresh();
    return w.property("roadName").toString();
  };
  // Read once, so the ages grow a little while the ticks run. The 1000 ms case has ample room
  // before it could count as stale.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  EXPECT_EQ(send(now - 1000), "Ringstrasse");
  EXPECT_EQ(send(now - 10500), "");
  // Times a peer may send that do not describe a recent fix.
  for (qint64 odd : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min() + 1, qint64(-1),
                     now + 60000, std::numeric_limits<qint64>::max()}) {
    // A good name is put back first, so the empty string after it must come from the odd time and
    // not from the round before. For the two lowest values, the current time minus the timestamp
    // does not fit in 64 bits, so a plain subtraction would overflow.
    EXPECT_EQ(send(now - 1000), "Ringstrasse");
    EXPECT_EQ(send(odd), "") << odd;
  }
}

}  // namespace
