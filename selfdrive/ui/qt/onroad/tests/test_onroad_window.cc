// The onroad window at 2160x1080: its status border, the alert overlay with
// the alerts made when controls go silent, and the taps on the profile
// buttons and the speed-limit sign. Painted headless into images (the road
// view's GL frame is not needed here).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "common/params.h"
#include "common/timing.h"
#include "selfdrive/ui/qt/onroad/onroad_window.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/testing/text_recorder.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

constexpr int W = 2160, H = 1080;
constexpr int kBorder = 30;

// Boot-clock time the given number of seconds ago.
uint64_t secondsAgo(double s) { return nanos_since_boot() - uint64_t(s * 1e9); }

// ---- Alert::get on a SubMaster whose frames and receive times the test sets.

class AlertGetTest : public ::testing::Test {
 protected:
  TestEnv env;
  SubMaster sm{{"controlsState"}};
  std::vector<std::unique_ptr<MessageBuilder>> sent;  // the readers point into these

  // One bus frame, with a controlsState received `age` seconds ago.
  void frameWithControls(bool enabled, double age, const char *type = "") {
    auto &msg = *sent.emplace_back(std::make_unique<MessageBuilder>());
    auto cs = msg.initEvent().initControlsState();
    cs.setEnabled(enabled);
    cs.setAlertType(type);
    sm.update_msgs(secondsAgo(age), {{"controlsState", msg.getRoot<tavlo::Event>().asReader()}});
  }
  // Bus frames with nothing received.
  void frames(int n) {
    for (int i = 0; i < n; i++) sm.update(0);
  }
};

TEST_F(AlertGetTest, ControlsMessageIsTheAlert) {
  auto &msg = *sent.emplace_back(std::make_unique<MessageBuilder>());
  auto cs = msg.initEvent().initControlsState();
  cs.setAlertText1("Steer Assist Active");
  cs.setAlertText2("Keep hands on wheel");
  cs.setAlertType("promptDriverDistracted/permanent");
  cs.setAlertSize(AlertSize::SMALL);
  cs.setAlertSound(AudibleAlert::PROMPT);
  sm.update_msgs(nanos_since_boot(), {{"controlsState", msg.getRoot<tavlo::Event>().asReader()}});
  const Alert a = Alert::get(sm, 0);
  EXPECT_EQ(a.text1, "Steer Assist Active");
  EXPECT_EQ(a.text2, "Keep hands on wheel");
  EXPECT_EQ(a.type, "promptDriverDistracted/permanent");
  EXPECT_EQ(a.size, AlertSize::SMALL);
  EXPECT_EQ(a.sound, AudibleAlert::PROMPT);
}

TEST_F(AlertGetTest, EqualIgnoresSize) {
  const Alert a{"a", "b", "t", AlertSize::SMALL, AudibleAlert::NONE};
  EXPECT_TRUE(a.equal({"a", "b", "t", AlertSize::FULL, AudibleAlert::NONE}));
  EXPECT_FALSE(a.equal({"a", "b", "t", AlertSize::SMALL, AudibleAlert::PROMPT}));
  EXPECT_FALSE(a.equal({"a", "c", "t", AlertSize::SMALL, AudibleAlert::NONE}));
  EXPECT_FALSE(a.equal({"a", "b", "u", AlertSize::SMALL, AudibleAlert::NONE}));
  EXPECT_TRUE(Alert().equal({}));
  EXPECT_EQ(Alert().size, AlertSize::NONE);
}

TEST_F(AlertGetTest, WaitingForControlsAfterOneHundredFrames) {
  frames(3);
  const uint64_t started = sm.frame;
  frames(100);
  EXPECT_TRUE(Alert::get(sm, started).equal({})) << "exactly 100 frames";
  frames(1);
  const Alert a = Alert::get(sm, started);
  EXPECT_EQ(a.text1, "lanvik Unavailable");
  EXPECT_EQ(a.text2, "Waiting for controls to start");
  EXPECT_EQ(a.type, "controlsWaiting");
  EXPECT_EQ(a.size, AlertSize::MID);
  EXPECT_EQ(a.sound, AudibleAlert::NONE);
}

