// The text-fit check catches every kind of text that does not fit, and
// reports nothing for texts that do, right to left included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>

#include "selfdrive/ui/core/util.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "tools/gallery/text_fit_check.h"

namespace {

const QString LONG = "A sentence far too long for the little room it is given here";

// Paints a text by hand in a rectangle of the given size, or from a point
// (its baseline's start) with the rectangle as its room.
class Painted : public QWidget {
 public:
  // Leaves baseline empty, which sends paintEvent to the overload that aligns the text in the
  // rectangle by flags.
  Painted(QWidget *parent, QRect room, int flags, QString text)
      : QWidget(parent), room(room), flags(flags), text(std::move(text)) {}
  // Leaves flags at 0; they are not read when a baseline is set.
  Painted(QWidget *parent, QRect room, QPoint baseline, QString text)
      : QWidget(parent), room(room), baseline(baseline), text(std::move(text)) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QFont f("Inter");
    // Pixels rather than points, so the sizes in the cases do not depend on the screen's
    // resolution.
    f.setPixelSize(40);
    p.setFont(f);
    if (baseline) {
      drawFittedText(p, QPointF(*baseline), room, text);
    } else {
      drawFittedText(p, room, flags, text);
    }
  }

 private:
  QRect room;
  int flags = 0;
  // Optional because every point, (0, 0) included, is a possible baseline and none could stand for
  // "not set".
  std::optional<QPoint> baseline;
  QString text;
};

// The host owns the label. It is returned so that a case can change it further; a later
// setStyleSheet replaces this sheet as a whole, so it has to give the font size again.
QLabel *label(QWidget *host, const QString &text, QRect geometry, bool wrap = false) {
  auto *l = new QLabel(text, host);
  l->setStyleSheet("font-size: 40px;");
  l->setWordWrap(wrap);
  l->setGeometry(geometry);
  return l;
}

QPushButton *button(QWidget *host, const QString &text, QRect geometry) {
  auto *b = new QPushButton(text, host);
  b->setStyleSheet("font-size: 40px; padding: 0 30px;");
  b->setGeometry(geometry);
  return b;
}

// build adds its widgets to the host, which deletes them with itself. A case that expects a misfit
// must cause exactly one, of the kind in caught.
struct Case {
  const char *name;
  std::function<void(QWidget *host)> build;
  QString caught;  // the kind reported, or nothing
};

