#include "selfdrive/ui/qt/offroad/experimental_mode.h"

ExperimentalModeButton::ExperimentalModeButton(QWidget *parent) : QPushButton(parent) {
  setFixedHeight(125);
  setStyleSheet("border-radius: 10px; background-color: #1c1c1c;");
  QObject::connect(this, &QPushButton::clicked, [=]() { emit openSettings(2, "ExperimentalMode"); });
}