// A controlsState received on the very tick of going onroad is from before
// the drive.
TEST_F(AlertGetTest, ControlsOnTheTransitionTickCountAsNotReceived) {
  frameWithControls(true, 0);
  const uint64_t started = sm.frame;
  frames(101);
  EXPECT_EQ(Alert::get(sm, started).type, "controlsWaiting");
}

TEST_F(AlertGetTest, UnresponsiveBySilenceAndEngagement) {
  struct Case {
    bool enabled;
    double silent;  // seconds since the last controlsState
    const char *type;
  } cases[] = {
      {true, 5.5, ""},  // 5 whole seconds: not yet
      {true, 6.5, "controlsUnresponsive"},
      {true, 14.5, "controlsUnresponsive"},
      {true, 15.5, "controlsUnresponsivePermanent"},
      {false, 6.5, "controlsUnresponsivePermanent"},
      {false, 5.5, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " silent " << c.silent);
    const uint64_t started = sm.frame;
    frameWithControls(c.enabled, c.silent);
    frames(101);
    const Alert a = Alert::get(sm, started);
    EXPECT_EQ(a.type, c.type);
    if (a.type == "controlsUnresponsive") {
      EXPECT_EQ(a.text1, "TAKE CONTROL IMMEDIATELY");
      EXPECT_EQ(a.text2, "Controls Unresponsive");
      EXPECT_EQ(a.size, AlertSize::FULL);
      EXPECT_EQ(a.sound, AudibleAlert::WARNING_IMMEDIATE);
    } else if (a.type == "controlsUnresponsivePermanent") {
      EXPECT_EQ(a.text1, "Controls Unresponsive");
      EXPECT_EQ(a.text2, "Reboot Device");
      EXPECT_EQ(a.size, AlertSize::MID);
      EXPECT_EQ(a.sound, AudibleAlert::NONE);
    }
  }
}

TEST_F(AlertGetTest, SilenceIsNotCountedInTheFirstFiveSeconds) {
  const uint64_t started = sm.frame;
  frameWithControls(true, 10);
  frames(98);  // 99 frames since going onroad
  EXPECT_TRUE(Alert::get(sm, started).equal({}));
  frames(2);
  EXPECT_EQ(Alert::get(sm, started).type, "controlsUnresponsive");
}

// ---- The window.

class TestWindow : public OnroadWindow {
 public:
  using OnroadWindow::alerts;
  using OnroadWindow::nvg;
  using OnroadWindow::OnroadWindow;
};

class OnroadWindowTest : public ::testing::Test {
 protected:
  TestEnv env;
  DrivenState d{{"controlsState", "longitudinalPlan", "liveCalibration"}};
  std::unique_ptr<TestWindow> w;

  void SetUp() override {
    w = std::make_unique<TestWindow>(nullptr, d.state.get());
    w->resize(W, H);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    QCoreApplication::processEvents();
    d.tick();
  }
  void TearDown() override { w.reset(); }