// The table is built before main, when no QApplication exists yet, so widgets may be created only
// inside the lambdas, which check() runs.
const Case CASES[] = {
    {"label too narrow",
     [](QWidget *h) {
       label(h, LONG, {0, 0, 200, 60});
     },
     "label"},
    {"label that fits",
     [](QWidget *h) {
       label(h, "Short", {0, 0, 400, 60});
     },
     ""},
    {"right-aligned label too narrow",
     [](QWidget *h) {
       // Left to right, the overflow now falls off the left edge, which a look at the right edge
       // alone would miss.
       label(h, LONG, {0, 0, 200, 60})->setAlignment(Qt::AlignRight);
     },
     "label"},
    {"label wide enough but cut by its parent",
     [](QWidget *h) {
       // The label's own 600 px are ample; only the 150 px of its parent cut the text.
       auto *box = new QWidget(h);
       box->setGeometry(0, 0, 150, 100);
       label(box, "Settings and more", {0, 0, 600, 60});
     },
     "label"},
    {"wrapped label too short",
     [](QWidget *h) {
       label(h, LONG, {0, 0, 300, 60}, true);
     },
     "wrapped label"},
    {"wrapped label with room",
     [](QWidget *h) {
       label(h, LONG, {0, 0, 300, 600}, true);
     },
     ""},
    {"rich text that fits",
     [](QWidget *h) {
       label(h, "<b>Bold</b> and <i>plain</i>", {0, 0, 700, 60});
     },
     ""},
    {"eliding label",
     [](QWidget *h) {
       auto *l = new ElidedLabel(LONG, h);
       l->setGeometry(0, 0, 200, 60);
     },
     ""},
    {"button too narrow",
     [](QWidget *h) {
       button(h, "CONTINUE ANYWAY", {0, 0, 200, 80});
     },
     "button"},
    {"button text in its padding, still inside it",
     [](QWidget *h) {
       // The padding leaves 190 - 2 * 30 = 130 px for the text. Running into the padding is
       // accepted; the button's own edge is the limit.
       button(h, "REVIEW", {0, 0, 190, 80});
     },
     ""},
    {"button that fits",
     [](QWidget *h) {
       button(h, "OK", {0, 0, 300, 80});
     },
     ""},
    {"label scrolled out of its view",
     [](QWidget *h) {
       auto *area = new QScrollArea(h);
       area->setGeometry(0, 0, 700, 200);
       // Needs no parent: setWidget below gives it to the scroll area.
       auto *content = new QWidget;
       content->setFixedSize(600, 1000);
       // At y = 800 in a view 200 px high the label is wholly out of sight, which scrolling can
       // mend, so it must not count as cut.
       label(content, "Far below", {0, 800, 600, 60});
       area->setWidget(content);
     },
     ""},
    // Arabic comes from a fallback font (as the interface sets it up), whose
    // line is taller than Inter's and whose glyphs' ends lie elsewhere than
    // the logical string's tight box says when drawn right to left.
    {"Arabic label exactly as wide as its text",
     [](QWidget *h) {
       loadFonts();
       QLabel *l = label(h, "3 أحرف على الأقل", {0, 0, 100, 80});
       l->setStyleSheet("font-family: Inter; font-size: 55px; font-weight: light;");
       // Replaces the 100x80 given above by the label's size hint, leaving no spare width. It must
       // follow the style sheet, which sets the font the hint is measured with.
       l->adjustSize();
     },
     ""},
    {"Arabic label whose dots below the line are cut",
     [](QWidget *h) {
       loadFonts();
       label(h, "الإجمالي", {0, 0, 400, 40})->setStyleSheet("font-family: Inter; font-size: 40px;");
     },
     "label"},
    {"Arabic label with the room of its line",
     [](QWidget *h) {
       loadFonts();
       label(h, "الإجمالي", {0, 0, 400, 56})->setStyleSheet("font-family: Inter; font-size: 40px;");
     },
     ""},
    {"painted past its rectangle",
     [](QWidget *h) {
       new Painted(h, {10, 10, 200, 60}, Qt::AlignCenter, LONG);
     },
     "painted"},
    {"painted wrapped past its bottom",
     [](QWidget *h) {
       new Painted(h, {10, 10, 300, 60}, Qt::AlignHCenter | Qt::TextWordWrap, LONG);
     },
     "painted"},
    {"painted in room",
     [](QWidget *h) {
       new Painted(h, {10, 10, 700, 60}, Qt::AlignCenter, "Ready");
     },
     ""},
    // A 40 px line is about 48 px high; "ace" has neither ascenders nor
    // descenders: what is cut of the line is empty.
    {"painted line whose spare room is cut, its ink whole",
     [](QWidget *h) {
       // Centred, the 48 px line loses about (48 - 30) / 2 = 9 px at the top and at the bottom.
       new Painted(h, {10, 10, 300, 30}, Qt::AlignCenter, "ace");
     },
     ""},
    {"painted line whose ink is cut",
     [](QWidget *h) {
       // Here about (48 - 16) / 2 = 16 px go on each side, which reaches into the letters.
       new Painted(h, {10, 10, 300, 16}, Qt::AlignCenter, "ace");
     },
     "painted"},
    {"painted at a point, past its room",
     [](QWidget *h) {
       new Painted(h, {10, 10, 200, 60}, QPoint(10, 50), LONG);
     },
     "painted"},
    {"painted at a point, above its room",
     [](QWidget *h) {
       // The room starts at y = 40 and the baseline is at 50, so only 10 px are left above it for
       // 40 px type.
       new Painted(h, {10, 40, 700, 60}, QPoint(10, 50), "Ready");
     },
     "painted"},
    {"painted at a point in its room",
     [](QWidget *h) {
       new Painted(h, {10, 10, 700, 60}, QPoint(10, 50), "Ready");
     },
     ""},
};

