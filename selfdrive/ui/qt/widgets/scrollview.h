#pragma once

#include <QScrollArea>

// The interface's scrolling container: scrolled with a finger (or the mouse
// acting as one, and its wheel), no visible bars, no overshoot at the ends.
// It is back at the top each time it is shown again.
class ScrollView : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollView(QWidget *w = nullptr, QWidget *parent = nullptr);

 protected:
  void hideEvent(QHideEvent *e) override;
};
