// The onroad window at 2160x1080: its status border, the alert overlay with
// the alerts made when controls go silent, and the taps on the profile
// buttons and the speed-limit sign. Painted headless into images (the road
// view's GL frame is not needed here).

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "common/params.h"
#include "common/timing.h"
#include "selfdrive/ui/qt/onroad/onroad_window.h"
#include "selfdrive/ui/qt/onroad/tests/text_recorder.h"
#include "selfdrive/ui/tests/ui_test_env.h"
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
  DrivenState d{{"controlsState", "longitudinalPlan"}};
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

// Taps cycle a profile inside the square the road view drew for its
// button (in the view's coordinates, inside the border).
TEST_F(OnroadWindowTest, ProfileButtonsCycleWhereDrawn) {
  const QPoint origin = w->nvg->mapTo(w.get(), QPoint());
  const QRect follow_btn(w->nvg->width() - 380, w->nvg->height() - 240, 160, 160);
  const QRect accel_btn = follow_btn.translated(-170, 0);
  w->nvg->following_profile_btn = follow_btn;
  w->nvg->accel_profile_btn = accel_btn;
  const QPoint follow_at = origin + follow_btn.center(), accel_at = origin + accel_btn.center();

  Params params;
  UIScene &scene = d.state->scene;
  scene.qxFollowingProfileCtrl = scene.qxAccelProfileCtrl = true;
  for (auto [at, param] : {std::pair{follow_at, "qx_following_profile"}, std::pair{accel_at, "qx_accel_profile"}}) {
    SCOPED_TRACE(param);
    int &value = std::string(param) == "qx_following_profile" ? scene.qxFollowingProfile : scene.qxAccelProfile;
    for (auto [from, to] : {std::pair{0, "1"}, std::pair{1, "2"}, std::pair{2, "0"}, std::pair{7, "0"}}) {
      value = from;
      params.remove("qx_last_modified");
      const qint64 before = QDateTime::currentMSecsSinceEpoch();
      tap(at);
      EXPECT_EQ(params.get(param), to) << "from " << from;
      const qint64 stamp = QString::fromStdString(params.get("qx_last_modified")).toLongLong();
      EXPECT_GE(stamp, before);
      EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
    }
  }
  params.remove("qx_following_profile");
  params.remove("qx_accel_profile");
  // Just outside a square, or inside it in the window's own coordinates
  // but outside the drawn one: nothing written.
  for (QPoint miss : {follow_at + QPoint(81, 0), follow_at + QPoint(0, 81), follow_btn.topLeft() + QPoint(5, 5)}) {
    tap(miss);
    EXPECT_EQ(params.get("qx_following_profile"), "") << miss.x() << "," << miss.y();
    EXPECT_EQ(params.get("qx_accel_profile"), "");
  }
}

// Until a paint draws the buttons (or with their option off) a tap in the
// lower right writes nothing and goes on to the parent, where it toggles
// the sidebar.
TEST_F(OnroadWindowTest, ProfileTapsNeedADrawnButton) {
  const QPoint origin = w->nvg->mapTo(w.get(), QPoint());
  const QRect follow_btn(w->nvg->width() - 380, w->nvg->height() - 240, 160, 160);
  Params params;
  UIScene &scene = d.state->scene;
  const struct { bool drawn, ctrl; } cases[] = {{false, true}, {false, false}, {true, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "drawn " << c.drawn << " ctrl " << c.ctrl);
    w->nvg->following_profile_btn = w->nvg->accel_profile_btn = c.drawn ? follow_btn : QRect();
    scene.qxFollowingProfileCtrl = scene.qxAccelProfileCtrl = c.ctrl;
    for (QPoint at : {origin + follow_btn.center(), origin + follow_btn.center() - QPoint(170, 0)}) {
      QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w.get(), &press);
      EXPECT_FALSE(press.isAccepted()) << "the tap must reach the parent";
      EXPECT_EQ(params.get("qx_following_profile"), "");
      EXPECT_EQ(params.get("qx_accel_profile"), "");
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
