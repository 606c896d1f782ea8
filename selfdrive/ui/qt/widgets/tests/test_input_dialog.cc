// InputDialog::getText driven as a user would: on-screen keys, the PC
// keyboard, Cancel, Escape, the eye of a secret field, and the screen
// beneath going away.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_test_util.h"

namespace {

// Taps on-screen keys; "→" is enter.
void type(InputDialog *d, const QStringList &keys) {
  // Each key is looked up just before its tap, because an earlier tap may have switched the page:
  // "X" is on show only after "↑".
  for (const QString &k : keys) {
    QPushButton *btn = nullptr;
    for (auto *key : d->findChildren<KeyButton *>()) {
      // Keys with the same text sit on several pages, so visibility decides which one is meant.
      if (key->text() == k && key->isVisible()) btn = key;
    }
    // A failed ASSERT returns from this helper alone: the keys after it stay untapped, but the
    // calling lambda runs on.
    ASSERT_NE(btn, nullptr) << k.toStdString();
    QTest::mouseClick(btn, Qt::LeftButton);
  }
}

// Relies on the title being the first label in the dialog, ahead of the subtitle;
// DefaultTextSubtitleAndPlainTitle checks that order.
QLabel *title(InputDialog *d) { return d->findChildren<QLabel *>().first(); }
QLineEdit *field(InputDialog *d) { return d->findChild<QLineEdit *>(); }

class GetTextTest : public DialogHost {};

TEST_F(GetTextTest, Results) {
  // A lambda can capture only local variables by name, so the cases get the pointer through this
  // copy.
  QWidget *screen = page;
  const struct {
    const char *name;
    int min_length;
    std::function<void(InputDialog *)> drive;
    QString result;
    // Qt compares a null QString equal to an empty one, so the result alone can't tell a cancelled
    // dialog from an accepted empty text.
    bool null;
  } cases[] = {
      {"too short stays open, then accepted", 3,
       [](InputDialog *d) {
         // Two characters against a minimum of three: enter is refused, the title turns into the
         // message and the text stays, so a single "c" completes it.
         type(d, {"a", "b", "→"});
         EXPECT_TRUE(d->isVisible());
         EXPECT_EQ(title(d)->text(), "Need at least 3 characters!");
         EXPECT_EQ(field(d)->text(), "ab");
         type(d, {"c", "→"});
       },
       "abc", false},
      {"one character short, singular message", 1,
       [](InputDialog *d) {
         type(d, {"→"});
         EXPECT_EQ(title(d)->text(), "Need at least 1 character!");
         // "X" brings the lower-case page back, and the enter key is then found there.
         type(d, {"↑", "X", "→"});
       },
       "X", false},
      {"keys of every page", 3,
       [](InputDialog *d) {
         // The key texts "&&" and "  " stand for one character each. After "&", "€" and a space,
         // "x" is erased and "y" typed, which leaves the four characters "&€ y".
         type(d, {"123", "&&", "#+=", "€", "ABC", "  ", "x", "⌫", "y", "→"});
       },
       "&€ y", false},
      {"no minimum accepts an empty text", -1, [](InputDialog *d) { type(d, {"→"}); }, "", false},
      {"Cancel",
       3,
       [](InputDialog *d) {
         // The text already meets the minimum of three, here and in the other closing cases, so
         // the null result comes from the way of closing and not from the length.
         type(d, {"a", "b", "c"});
         QTest::mouseClick(button(d, "Cancel"), Qt::LeftButton);
       },
       {},
       true},
      {"screen beneath hidden",
       3,
       [screen](InputDialog *d) {
         type(d, {"a", "b", "c"});
         screen->hide();
       },
       {},
       true},
      {"window manager's close",
       3,
       [](InputDialog *d) {
         type(d, {"a", "b", "c"});
         d->close();
       },
       {},
       true},
      {"PC keyboard, Return as enter", 3,
       [](InputDialog *d) {
         // Qt reports a focus widget only while one of the application's windows is active;
         // without this wait it could be null.
         ASSERT_TRUE(QTest::qWaitForWindowActive(d));
         // The keys go to whatever holds the focus, not straight to the field, so the case also
         // proves that the dialog puts the focus there unasked.
         QWidget *focus = QApplication::focusWidget();
         ASSERT_EQ(focus, field(d));
         QTest::keyClicks(focus, "ab");
         QTest::keyClick(focus, Qt::Key_Return);
         EXPECT_TRUE(d->isVisible());
         EXPECT_EQ(title(d)->text(), "Need at least 3 characters!");
         QTest::keyClicks(focus, "c");
         QTest::keyClick(focus, Qt::Key_Return);
       },
       "abc", false},
      {"PC keyboard, Escape as Cancel",
       3,
       [](InputDialog *d) {
         // The spy has to exist before Escape is pressed. A count of exactly one also catches a
         // signal sent twice.
         QSignalSpy cancelled(d, &InputDialog::cancel);
         ASSERT_TRUE(QTest::qWaitForWindowActive(d));
         ASSERT_EQ(QApplication::focusWidget(), field(d));
         QTest::keyClicks(QApplication::focusWidget(), "abc");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         EXPECT_EQ(cancelled.count(), 1);
       },
       {},
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The case that hides the screen beneath leaves it hidden, so it is shown again before the
    // next dialog opens.
    page->show();
    // Has to come before getText, which returns only once the dialog is closed; the drive runs
    // while that call is waiting.
    whenOpen<InputDialog>(c.drive);
    const QString text = InputDialog::getText("Name", page, "", false, c.min_length);
    EXPECT_EQ(text.isNull(), c.null);
    EXPECT_EQ(text, c.result);
  }
}

TEST_F(GetTextTest, DefaultTextSubtitleAndPlainTitle) {
  whenOpen<InputDialog>([](InputDialog *d) {
    EXPECT_EQ(field(d)->text(), "abc");
    auto labels = d->findChildren<QLabel *>();
    // Stops here if a label is missing, before the indexes below run past the end of the list.
    ASSERT_EQ(labels.size(), 2);
    // Titles may carry outside text: shown as it is, never as markup.
    EXPECT_EQ(labels[0]->text(), "<b>x</b>");
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(labels[1]->text(), "sub & title");
    EXPECT_EQ(labels[1]->textFormat(), Qt::PlainText);
    // One more key gives "abcd", so typing goes on at the end of the default text and doesn't
    // replace it.
    type(d, {"d", "→"});
  });
  EXPECT_EQ(InputDialog::getText("<b>x</b>", page, "sub & title", false, 3, "abc"), "abcd");
}

TEST_F(GetTextTest, SecretHiddenUntilTheEye) {
  whenOpen<InputDialog>([](InputDialog *d) {
    QLineEdit *line = field(d);
    QPushButton *eye = nullptr;
    for (auto *btn : d->findChildren<QPushButton *>()) {
      // The eye is recognised by being checkable; the plain dialog below is searched in the same
      // way to show that it has none.
      if (btn->isCheckable()) eye = btn;
    }
    ASSERT_NE(eye, nullptr);
    type(d, {"p", "w"});
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    // text() would give "pw" in both modes; displayText() is what the user sees, mask included.
    EXPECT_FALSE(line->displayText().contains("pw"));
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(line->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(line->displayText(), "pw");
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    // The eye's two pictures come from the compiled-in resources.
    EXPECT_FALSE(eye->icon().isNull());
    // An icon made from a missing file can still be non-null, so a pixmap is rendered to show that
    // the picture is really there.
    EXPECT_FALSE(QIcon(":/img_eye_open.svg").pixmap(81, 44).isNull());
    EXPECT_FALSE(QIcon(":/img_eye_closed.svg").pixmap(81, 54).isNull());
    // The eye keeps the focus in the field for the PC keyboard.
    EXPECT_EQ(d->focusWidget(), line);
    type(d, {"→"});
  });
  EXPECT_EQ(InputDialog::getText("Password", page, "", true, 1), "pw");

  // A plain dialog has no eye and shows what is typed.
  whenOpen<InputDialog>([](InputDialog *d) {
    EXPECT_EQ(field(d)->echoMode(), QLineEdit::Normal);
    for (auto *btn : d->findChildren<QPushButton *>()) EXPECT_FALSE(btn->isCheckable());
    d->reject();
  });
  InputDialog::getText("Name", page);
}

TEST_F(GetTextTest, BuiltDirectlyAcceptsAnyLengthAndSignalsTheText) {
  InputDialog d("Name", page);
  QSignalSpy texts(&d, &InputDialog::emitText);
  // A zero timer fires once the event loop runs, which here means inside exec(), when the dialog
  // is up and its keys are visible.
  QTimer::singleShot(0, [&d] { type(&d, {"→"}); });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  // Must hold before the first signal's first argument is read below.
  ASSERT_EQ(texts.count(), 1);
  EXPECT_EQ(texts[0][0].toString(), "");
}

TEST_F(GetTextTest, ParentDestroyedWhileOpen) {
  auto *doomed = new QWidget(page);
  doomed->show();
  whenOpen<InputDialog>([doomed](InputDialog *d) {
    type(d, {"a", "b", "c"});
    // Kept as the last step: the dialog may go together with its parent, so d must not be used
    // after it.
    delete doomed;
  });
  const QString text = InputDialog::getText("Name", doomed, "", false, 3);
  EXPECT_TRUE(text.isNull());
}

TEST_F(GetTextTest, TooShortMessageInGerman) {
  QTranslator german;
  ASSERT_TRUE(loadTranslation(german, "main_de"));
  // Installed before the dialogs are built, so texts set during construction are German too.
  qApp->installTranslator(&german);
  const struct {
    // The count picks the plural form: 1 is spelled out as "ein", while 3 appears as a number.
    int n;
    QString message;
  } cases[] = {{1, "Mindestens ein Zeichen erforderlich!"}, {3, "Mindestens 3 Zeichen erforderlich!"}};
  for (const auto &c : cases) {
    whenOpen<InputDialog>([&c](InputDialog *d) {
      // The field is empty, which is too short for both minimums.
      type(d, {"→"});
      EXPECT_EQ(title(d)->text(), c.message);
      EXPECT_EQ(button(d, "Abbrechen") != nullptr, true);
      // The refused enter leaves the dialog open, and getText would go on waiting without this.
      d->reject();
    });
    InputDialog::getText("Name", page, "", false, c.n);
  }
  // Other tests look for English texts such as "Cancel", so the translation must not stay
  // installed.
  qApp->removeTranslator(&german);
}

}  // namespace
