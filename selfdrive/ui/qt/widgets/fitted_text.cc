#include "selfdrive/ui/qt/widgets/fitted_text.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Painting happens on the interface's thread only.
bool recording = false;
std::vector<PaintedOverflow> recorded;

// Half a pixel of rounding is not an overflow.
int pixelsPast(const QRectF &room, const QRectF &used) {
  const double past = std::max({room.left() - used.left(), used.right() - room.right(), room.top() - used.top(),
                                used.bottom() - room.bottom(), 0.0});
  return int(std::ceil(past - 0.5));
}

QString describe(const QPaintDevice *device) {
  const auto *w = dynamic_cast<const QWidget *>(device);
  if (!w) return QStringLiteral("painted");
  const QString cls = QString::fromLatin1(w->metaObject()->className());
  return w->objectName().isEmpty() ? cls : cls + "#" + w->objectName();
}

// Where the text is drawn in rect. A single line by its ink: drawText clips
// to rect, and what it clips of the line's spare room (leading, side
// bearings) cuts nothing drawn. Wrapped or several lines by their lines.
QRectF usedRect(QPainter &p, const QRectF &rect, int flags, const QString &text) {
  const QRectF lines = p.boundingRect(rect, flags, text);
  if ((flags & Qt::TextWordWrap) || text.contains('\n')) return lines;
  // The line's top is right (boundingRect lays it out as drawText does);
  // its baseline lies the whole line's ascent below.
  const TextLine m = measureLine(p.font(), text, p.layoutDirection());
  return m.ink.translated(lines.left(), lines.top() + m.ascent);
}

}  // namespace

void drawFittedText(QPainter &p, const QRectF &rect, int flags, const QString &text) {
  if (recording && !text.isEmpty()) {
    const QRectF used = usedRect(p, rect, flags, text);
    if (const int px = pixelsPast(rect, used); px > 0) {
      recorded.push_back({describe(p.device()), text, rect, used, p.font(), px});
    }
  }
  p.drawText(rect, flags, text);
}

void drawFittedText(QPainter &p, const QPointF &baseline, const QRectF &room, const QString &text) {
  if (recording && !text.isEmpty()) {
    const QRectF used = measureLine(p.font(), text, p.layoutDirection()).ink.translated(baseline);
    if (const int px = pixelsPast(room, used); px > 0) {
      recorded.push_back({describe(p.device()), text, room, used, p.font(), px});
    }
  }
  p.drawText(baseline, text);
}

TextLine measureLine(const QFont &font, const QString &text, Qt::LayoutDirection direction) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return {0, 0, 0, {}};
  // Glyph by glyph where bidi and shaping put them (a font's tight box of
  // the logical string misplaces the ends of right-to-left text).
  QRectF ink;
  for (const QGlyphRun &run : line.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> at = run.positions();
    for (int i = 0; i < glyphs.size() && i < at.size(); i++) {
      const QRectF box = raw.boundingRect(glyphs[i]);
      if (!box.isEmpty()) ink |= box.translated(at[i]);
    }
  }
  return {line.naturalTextWidth(), line.height(), line.ascent(), ink.translated(-line.x(), -line.ascent())};
}

namespace painted_text_fit {

void record(bool on) {
  recording = on;
  recorded.clear();
}

std::vector<PaintedOverflow> take() {
  std::vector<PaintedOverflow> out;
  out.swap(recorded);
  return out;
}

}  // namespace painted_text_fit