  void sendControls(const char *text1, const char *text2, AlertSize size, const char *type = "t") {
    MessageBuilder msg;
    auto cs = msg.initEvent().initControlsState();
    cs.setAlertText1(text1);
    cs.setAlertText2(text2);
    cs.setAlertSize(size);
    cs.setAlertType(type);
    d.pm->send("controlsState", msg);
  }
  // The window as shown; the road view's frame area stays whatever GL left.
  QImage image() { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Only the alert overlay, over black.
  QImage alertImage() {
    QImage img(w->alerts->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    w->alerts->render(&img, {}, {}, QWidget::DrawChildren);
    return img;
  }
  std::vector<DrawnText> alertTexts() {
    TextRecorder rec(w->alerts->width(), w->alerts->height());
    w->alerts->render(&rec, {}, {}, QWidget::DrawChildren);
    return rec.texts;
  }
  void tap(QPoint at) { QTest::mouseClick(w.get(), Qt::LeftButton, {}, at); }
  // A calibration after going onroad: the road view draws its world
  // objects, the profile buttons with them.
  void calibrate() {
    MessageBuilder msg;
    msg.initEvent().initLiveCalibration().setCalStatus(1);
    d.pm->send("liveCalibration", msg);
    d.tick();
    ASSERT_TRUE(d.state->worldObjectsVisible());
  }
};

TEST_F(OnroadWindowTest, BorderColourByStatus) {
  struct Case {
    UIStatus status;
    bool atl;
    QColor color;
  } cases[] = {
      {STATUS_DISENGAGED, false, QColor(0x17, 0x33, 0x49)}, {STATUS_OVERRIDE, false, QColor(0x91, 0x9b, 0x95)},
      {STATUS_ENGAGED, false, QColor(0x17, 0x86, 0x44)},    {STATUS_WARNING, false, QColor(0xDA, 0x6F, 0x25)},
      {STATUS_ALERT, false, QColor(0xC9, 0x22, 0x31)},      {STATUS_DISENGAGED, true, QColor(0x22, 0xa0, 0xdc)},
      {STATUS_ENGAGED, true, QColor(0x17, 0x86, 0x44)},  // lane keeping shows only while disengaged
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " atl " << c.atl);
    d.state->status = c.status;
    d.state->scene.qxAtl = c.atl;
    w->updateState(*d.state);
    const QImage img = image();
    for (QPoint p : {QPoint(0, 0), QPoint(kBorder - 1, H / 2), QPoint(W / 2, H - 1), QPoint(W - 1, 500),
                     QPoint(W - kBorder, kBorder)}) {
      EXPECT_EQ(img.pixelColor(p), c.color) << p.x() << "," << p.y();
    }
  }
  // The road view fills the rest.
  EXPECT_EQ(QRect(w->nvg->mapTo(w.get(), QPoint()), w->nvg->size()),
            QRect(kBorder, kBorder, W - 2 * kBorder, H - 2 * kBorder));
}

TEST_F(OnroadWindowTest, AlertSizes) {
  const int oh = H - 2 * kBorder;  // the overlay's height
  struct Case {
    AlertSize size;
    const char *text1, *text2;
    int height;
    QStringList texts;      // drawn, in order
    QList<int> font_sizes;  // their point sizes as configured
  } cases[] = {
      {AlertSize::SMALL, "Take Over", "ignored", 271, {"Take Over"}, {74}},
      {AlertSize::MID, "Brake!", "Risk of Collision", 420, {"Brake!", "Risk of Collision"}, {88, 66}},
      {AlertSize::FULL, "Take Control", "Steering Fault", oh, {"Take Control", "Steering Fault"}, {177, 88}},
      {AlertSize::FULL, "Controls Unresponsive Now", "Reboot", oh, {"Controls Unresponsive Now", "Reboot"}, {132, 88}},
  };
  d.state->status = STATUS_ALERT;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text1);
    sendControls(c.text1, c.text2, c.size);
    d.tick();
    const QImage img = alertImage();
    // The box: the status colour over black, darker towards its bottom.
    const int top = oh - c.height;
    const QColor upper = img.pixelColor(5, top + 2), lower = img.pixelColor(5, oh - 2);
    EXPECT_NEAR(upper.red(), 0xC9, 3);
    EXPECT_NEAR(upper.green(), 0x22, 3);
    EXPECT_EQ(lower, upper) << "an opaque colour hides the shade";
    if (top > 0) {
      EXPECT_EQ(img.pixelColor(5, top - 2), QColor(Qt::black));
    }

    const auto texts = alertTexts();
    QStringList drawn;
    for (const auto &t : texts) drawn << t.text;
    EXPECT_EQ(drawn, c.texts);
    for (int i = 0; i < std::min<int>(texts.size(), c.font_sizes.size()); i++) {
      EXPECT_EQ(texts[i].font.pointSize() > 0 ? texts[i].font.pointSize() : texts[i].pixel_size, c.font_sizes[i]);
      EXPECT_EQ(texts[i].color, QColor(Qt::white));
    }
  }
}

