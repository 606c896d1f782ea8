// The toggles panel: which switches the connected car allows, their locks,
// the confirmations, and opening a row's description from elsewhere.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/experimental_mode.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/offroad/tests/driving_settings_util.h"
#include "selfdrive/ui/qt/offroad/toggles_panel.h"
#include "selfdrive/ui/qt/window.h"

namespace {

const QString E2E = "Experimental Mode";
const QString LONG = "Experimental lanvik Longitudinal Control";
const QString UNAVAILABLE =
    "Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal "
    "control.";
const QString PLAIN_START = "lanvik defaults to driving in <b>chill mode</b>.";

class TogglesPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR); }

  // A settings window on the Toggles panel, built after the store is set.
  void open() {
    window = std::make_unique<SettingsWindow>();
    window->setFixedSize(2160, 1080);
    window->show();
    window->setCurrentPanel(SettingsWindow::Toggles);
    settle();
    panel = qobject_cast<TogglesPanel *>(window->panel(SettingsWindow::Toggles));
    ASSERT_NE(panel, nullptr);
    e2e = rowTitled(panel, E2E);
    long_row = rowTitled(panel, LONG);
    ASSERT_NE(e2e, nullptr);
    ASSERT_NE(long_row, nullptr);
  }
  // Leaves the panel and comes back: availability is decided on each show.
  void reopen() {
    window->setCurrentPanel(SettingsWindow::Device);
    window->setCurrentPanel(SettingsWindow::Toggles);
    settle();
  }
  Toggle *toggleOf(ParamControl *row) { return row->findChild<Toggle *>(); }

  TestEnv env;
  Params params;
  std::unique_ptr<SettingsWindow> window;
  TogglesPanel *panel = nullptr;
  ParamControl *e2e = nullptr;
  ParamControl *long_row = nullptr;
};

TEST_F(TogglesPanelTest, TheCarDecidesWhetherExperimentalModeIsOffered) {
  const struct {
    bool control, available, release;
    const char *long_key;  // stored ExperimentalLongitudinalEnabled
    bool e2e_enabled, long_shown;
    const char *long_after, *e2e_after;  // stored keys after the show ("" removed)
    const char *reason;                  // the bold text before the description, "" none
  } cases[] = {
      // The car's own longitudinal control: offered, nothing to enable.
      {true, false, false, "1", true, false, "", "1", ""},
      {true, false, true, "", true, false, "", "1", ""},
      // Stock ACC, nothing experimental: never offered.
      {false, false, false, "1", false, false, "", "", "lanvik longitudinal control may come in a future update."},
      {false, false, true, "", false, false, "", "", "lanvik longitudinal control may come in a future update."},
      // Experimental longitudinal control available: offered once it is on.
      {false, true, false, "1", true, true, "1", "1", ""},
      {true, true, false, "1", true, true, "1", "1", ""},
      {false, true, false, "0", false, true, "0", "",
       "Enable experimental longitudinal control to allow Experimental mode."},
      {false, true, false, "", false, true, "", "",
       "Enable experimental longitudinal control to allow Experimental mode."},
      // ... but not on a release branch, whatever was stored.
      {false, true, true, "1", false, false, "", "",
       "An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on "
       "non-release branches."},
      {true, true, true, "1", false, false, "", "",
       "An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on "
       "non-release branches."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "control " << c.control << " available " << c.available << " release "
                                      << c.release << " long \"" << c.long_key << "\"");
    params.put("CarParamsPersistent", carParams(c.control, c.available));
    params.putBool("IsReleaseBranch", c.release);
    params.remove("ExperimentalLongitudinalEnabled");
    if (*c.long_key) params.put("ExperimentalLongitudinalEnabled", c.long_key);
    params.put("ExperimentalMode", "1");
    open();

    EXPECT_EQ(toggleOf(e2e)->getEnabled(), c.e2e_enabled);
    EXPECT_EQ(long_row->isVisible(), c.long_shown);
    EXPECT_EQ(params.get("ExperimentalLongitudinalEnabled"), c.long_after);
    EXPECT_EQ(params.get("ExperimentalMode"), c.e2e_after);
    // The switch follows a removed key at once.
    EXPECT_EQ(toggleOf(e2e)->on, *c.e2e_after == '1');

    const QString desc = e2e->getDescription();
    if (*c.reason) {
      const bool with_u = !c.available || c.release;
      EXPECT_TRUE(
          desc.startsWith("<b>" + (with_u ? UNAVAILABLE + " " : QString()) + c.reason + "</b><br><br>" + PLAIN_START))
          << desc.toStdString();
    } else {
      EXPECT_TRUE(desc.startsWith(PLAIN_START)) << desc.toStdString();
    }
    // The taco heads the first feature.
    EXPECT_TRUE(desc.contains(QString::fromUtf8("<h4>\U0001F32E End-to-End Longitudinal Control \U0001F32E</h4>")));
    window.reset();
  }
}

