#pragma once

#include <QColor>
#include <QHBoxLayout>
#include <QWidget>
#include <string>

#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/alerts.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"

// The page shown while driving: the road view and the alert overlay inside
// a border whose colour shows the engagement status. It also takes the taps
// on the profile buttons and on the speed-limit sign.
class OnroadWindow : public QWidget {
  Q_OBJECT

 public:
  // Follows `state` (the interface's own unless a test drives another one):
  // its ticks and transitions, and the scene the taps act on.
  explicit OnroadWindow(QWidget *parent = nullptr, UIState *state = uiState());
  // No map widget is ever created here.
  bool isMapVisible() const { return map && map->isVisible(); }

 public slots:
  void updateState(const UIState &s);
  void offroadTransition(bool offroad);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *e) override;

  // Writes the next value of the cycling parameter param (min after max)
  // and stamps "qx_last_modified".
  void btnTriggered(const std::string &param, int val, int min, int max);

  UIState *state;
  OnroadAlerts *alerts;
  AnnotatedCameraWidget *nvg;
  QColor bg = bg_colors[STATUS_DISENGAGED];
  QWidget *map = nullptr;
  QHBoxLayout *split;
};
