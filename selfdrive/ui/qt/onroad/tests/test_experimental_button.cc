// The experimental-mode button: shown and enabled from the bus and the
// parameters, written only by a tap.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "common/params.h"
#include "selfdrive/ui/qt/onroad/experimental_button.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

class ExperimentalButtonTest : public ::testing::Test {
 protected:
  TestEnv env;
  DrivenState d{{"controlsState", "carParams"}};
  // On a black page, as over the road view.
  QWidget page;
  ExperimentalButton &btn = *new ExperimentalButton(&page);

  void SetUp() override {
    MessageBuilder msg;
    msg.initEvent().initCarParams().setLanvikLongitudinalControl(true);
    d.pm->send("carParams", msg);
    page.setStyleSheet("background-color: black;");
    page.resize(300, 300);
    page.show();
  }

  void tick(bool experimental = false, bool engageable = true) {
    MessageBuilder msg;
    auto cs = msg.initEvent().initControlsState();
    cs.setEngageable(engageable);
    cs.setExperimentalMode(experimental);
    d.pm->send("controlsState", msg);
    d.tick();
    btn.updateState(*d.state);
  }
};

TEST_F(ExperimentalButtonTest, ShownWhileControlsCanEngage) {
  EXPECT_FALSE(btn.isVisible());  // until the first update
  tick(false, false);
  EXPECT_FALSE(btn.isVisible());
  tick(false, true);
  EXPECT_TRUE(btn.isVisible());
}

TEST_F(ExperimentalButtonTest, EnabledWhenConfirmedAndAvailable) {
  struct Case {
    const char *name;
    bool confirmed, experimental_long_available, experimental_long_enabled, long_control;
    bool enabled;
  } cases[] = {
      {"not confirmed", false, false, false, true, false},
      {"confirmed, own longitudinal control", true, false, false, true, true},
      {"confirmed, no longitudinal control", true, false, false, false, false},
      {"confirmed, experimental longitudinal off", true, true, false, true, false},
      {"confirmed, experimental longitudinal on", true, true, true, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Params().putBool("ExperimentalModeConfirmed", c.confirmed);
    Params().putBool("ExperimentalLongitudinalEnabled", c.experimental_long_enabled);
    MessageBuilder msg;
    auto cp = msg.initEvent().initCarParams();
    cp.setExperimentalLongitudinalAvailable(c.experimental_long_available);
    cp.setLanvikLongitudinalControl(c.long_control);
    d.pm->send("carParams", msg);
    tick();
    EXPECT_TRUE(btn.isVisible());  // shown even when it cannot be used
    EXPECT_EQ(btn.isEnabled(), c.enabled);
  }
}

TEST_F(ExperimentalButtonTest, TapWritesOnceAndTheNextTickDoesNotWriteBack) {
  Params params;
  params.putBool("ExperimentalModeConfirmed", true);
  tick(false);
  ASSERT_TRUE(btn.isEnabled());
  EXPECT_FALSE(params.getBool("ExperimentalMode"));
  EXPECT_EQ(params.get("ExperimentalMode"), "");  // following the bus wrote nothing

  QTest::mouseClick(&btn, Qt::LeftButton);
  EXPECT_EQ(params.get("ExperimentalMode"), "1");
  EXPECT_TRUE(btn.isChecked());

  // Controls have not switched yet: the button shows their state again and
  // nothing is written (a write would recreate the removed value).
  params.remove("ExperimentalMode");
  QSignalSpy toggled(&btn, &QPushButton::toggled);
  tick(false);
  EXPECT_FALSE(btn.isChecked());
  EXPECT_EQ(params.get("ExperimentalMode"), "");
  tick(true);
  EXPECT_TRUE(btn.isChecked());
  EXPECT_EQ(params.get("ExperimentalMode"), "");
  EXPECT_EQ(toggled.count(), 0);

  // Tapping the checked button switches the mode off.
  QTest::mouseClick(&btn, Qt::LeftButton);
  EXPECT_EQ(params.get("ExperimentalMode"), "0");
  tick(true);
  EXPECT_EQ(params.get("ExperimentalMode"), "0");
}

TEST_F(ExperimentalButtonTest, DisabledButtonIgnoresTaps) {
  tick(false);
  ASSERT_FALSE(btn.isEnabled());
  QTest::mouseClick(&btn, Qt::LeftButton);
  EXPECT_EQ(Params().get("ExperimentalMode"), "");
  EXPECT_FALSE(btn.isChecked());
}

TEST_F(ExperimentalButtonTest, ShowsTheWheelOfItsMode) {
  tick(false);
  QImage normal = btn.grab().toImage();
  tick(true);
  QImage experimental = btn.grab().toImage();
  ASSERT_EQ(normal.size(), QSize(192, 192));
  // A dark disc with the icon in it: the white wheel's rim on the left, or the
  // warm one's.
  QColor rim = normal.pixelColor(24 + 15, 96);
  EXPECT_GT(rim.lightness(), 200);
  EXPECT_LT(rim.saturation(), 30);
  QColor warm = experimental.pixelColor(24 + 15, 96);
  EXPECT_GT(warm.red(), 200);
  EXPECT_GT(warm.saturation(), 120);
  // Elsewhere only the dark disc.
  EXPECT_EQ(normal.pixelColor(96, 24 + 3), QColor(0, 0, 0));
}

}  // namespace
