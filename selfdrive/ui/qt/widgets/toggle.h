#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPropertyAnimation>

// The animated on/off switch of a settings row: a knob sliding over a
// rounded track that turns green behind it.
class Toggle : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(int offset_circle READ offset_circle WRITE set_offset_circle)

 public:
  explicit Toggle(QWidget *parent = nullptr);
  // Flips the state and slides the knob to its new end.
  void togglePosition();
  bool on = false;
  int animation_duration = 150;
  int offset_circle() const { return _x_circle; }
  void set_offset_circle(int o) {
    _x_circle = o;
    update();
  }
  bool getEnabled() const { return enabled; }
  // Whether clicks flip the switch, and its colours; no repaint by itself
  // (hides QWidget::setEnabled on purpose: the switch stays a live widget).
  void setEnabled(bool value);

 protected:
  void paintEvent(QPaintEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;
  void enterEvent(QEvent *) override;

 private:
  QColor circleColor;
  QColor green;
  bool enabled = true;
  int _x_circle, _y_circle;
  int _height, _radius;
  int _height_rect, _y_rect;
  QPropertyAnimation *_anim = nullptr;

 signals:
  void stateChanged(bool new_state);
};
