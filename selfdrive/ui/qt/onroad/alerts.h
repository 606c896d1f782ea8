#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "tavlo/car.capnp.h"
#include "tavlo/log.capnp.h"

class SubMaster;

using AlertSize = tavlo::ControlsState::AlertSize;
using AudibleAlert = tavlo::CarControl::HUDControl::AudibleAlert;

// The alert shown over the road view: controls' current alert, or one made
// here when the controls process has gone silent.
struct Alert {
  QString text1;
  QString text2;
  QString type;
  AlertSize size = AlertSize::NONE;
  AudibleAlert sound = AudibleAlert::NONE;

  // Same texts, type and sound; the size does not count.
  bool equal(const Alert &other) const {
    return text1 == other.text1 && text2 == other.text2 && type == other.type && sound == other.sound;
  }

  // The alert for this tick. Controls silent for the first 5 s of a drive
  // (100 frames) produce nothing; after that, never heard from since the
  // drive started gives "controlsWaiting", silent for more than 5 s gives
  // "controlsUnresponsive" while engaged (up to 15 s), else
  // "controlsUnresponsivePermanent".
  static Alert get(const SubMaster &sm, uint64_t started_frame);
};

// Transparent overlay painting the current alert at the bottom of the view.
class OnroadAlerts : public QWidget {
  Q_OBJECT

 public:
  explicit OnroadAlerts(QWidget *parent = nullptr) : QWidget(parent) {}
  // Stores and repaints when the alert or its colour changed.
  void updateAlert(const Alert &a, const QColor &color);

  const Alert &currentAlert() const { return alert; }
  const QColor &background() const { return bg; }

 protected:
  void paintEvent(QPaintEvent *) override;

 private:
  QColor bg;
  Alert alert = {};
};
