/*
 * Painting, image and layout helpers that keep nothing between calls except a constant table of
 * font weights. The painting functions use the font, pen and brush already set on the painter, so
 * callers set those first, the font through configFont. An image that cannot be loaded comes back
 * as a null pixmap, while interpColor ends the process on mismatched or empty stops.
 */
#include "selfdrive/ui/qt/widgets/util.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainterPath>
#include <QtGlobal>

#include "common/swaglog.h"

void configFont(QPainter &p, const QString &family, int size, const QString &style) {
  // Style names differ between font builds ("SemiBold", "Semi Bold"), so
  // the common ones are chosen by weight, which every build matches.
  static const QMap<QString, int> weights = {
      {"Thin", QFont::Thin},      {"ExtraLight", QFont::ExtraLight}, {"Light", QFont::Light},
      {"Regular", QFont::Normal}, {"Medium", QFont::Medium},         {"SemiBold", QFont::DemiBold},
      {"Bold", QFont::Bold},      {"ExtraBold", QFont::ExtraBold},   {"Black", QFont::Black},
  };
  QFont f(family);
  f.setPixelSize(size);
  auto it = weights.find(style);
  if (it != weights.end()) {
    f.setWeight(it.value());
  } else {
    f.setStyleName(style);
  }
  p.setFont(f);
}

QRect getTextRect(QPainter &p, int flags, const QString &text) {
  QFontMetrics fm(p.font());
  // The box of the text on one line becomes the frame in which the flags then lay it out.
  QRect init_rect = fm.boundingRect(text);
  return fm.boundingRect(init_rect, flags, text);
}

void drawRoundedRect(QPainter &painter, const QRectF &rect, qreal xRadiusTop, qreal yRadiusTop, qreal xRadiusBottom,
                     qreal yRadiusBottom) {
  qreal w_2 = rect.width() / 2;
  qreal h_2 = rect.height() / 2;

  // Each radius becomes a percentage of half the side, capped at 100. With a width of 200, a
  // radius of 20 gives 20 and a radius of 500 gives 100.
  xRadiusTop = 100 * qMin(xRadiusTop, w_2) / w_2;
  yRadiusTop = 100 * qMin(yRadiusTop, h_2) / h_2;
  xRadiusBottom = 100 * qMin(xRadiusBottom, w_2) / w_2;
  yRadiusBottom = 100 * qMin(yRadiusBottom, h_2) / h_2;

  qreal x = rect.x();
  qreal y = rect.y();
  qreal w = rect.width();
  qreal h = rect.height();

  // arcTo takes the box of the whole ellipse, so these are diameters: 200 x 20 / 100 = 40 for a
  // radius of 20.
  qreal rxx2Top = w * xRadiusTop / 100;
  qreal ryy2Top = h * yRadiusTop / 100;
  qreal rxx2Bottom = w * xRadiusBottom / 100;
  qreal ryy2Bottom = h * yRadiusBottom / 100;

  QPainterPath path;
  // Starts at the left end of the top left arc and runs clockwise; arcTo draws the straight edge
  // from one arc to the next.
  path.arcMoveTo(x, y, rxx2Top, ryy2Top, 180);
  path.arcTo(x, y, rxx2Top, ryy2Top, 180, -90);
  path.arcTo(x + w - rxx2Top, y, rxx2Top, ryy2Top, 90, -90);
  path.arcTo(x + w - rxx2Bottom, y + h - ryy2Bottom, rxx2Bottom, ryy2Bottom, 0, -90);
  path.arcTo(x, y + h - ryy2Bottom, rxx2Bottom, ryy2Bottom, 270, -90);
  path.closeSubpath();

  painter.drawPath(path);
}

QColor interpColor(float xv, std::vector<float> xp, std::vector<QColor> fp) {
  Q_ASSERT_X(xp.size() == fp.size(), "interpColor", "xp.size() == fp.size()");
  // Q_ASSERT_X vanishes in release builds; this check stays and also refuses empty stops.
  if (xp.size() != fp.size() || xp.empty()) qFatal("xp.size() == fp.size()");

  // Finds the first stop not below xv, so xp must ascend. Past this scan xp[low] < xv <= xp[hi],
  // so the division below never meets equal stops.
  int N = xp.size();
  int hi = 0;
  while (hi < N && xv > xp[hi]) hi++;
  int low = hi - 1;

  if (hi == N && xv > xp[low]) {
    return fp[fp.size() - 1];
  } else if (hi == 0) {
    return fp[0];
  } else {
    auto lerp = [&](int a, int b) { return int((xv - xp[low]) * (b - a) / (xp[hi] - xp[low]) + a); };
    return QColor(lerp(fp[low].red(), fp[hi].red()), lerp(fp[low].green(), fp[hi].green()),
                  lerp(fp[low].blue(), fp[hi].blue()), lerp(fp[low].alpha(), fp[hi].alpha()));
  }
}

QPixmap loadPixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode mode) {
  if (size.width() >= 1 && size.height() >= 1) {
    return QPixmap(fileName).scaled(size, mode, Qt::SmoothTransformation);
  }
  return QPixmap(fileName);
}

QPixmap loadBased64Image(const QByteArray &base64, const QSize &size, Qt::AspectRatioMode mode) {
  QPixmap pixmap;
  pixmap.loadFromData(QByteArray::fromBase64(base64));
  // Without a valid size, as by default, the image keeps its natural size.
  if (size.width() > 0 && size.height() > 0 && !pixmap.isNull()) {
    pixmap = pixmap.scaled(size, mode, Qt::SmoothTransformation);
  }
  return pixmap;
}

void clearLayout(QLayout *layout) {
  while (layout->count() > 0) {
    QLayoutItem *item = layout->takeAt(0);
    if (QWidget *widget = item->widget()) {
      // Deferred to the event loop, so a widget may clear the layout from its own signal.
      widget->deleteLater();
    }
    if (QLayout *child = item->layout()) {
      clearLayout(child);
    }
    // takeAt gave up ownership of the item; for a nested layout the item is that layout, emptied
    // just above.
    delete item;
  }
}

QWidget *topWidget(QWidget *widget) {
  while (widget->parentWidget() != nullptr) widget = widget->parentWidget();
  return widget;
}
