/*
 * Small painting, image and layout helpers for Qt widgets. The painting calls act on the painter
 * passed in, so getTextRect measures with whatever font configFont last set there.
 */
#pragma once

#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "selfdrive/ui/core/util.h"

// Painting.
void configFont(QPainter &p, const QString &family, int size, const QString &style);
QRect getTextRect(QPainter &p, int flags, const QString &text);
void drawRoundedRect(QPainter &painter, const QRectF &rect, qreal xRadiusTop, qreal yRadiusTop, qreal xRadiusBottom,
                     qreal yRadiusBottom);
// xp must ascend and match fp in length, with at least one stop.
QColor interpColor(float xv, std::vector<float> xp, std::vector<QColor> fp);

// Images.
QPixmap loadPixmap(const QString &fileName, const QSize &size = {}, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
QPixmap loadBased64Image(const QByteArray &base64, const QSize &size = {},
                         Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// Layouts and widgets.
void clearLayout(QLayout *layout);
QWidget *topWidget(QWidget *widget);