// findTextMisfits is given no widget, so the host must be the only window with misfits. Being
// local, it takes its widgets along on return and cannot disturb the next case.
std::vector<TextMisfit> check(const Case &c, Qt::LayoutDirection direction) {
  QWidget host;
  host.setLayoutDirection(direction);
  host.setGeometry(0, 0, 800, 400);
  c.build(&host);
  host.show();
  // show() leaves layout and painting to pending events; they are handled here, before anything is
  // measured.
  QApplication::processEvents();
  return findTextMisfits();
}

TEST(TextFit, CatchesEveryKindOfMisfitAndNothingThatFits) {
  // The expected kinds hold for both directions, so a new case must also be right when mirrored.
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    for (const Case &c : CASES) {
      SCOPED_TRACE(std::string(c.name) + (direction == Qt::RightToLeft ? ", right to left" : ""));
      const std::vector<TextMisfit> found = check(c, direction);
      if (c.caught.isEmpty()) {
        for (const TextMisfit &m : found) ADD_FAILURE() << m.what.toStdString() << ": " << m.text.toStdString();
        continue;
      }
      // Stops the whole test on a mismatch, the remaining cases included, because found[0] below
      // needs an entry. A second report of the same text fails as well.
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].what, c.caught);
      EXPECT_GT(found[0].pixels, 0);
      EXPECT_FALSE(found[0].where.isEmpty());
    }
  }
}

// Takes the text's true width from its pixels rather than from font metrics, then narrows the
// label by a known amount and expects that amount back.
TEST(TextFit, SaysByHowMuch) {
  QWidget host;
  host.setGeometry(0, 0, 800, 200);
  QLabel *l = label(&host, "Measured", {0, 0, 400, 60});
  l->setStyleSheet("font-size: 40px; color: white; background: black;");
  // Drawn from the label's left edge: its ink, as painted, ends 25 px past
  // the right one.
  const QImage drawn = l->grab().toImage();
  int ink_right = -1;
  for (int x = 0; x < drawn.width(); x++) {
    for (int y = 0; y < drawn.height(); y++) {
      // White on black makes brightness the measure of ink. The threshold drops the faintest
      // smoothed edge pixels, one reason for the tolerance of 1 px below.
      if (qGray(drawn.pixel(x, y)) > 64) ink_right = x;
    }
  }
  ASSERT_GT(ink_right, 0);
  // ink_right is a column index, so the ink needs ink_right + 1 px: with a last column of 179, 180
  // px are needed and the label gets 155.
  l->setFixedWidth(ink_right + 1 - 25);
  host.show();
  QApplication::processEvents();
  const std::vector<TextMisfit> found = findTextMisfits();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].pixels, 25, 1);
  EXPECT_EQ(found[0].text, "Measured");
}

TEST(TextFit, PaintedTextsAreRecordedOnlyWhileChecking) {
  QWidget host;
  host.setGeometry(0, 0, 800, 200);
  new Painted(&host, {10, 10, 100, 60}, Qt::AlignCenter, LONG);
  host.show();
  QApplication::processEvents();
  // repaint() paints at once, without waiting for the event loop, so the misfitting text has
  // surely been drawn before take() is asked.
  host.repaint();
  EXPECT_TRUE(painted_text_fit::take().empty());
  // The paints so far left no record, so the one misfit must come from painting during the check
  // itself.
  EXPECT_EQ(findTextMisfits().size(), 1u);
  host.repaint();
  EXPECT_TRUE(painted_text_fit::take().empty()) << "still recording after the check";
}

}  // namespace
