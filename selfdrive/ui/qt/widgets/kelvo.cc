#include "selfdrive/ui/qt/widgets/kelvo.h"

SetupWidget::SetupWidget(QWidget *parent) : QFrame(parent) {
  setFixedWidth(750);
  setStyleSheet("SetupWidget { border-radius: 10px; background-color: #1c1c1c; }");
  QSizePolicy sp = sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  setSizePolicy(sp);
}

void SetupWidget::replyFinished(const QString &response, bool success) {
  (void)response;
  (void)success;
}