TEST_F(TogglesPanelTest, UnreadableCarParamsCountAsAbsent) {
  const std::string valid = carParams(false, false);
  const std::string cases[] = {
      "",                                                            // absent
      "x",                                                           // shorter than a word
      "junk that is not a message at all",                           // not aligned, not a message
      valid.substr(0, valid.size() / 2),                             // cut short
      std::string("\xff\xff\xff\x7f", 4) + std::string(60, '\xab'),  // claims two billion segments
      std::string("\x00\x00\x00\x00\xff\xff\xff\x0f", 8),            // a segment far past the end
  };
  for (const std::string &stored : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << stored.size() << " bytes");
    params.put("CarParamsPersistent", stored);
    params.put("ExperimentalMode", "1");
    params.put("ExperimentalLongitudinalEnabled", "1");
    open();
    // Neither enabled nor disabled by the car; nothing removed.
    EXPECT_TRUE(toggleOf(e2e)->getEnabled());
    EXPECT_FALSE(long_row->isVisible());
    EXPECT_EQ(params.get("ExperimentalMode"), "1");
    EXPECT_EQ(params.get("ExperimentalLongitudinalEnabled"), "1");
    EXPECT_TRUE(e2e->getDescription().startsWith(PLAIN_START)) << e2e->getDescription().toStdString();
    window.reset();
  }
}

TEST_F(TogglesPanelTest, CarParamsOfAnyLengthDecode) {
  // Trailing bytes after the message, as a longer write leaves them, leave
  // the stored value readable.
  for (size_t extra : {0, 1, 3, 7, 8, 13}) {
    SCOPED_TRACE(::testing::Message() << extra << " extra bytes");
    params.put("CarParamsPersistent", carParams(false, false) + std::string(extra, '\0'));
    params.put("ExperimentalMode", "1");
    open();
    EXPECT_FALSE(toggleOf(e2e)->getEnabled());
    EXPECT_EQ(params.get("ExperimentalMode"), "");
    window.reset();
  }
}

TEST_F(TogglesPanelTest, LockedSwitchesShowTheirStateButDoNotFlip) {
  const struct {
    QString title;
    const char *key;
  } rows[] = {{"Record and Upload Driver Camera", "RecordFront"}, {E2E, "ExperimentalMode"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.key);
    params.put(r.key, "1");
    params.put(std::string(r.key) + "Lock", "1");
    params.put("ExperimentalModeConfirmed", "1");
    // A car that offers experimental mode: the availability check must not
    // unlock the locked switch.
    params.put("CarParamsPersistent", carParams(true, false));
    open();
    ParamControl *row = rowTitled(panel, r.title);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(toggleOf(row)->on);
    EXPECT_FALSE(toggleOf(row)->getEnabled());
    reopen();
    EXPECT_FALSE(toggleOf(row)->getEnabled());
    tap(toggleOf(row));
    settle();
    EXPECT_TRUE(toggleOf(row)->on);
    EXPECT_EQ(params.get(r.key), "1");
    window.reset();
    params.remove(std::string(r.key) + "Lock");
  }
  // Unlocked rows flip.
  open();
  ParamControl *row = rowTitled(panel, "Record and Upload Driver Camera");
  EXPECT_TRUE(toggleOf(row)->getEnabled());
  tap(toggleOf(row));
  settle();
  EXPECT_EQ(params.get("RecordFront"), "0");
}

TEST_F(TogglesPanelTest, ExperimentalModeAsksUntilConfirmedOnce) {
  params.put("CarParamsPersistent", carParams(true, false));
  params.put("ExperimentalMode", "0");
  open();
  const struct {
    const char *answer;
    bool dialog;
    const char *key_after;
  } steps[] = {
      {"Cancel", true, "0"},
      {"Enable", true, "1"},
      // Turning off never asks; turning on again does not once confirmed.
      {"Cancel", false, "0"},
      {"Cancel", false, "1"},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(::testing::Message() << "answer " << s.answer << " expecting \"" << s.key_after << "\"");
    DialogAnswers answer(QStringList{s.answer});
    tap(toggleOf(e2e));
    settle();
    EXPECT_EQ((answer.opened > 0), s.dialog);
    EXPECT_EQ(params.get("ExperimentalMode"), s.key_after);
  }
  EXPECT_EQ(params.get("ExperimentalModeConfirmed"), "1");
}

