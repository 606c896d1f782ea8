// ConfirmationDialog and MultiOptionDialog: buttons, their order and
// colours, results, plain prompts, and where a dialog sits on a PC.

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>

#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_test_util.h"

namespace {

// Drives modal dialogs from inside their own blocking calls. A test first hands whenOpen a
// callback, then calls a static function such as confirm or getSelection, which returns once the
// dialog has ended. In between, the callback inspects the live dialog, presses its buttons and
// ends it. So the callback has to be registered before the call, and it has to lead to the dialog
// closing, or the call would keep waiting. Looks and button states are checked in the callback,
// results after the call.
class ConfirmationTest : public DialogHost {};

// The search is recursive, so it also reaches the label nested inside the scroll view of a rich
// prompt.
QLabel *prompt(QWidget *d) { return d->findChild<QLabel *>(); }

TEST_F(ConfirmationTest, ButtonsAndResults) {
  // A local copy of the pointer lets the lambdas below capture it by value instead of capturing
  // the fixture.
  QWidget *screen = page;
  auto alert = [screen] { return ConfirmationDialog::alert("<b>x</b>", screen); };
  auto confirm = [screen] { return ConfirmationDialog::confirm("Are you sure?", "Reboot", screen); };
  auto rich = [screen] { return ConfirmationDialog::rich("<h2>Title</h2><p>Body</p>", screen); };
  // The text is copied into the returned lambda, which runs long after the argument of this call
  // is gone.
  auto click = [](const QString &text) {
    return [text](ConfirmationDialog *d) { QTest::mouseClick(button(d, text), Qt::LeftButton); };
  };
  const struct {
    const char *name;
    std::function<bool()> open;
    QStringList buttons;
    std::function<void(ConfirmationDialog *)> drive;
    bool result;
  } cases[] = {
      {"alert Ok", alert, {"Ok"}, click("Ok"), true},
      {"alert closed", alert, {"Ok"}, [](ConfirmationDialog *d) { d->close(); }, false},
      {"confirm", confirm, {"Cancel", "Reboot"}, click("Reboot"), true},
      {"confirm cancelled", confirm, {"Cancel", "Reboot"}, click("Cancel"), false},
      {"confirm, screen beneath hidden",
       confirm,
       {"Cancel", "Reboot"},
       [screen](ConfirmationDialog *) { screen->hide(); },
       false},
      {"confirm, Escape",
       confirm,
       {"Cancel", "Reboot"},
       [](ConfirmationDialog *d) { QTest::keyClick(d, Qt::Key_Escape); },
       false},
      {"rich Ok", rich, {"Ok"}, click("Ok"), true},
      {"rich, Escape", rich, {"Ok"}, [](ConfirmationDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // One case hides the page from its callback, so it is shown again before every round;
    // otherwise the cases after that one would open over a hidden screen.
    page->show();
    whenOpen<ConfirmationDialog>([&c](ConfirmationDialog *d) {
      // The lists are compared element by element, so the order of the buttons counts as well as
      // their texts.
      EXPECT_EQ(buttonTexts(d), c.buttons);
      // Return presses no button, whichever has the focus.
      QTest::keyClick(d, Qt::Key_Return);
      // The key press above goes to the dialog itself; this one goes to the focused widget, if
      // there is one, since a button could react to Return on its own.
      if (QApplication::focusWidget() != nullptr) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // Has to come before the case's own action: a dialog that Return had accepted would give
      // true, just like a click on Ok or Reboot.
      ASSERT_TRUE(d->isVisible());
      c.drive(d);
    });
    EXPECT_EQ(c.open(), c.result);
  }
}

TEST_F(ConfirmationTest, OnlyRichPromptsAreMarkup) {
  whenOpen<ConfirmationDialog>([](ConfirmationDialog *d) {
    EXPECT_EQ(prompt(d)->text(), "<b>x</b>");
    // The format is what proves the prompt plain: QLabel's text() hands back the string as it was
    // set, tags included, even when it renders them as markup.
    EXPECT_EQ(prompt(d)->textFormat(), Qt::PlainText);
    d->accept();
  });
  ConfirmationDialog::alert("<b>x</b>", page);
  whenOpen<ConfirmationDialog>([](ConfirmationDialog *d) {
    EXPECT_EQ(prompt(d)->textFormat(), Qt::PlainText);
    d->accept();
  });
  ConfirmationDialog::confirm("<i>y</i>", "Ok", page);
  whenOpen<ConfirmationDialog>([](ConfirmationDialog *d) {
    // A scroll area keeps its content in a viewport, so the scroll view is two parents above the
    // label: label, viewport, view.
    EXPECT_EQ(prompt(d)->textFormat(), Qt::RichText);
    // Long rich texts scroll.
    EXPECT_NE(qobject_cast<ScrollView *>(prompt(d)->parentWidget()->parentWidget()), nullptr);
    d->accept();
  });
  ConfirmationDialog::rich("<b>z</b>", page);
}

TEST_F(ConfirmationTest, ParentDestroyedWhileOpen) {
  auto *doomed = new QWidget(page);
  doomed->show();
  // Deleting the widget also removes it from the page's children, so it isn't deleted twice. The
  // dialog isn't touched afterwards, as it may have gone with its parent.
  whenOpen<ConfirmationDialog>([doomed](ConfirmationDialog *) { delete doomed; });
  EXPECT_FALSE(ConfirmationDialog::confirm("Sure?", "Yes", doomed));
}

TEST_F(ConfirmationTest, BoxAndButtonColours) {
  const struct {
    const char *name;
    bool rich;
    // Distance of the box from each edge of the dialog. With 200, the box spans x 200 to 1959 and
    // y 200 to 879.
    int margin;
  } cases[] = {{"plain", false, 200}, {"rich", true, 100}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    whenOpen<ConfirmationDialog>([&c](ConfirmationDialog *d) {
      // The sample points below are absolute, so they mean something at this size only.
      ASSERT_EQ(d->size(), QSize(2160, 1080));
      QImage img = d->grab().toImage();
      const int m = c.margin;
      // Two points on either side of each of two opposite corners pin the box down to a few
      // pixels. For margin 200, (198, 198) and (1961, 881) must be black, (202, 202) and (1957,
      // 877) box-coloured.
      EXPECT_EQ(img.pixelColor(m - 2, m - 2), QColor(Qt::black));
      EXPECT_EQ(img.pixelColor(m + 2, m + 2), QColor("#1B1B1B"));
      EXPECT_EQ(img.pixelColor(2160 - m + 1, 1080 - m + 1), QColor(Qt::black));
      EXPECT_EQ(img.pixelColor(2160 - m - 3, 1080 - m - 3), QColor("#1B1B1B"));
      QPushButton *ok = button(d, "Reboot");
      QPushButton *cancel = button(d, "Cancel");
      // A rich prompt has just an Ok button, so neither lookup finds anything there and the button
      // colours are checked in the plain case.
      if (ok != nullptr) {
        EXPECT_EQ(pixelAt(ok, buttonFace(ok)), QColor("#465BEA"));
      }
      if (cancel != nullptr) {
        EXPECT_EQ(pixelAt(cancel, buttonFace(cancel)), QColor("#333333"));
      }
      d->reject();
    });
    if (c.rich) {
      ConfirmationDialog::rich("<p>Text</p>", page);
    } else {
      ConfirmationDialog::confirm("Are you sure you want to reboot?", "Reboot", page);
    }
  }
}

class MultiOptionTest : public DialogHost {};

// Looked up by object name, so an option's text can't be mistaken for it.
QPushButton *selectButton(QWidget *d) { return d->findChild<QPushButton *>("confirm_btn"); }

TEST_F(MultiOptionTest, SelectFollowsTheCheckedOption) {
  const QStringList options = {"English", "Deutsch", "Rock & Roll"};
  const struct {
    const char *name;
    // May be missing from the options, as "Klingon" is: then nothing starts out checked and any
    // choice enables the select button.
    QString current;
    QString checked_at_start;    // empty: none
    // Taps name the text as the button holds it. In button texts "&&" stands for one visible
    // ampersand, hence "Rock && Roll" here but "Rock & Roll" in the result.
    QStringList taps;            // "Select" and "Cancel" press those buttons
    QList<bool> select_enabled;  // after each tap but the last
    QString result;
  } cases[] = {
      {"current checked, another chosen", "English", "English", {"Deutsch", "Select"}, {true}, "Deutsch"},
      {"current checked again", "English", "English", {"Deutsch", "English", "Cancel"}, {true, false}, ""},
      {"back and forth",
       "English",
       "English",
       {"Deutsch", "English", "Deutsch", "Select"},
       {true, false, true},
       "Deutsch"},
      {"no current", "Klingon", "", {"English", "Select"}, {true}, "English"},
      {"ampersand shown as is", "English", "English", {"Rock && Roll", "Select"}, {true}, "Rock & Roll"},
      {"cancelled", "English", "English", {"Deutsch", "Cancel"}, {true}, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    whenOpen<MultiOptionDialog>([&c](MultiOptionDialog *d) {
      // Collecting every checked button also catches a second checked option.
      QStringList checked;
      for (auto *btn : d->findChildren<QPushButton *>()) {
        if (btn->isChecked()) checked << btn->text();
      }
      // An empty name has to become an empty list; a list holding one empty string would not
      // match.
      EXPECT_EQ(checked, c.checked_at_start.isEmpty() ? QStringList{} : QStringList{c.checked_at_start});
      EXPECT_FALSE(selectButton(d)->isEnabled());
      for (int i = 0; i < c.taps.size(); i++) {
        QPushButton *btn = button(d, c.taps[i]);
        ASSERT_NE(btn, nullptr) << c.taps[i].toStdString();
        QTest::mouseClick(btn, Qt::LeftButton);
        // The last tap ends the dialog, so it has no entry. For Deutsch, English, Cancel with
        // {true, false}, taps 0 and 1 are compared and tap 2 is skipped.
        if (i < c.select_enabled.size()) {
          EXPECT_EQ(selectButton(d)->isEnabled(), c.select_enabled[i]) << i;
        }
      }
    });
    const QString result = MultiOptionDialog::getSelection("Select a language", options, c.current, page);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(MultiOptionTest, SelectColours) {
  whenOpen<MultiOptionDialog>([](MultiOptionDialog *d) {
    QPushButton *select = selectButton(d);
    // "a" is the current option, so the select button starts in its disabled colour, turns blue
    // once "b" is chosen and goes back when "a" is tapped again.
    EXPECT_EQ(pixelAt(select, buttonFace(select)), QColor("#2B2B2B"));
    QTest::mouseClick(button(d, "b"), Qt::LeftButton);
    EXPECT_EQ(pixelAt(select, buttonFace(select)), QColor("#465BEA"));
    QPushButton *b = button(d, "b");
    EXPECT_EQ(pixelAt(b, buttonFace(b)), QColor("#465BEA"));
    QPushButton *a = button(d, "a");
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(pixelAt(select, buttonFace(select)), QColor("#2B2B2B"));
    EXPECT_EQ(pixelAt(b, buttonFace(b)), QColor("#4F4F4F"));
    QPushButton *cancel = button(d, "Cancel");
    EXPECT_EQ(pixelAt(cancel, buttonFace(cancel)), QColor("#333333"));
    d->reject();
  });
  MultiOptionDialog::getSelection("Pick", {"a", "b"}, "a", page);
}

TEST_F(MultiOptionTest, ParentDestroyedWhileOpen) {
  auto *doomed = new QWidget(page);
  doomed->show();
  whenOpen<MultiOptionDialog>([doomed](MultiOptionDialog *d) {
    // Leaves a valid choice pending, so the empty result shows that it is dropped when the parent
    // goes away.
    QTest::mouseClick(button(d, "b"), Qt::LeftButton);
    delete doomed;
  });
  EXPECT_EQ(MultiOptionDialog::getSelection("Pick", {"a", "b"}, "a", doomed), "");
}

// Where a dialog opens on a PC: over the window beneath it, frameless and
// blocking the whole application; without a window, at the panel size.
TEST(DialogPlacement, CoversTheWindowItWasOpenedFrom) {
  // The last row is off the origin, which catches a dialog that copies the window's size but not
  // its position.
  const struct { QRect window; } cases[] = {{{0, 0, 2160, 1080}}, {{0, 0, 1920, 1080}}, {{40, 30, 1920, 1080}}};
  for (const auto &c : cases) {
    QWidget window;
    window.setFixedSize(c.window.size());
    window.move(c.window.topLeft());
    // Created before the window is shown, so it becomes visible along with it. The dialog is
    // opened from this child, yet has to cover the whole window.
    auto *page = new QWidget(&window);
    window.show();
    whenOpen<ConfirmationDialog>([&window](ConfirmationDialog *d) {
      // Compared with the window's actual geometry rather than the table row, as the platform may
      // place the window elsewhere.
      EXPECT_EQ(d->geometry(), window.geometry());
      EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
      EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
      d->reject();
    });
    ConfirmationDialog::alert("Hi", page);
  }

  // Never shown, so there is no visible window to cover and the size has to come from the screen's
  // width.
  QWidget hidden;
  auto *page = new QWidget(&hidden);
  whenOpen<ConfirmationDialog>([](ConfirmationDialog *d) {
    EXPECT_EQ(d->size(), mainWindowSize(QGuiApplication::primaryScreen()->size().width()));
    d->reject();
  });
  ConfirmationDialog::alert("Hi", page);
}

}  // namespace
