// The settings rows: switches bound to parameters with their confirmation,
// steppers bound to parameters, descriptions, and what the rows draw.

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/testing/dialogs.h"
#include "selfdrive/ui/testing/painted.h"
#include "selfdrive/ui/testing/taps.h"
#include "selfdrive/ui/testing/wait.h"

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  TestEnv env;
  StorageFaults storage;  // a store that refuses writes on demand
  Params params;
};

// A ParamControl as a panel builds it, shown so it reads the store.
struct BoundSwitch {
  BoundSwitch(bool confirm, bool store_confirm)
      : row("ExperimentalMode", "Experimental Mode", "Try features in development.", "") {
    row.setConfirmation(confirm, store_confirm);
    row.resize(1000, 120);
    row.show();
    settle();
    toggle = row.findChild<Toggle *>();
  }
  ParamControl row;
  Toggle *toggle;
};

TEST_F(ControlsTest, ParamControlFlipsConfirmsAndStores) {
  const struct {
    bool confirm, store_confirm;
    const char *confirmed;  // stored key + "Confirmed" before
    bool turn_on;           // the switch starts at the other end
    const char *answer;     // the button the user taps, if a dialog shows
    bool dialog;
    const char *key, *confirmed_after;
    bool on_after;
  } cases[] = {
      // No confirmation asked: stored at once.
      {false, false, "", true, "Enable", false, "1", "", true},
      {false, false, "", false, "Enable", false, "0", "", false},
      // Asked every time, never remembered.
      {true, false, "", true, "Enable", true, "1", "", true},
      {true, false, "1", true, "Enable", true, "1", "1", true},
      {true, false, "", true, "Cancel", true, "0", "", false},
      // Asked until accepted once, then remembered.
      {true, true, "", true, "Enable", true, "1", "1", true},
      {true, true, "", true, "Cancel", true, "0", "", false},
      {true, true, "1", true, "Cancel", false, "1", "1", true},
      {true, true, "0", true, "Enable", true, "1", "1", true},
      // Turning off never asks.
      {true, true, "", false, "Cancel", false, "0", "", false},
      {true, false, "1", false, "Cancel", false, "0", "1", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "confirm " << c.confirm << " store " << c.store_confirm << " confirmed \""
                                      << c.confirmed << "\" on " << c.turn_on << " answer " << c.answer);
    params.put("ExperimentalMode", c.turn_on ? "0" : "1");
    params.remove("ExperimentalModeConfirmed");
    if (*c.confirmed) params.put("ExperimentalModeConfirmed", c.confirmed);
    params.remove("qx_last_modified");
    BoundSwitch s(c.confirm, c.store_confirm);
    ASSERT_EQ(s.toggle->on, !c.turn_on);
    EXPECT_EQ(params.get("qx_last_modified"), "") << "showing the row wrote";

    QSignalSpy flipped(&s.row, &ToggleControl::toggleFlipped);
    DialogAnswers answer(QStringList{c.answer});
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    tap(s.toggle);
    settle();
    EXPECT_EQ(flipped.count(), 1);
    EXPECT_EQ((answer.opened > 0), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(answer.buttons, (QStringList{"Cancel", "Enable"}));
    }
    EXPECT_EQ(params.get("ExperimentalMode"), c.key);
    EXPECT_EQ(params.get("ExperimentalModeConfirmed"), c.confirmed_after);
    EXPECT_EQ(s.toggle->on, c.on_after);
    // Written in every case, a cancelled one too.
    const qint64 modified = QString::fromStdString(params.get("qx_last_modified")).toLongLong();
    EXPECT_GE(modified, before);
    EXPECT_LE(modified, QDateTime::currentMSecsSinceEpoch());
  }
}

TEST_F(ControlsTest, ParamControlReadsOnlyOneAsOn) {
  for (const char *stored : {"true", "on", "11", " 1", ""}) {
    params.put("ExperimentalMode", stored);
    BoundSwitch s(false, false);
    EXPECT_FALSE(s.toggle->on) << stored;
  }
  params.put("ExperimentalMode", "1");
  BoundSwitch s(false, false);
  EXPECT_TRUE(s.toggle->on);
  // The store is read again on every show.
  params.put("ExperimentalMode", "0");
  s.row.hide();
  s.row.show();
  settle();
  EXPECT_FALSE(s.toggle->on);
}

