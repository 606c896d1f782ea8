#include "selfdrive/ui/qt/widgets/toggle.h"

#include <QMouseEvent>
#include <QPainter>

Toggle::Toggle(QWidget *parent) : QAbstractButton(parent), _height(80), _height_rect(60) {
  _radius = _height / 2;
  _x_circle = _radius;
  _y_circle = _radius;
  _y_rect = (_height - _height_rect) / 2;
  circleColor = QColor(0xfafafa);
  green = QColor(0x33ab4c);
  _anim = new QPropertyAnimation(this, "offset_circle", this);
}

void Toggle::paintEvent(QPaintEvent *) {
  setFixedHeight(_height);
  QPainter p(this);
  p.setPen(Qt::NoPen);
  p.setRenderHint(QPainter::Antialiasing, true);

  // The "on" part grows behind the knob as it slides right.
  p.setBrush(green);
  p.drawRoundedRect(QRect(0, _y_rect, _x_circle + _radius, _height_rect), _height_rect / 2, _height_rect / 2);

  p.setBrush(QColor(0x393939));
  p.drawRoundedRect(QRect(_x_circle - _radius, _y_rect, width() - (_x_circle - _radius), _height_rect),
                    _height_rect / 2, _height_rect / 2);

  p.setBrush(circleColor);
  p.drawEllipse(QRectF(_x_circle - _radius, _y_circle - _radius, 2 * _radius, 2 * _radius));
}

void Toggle::mouseReleaseEvent(QMouseEvent *e) {
  if (!enabled) return;
  // A click while the knob travels would start a second animation from
  // the wrong end. Right after a click the knob may not have moved yet, so
  // the running animation counts as travel too.
  const int left = _radius, right = width() - _radius;
  if ((_x_circle != left && _x_circle != right) || _anim->state() == QAbstractAnimation::Running) return;
  if (rect().contains(e->pos()) && e->button() == Qt::LeftButton) {
    togglePosition();
    emit stateChanged(on);
  }
}

void Toggle::togglePosition() {
  on = !on;
  const int left = _radius, right = width() - _radius;
  _anim->setStartValue(on ? left : right);
  _anim->setEndValue(on ? right : left);
  _anim->setDuration(animation_duration);
  _anim->start();
  repaint();
}

void Toggle::enterEvent(QEvent *e) { QAbstractButton::enterEvent(e); }

void Toggle::setEnabled(bool value) {
  enabled = value;
  circleColor = value ? QColor(0xfafafa) : QColor(0x888888);
  green = value ? QColor(0x33ab4c) : QColor(0x227722);
}
