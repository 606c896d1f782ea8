// The controls page tried as a user would, with the mouse and the PC
// keyboard: steps, a switch confirmed and cancelled, both keyboards, an
// option; every value ends up in the store and every dialog reports its
// result line. Runs on a private virtual display of the panel's size (the
// test's emulator): the list's scroller delivers a held-back press to the
// widget under the pointer on the screen, which the offscreen platform's
// small screen does not have.

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/testing/wait.h"
#include "selfdrive/ui/tools/controls_page.h"

namespace {

QPushButton *button(QWidget *top, const QString &text) {
  for (QPushButton *b : top->findChildren<QPushButton *>()) {
    if (b->isVisible() && b->text() == text) return b;
  }
  return nullptr;
}

// Runs `act` on the next modal dialog, from inside its event loop.
void onDialog(std::function<void(QWidget *)> act) {
  QTimer::singleShot(50, [act] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog) return onDialog(act);
    act(dialog);
  });
}

// A mouse click as the window system delivers it (through the window, so
// the list's scroller sees it as it sees a real mouse), pressed for a
// moment like a hand does.
void click(QWidget *w, QPoint at = {}) {
  ASSERT_NE(w, nullptr);
  if (at.isNull()) at = w->rect().center();
  QWindow *window = w->window()->windowHandle();
  const QPoint pos = w->mapTo(w->window(), at);
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::qWait(50);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::qWait(10);
}

// Lets the switches' knobs come to rest: a knob on its way takes no tap.
void settle() { waitForAnimations(); }

class ControlsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language options come from the built translations.
    qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    page = std::make_unique<ControlsPage>();
    page->setFixedSize(2160, 1080);
    page->move(0, 0);
    page->show();
    QTest::qWait(100);
    QObject::connect(page.get(), &ControlsPage::result, [this](const QString &l) { lines << l; });
  }
  // Scrolls the row with that title into view and clicks its button.
  void clickRow(const QString &title, const QString &text) {
    for (AbstractControl *row : page->findChildren<AbstractControl *>()) {
      if (row->findChild<QPushButton *>()->text() == title) {
        page->scroll->ensureWidgetVisible(row);
        QTest::qWait(50);
        click(button(row, text));
        return;
      }
    }
    ADD_FAILURE() << "no row " << title.toStdString();
  }

  TestEnv env;
  Params params;
  std::unique_ptr<ControlsPage> page;
  QStringList lines;
};

TEST_F(ControlsPageTest, TextInputsWithBothKeyboards) {
  // The on-screen keyboard: "a", shift, "B", "c", enter.
  onDialog([](QWidget *d) {
    for (const char *key : {"a", "↑", "B", "c", "→"}) click(button(d, key));
  });
  clickRow("Name", "EDIT");
  // The PC keyboard: too short, then long enough; Return is enter.
  onDialog([](QWidget *d) {
    QLineEdit *line = d->findChild<QLineEdit *>();
    QTest::keyClicks(line, "xy");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClicks(line, "z");
    QTest::keyClick(line, Qt::Key_Return);
  });
  clickRow("Name", "EDIT");
  // Escape and the Cancel button cancel.
  onDialog([](QWidget *d) { QTest::keyClick(d->findChild<QLineEdit *>(), Qt::Key_Escape); });
  clickRow("Name", "EDIT");
  onDialog([](QWidget *d) { click(button(d, "Cancel")); });
  clickRow("Password", "EDIT");
  // A secret is told by its length only.
  onDialog([](QWidget *d) {
    QTest::keyClicks(d->findChild<QLineEdit *>(), "hunter2");
    QTest::keyClick(d->findChild<QLineEdit *>(), Qt::Key_Return);
  });
  clickRow("Password", "EDIT");
  EXPECT_EQ(lines, (QStringList{"getText: \"aBc\"", "getText: \"xyz\"", "getText: null", "getText: null",
                                "getText: (secret, 7 characters)"}));
}

TEST_F(ControlsPageTest, ConfirmationsAndOptions) {
  onDialog([](QWidget *d) { click(button(d, "Reboot")); });
  clickRow("Reboot", "REBOOT");
  onDialog([](QWidget *d) { click(button(d, "Cancel")); });
  clickRow("Reboot", "REBOOT");
  onDialog([](QWidget *d) { click(button(d, "Ok")); });
  clickRow("Alert", "SHOW");
  onDialog([](QWidget *d) {
    click(button(d, "Deutsch"));
    click(button(d, "Select"));
  });
  clickRow("Language", "CHANGE");
  onDialog([](QWidget *d) { click(button(d, "Cancel")); });
  clickRow("Language", "CHANGE");
  EXPECT_EQ(lines, (QStringList{"confirm: true", "confirm: false", "alert: true", "getSelection: \"Deutsch\"",
                                "getSelection: \"\""}));
}

TEST_F(ControlsPageTest, SwitchAndSteppersStoreWhatTheUserSets) {
  // Cancelled, then confirmed: only the second turns the mode on.
  onDialog([](QWidget *d) { click(button(d, "Cancel")); });
  page->open("dialog_enable");
  EXPECT_EQ(params.get("ExperimentalMode"), "");
  EXPECT_EQ(params.get("ExperimentalModeConfirmed"), "");
  settle();
  onDialog([](QWidget *d) { click(button(d, "Enable")); });
  page->open("dialog_enable");
  EXPECT_EQ(params.get("ExperimentalMode"), "1");
  EXPECT_EQ(params.get("ExperimentalModeConfirmed"), "1");
  EXPECT_EQ(lines, (QStringList{"ExperimentalMode: \"\"", "ExperimentalMode: \"1\""}));

  // The steppers' plus and minus buttons, clicked with the mouse.
  auto step = [](QAbstractSpinBox *box, bool up) {
    QStyleOptionSpinBox opt;
    opt.initFrom(box);
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = box->buttonSymbols();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r =
        box->style()->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box);
    click(box, r.center());
  };
  params.remove("qx_last_modified");
  QList<QAbstractSpinBox *> boxes = page->findChildren<QAbstractSpinBox *>();
  ASSERT_EQ(boxes.size(), 3);
  step(boxes[0], true);
  step(boxes[0], true);
  step(boxes[1], true);
  step(boxes[2], true);
  step(boxes[2], true);
  step(boxes[2], false);
  EXPECT_EQ(params.get("qx_auto_shutdown_in"), "10");
  EXPECT_EQ(params.get("qx_lateral_tune"), "1");
  EXPECT_EQ(params.get("qx_lc_auto_delay"), "0.100000");
  EXPECT_FALSE(params.get("qx_last_modified").empty());
}

TEST_F(ControlsPageTest, DragScrollsTheListWithoutTappingRows) {
  QWindow *window = page->windowHandle();
  QScrollBar *bar = page->scroll->verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  // Starting on a row's title: the drag scrolls, the title is not tapped.
  int described = 0;
  for (AbstractControl *row : page->findChildren<AbstractControl *>()) {
    QObject::connect(row, &AbstractControl::showDescriptionEvent, [&described] { described++; });
  }
  QPoint at(600, 900);
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
  for (int i = 0; i < 12; i++) {
    at.ry() -= 50;
    QTest::mouseMove(window, at, 16);
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 16);
  QTest::qWait(1500);
  EXPECT_GT(bar->value(), 300);
  EXPECT_LE(bar->value(), bar->maximum());
  EXPECT_EQ(described, 0);
  EXPECT_TRUE(lines.isEmpty());
}

}  // namespace