TEST_F(ControlsTest, ParamControlShowsStoredStateWhenStoreRefuses) {
  params.put("ExperimentalMode", "0");
  BoundSwitch s(false, false);
  storage.failSync(StorageFaults::SYNC_FILES, EROFS);
  tap(s.toggle);
  settle();
  EXPECT_FALSE(s.toggle->on) << "the switch shows a value the store does not hold";
  storage.clear();
  EXPECT_EQ(params.get("ExperimentalMode"), "0");
  // With a working store the same tap sticks.
  tap(s.toggle);
  settle();
  EXPECT_TRUE(s.toggle->on);
  EXPECT_EQ(params.get("ExperimentalMode"), "1");
}

TEST_F(ControlsTest, ToggleIgnoresTapsWhileTravelling) {
  ToggleControl row("Switch", "", "", false);
  row.resize(1000, 120);
  row.show();
  settle();
  Toggle *t = row.findChild<Toggle *>();
  QSignalSpy flipped(&row, &ToggleControl::toggleFlipped);
  tap(t);
  tap(t);  // the knob has not moved yet
  // Hold the knob half way, however fast or slow the machine: a tap now
  // lands while it travels.
  auto *travel = t->findChild<QPropertyAnimation *>();
  ASSERT_NE(travel, nullptr);
  travel->pause();
  travel->setCurrentTime(travel->duration() / 2);
  ASSERT_GT(t->offset_circle(), 40);
  ASSERT_LT(t->offset_circle(), 110);
  tap(t);
  EXPECT_EQ(flipped.count(), 1);
  travel->resume();
  settle();
  ASSERT_EQ(t->offset_circle(), 110);
  EXPECT_EQ(flipped.count(), 1);
  EXPECT_TRUE(t->on);
  // Disabled: no flip at all.
  row.setEnabled(false);
  tap(t);
  settle();
  EXPECT_EQ(flipped.count(), 1);
  EXPECT_TRUE(t->on);
}

