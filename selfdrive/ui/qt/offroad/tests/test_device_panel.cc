/*
 * Drives the device panel's rows and dialogs as a user would, then checks the stored params, the
 * emitted signals and the exit status of the event loop. A click that opens a modal dialog returns
 * after the dialog closes, so each test registers what will answer the dialog before it clicks.
 * The language tests click inside a loop of their own to catch the application exit that stands
 * for a restart, and clear that exit before the next dialog. The calibration text is also tested
 * without a panel, on whole and damaged messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QEventLoop>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "common/timing.h"
#include "common/util.h"
#include "common/watchdog.h"
#include "selfdrive/ui/core/calibration_text.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/core/util.h"
#include "selfdrive/ui/qt/offroad/device_panel.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_test_util.h"
#include "selfdrive/ui/testing/painted.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// Turns degrees into radians, the unit of the stored angles: 2.4 degrees are about 0.042.
const double DEG = M_PI / 180.0;
const QString BASE =
    "lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is "
    "continuously calibrating, resetting is rarely required.";

// A stored liveCalibration event.
std::string calibration(int status, std::vector<float> rpy) {
  MessageBuilder msg;
  auto cal = msg.initEvent().initLiveCalibration();
  cal.setCalStatus(status);
  // Sized by the caller, so a case can store two angles or none. Index 1 is the pitch and index 2
  // the yaw.
  auto list = cal.initRpyCalib(rpy.size());
  for (size_t i = 0; i < rpy.size(); i++) list.set(i, rpy[i]);
  auto bytes = msg.toBytes();
  return std::string(bytes.begin(), bytes.end());
}

// A well-formed event of another kind: it can be read as an event but holds no calibration.
std::string carParamsEvent() {
  MessageBuilder msg;
  msg.initEvent().initCarParams().setCarName("x");
  auto bytes = msg.toBytes();
  return std::string(bytes.begin(), bytes.end());
}

// Makes uiState()->engaged() answer as asked: onroad with an enabled
// controlsState, or offroad. The message outlives every reader of it.
void setEngaged(bool engaged) {
  static MessageBuilder msg;
  msg.initEvent().initControlsState().setEnabled(engaged);
  uiState()->scene.started = engaged;
  uiState()->sm->update_msgs(nanos_since_boot(), {{"controlsState", msg.getRoot<tavlo::Event>().asReader()}});
}

// Clears the request to leave the event loops that an application exit
// leaves behind; without it every later dialog would return at once.
void clearExitRequest() {
  // A quit called before the loop runs would be lost, so it is queued; exec() then drops the old
  // request as it starts and ends on the queued one.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
}

uint64_t heartbeat() {
  std::string s = util::read_file(watchdog_path());
  // A missing file or one of another size gives all ones, which equals neither 0 nor 12345, the
  // two values the language test expects.
  uint64_t v = ~0ull;
  if (s.size() == sizeof(v)) std::memcpy(&v, s.data(), sizeof(v));
  return v;
}

class DevicePanelTest : public DialogHost {
 protected:
  DevicePanelTest() {
    // The tests run event loops, in which these timers would fire and do the UI state's periodic
    // work between a test's steps.
    for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
    setEngaged(false);
  }
  ~DevicePanelTest() override {
    // The UI state is shared by the tests of this process, so it is put back here, where a test
    // that ended early in an ASSERT passes too.
    storage.clear();
    setEngaged(false);
  }

  // The panel as the window builds it, on the host's page.
  std::unique_ptr<DevicePanel> panel() {
    auto p = std::make_unique<DevicePanel>(nullptr);
    // Changing the parent hides a widget, so show() has to come after it. The caller still owns
    // the panel: deleting it first takes it off the page's list of children.
    p->setParent(page);
    p->setGeometry(page->rect());
    p->show();
    QTest::qWait(10);
    return p;
  }
  // Clicks `btn` inside an event loop of its own, so an application exit
  // shows as that loop's status; -2 when nothing ended it. `arm` runs just
  // before the click (to drive the dialog it opens).
  static int clickInLoop(QPushButton *btn, std::function<void()> arm) {
    QEventLoop loop;
    // The click is queued so that it happens while the loop runs. An application exit ends the
    // running loops of the thread with its status, so exec() returns 18 for a restart.
    QTimer::singleShot(0, btn, [btn, arm] {
      arm();
      btn->click();
    });
    // With the loop as its context the timer dies with it, so an early exit leaves no call to a
    // loop that is gone.
    QTimer::singleShot(300, &loop, [&loop] { loop.exit(-2); });
    return loop.exec();
  }
  // Taps a row's title: opens its description (or closes it when open).
  static void tapTitle(QWidget *panel, const QString &button_text) {
    for (auto *row : panel->findChildren<ButtonControl *>()) {
      if (row->text() != button_text) continue;
      // The row's text is that of its action button, so a direct child button with another text is
      // the title. Deeper buttons are left out.
      for (auto *b : row->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->text() != button_text) b->click();
      }
    }
  }
  static ButtonControl *row(QWidget *panel, const QString &button_text) {
    for (auto *r : panel->findChildren<ButtonControl *>()) {
      if (r->text() == button_text) return r;
    }
    return nullptr;
  }

  TestEnv env;
  StorageFaults storage;  // a store that refuses writes on demand
  Params params;
};

TEST_F(DevicePanelTest, RowsFollowDriverMonitoringAndPassive) {
  // The buttons are listed from top to bottom. PREVIEW needs qx_dm at "1" and REVIEW goes when
  // Passive is "1", so with both set the row list is PREVIEW, RESET, CHANGE.
  struct Case {
    const char *qx_dm, *passive;
    QStringList buttons;
  } cases[] = {
      {nullptr, nullptr, {"RESET", "REVIEW", "CHANGE"}}, {"1", "0", {"PREVIEW", "RESET", "REVIEW", "CHANGE"}},
      {"1", "1", {"PREVIEW", "RESET", "CHANGE"}},        {"0", "1", {"RESET", "CHANGE"}},
      {"yes", "true", {"RESET", "REVIEW", "CHANGE"}},  // only "1" is true
  };
  // The markup and the ampersand would come out changed if a label read the serial as rich text or
  // as a shortcut.
  params.put("HardwareSerial", "<b>SER</b> & 7");
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.qx_dm ? c.qx_dm : "-") + "/" + (c.passive ? c.passive : "-"));
    c.qx_dm ? (void)params.put("qx_dm", c.qx_dm) : (void)params.remove("qx_dm");
    c.passive ? (void)params.put("Passive", c.passive) : (void)params.remove("Passive");
    auto p = panel();
    QList<ButtonControl *> rows = p->findChildren<ButtonControl *>();
    // findChildren() follows the object tree, not the screen, so the rows are ordered by their
    // position before they are compared.
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    QStringList buttons;
    for (auto *r : rows) buttons << r->text();
    EXPECT_EQ(buttons, c.buttons);
    // Identity first: no dongle id reads N/A, the serial as stored.
    QStringList values;
    for (auto *l : p->findChildren<ElidedLabel *>()) {
      if (l->text().isEmpty()) continue;
      values << l->text();
      // Painted whole, as a plain-text label in its place paints it.
      EXPECT_EQ(l->grab().toImage(), paintedByPlainLabel(l)) << l->text().toStdString();
    }
    EXPECT_TRUE(values.contains("N/A"));
    EXPECT_TRUE(values.contains("<b>SER</b> & 7"));
    auto *reboot = p->findChild<QPushButton *>("reboot_btn");
    ASSERT_NE(reboot, nullptr);
    EXPECT_GT(reboot->y(), rows.last()->y()) << "the power buttons come last";
  }
}

TEST_F(DevicePanelTest, DriverCameraPreviewOnlyWhileOffroad) {
  params.putBool("qx_dm", true);
  auto p = panel();
  QPushButton *preview = button(p.get(), "PREVIEW");
  ASSERT_NE(preview, nullptr);
  QSignalSpy shown(p.get(), &DevicePanel::showDriverView);
  // The button is tapped in all four rounds, but the two onroad taps must emit nothing, which
  // leaves a count of 2.
  for (bool offroad : {false, true, false, true}) {
    emit uiState()->offroadTransition(offroad);
    EXPECT_EQ(preview->isEnabled(), offroad);
    clickThrough(preview);
  }
  EXPECT_EQ(shown.count(), 2);
}

TEST(CalibrationDescription, PointsTheDeviceToOneDigitBelowTenDegreesOrShowsTheLimitsOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Positive pitch reads as down and positive yaw as left. Below ten degrees one significant digit
  // stays: 7.3 gives 7, 0.04 stays 0.04 and 9.6 becomes 10. From ten up it is the nearest whole
  // number, so 99.6 gives 100. The direction comes from the angle before rounding: 0.00001 reads
  // "0° down", while an exact zero reads "0° up".
  const std::string good = calibration(1, {0, float(2.4 * DEG), float(12 * DEG)});
  // Status 0 shows the limits alone, while 1 and 2 both show the angles. One unusable angle drops
  // the whole sentence, not just its half. Bytes missing from the end spoil the message, but three
  // stray bytes after it do not.
  struct Case {
    const char *what;
    std::string stored;
    QString suffix;  // after the limits
  } cases[] = {
      {"absent", "", ""},
      {"not calibrated yet", calibration(0, {0, float(2.4 * DEG), float(12 * DEG)}), ""},
      {"down and left", good, " Your device is pointed 2° down and 12° left."},
      {"up and right", calibration(2, {0, float(-12 * DEG), float(-2.4 * DEG)}),
       " Your device is pointed 12° up and 2° right."},
      {"exactly level", calibration(1, {0, 0, 0}), " Your device is pointed 0° up and 0° right."},
      {"rounded", calibration(1, {0, float(9.6 * DEG), float(-0.4 * DEG)}),
       " Your device is pointed 10° down and 0.4° right."},
      {"small tilts keep a digit", calibration(1, {0, float(0.04 * DEG), float(7.3 * DEG)}),
       " Your device is pointed 0.04° down and 7° left."},
      {"just below ten", calibration(1, {0, float(-9.4 * DEG), float(99.6 * DEG)}),
       " Your device is pointed 9° up and 100° left."},
      {"tiny is level", calibration(1, {0, float(0.00001 * DEG), float(-10.4 * DEG)}),
       " Your device is pointed 0° down and 10° right."},
      {"two angles only", calibration(1, {0, float(2 * DEG)}), ""},
      {"no angles", calibration(1, {}), ""},
      {"pitch not a number", calibration(1, {0, nan, 0}), ""},
      {"yaw infinite", calibration(1, {0, 0, -inf}), ""},
      {"another event", carParamsEvent(), ""},
      {"junk", "not a message at all", ""},
      {"truncated", good.substr(0, good.size() - 9), ""},
      {"odd length", good + "xyz", " Your device is pointed 2° down and 12° left."},
      {"segment table lies", std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8), ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(calibrationDescription(c.stored), BASE + c.suffix) << c.what;
  }
}

TEST_F(DevicePanelTest, CalibrationDescriptionIsBuiltOnEachOpening) {
  auto p = panel();
  ButtonControl *reset = row(p.get(), "RESET");
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->getDescription(), "");
  // Stored after the panel was built, so the angles can appear below only if the opening itself
  // reads the store.
  params.put("CalibrationParams", calibration(1, {0, float(3 * DEG), float(-1 * DEG)}));
  tapTitle(p.get(), "RESET");
  EXPECT_EQ(reset->getDescription(), BASE + " Your device is pointed 3° down and 1° right.");
  tapTitle(p.get(), "RESET");  // closes it
  params.remove("CalibrationParams");
  // The row was closed first because the text is rebuilt on opening; the removed calibration now
  // leaves just the limits.
  tapTitle(p.get(), "RESET");
  EXPECT_EQ(reset->getDescription(), BASE);
}

TEST_F(DevicePanelTest, ResetCalibrationAndTrainingGuideAskFirst) {
  auto p = panel();
  QSignalSpy review(p.get(), &DevicePanel::reviewTrainingGuide);
  struct Case {
    QString row, prompt, confirm;
    bool accept;
  } cases[] = {
      {"RESET", "Are you sure you want to reset calibration?", "Reset", false},
      {"RESET", "Are you sure you want to reset calibration?", "Reset", true},
      {"REVIEW", "Are you sure you want to review the training guide?", "Review", false},
      {"REVIEW", "Are you sure you want to review the training guide?", "Review", true},
  };
  int reviews = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row.toStdString() + (c.accept ? " accepted" : " cancelled"));
    // Put back for every case, as an accepted reset removes it; the review cases then show that
    // they leave it alone.
    params.put("CalibrationParams", calibration(1, {0, 0, 0}));
    whenOpen<ConfirmationDialog>([&c](ConfirmationDialog *d) {
      EXPECT_TRUE(dialogText(d).contains(c.prompt));
      EXPECT_EQ(buttonTexts(d), (QStringList{"Cancel", c.confirm}));
      button(d, c.accept ? c.confirm : "Cancel")->click();
    });
    clickThrough(button(p.get(), c.row));
    const bool removed = c.row == "RESET" && c.accept;
    EXPECT_EQ(params.get("CalibrationParams").empty(), removed);
    // The spy lives through all cases, so its count adds up: 0, 0, 0, then 1 after the accepted
    // review.
    if (c.row == "REVIEW" && c.accept) reviews++;
    EXPECT_EQ(review.count(), reviews);
  }
}

TEST_F(DevicePanelTest, LanguageChosenCancelledOrNotSaved) {
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  params.put("LanguageSetting", "main_en");
  // The dialog takes the current language from the UI state, so this is set along with the stored
  // one.
  uiState()->language = "main_en";
  // The cases share one store, and the one that changes the language comes last so that the others
  // start from "main_en".
  struct Case {
    const char *what;
    bool choose;
    bool store_fails;
    int loop_status;  // 18: the application was told to exit for a restart
    std::string stored;
    bool alerted;
  } cases[] = {
      {"cancelled", false, false, -2, "main_en", false},
      {"not saved", true, true, -2, "main_en", true},
      {"chosen", true, false, 18, "main_de", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto p = panel();
    // A marker in the heartbeat file: the restart replaces it with 0, and the other outcomes must
    // leave 12345 there.
    watchdog_kick(12345);
    bool alerted = false;
    auto drive = [&](MultiOptionDialog *d) {
      // The current language is checked, so Select waits for another one.
      EXPECT_FALSE(button(d, "Select")->isEnabled());
      if (!c.choose) {
        button(d, "Cancel")->click();
        return;
      }
      button(d, "Deutsch")->click();
      // Set just before Select, so the failure meets the write of the language and not the test's
      // own setup.
      storage.failSync(c.store_fails ? StorageFaults::SYNC_FILES : StorageFaults::SYNC_OK, EROFS);
      if (c.store_fails) {
        // Registered ahead of the click on Select, because the alert opens inside that click.
        whenOpen<ConfirmationDialog>([&](ConfirmationDialog *a) {
          alerted = true;
          EXPECT_EQ(buttonTexts(a), QStringList{"Ok"});
          button(a, "Ok")->click();
        });
      }
      button(d, "Select")->click();
    };
    const int status = clickInLoop(button(p.get(), "CHANGE"), [&] { whenOpen<MultiOptionDialog>(drive); });
    // The fault is lifted before the store is read back.
    storage.clear();
    EXPECT_EQ(status, c.loop_status);
    EXPECT_EQ(params.get("LanguageSetting"), c.stored);
    EXPECT_EQ(alerted, c.alerted);
    EXPECT_EQ(heartbeat(), c.loop_status == 18 ? 0u : 12345u);
    if (status == 18) clearExitRequest();
  }
}

TEST_F(DevicePanelTest, LanguageDialogListsEveryLanguageAndRestartsInTheChosenOne) {
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  const QMap<QString, QString> langs = getSupportedLanguages();
  ASSERT_GE(langs.size(), 2);
  for (auto it = langs.begin(); it != langs.end(); ++it) {
    // The dialog opens with this language marked, and Select stays disabled until another one is
    // picked.
    if (it.value() == "main_en") continue;
    SCOPED_TRACE(it.value().toStdString());
    params.put("LanguageSetting", "main_en");
    uiState()->language = "main_en";
    auto p = panel();
    QStringList listed;
    const int status = clickInLoop(button(p.get(), "CHANGE"), [&] {
      whenOpen<MultiOptionDialog>([&](MultiOptionDialog *d) {
        for (auto *b : d->findChildren<QPushButton *>()) {
          // The language buttons are checkable, Select and Cancel are not. The map's keys are
          // sorted, so the comparison below also fixes the order in the dialog.
          if (b->isCheckable()) listed << b->text();
        }
        button(d, it.key())->click();
        button(d, "Select")->click();
      });
    });
    EXPECT_EQ(listed, langs.keys()) << "each language by its own name";
    EXPECT_EQ(status, 18);
    // Cleared before the ASSERT, which could otherwise end the test with the exit request still
    // pending.
    if (status == 18) clearExitRequest();
    ASSERT_EQ(params.get("LanguageSetting"), it.value().toStdString());
    // The restart: the interface comes back in the stored language, with
    // its writing direction.
    QTranslator translator;
    EXPECT_TRUE(installLanguage(translator, QString::fromStdString(params.get("LanguageSetting"))));
    EXPECT_EQ(QGuiApplication::layoutDirection(), languageLocale(it.value()).textDirection());
    EXPECT_NE(QCoreApplication::translate("DevicePanel", "Select a language"), "Select a language");
    // The translator and the layout direction belong to the whole application, so both are undone
    // before the next language.
    QCoreApplication::removeTranslator(&translator);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  // The default locale is process-wide too and is put back for the tests that follow.
  QLocale::setDefault(QLocale::c());
}

TEST_F(DevicePanelTest, LanguageShownIsMarkedEvenWhenNoneOrAnUnknownOneIsStored) {
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  struct Case {
    const char *stored;
    QString marked;
  } cases[] = {{"", "English"}, {"main_xx", "English"}, {"main_en", "English"}, {"main_de", "Deutsch"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stored);
    // This sets the language being shown; the store is left alone. An empty or unknown name must
    // mark English.
    uiState()->language = c.stored;
    auto p = panel();
    QStringList checked;
    // Starts as true, so a dialog that did not open fails the last check instead of passing it.
    bool select_enabled = true;
    const int status = clickInLoop(button(p.get(), "CHANGE"), [&] {
      whenOpen<MultiOptionDialog>([&](MultiOptionDialog *d) {
        for (auto *b : d->findChildren<QPushButton *>()) {
          if (b->isCheckable() && b->isChecked()) checked << b->text();
        }
        select_enabled = button(d, "Select")->isEnabled();
        button(d, "Cancel")->click();
      });
    });
    EXPECT_EQ(status, -2);
    EXPECT_EQ(checked, QStringList{c.marked});
    EXPECT_FALSE(select_enabled) << "the language already shown can be chosen again";
  }
}

TEST_F(DevicePanelTest, RebootAndPowerOffOnlyWhenDisengagedBeforeAndAfterAsking) {
  auto p = panel();
  struct Action {
    const char *button;
    std::string key;
    QString prompt, confirm, refused;
  } actions[] = {
      {"reboot_btn", "DoReboot", "Are you sure you want to reboot?", "Reboot", "Disengage to Reboot"},
      {"poweroff_btn", "DoShutdown", "Are you sure you want to power off?", "Power Off", "Disengage to Power Off"},
  };
  // Engagement counts twice, before the question and after the answer. In the last case the user
  // accepts, yet nothing may be written because the car was engaged while the question was open.
  struct Case {
    const char *what;
    bool engaged_before, engaged_during, accept;
    bool written;
  } cases[] = {
      {"accepted", false, false, true, true},
      {"cancelled", false, false, false, false},
      {"engaged before", true, true, true, false},
      {"engaged while asking", false, true, true, false},
  };
  for (const Action &a : actions) {
    for (const Case &c : cases) {
      SCOPED_TRACE(a.key + " " + c.what);
      // Removed each round, so a "1" found afterwards comes from this round's answer.
      params.remove(a.key);
      setEngaged(c.engaged_before);
      // One handler serves both dialogs: the refusal with its single Ok when engaged beforehand,
      // else the question.
      whenOpen<ConfirmationDialog>([&](ConfirmationDialog *d) {
        if (c.engaged_before) {
          EXPECT_TRUE(dialogText(d).contains(a.refused));
          EXPECT_EQ(buttonTexts(d), QStringList{"Ok"});
          button(d, "Ok")->click();
          return;
        }
        EXPECT_TRUE(dialogText(d).contains(a.prompt));
        // Changed while the dialog is still open, so the panel's check after the answer meets the
        // new state.
        setEngaged(c.engaged_during);
        button(d, c.accept ? a.confirm : "Cancel")->click();
      });
      clickThrough(p->findChild<QPushButton *>(a.button));
      EXPECT_EQ(params.get(a.key), c.written ? "1" : "");
      setEngaged(false);
    }
  }
}

}  // namespace