// With a see-through status colour only the dark shade is behind the text.
TEST_F(OnroadWindowTest, LaneKeepingColourLeavesOnlyTheShade) {
  d.state->status = STATUS_DISENGAGED;
  sendControls("Lane Keeping", "", AlertSize::SMALL);
  d.tick();
  // The tick recomputes the flag from the bus: set it between ticks.
  d.state->scene.qxAtl = true;
  w->updateState(*d.state);
  EXPECT_EQ(w->alerts->background(), bg_colors[STATUS_ALKA]);
  const QImage img = alertImage();
  const QColor upper = img.pixelColor(5, H - 2 * kBorder - 269), lower = img.pixelColor(5, H - 2 * kBorder - 2);
  EXPECT_LT(upper.blue(), 10);
  EXPECT_NEAR(upper.red(), upper.green(), 1);
  EXPECT_GT(upper.blue() + 1, lower.blue());
  EXPECT_EQ(image().pixelColor(0, 0), QColor(0x22, 0xa0, 0xdc));
}

TEST_F(OnroadWindowTest, SyntheticAlertsOnTheWindow) {
  d.state->scene.started_frame = d.state->sm->frame;
  d.tick(100);
  EXPECT_EQ(w->alerts->currentAlert().size, AlertSize::NONE);
  d.tick();
  EXPECT_EQ(w->alerts->currentAlert().type, "controlsWaiting");
  EXPECT_EQ(w->alerts->background(), bg_colors[STATUS_DISENGAGED]);
  // Controls come up: their (empty) alert replaces it.
  sendControls("", "", AlertSize::NONE, "");
  d.tick();
  EXPECT_EQ(w->alerts->currentAlert().size, AlertSize::NONE);
  // A transition clears whatever is shown.
  sendControls("Brake!", "", AlertSize::MID);
  d.tick();
  EXPECT_EQ(w->alerts->currentAlert().text1, "Brake!");
  w->offroadTransition(false);
  EXPECT_TRUE(w->alerts->currentAlert().equal({}));
}

TEST_F(OnroadWindowTest, SameAlertWithNewColourRepaints) {
  d.state->status = STATUS_ENGAGED;
  sendControls("Brake!", "", AlertSize::MID);
  d.tick();
  EXPECT_EQ(w->alerts->background(), bg_colors[STATUS_ENGAGED]);
  d.state->status = STATUS_ALERT;
  sendControls("Brake!", "", AlertSize::MID);
  d.tick();
  EXPECT_EQ(w->alerts->background(), bg_colors[STATUS_ALERT]);
}

// The buttons as the road view draws them: 160 px squares 240 px above its
// bottom, the first 380 px left of its right edge, the next 170 px further.
TEST_F(OnroadWindowTest, ProfileButtonsCycle) {
  const QPoint origin = w->nvg->mapTo(w.get(), QPoint());
  const int right = w->nvg->width() - 1;  // in the view
  // The centre of the first slot, in window coordinates.
  const QPoint follow_slot = origin + QPoint(right - 380 + 80, w->nvg->height() - 240 + 80);
  const QPoint second_slot = follow_slot - QPoint(170, 0);
  struct Case {
    bool follow_ctrl, accel_ctrl;
    QPoint at;
    const char *param;
  } cases[] = {
      {true, false, follow_slot, "qx_following_profile"},
      {true, true, follow_slot, "qx_following_profile"},
      {true, true, second_slot, "qx_accel_profile"},
      {false, true, follow_slot, "qx_accel_profile"},
  };
  Params params;
  UIScene &scene = d.state->scene;
  // Not drawn before the calibration: nothing is taken.
  scene.qxFollowingProfileCtrl = scene.qxAccelProfileCtrl = true;
  tap(follow_slot);
  tap(second_slot);
  EXPECT_EQ(params.get("qx_following_profile"), "");
  EXPECT_EQ(params.get("qx_accel_profile"), "");
  calibrate();
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.param << " follow " << c.follow_ctrl << " accel " << c.accel_ctrl);
    scene.qxFollowingProfileCtrl = c.follow_ctrl;
    scene.qxAccelProfileCtrl = c.accel_ctrl;
    int &value = std::string(c.param) == "qx_following_profile" ? scene.qxFollowingProfile : scene.qxAccelProfile;
    for (auto [from, to] : {std::pair{0, "1"}, std::pair{1, "2"}, std::pair{2, "0"}, std::pair{7, "0"}}) {
      value = from;
      params.remove("qx_last_modified");
      const qint64 before = QDateTime::currentMSecsSinceEpoch();
      tap(c.at);
      EXPECT_EQ(params.get(c.param), to) << "from " << from;
      const qint64 stamp = QString::fromStdString(params.get("qx_last_modified")).toLongLong();
      EXPECT_GE(stamp, before);
      EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
    }
  }
  params.remove("qx_following_profile");
  params.remove("qx_accel_profile");
  // Just outside a square, or with its button hidden: nothing written.
  scene.qxFollowingProfileCtrl = true;
  scene.qxAccelProfileCtrl = false;
  for (QPoint miss : {second_slot, follow_slot + QPoint(81, 0), follow_slot + QPoint(0, 81)}) {
    tap(miss);
    EXPECT_EQ(params.get("qx_following_profile"), "") << miss.x() << "," << miss.y();
    EXPECT_EQ(params.get("qx_accel_profile"), "");
  }
  // The squares are the road view's, inside the border: a tap in the square
  // the window's own coordinates would give, but outside the drawn one, misses.
  tap(QPoint(W - 1 - 380 + 150, H - 240 + 150));
  EXPECT_EQ(params.get("qx_following_profile"), "");
}

