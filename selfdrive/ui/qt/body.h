#pragma once

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "common/util.h"
#include "selfdrive/ui/core/ui.h"

// The robot body's record button: a round button, checked while logging.
// A tap disables it until the body window has seen the logger's new state.
class RecordButton : public QPushButton {
  Q_OBJECT

 public:
  explicit RecordButton(QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// The page shown instead of the road view when the vehicle is a robot body:
// an animated face (awake while it moves, asleep while it stands), a battery
// gauge with a charging bolt, and the record button, which switches logging
// through "DisableLogging" and shows whether the logger runs.
class BodyWindow : public QWidget {
  Q_OBJECT

 public:
  // Follows `state`'s ticks (the interface's own unless a test drives
  // another one). Only this connection delivers them: one tick, one
  // filter step.
  explicit BodyWindow(QWidget *parent = nullptr, UIState *state = uiState());

  // The battery level the gauge draws: the filter's value, 0.2 .. 1.
  float fuelShown() const;
  QMovie *currentMovie() const { return face->movie(); }

  RecordButton *btn;
  QMovie *awake, *sleep;

 public slots:
  void updateState(const UIState &s);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

  bool charging = false;
  uint64_t last_button = 0;
  FirstOrderFilter fuel_filter;
  QLabel *face;
};
