// The driving-mode button of the offroad home: its look in each mode, when
// pressed, and where it leads.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/experimental_mode.h"

namespace {

// Channels may differ by rounding and antialiasing.
void expectNear(QColor got, QColor want, const char *where) {
  const int tol = 4;
  EXPECT_TRUE(std::abs(got.red() - want.red()) <= tol && std::abs(got.green() - want.green()) <= tol &&
              std::abs(got.blue() - want.blue()) <= tol)
      << where << ": got " << got.name().toStdString() << " want " << want.name().toStdString();
}

// `c` seen through alpha over the black home screen.
QColor overBlack(QColor c, int alpha) {
  // The black behind adds nothing, so blending comes down to scaling each channel. Integer
  // division rounds down: 20 at 0xcc gives 20 * 204 / 255 = 16. The tolerance in expectNear()
  // absorbs the lost fraction.
  return QColor(c.red() * alpha / 255, c.green() * alpha / 255, c.blue() * alpha / 255);
}

// Holds one button at a time on a black host widget. Tests write the parameters first, then call
// show(), and judge the result from the button's child labels and from grabbed pixels.
class ExperimentalModeButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    host.setFixedSize(900, 200);
    // overBlack() assumes this backdrop; with another colour the pressed and divider expectations
    // would no longer hold.
    host.setStyleSheet("background-color: black;");
    host.setAttribute(Qt::WA_StyledBackground);
  }
  // A button built and shown after the store is set, as the home shows it.
  ExperimentalModeButton *show() {
    // Null on the first call, which delete accepts. Later, deleting the child also takes it off
    // the host, so the host won't free it twice.
    delete button;
    button = new ExperimentalModeButton(&host);
    button->setGeometry(0, 0, 800, 125);
    host.show();
    // From the second call on the host is already visible, and a child added to a visible parent
    // stays hidden until it is shown itself.
    button->show();
    QTest::qWait(10);
    return button;
  }
  QImage picture() { return host.grab().toImage(); }
  QString label() {
    for (QLabel *l : button->findChildren<QLabel *>()) {
      if (!l->text().isEmpty()) return l->text();
    }
    return {};
  }
  // Renders the named file at width 100 and compares it with the first label that has a pixmap.
  // The match is exact, with no tolerance, so both images are brought to the same format first.
  bool iconIs(const char *file) {
    for (QLabel *l : button->findChildren<QLabel *>()) {
      if (const QPixmap shown = l->pixmap(Qt::ReturnByValue); !shown.isNull()) {
        const QImage want = QPixmap(QString(BUILT_ASSETS_DIR "/") + file)
                                .scaledToWidth(100, Qt::SmoothTransformation)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        return shown.toImage().convertToFormat(QImage::Format_ARGB32) == want;
      }
    }
    return false;
  }

  // Declared first, so it is constructed before the parameters and widgets and destroyed after
  // them.
  TestEnv env;
  Params params;
  QWidget host;
  // Owned by the host as its child, which frees the last one.
  ExperimentalModeButton *button = nullptr;
};

TEST_F(ExperimentalModeButtonTest, ShowsTheModeInEffect) {
  const QColor green(20, 255, 171), blue(35, 149, 255), orange(255, 155, 63), red(219, 56, 34);
  // Either parameter at "1" is enough for the experimental look; empty strings for both give the
  // chill look.
  const struct {
    const char *experimental, *conditional;
    bool experimental_look;
  } cases[] = {
      {"0", "0", false}, {"", "", false},  {"true", "0", false},  // only "1" is on
      {"1", "0", true},  {"0", "1", true}, {"1", "1", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "ExperimentalMode \"" << c.experimental << "\" qx_e2e_conditional \""
                                      << c.conditional << "\"");
    params.put("ExperimentalMode", c.experimental);
    params.put("qx_e2e_conditional", c.conditional);
    show();
    EXPECT_EQ(label(), c.experimental_look ? "EXPERIMENTAL MODE / DE2E ON " : "CHILL MODE ON");
    EXPECT_TRUE(iconIs(c.experimental_look ? "img_experimental_grey.svg" : "img_couch.svg"));
    const QImage img = picture();
    const int mid = button->height() / 2;
    // Sampled one pixel in from each side at half height, clear of the border and corners. Over
    // 800 px the gradient shifts by less than one level per pixel, so the end colours still match.
    expectNear(img.pixelColor(1, mid), c.experimental_look ? orange : green, "left edge");
    expectNear(img.pixelColor(button->width() - 2, mid), c.experimental_look ? red : blue, "right edge");
  }
}

