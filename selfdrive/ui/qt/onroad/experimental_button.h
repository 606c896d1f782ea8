#pragma once

#include <QPixmap>
#include <QPushButton>

#include "common/params.h"

class UIState;

// The round button in the road view's top-right corner that shows and
// switches experimental mode. It follows controlsState; only a tap writes
// the parameter "ExperimentalMode".
class ExperimentalButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ExperimentalButton(QWidget *parent = nullptr);
  void updateState(const UIState &s);

 private:
  void paintEvent(QPaintEvent *event) override;
  void changeMode(bool checked);

  Params params;
  QPixmap engage_img;
  QPixmap experimental_img;
};
