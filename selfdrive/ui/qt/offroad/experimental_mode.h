#pragma once

#include <QLabel>
#include <QPushButton>

#include "common/params.h"

// The driving-mode button of the offroad home: a coloured bar that shows
// whether chill or experimental mode is on and opens the experimental-mode
// row of the toggles. The mode is read again each time the button is shown.
class ExperimentalModeButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ExperimentalModeButton(QWidget *parent = nullptr);

 signals:
  void openSettings(int index = 0, const QString &toggle = "");

 protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  // Narrower panels: the label's type shrinks until its text fits in front
  // of the divider.
  void fitLabel();

  Params params;
  bool experimental_mode = false;
  const int img_width = 100;
  const int horizontal_padding = 30;
  QPixmap experimental_pixmap;
  QPixmap chill_pixmap;
  QLabel *mode_label;
  QLabel *mode_icon;
};