// Every corner pixel of each drawn square is in it; the pixel diagonally
// outside each corner, and beside it on either axis, is not.
TEST_F(OnroadWindowTest, ProfileButtonCornersHitAndOnePixelOutsideMisses) {
  calibrate();
  Params params;
  UIScene &scene = d.state->scene;
  scene.qxFollowingProfileCtrl = scene.qxAccelProfileCtrl = true;
  const QPoint origin = w->nvg->mapTo(w.get(), QPoint());
  const int right = w->nvg->width() - 1, top = w->nvg->height() - 240;
  struct Square {
    int left;
    const char *param;
  } squares[] = {{right - 380, "qx_following_profile"}, {right - 550, "qx_accel_profile"}};
  for (const auto &sq : squares) {
    SCOPED_TRACE(sq.param);
    const QPoint corners[] = {{sq.left, top}, {sq.left + 159, top}, {sq.left, top + 159}, {sq.left + 159, top + 159}};
    const QPoint out[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; i++) {
      params.remove(sq.param);
      scene.qxFollowingProfile = scene.qxAccelProfile = 0;
      tap(origin + corners[i]);
      EXPECT_EQ(params.get(sq.param), "1") << "corner " << i;
      for (QPoint step : {out[i], QPoint(out[i].x(), 0), QPoint(0, out[i].y())}) {
        const QPoint at = corners[i] + step;
        // Beside a corner that faces the other square is that square's gap.
        params.remove("qx_following_profile");
        params.remove("qx_accel_profile");
        tap(origin + at);
        EXPECT_EQ(params.get("qx_following_profile"), "") << at.x() << "," << at.y();
        EXPECT_EQ(params.get("qx_accel_profile"), "") << at.x() << "," << at.y();
      }
    }
  }
}

TEST_F(OnroadWindowTest, SpeedLimitSignTapToggles) {
  Params params;
  UIScene &scene = d.state->scene;
  // No speed limit: the tap is not taken.
  scene.speed_limit_control_enabled = false;
  tap({150, 400});
  EXPECT_FALSE(scene.speed_limit_control_enabled);
  EXPECT_EQ(params.get("SpeedLimitControl"), "");

  MessageBuilder msg;
  msg.initEvent().initLongitudinalPlan().setSpeedLimit(20.0f);
  d.pm->send("longitudinalPlan", msg);
  d.tick();
  struct Case {
    QPoint at;
    bool taken;
  } cases[] = {{{150, 400}, true},  {{10, 227}, true},   {{293, 510}, true}, {{150, 400}, true},
               {{294, 400}, false}, {{150, 511}, false}, {{9, 300}, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
    const bool was = scene.speed_limit_control_enabled;
    const double before = seconds_since_boot();
    scene.last_speed_limit_sign_tap = 0;
    tap(c.at);
    if (c.taken) {
      EXPECT_EQ(scene.speed_limit_control_enabled, !was);
      EXPECT_EQ(params.get("SpeedLimitControl"), was ? "0" : "1");
      EXPECT_GE(scene.last_speed_limit_sign_tap, before);
    } else {
      EXPECT_EQ(scene.speed_limit_control_enabled, was);
      EXPECT_EQ(scene.last_speed_limit_sign_tap, 0);
    }
  }
}

}  // namespace
