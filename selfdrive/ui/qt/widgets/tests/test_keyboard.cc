// The on-screen keyboard: pages, one-shot shift, the signals of each key,
// key geometry and colours, auto-repeat and touch presses.

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>

#include "selfdrive/ui/qt/widgets/keyboard.h"
#include "selfdrive/ui/qt/widgets/tests/dialog_test_util.h"

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    // A fixed size makes the pixel positions in the geometry and colour tests predictable.
    window.setFixedSize(2160, 640);
    // Owned by the window, which deletes it as its child.
    keyboard = new Keyboard(&window);
    keyboard->setGeometry(window.rect());
    // key() accepts visible buttons only, so nothing could be found before the window is shown.
    window.show();
    // The three signals share one list, so their order is checked as well; the "key:" prefix keeps
    // typed text apart from "backspace" and "enter".
    QObject::connect(keyboard, &Keyboard::emitKey, [this](const QString &k) { events << "key:" + k; });
    QObject::connect(keyboard, &Keyboard::emitBackspace, [this] { events << "backspace"; });
    QObject::connect(keyboard, &Keyboard::emitEnter, [this] { events << "enter"; });
  }

  // 0 is lower case, 1 upper case, 2 numbers and 3 symbols.
  int page() const { return keyboard->findChild<QStackedLayout *>()->currentIndex(); }

  // The key with that text on the page shown now.
  KeyButton *key(const QString &text) const {
    // The pages exist side by side in the stack, and texts such as "→" occur on several of them;
    // just the current page's buttons are visible.
    for (auto *btn : keyboard->findChildren<KeyButton *>()) {
      if (btn->text() == text && btn->isVisible()) return btn;
    }
    return nullptr;
  }

  void tap(const QString &text) {
    // Looked up anew for each tap, since the one before may have changed the page.
    KeyButton *btn = key(text);
    ASSERT_NE(btn, nullptr) << text.toStdString() << " on page " << page();
    QTest::mouseClick(btn, Qt::LeftButton);
  }

  QWidget window;
  Keyboard *keyboard;
  QStringList events;
};