// A click whose press and release both come within the scroll view's press
// delay (a touchpad tap, a quick mouse click) is held back by the flick
// handler and replayed when the release comes; a dialog it opens must still
// scroll by dragging (the handler ignores every drag while its replay runs).
TEST_F(ControlsTest, AFastClickOpensADialogThatScrollsByDragging) {
  const QString long_text = QString("A line about the feature.<br>").repeated(80);
  const struct {
    const char *name;
    std::function<QWidget *(QWidget *page)> make;   // the row, on the page
    std::function<QWidget *(QWidget *row)> target;  // what the click lands on
    const char *answer;
  } cases[] = {
      {"a confirmed switch",
       [&](QWidget *page) -> QWidget * {
         auto *row = new ParamControl("ExperimentalMode", "Experimental Mode", long_text, "", page);
         row->setConfirmation(true, true);
         return row;
       },
       [](QWidget *row) -> QWidget * { return row->findChild<Toggle *>(); }, "Cancel"},
      {"a button",
       [&](QWidget *page) -> QWidget * {
         auto *row = new ButtonControl("Terms", "VIEW", "", page);
         QObject::connect(row, &ButtonControl::clicked, row, [=] { ConfirmationDialog::rich(long_text, row); });
         return row;
       },
       [](QWidget *row) -> QWidget * { return button(row, "VIEW"); }, "Ok"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    params.put("ExperimentalMode", "0");
    params.remove("ExperimentalModeConfirmed");
    QWidget window;
    // Within the offscreen screen (800x600): the flick handler finds the
    // widget it replays a held click to by its place on the screen.
    window.setFixedSize(800, 600);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    QWidget *row = c.make(page);
    layout->addWidget(row);
    layout->addStretch(1);
    page->setMinimumHeight(3000);
    auto *view = new ScrollView(page, &window);
    view->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    QWidget *target = c.target(row);
    ASSERT_NE(target, nullptr);

    bool answered = false;
    int scrolled = -1;
    whenOpen<ConfirmationDialog>([&](ConfirmationDialog *d) {
      auto *area = d->findChild<ScrollView *>();
      if (area == nullptr) {
        ADD_FAILURE() << "no scroll view in the dialog";
      } else {
        // A finger dragging the text up, as the window system delivers it.
        QWindow *w = d->windowHandle();
        auto at = [&](int y) { return area->viewport()->mapTo(d, QPoint(area->viewport()->width() / 2, y)); };
        const int y0 = area->viewport()->height() - 10, step = y0 / 12;
        QTest::mousePress(w, Qt::LeftButton, {}, at(y0));
        for (int i = 1; i <= 10; i++) QTest::mouseMove(w, at(y0 - step * i), 20);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at(y0 - step * 10));
        QScroller *scroller = QScroller::scroller(area->viewport());
        EXPECT_TRUE(waitUntil([&] { return scroller->state() == QScroller::Inactive; }));
        scrolled = area->verticalScrollBar()->value();
      }
      press(d, c.answer);
      answered = true;
    });
    // Press and release with nothing between: well inside the press delay.
    const QPoint p = target->mapTo(&window, target->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(waitUntil([&] { return answered; }, 30000, "the dialog"));
    EXPECT_GT(scrolled, 0) << "the dialog's text did not follow the drag";
    settle();
  }
}

TEST_F(ControlsTest, TitleTapOpensAndClosesTheDescription) {
  for (const QString desc : {"", "Some words about the row."}) {
    LabelControl row("Title", "", desc);
    row.resize(1000, 400);
    row.show();
    QPushButton *title = row.findChild<QPushButton *>();
    QLabel *description = nullptr;
    for (QLabel *l : row.findChildren<QLabel *>()) {
      if (l->wordWrap()) description = l;
    }
    ASSERT_NE(description, nullptr);
    QSignalSpy asked(&row, &AbstractControl::showDescriptionEvent);
    title->click();
    EXPECT_EQ(description->isVisible(), !desc.isEmpty()) << desc.toStdString();
    title->click();
    EXPECT_FALSE(description->isVisible());
    // The signal only on the tap that opens (each tap when there is nothing to open).
    EXPECT_EQ(asked.count(), desc.isEmpty() ? 2 : 1) << desc.toStdString();
    // Rows reopen collapsed.
    row.showDescription();
    row.hide();
    row.show();
    EXPECT_FALSE(description->isVisible());
  }
}

TEST_F(ControlsTest, ValuesThatLookLikeMarkupShowWholeWhenThereIsRoom) {
  for (const QString text :
       {"SN-0042&<b>x</b>", "0.9.4 / <b>x</b> & y", "<img src=\"x.png\"> &amp; <table><tr><td>1</td></tr></table>"}) {
    SCOPED_TRACE(text.toStdString());
    // Both places a row shows a value: a label row's text and the value
    // beside a title.
    LabelControl row("Serial", text);
    row.setValue(text);
    row.resize(2000, 120);
    row.show();
    settle();
    int seen = 0;
    for (ElidedLabel *l : row.findChildren<ElidedLabel *>()) {
      EXPECT_EQ(l->text(), text);
      EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(text));
      EXPECT_EQ(l->grab().toImage(), paintedByPlainLabel(l)) << "the painted text is cut or differs";
      seen++;
    }
    EXPECT_EQ(seen, 2);
  }
}

// Steppers bound to qx_auto_shutdown_in (0-600, step 5).
TEST_F(ControlsTest, IntStepperShowsClampedAndStoresSteps) {
  const struct {
    const char *stored;
    int shown;
    int step;  // +1 up, -1 down
    int shown_after;
    const char *stored_after;  // nullptr: qx_last_modified untouched too
  } cases[] = {
      {"", 0, +1, 5, "5"},  // no value yet: steps are stored too
      {"", 0, -1, 0, nullptr},      {"5", 5, +1, 10, "10"},
      {"5", 5, -1, 0, "0"},         {"abc", 0, +1, 5, "5"},          // no number: shown as 0, kept until changed
      {"abc", 0, -1, 0, nullptr},   {"900", 600, +1, 600, nullptr},  // beyond the range: shown clamped
      {"900", 600, -1, 595, "595"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored \"" << c.stored << "\" step " << c.step);
    params.remove("qx_auto_shutdown_in");
    if (*c.stored) params.put("qx_auto_shutdown_in", c.stored);
    params.remove("qx_last_modified");
    ParamSpinBoxControl row("qx_auto_shutdown_in", "Auto Shutdown", "", "", 0, 600, 5, " mins", "");
    QSpinBox *box = row.findChild<QSpinBox *>();
    EXPECT_EQ(box->value(), c.shown);
    EXPECT_EQ(params.get("qx_auto_shutdown_in"), c.stored) << "building the row wrote";
    EXPECT_EQ(params.get("qx_last_modified"), "") << "building the row wrote";
    QSignalSpy changed(&row, &SpinBoxControl::valChanged);
    c.step > 0 ? box->stepUp() : box->stepDown();
    EXPECT_EQ(box->value(), c.shown_after);
    EXPECT_EQ(params.get("qx_auto_shutdown_in"), c.stored_after ? c.stored_after : c.stored);
    EXPECT_EQ(params.get("qx_last_modified").empty(), c.stored_after == nullptr);
    EXPECT_EQ(changed.count(), c.stored_after ? 1 : 0);
  }
}