TEST_F(ExperimentalModeButtonTest, ReadsTheModeOnlyWhenShown) {
  params.put("ExperimentalMode", "0");
  show();
  params.put("ExperimentalMode", "1");
  // A repaint alone must not pick up the new value; hiding and showing again must.
  button->update();
  EXPECT_EQ(label(), "CHILL MODE ON");
  button->hide();
  button->show();
  EXPECT_EQ(label(), "EXPERIMENTAL MODE / DE2E ON ");
}

TEST_F(ExperimentalModeButtonTest, PressedDimsAndDividerSeparatesTheIcon) {
  for (bool experimental : {false, true}) {
    SCOPED_TRACE(experimental ? "experimental" : "chill");
    params.putBool("ExperimentalMode", experimental);
    show();
    const int mid = button->height() / 2, w = button->width();
    const QImage up = picture();
    button->setDown(true);
    const QImage down = picture();
    button->setDown(false);
    // Pressed: the gradient at 0xcc over the black behind it, both ends.
    for (int x : {1, w - 2}) {
      expectNear(down.pixelColor(x, mid), overBlack(up.pixelColor(x, mid), 0xcc), "pressed");
    }
    // The divider: black at 0x4d, 3 px wide, at width - 161; the gradient on
    // either side of it untouched.
    const int x = w - 161;
    // The gradient under the divider can't be read directly, so a column 4 px away stands in for
    // it. At width 800, x is 639: columns 638 and 639 must be dark, 635 and 642 bare.
    const QColor beside = up.pixelColor(x - 4, mid);
    expectNear(up.pixelColor(x, mid), overBlack(beside, 0xff - 0x4d), "divider");
    expectNear(up.pixelColor(x - 1, mid), overBlack(up.pixelColor(x - 5, mid), 0xff - 0x4d), "divider");
    expectNear(up.pixelColor(x + 3, mid), up.pixelColor(x + 4, mid), "right of the divider");
    expectNear(up.pixelColor(x - 4, mid), up.pixelColor(x - 5, mid), "left of the divider");
    // From top to bottom.
    expectNear(up.pixelColor(x, 12), overBlack(up.pixelColor(x - 4, 12), 0xff - 0x4d), "divider top");
    expectNear(up.pixelColor(x, button->height() - 12),
               overBlack(up.pixelColor(x - 4, button->height() - 12), 0xff - 0x4d), "divider bottom");
  }
}

TEST_F(ExperimentalModeButtonTest, LabelFitsInFrontOfTheDivider) {
  // Full width on the wide panel; narrower ones shrink the type, never the text.
  for (int width : {1100, 760, 560}) {
    for (bool experimental : {false, true}) {
      SCOPED_TRACE(::testing::Message() << width << (experimental ? " experimental" : " chill"));
      params.putBool("ExperimentalMode", experimental);
      show();
      button->resize(width, 125);
      QTest::qWait(10);
      QLabel *label = nullptr;
      for (QLabel *l : button->findChildren<QLabel *>()) {
        if (!l->text().isEmpty()) label = l;
      }
      ASSERT_NE(label, nullptr);
      // Measured with the label's current font, so any shrinking is counted. At width 560 the text
      // must end by 560 - 161 = 399.
      const int text_width = QFontMetrics(label->font()).horizontalAdvance(label->text());
      EXPECT_LE(label->x() + text_width, width - 161) << "text " << text_width << " at " << label->x();
      EXPECT_LE(text_width, label->width());
      EXPECT_GE(label->font().pixelSize(), 22);
      if (width == 1100) {
        EXPECT_EQ(label->font().pixelSize(), 45);
      }
    }
  }
}

TEST_F(ExperimentalModeButtonTest, ClickOpensTheExperimentalModeRow) {
  show();
  // The spy records only what is emitted after it is created, so it must precede the click.
  QSignalSpy open(button, &ExperimentalModeButton::openSettings);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(open.count(), 1);
  EXPECT_EQ(open[0][0].toInt(), 2);
  EXPECT_EQ(open[0][1].toString(), "ExperimentalMode");
}

}  // namespace