TEST_F(TogglesPanelTest, LongitudinalAsksEveryTimeAndActsAtOnce) {
  params.put("CarParamsPersistent", carParams(false, true));
  params.remove("ExperimentalLongitudinalEnabled");
  params.put("ExperimentalModeConfirmed", "1");
  open();
  ASSERT_TRUE(long_row->isVisible());
  ASSERT_FALSE(toggleOf(e2e)->getEnabled());

  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    // Cancelled: nothing changes.
    {
      DialogAnswers answer(QStringList{"Cancel"});
      tap(toggleOf(long_row));
      settle();
      EXPECT_TRUE((answer.opened > 0));
      EXPECT_FALSE(toggleOf(e2e)->getEnabled());
    }
    // Accepted: experimental mode offered without leaving the panel.
    {
      DialogAnswers answer(QStringList{"Enable"});
      tap(toggleOf(long_row));
      settle();
      EXPECT_TRUE((answer.opened > 0));
      EXPECT_EQ(params.get("ExperimentalLongitudinalEnabled"), "1");
      EXPECT_TRUE(toggleOf(e2e)->getEnabled());
      EXPECT_TRUE(e2e->getDescription().startsWith(PLAIN_START));
    }
    {
      DialogAnswers answer(QStringList{"Enable"});
      tap(toggleOf(e2e));
      settle();
      EXPECT_FALSE((answer.opened > 0)) << "asked again once confirmed";
      EXPECT_EQ(params.get("ExperimentalMode"), "1");
    }
    // Off again: experimental mode withdrawn and cleared at once.
    {
      DialogAnswers answer(QStringList{"Cancel"});
      tap(toggleOf(long_row));
      settle();
      EXPECT_FALSE((answer.opened > 0));
      EXPECT_EQ(params.get("ExperimentalLongitudinalEnabled"), "0");
      EXPECT_FALSE(toggleOf(e2e)->getEnabled());
      EXPECT_FALSE(toggleOf(e2e)->on);
      EXPECT_EQ(params.get("ExperimentalMode"), "");
    }
  }
}

TEST_F(TogglesPanelTest, ExpandOpensTheRowsDescriptionAndIgnoresUnknownKeys) {
  params.put("CarParamsPersistent", carParams(false, false));
  open();
  EXPECT_FALSE(descriptionShown(e2e));
  // Unknown keys change nothing (and do not crash).
  for (const char *key : {"NoSuchToggle", "", "ExperimentalModeLock"}) {
    panel->expandToggleDescription(key);
  }
  for (ParamControl *row : panel->findChildren<ParamControl *>()) {
    EXPECT_FALSE(descriptionShown(row));
  }
  panel->expandToggleDescription("ExperimentalMode");
  EXPECT_TRUE(descriptionShown(e2e));
  EXPECT_TRUE(e2e->getDescription().startsWith("<b>" + UNAVAILABLE));
}

TEST_F(TogglesPanelTest, TheTacoIsDrawnInColour) {
  // Inter has no emoji: the colour emoji font must stand in, or the taco is
  // a grey box in the description.
  params.put("CarParamsPersistent", carParams(true, false));
  open();
  panel->expandToggleDescription("ExperimentalMode");
  settle();
  QLabel *desc = nullptr;
  for (QLabel *l : e2e->findChildren<QLabel *>()) {
    if (l->text() == e2e->getDescription()) desc = l;
  }
  ASSERT_NE(desc, nullptr);
  const QImage img = desc->grab().toImage();
  int coloured = 0;
  for (int y = 0; y < img.height(); y++) {
    for (int x = 0; x < img.width(); x++) {
      if (img.pixelColor(x, y).hsvSaturation() > 120 && img.pixelColor(x, y).value() > 120) coloured++;
    }
  }
  // Two tacos of about 50 px: hundreds of coloured pixels; the text is grey.
  EXPECT_GT(coloured, 200);
}

TEST_F(TogglesPanelTest, HomeButtonOpensTogglesWithExperimentalModeDescribed) {
  for (const char *key : {"HasAcceptedTerms", "CompletedTrainingVersion", "TermsVersion", "TrainingVersion"}) {
    params.put(key, "1");
  }
  params.put("CarParamsPersistent", carParams(true, false));
  MainWindow w;
  w.setFixedSize(2160, 1080);
  w.show();
  ASSERT_EQ(w.currentPage(), w.home());
  auto *button = w.home()->findChild<ExperimentalModeButton *>();
  ASSERT_NE(button, nullptr);
  button->click();
  settle();
  EXPECT_EQ(w.currentPage(), w.settings());
  auto *toggles = w.settings()->panel(SettingsWindow::Toggles);
  ASSERT_NE(toggles, nullptr);
  EXPECT_TRUE(toggles->isVisible());
  ParamControl *row = rowTitled(toggles, E2E);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(descriptionShown(row));
  EXPECT_TRUE(toggleOf(row)->getEnabled());
}

}  // namespace
