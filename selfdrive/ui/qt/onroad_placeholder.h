#pragma once

#include <QPalette>
#include <QWidget>

#include "selfdrive/ui/ui.h"

// Stand-in for the onroad page until the road view lands: a black page with
// the slots the home window drives. Presses fall through to the home window,
// which toggles the sidebar.
class OnroadWindow : public QWidget {
  Q_OBJECT

 public:
  explicit OnroadWindow(QWidget *parent = nullptr) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
  }

 public slots:
  void updateState(const UIState &s) { (void)s; }
  void offroadTransition(bool offroad) { (void)offroad; }
};