TEST_F(ControlsTest, StepperShowsMinTextAtTheMinimum) {
  ParamSpinBoxControl row("qx_lateral_tune", "Lateral Tune", "", "", 0, 3, 1, "", "DEFAULT");
  QSpinBox *box = row.findChild<QSpinBox *>();
  EXPECT_EQ(box->text(), "DEFAULT");
  box->stepUp();
  EXPECT_EQ(box->text(), "1");
  EXPECT_EQ(params.get("qx_lateral_tune"), "1");
  box->stepDown();
  EXPECT_EQ(box->text(), "DEFAULT");
  EXPECT_EQ(params.get("qx_lateral_tune"), "0");
  // Without a minText the minimum is a number like the others.
  ParamSpinBoxControl plain("qx_auto_shutdown_in", "Auto Shutdown", "", "", 0, 600, 5, " mins", "");
  EXPECT_EQ(plain.findChild<QSpinBox *>()->text(), "0 mins");
}

TEST_F(ControlsTest, DecimalStepperStoresWithAPointInAnyLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    const char *stored;
    double shown;
    const char *stored_after;
  } cases[] = {
      {"", 0.0, "0.500000"},    {"1.5", 1.5, "2.000000"},
      {"1,5", 0.0, "0.500000"},                             // not a number to the store's readers
      {"nan", 0.0, "0.500000"}, {"99", 10.0, "10.000000"},  // clamped, and stays at the top
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    params.remove("qx_lc_auto_delay");
    if (*c.stored) params.put("qx_lc_auto_delay", c.stored);
    ParamDoubleSpinBoxControl row("qx_lc_auto_delay", "Delay", "", "", 0, 10, 0.5, " secs", "");
    QDoubleSpinBox *box = row.findChild<QDoubleSpinBox *>();
    EXPECT_DOUBLE_EQ(box->value(), c.shown);
    EXPECT_EQ(params.get("qx_lc_auto_delay"), c.stored);
    box->stepUp();
    if (c.shown == 10.0) box->stepDown(), box->stepUp();
    EXPECT_EQ(params.get("qx_lc_auto_delay"), c.stored_after);
  }
  ParamDoubleSpinBoxControl row("qx_lc_auto_delay", "Delay", "", "", 0, 10, 0.5, " secs", "");
  EXPECT_EQ(row.findChild<QDoubleSpinBox *>()->text(), "10,00 secs");
  QLocale::setDefault(before);
}

TEST_F(ControlsTest, StepperShowsStoredValueWhenStoreRefuses) {
  params.put("qx_auto_shutdown_in", "30");
  ParamSpinBoxControl row("qx_auto_shutdown_in", "Auto Shutdown", "", "", 0, 600, 5, " mins", "");
  QSpinBox *box = row.findChild<QSpinBox *>();
  storage.failSync(StorageFaults::SYNC_FILES, EROFS);
  box->stepUp();
  storage.clear();
  EXPECT_EQ(box->value(), 30);
  EXPECT_EQ(params.get("qx_auto_shutdown_in"), "30");
  EXPECT_EQ(params.get("qx_last_modified"), "");
  box->stepUp();
  EXPECT_EQ(params.get("qx_auto_shutdown_in"), "35");
}

