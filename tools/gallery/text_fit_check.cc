#include "tools/gallery/text_fit_check.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"

namespace {

QString describe(const QWidget *w) {
  const QString cls = QString::fromLatin1(w->metaObject()->className());
  return w->objectName().isEmpty() ? cls : cls + "#" + w->objectName();
}

// The part of w's rectangle its ancestors show, in w's coordinates. A
// scrolled view hides what is above or below it on purpose: vertically only
// the ancestors inside the view count; sideways every one does (nothing here
// scrolls sideways).
QRect shownPart(const QWidget *w) {
  QRect shown = w->rect();
  bool scrolled = false;
  QPoint offset;  // w's origin in the ancestor's coordinates
  for (const QWidget *child = w, *a = w->parentWidget(); a; child = a, a = a->parentWidget()) {
    offset += child->pos();
    if (qobject_cast<const QAbstractScrollArea *>(a->parentWidget()) && !scrolled) scrolled = true;  // a: a viewport
    const QRect room = a->rect().translated(-offset);
    shown.setLeft(std::max(shown.left(), room.left()));
    shown.setRight(std::min(shown.right(), room.right()));
    if (!scrolled) {
      shown.setTop(std::max(shown.top(), room.top()));
      shown.setBottom(std::min(shown.bottom(), room.bottom()));
    }
    if (a->isWindow()) break;
  }
  return shown;
}

// Where Qt puts a text is measured here from its metrics, not read from
// its drawing: that is good to a few pixels (side bearings, alignment of
// overhanging glyphs), so smaller overruns are not reported.
const int SLACK_PX = 3;

// How far `used` runs past `room` on its worse side; 0 within the slack.
int past(const QRect &room, const QRect &used) {
  const int px = std::max({room.left() - used.left(), used.right() - room.right(), room.top() - used.top(),
                           used.bottom() - room.bottom(), 0});
  return px > SLACK_PX ? px : 0;
}

// The ink of a single line drawn aligned in room, after `lead` pixels (an
// icon's) on its starting side. Placed by the line of every font it takes
// glyphs from: a fallback font's taller line moves the baseline.
QRect lineInk(const QFont &font, const QString &text, Qt::LayoutDirection dir, Qt::Alignment align, const QRect &room,
              int lead) {
  const TextLine m = measureLine(font, text, dir);
  const QRect line = QStyle::alignedRect(dir, align, QSize(qCeil(m.width) + lead, qCeil(m.height)), room);
  const int left = dir == Qt::RightToLeft ? line.left() : line.left() + lead;
  const QRect drawn = m.ink.translated(left, line.top() + m.ascent).toAlignedRect();
  return lead > 0 ? drawn.united(QRect(line.left(), line.center().y(), line.width(), 1)) : drawn;
}

// Where the label's text is drawn: a single plain line by its ink (the
// line's spare room for accents, descenders and side bearings may be cut
// without cutting anything drawn); anything else as QLabel measures it with
// its margins, the height at its width when it wraps.
QRect labelText(QLabel *l) {
  const QString &text = l->text();
  const bool plain =
      l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
  if (!l->wordWrap() && plain && !text.contains('\n')) {
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    return lineInk(l->font(), text, l->layoutDirection(), l->alignment(), room, 0);
  }
  const QSize size(l->wordWrap() ? l->width() : l->sizeHint().width(),
                   l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height());
  return QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, l->rect());
}

void checkLabel(QLabel *l, std::vector<TextMisfit> *out) {
  if (l->text().isEmpty() || qobject_cast<ElidedLabel *>(l)) return;
  if (const int px = past(shownPart(l), labelText(l)); px > 0) {
    out->push_back({l->wordWrap() ? "wrapped label" : "label", describe(l), l->text(), px});
  }
}

void checkButton(QPushButton *b, std::vector<TextMisfit> *out) {
  if (b->text().isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  // Drawn centred in the button's contents, a single line by its ink; a
  // text that only eats into the padding is still whole on the screen.
  const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
  const QRect used = lineInk(b->font(), b->text(), b->layoutDirection(), Qt::AlignCenter, contents, icon);
  if (const int px = past(shownPart(b), used); px > 0) {
    out->push_back({"button", describe(b), b->text(), px});
  }
}

}  // namespace

std::vector<TextMisfit> findTextMisfits() {
  std::vector<TextMisfit> out;
  QWidgetList windows;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) windows << w;
  }
  for (QWidget *w : windows) {
    for (QLabel *l : w->findChildren<QLabel *>()) {
      if (l->isVisible()) checkLabel(l, &out);
    }
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
      if (b->isVisible()) checkButton(b, &out);
    }
  }
  // What the windows paint by hand, painted once more with recording on.
  painted_text_fit::record(true);
  for (QWidget *w : windows) w->repaint();
  const std::vector<PaintedOverflow> painted = painted_text_fit::take();
  painted_text_fit::record(false);
  for (const PaintedOverflow &o : painted) {
    out.push_back({"painted", o.where, o.text, o.pixels});
  }
  return out;
}
