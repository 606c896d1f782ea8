#pragma once

// Text painted by hand (the road view's HUD, its alerts, the sidebar) goes
// through drawFittedText, so that the text-fit check (tools/text_fit.sh) can
// tell a text that runs past the rectangle it is drawn in. Recording is off
// unless that check turns it on: on the device it costs nothing.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

// A painted text that needs more room than it was given.
struct PaintedOverflow {
  QString where;  // the painted widget's class (and object name)
  QString text;
  QRectF rect;    // where it was to fit
  QRectF needed;  // where it is drawn
  QFont font;
  int pixels;  // how far it runs past rect, on the worse side
};

// QPainter::drawText(rect, flags, text), and while recording, a record of
// the text when it does not fit rect.
void drawFittedText(QPainter &p, const QRectF &rect, int flags, const QString &text);

// A single line placed by its own measure, nothing clips or wraps it (the
// HUD's speed, its side panel, the profile buttons): QPainter::drawText(
// baseline, text), and while recording, a record when its ink runs past the
// room it has.
void drawFittedText(QPainter &p, const QPointF &baseline, const QRectF &room, const QString &text);

// A single line of text as Qt lays it out and draws it: over every font it
// takes glyphs from, so a fallback font's taller line (Arabic, CJK) counts,
// which QFontMetrics's ascent and height (the first font's) leave out.
// Its ink is where its glyphs are drawn, from the line's start (left edge)
// and baseline, in the visual order of the given direction.
struct TextLine {
  qreal width;
  qreal height;
  qreal ascent;
  QRectF ink;
};
TextLine measureLine(const QFont &font, const QString &text, Qt::LayoutDirection direction = Qt::LeftToRight);

namespace painted_text_fit {
// Turns recording on or off; turning it on forgets what was recorded.
void record(bool on);
// What was recorded since recording began or since the last take.
std::vector<PaintedOverflow> take();
}  // namespace painted_text_fit