// A tuning page as the panels build it: stepper rows in a scroll view,
// used with a mouse.
TEST_F(ControlsTest, WheelOverAStepperScrollsThePageAndChangesNothing) {
  params.put("qx_lateral_tune", "1");
  QWidget window;
  window.setFixedSize(1000, 600);
  auto *list = new ListWidget;
  QList<QAbstractSpinBox *> boxes;
  for (int i = 0; i < 8; i++) {
    auto *row = i % 2 ? static_cast<AbstractControl *>(
                            new ParamDoubleSpinBoxControl("qx_lc_auto_delay", "Delay", "", "", 0, 10, 0.5, "", ""))
                      : new ParamSpinBoxControl("qx_lateral_tune", "Lateral Tune", "", "", 0, 3, 1, "", "DEFAULT");
    list->addItem(row);
    boxes << row->findChild<QAbstractSpinBox *>();
  }
  auto *view = new ScrollView(list, &window);
  view->setGeometry(window.rect());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  params.remove("qx_last_modified");
  for (QAbstractSpinBox *box : {boxes[0], boxes[1]}) {
    SCOPED_TRACE(box->metaObject()->className());
    const QString shown = box->text();
    // Notches down and up over the middle of the value box, as the window
    // system delivers them: to the widget under the pointer. Each one starts
    // with the box in view under the pointer.
    for (int notch : {-120, -120, -120, 120}) {
      const int start = notch < 0 ? 0 : 30;
      view->verticalScrollBar()->setValue(start);
      const QPoint at = box->mapTo(&window, box->rect().center());
      QWidget *under = window.childAt(at);
      ASSERT_TRUE(under == box || box->isAncestorOf(under));
      QWheelEvent wheel(under->mapFrom(&window, at), window.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QSpontaneKeyEvent::setSpontaneous(&wheel);
      QApplication::sendEvent(under, &wheel);
      if (notch < 0) {
        EXPECT_GT(view->verticalScrollBar()->value(), start) << "the page did not scroll down";
      } else {
        EXPECT_LT(view->verticalScrollBar()->value(), start) << "the page did not scroll up";
      }
    }
    EXPECT_EQ(box->text(), shown);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_FALSE(box->findChild<QLineEdit *>()->hasSelectedText());
  }
  EXPECT_EQ(params.get("qx_lateral_tune"), "1");
  EXPECT_EQ(params.get("qx_lc_auto_delay"), "");
  EXPECT_EQ(params.get("qx_last_modified"), "");
}

// Typed text is stored once the entry ends, on the grid the buttons step on.
TEST_F(ControlsTest, TypedValueIsStoredOnceWhenFinishedOnTheStepGrid) {
  const QLocale before;
  QLocale::setDefault(QLocale::c());
  const struct {
    const char *typed;
    bool enter;              // else the focus leaves
    const char *int_stored;  // qx_auto_shutdown_in, 0-600 step 5
    const char *dec_stored;  // qx_lc_auto_delay, 0-10 step 0.25
  } cases[] = {
      {"7", true, "5", "7.000000"},       {"8", false, "10", "8.000000"},       {"7.25", true, nullptr, "7.250000"},
      {"7.3", true, nullptr, "7.250000"}, {"9.9", false, nullptr, "10.000000"}, {"598", true, "600", nullptr},
      {"0", true, "0", "0.000000"},
  };
  for (const auto &c : cases) {
    for (bool decimal : {false, true}) {
      const char *expect = decimal ? c.dec_stored : c.int_stored;
      if (!expect) continue;
      SCOPED_TRACE(::testing::Message() << c.typed << (decimal ? " decimal" : " int")
                                        << (c.enter ? " enter" : " leave"));
      const std::string key = decimal ? "qx_lc_auto_delay" : "qx_auto_shutdown_in";
      params.put(key, decimal ? "3.000000" : "300");
      params.remove("qx_last_modified");
      std::unique_ptr<AbstractControl> row;
      if (decimal) {
        row.reset(new ParamDoubleSpinBoxControl(key.c_str(), "Delay", "", "", 0, 10, 0.25, "", ""));
      } else {
        row.reset(new ParamSpinBoxControl(key.c_str(), "Auto Shutdown", "", "", 0, 600, 5, "", ""));
      }
      auto *box = row->findChild<QAbstractSpinBox *>();
      box->selectAll();
      QSignalSpy changed(box, decimal ? SIGNAL(valueChanged(double)) : SIGNAL(valueChanged(int)));
      for (const char *k = c.typed; *k; k++) {
        QTest::keyClick(box, *k);
        EXPECT_EQ(params.get(key), decimal ? "3.000000" : "300") << "stored at a keystroke";
        EXPECT_EQ(params.get("qx_last_modified"), "");
      }
      if (c.enter) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
      }
      EXPECT_EQ(params.get(key), expect);
      EXPECT_FALSE(params.get("qx_last_modified").empty());
      // The box shows what was stored.
      EXPECT_EQ(box->text(), decimal ? QString::number(std::stod(expect), 'f', 2) : QString(expect));
      EXPECT_LE(changed.count(), 2);
    }
  }
  QLocale::setDefault(before);
}

