#pragma once

#include <QPushButton>

// The driving-mode button of the offroad home. For now an empty button that
// opens the experimental-mode row of the toggles; its picture and mode
// label come later.
class ExperimentalModeButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ExperimentalModeButton(QWidget *parent = nullptr);

 signals:
  void openSettings(int index = 0, const QString &toggle = "");
};