TEST_F(KeyboardTest, TapsEmitKeysAndSwitchPages) {
  const struct {
    const char *name;
    QStringList taps;
    QStringList events;
    // The page expected after the last tap. In "shift is one-shot", "↑" goes to page 1, "Q"
    // returns to page 0, and "w" is found there.
    int page;
  } cases[] = {
      {"lower case", {"q", "z"}, {"key:q", "key:z"}, 0},
      {"shift waits for a letter", {"↑"}, {}, 1},
      {"shift is one-shot", {"↑", "Q", "w"}, {"key:Q", "key:w"}, 0},
      {"shift released by hand", {"↑", "↓"}, {}, 0},
      {"numbers stay", {"123", "1", "&&", "\""}, {"key:1", "key:&&", "key:\""}, 2},
      {"symbols", {"123", "#+=", "[", "€"}, {"key:[", "key:€"}, 3},
      {"symbols back to numbers", {"123", "#+=", "123"}, {}, 2},
      {"ABC from numbers", {"123", "ABC"}, {}, 0},
      {"ABC from symbols", {"123", "#+=", "ABC"}, {}, 0},
      {"enter on upper case", {"↑", "→"}, {"enter"}, 0},
      {"enter on numbers", {"123", "→"}, {"enter"}, 0},
      {"enter on symbols", {"123", "#+=", "→"}, {"enter"}, 0},
      {"space and point", {"  ", "."}, {"key:  ", "key:."}, 0},
      {"backspace on any page", {"⌫", "123", "⌫"}, {"backspace", "backspace"}, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A case may end on another page, as "numbers stay" does on page 2, while the taps of the next
    // one start from lower case.
    keyboard->findChild<QStackedLayout *>()->setCurrentIndex(0);
    events.clear();
    for (const QString &t : c.taps) tap(t);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(page(), c.page);
  }
}

TEST_F(KeyboardTest, BottomRowStretchAndIndentedSecondRow) {
  const struct {
    QString key;
    int stretch;
  } cases[] = {{"  ", 5}, {"→", 2}, {"123", 1}, {".", 1}};
  for (const auto &c : cases) {
    KeyButton *btn = key(c.key);
    ASSERT_NE(btn, nullptr);
    // Stays -1 when no row holds the key, which matches none of the expected values.
    int stretch = -1;
    for (auto *row : btn->parentWidget()->findChildren<QHBoxLayout *>()) {
      // indexOf gives -1 for a row without this key, so the stretch is read from the row that
      // holds it.
      if (row->indexOf(btn) >= 0) stretch = row->stretch(row->indexOf(btn));
    }
    EXPECT_EQ(stretch, c.stretch) << c.key.toStdString();
  }
  // Checks that the stretch factors turn into real pixels, with no rounding allowed for.
  EXPECT_EQ(key("  ")->width(), 5 * key(".")->width());

  // Rows 1 and 3 reach the edges; row 2 is indented 90 px on both sides.
  EXPECT_EQ(key("q")->x(), 0);
  EXPECT_EQ(key("a")->x(), 90);
  // QRect::right() is the last pixel inside, hence the extra 1: on the 2160 px keyboard it is 2160
  // - 1 - 90 = 2069.
  EXPECT_EQ(key("l")->geometry().right(), keyboard->width() - 1 - 90);
  EXPECT_EQ(key("↑")->x(), 0);
}

TEST_F(KeyboardTest, KeyColours) {
  // Keys are drawn inside their 10 px side and 7.5 px top margins.
  EXPECT_EQ(pixelAt(key("q"), {25, 25}), QColor("#444444"));
  EXPECT_EQ(pixelAt(key("→"), {25, 25}), QColor("#465BEA"));
  // The point (3, 3) lies within the margins, so the key's fill must not reach it.
  EXPECT_NE(pixelAt(key("q"), {3, 3}), QColor("#444444"));
}

TEST_F(KeyboardTest, HeldBackspaceRepeats) {
  KeyButton *btn = key("⌫");
  QTest::mousePress(btn, Qt::LeftButton);
  // Waits with the event loop running, which the repeat needs; the button stays pressed meanwhile.
  QTRY_VERIFY_WITH_TIMEOUT(events.count("backspace") >= 3, 5000);
  QTest::mouseRelease(btn, Qt::LeftButton);
  const int held = events.count("backspace");
  QTest::qWait(300);
  // One late signal is tolerated after the count was taken; continued repeating would exceed it.
  EXPECT_LE(events.count("backspace"), held + 1);  // stops when released
  EXPECT_EQ(events.count(), events.count("backspace"));
}

TEST_F(KeyboardTest, TouchPressesAKeyWithoutMouseEmulation) {
  QTouchDevice *device = QTest::createTouchDevice();
  // The application must not turn the touch into a mouse press for us.
  QApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);

  KeyButton *q = key("q");
  const QPoint centre = q->rect().center();
  // The temporary sequence sends its event when it is destroyed, at the end of the statement, so
  // the checks below already see the press.
  QTest::touchEvent(&window, device).press(0, centre, q);
  EXPECT_TRUE(q->isDown());
  // A press alone types nothing; the key is sent on release.
  EXPECT_TRUE(events.isEmpty());
  // The same touch id, 0, ties this release to the press above.
  QTest::touchEvent(&window, device).release(0, centre, q);
  EXPECT_FALSE(q->isDown());
  EXPECT_EQ(events, QStringList{"key:q"});

  // A touch on "↑" switches the page like a click.
  KeyButton *shift = key("↑");
  // centre was measured on "q" but is read in this key's own coordinates; it just has to fall
  // inside the key.
  QTest::touchEvent(&window, device).press(0, centre, shift);
  QTest::touchEvent(&window, device).release(0, centre, shift);
  EXPECT_EQ(page(), 1);

  // The attribute is application-wide and on by default in Qt, so it is put back for the tests
  // that follow.
  QApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
}

}  // namespace