// Pixels of a page of rows at the panel's size.
class ControlsPixels : public ControlsTest {
 protected:
  void SetUp() override {
    page.setStyleSheet("background-color: black; color: white; font-size: 50px;");
    page.setContentsMargins(50, 25, 50, 25);
    page.setFixedSize(2160, 1080);
  }
  QImage shot() {
    page.show();
    settle();
    return page.grab().toImage();
  }
  // The vertical centre of a row's switch, from its geometry on the page.
  static QPoint at(QWidget *w, int x, int y) { return w->mapTo(w->window(), QPoint(x, y)); }
  ListWidget page;
};

TEST_F(ControlsPixels, ToggleStates) {
  ToggleControl *rows[] = {new ToggleControl("Off", "", "", false), new ToggleControl("On", "", "", true),
                           new ToggleControl("Off, disabled", "", "", false),
                           new ToggleControl("On, disabled", "", "", true)};
  rows[2]->setEnabled(false);
  rows[3]->setEnabled(false);
  for (ToggleControl *r : rows) page.addItem(r);
  const QImage img = shot();
  const struct {
    QColor knob, left_track, right_track;
  } expect[] = {
      {QColor("#fafafa"), QColor("#393939"), QColor("#393939")},
      {QColor("#fafafa"), QColor("#33ab4c"), QColor("#33ab4c")},
      {QColor("#888888"), QColor("#393939"), QColor("#393939")},
      {QColor("#888888"), QColor("#227722"), QColor("#227722")},
  };
  for (int i = 0; i < 4; i++) {
    Toggle *t = rows[i]->findChild<Toggle *>();
    ASSERT_EQ(t->size(), QSize(150, 80));
    const bool on = i % 2 == 1;
    const int knob_x = on ? 110 : 40;
    SCOPED_TRACE(i);
    EXPECT_EQ(img.pixelColor(at(t, knob_x, 40)), expect[i].knob);
    // The knob overhangs the track by 10 px above and below.
    EXPECT_EQ(img.pixelColor(at(t, knob_x, 4)), expect[i].knob);
    EXPECT_EQ(img.pixelColor(at(t, on ? 20 : 130, 40)), on ? expect[i].left_track : expect[i].right_track);
    // Above the track beside the knob: background.
    EXPECT_EQ(img.pixelColor(at(t, on ? 20 : 130, 4)), QColor(Qt::black));
  }
}

TEST_F(ControlsPixels, SeparatorsOnlyBetweenVisibleRows) {
  LabelControl *rows[] = {new LabelControl("First"), new LabelControl("Hidden"), new LabelControl("Third"),
                          new LabelControl("Last")};
  rows[1]->setVisible(false);
  for (LabelControl *r : rows) page.addItem(r);
  const QImage img = shot();
  // The rows of the picture holding grey pixels (a hidden row has no
  // place in the layout: a line for it would be drawn anywhere).
  QList<int> lines;
  for (int y = 0; y < img.height(); y++) {
    for (int x = 0; x < img.width(); x++) {
      if (img.pixelColor(x, y) == QColor(Qt::gray)) {
        lines << y;
        break;
      }
    }
  }
  const int spacing = 25;
  auto below = [&](QWidget *w) { return w->geometry().bottom() + spacing / 2; };
  EXPECT_EQ(lines, (QList<int>{below(rows[0]), below(rows[2])}));
  // Inset by 40 px at both ends of the row.
  const int y = below(rows[0]);
  EXPECT_EQ(img.pixelColor(rows[0]->geometry().left() + 40, y), QColor(Qt::gray));
  EXPECT_NE(img.pixelColor(rows[0]->geometry().left() + 39, y), QColor(Qt::gray));
  EXPECT_EQ(img.pixelColor(rows[0]->geometry().right() - 40, y), QColor(Qt::gray));
  EXPECT_NE(img.pixelColor(rows[0]->geometry().right() - 39, y), QColor(Qt::gray));
}

}  // namespace
