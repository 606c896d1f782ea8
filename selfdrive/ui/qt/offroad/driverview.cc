#include "selfdrive/ui/qt/offroad/driverview.h"

#include <QPalette>

DriverViewWindow::DriverViewWindow(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
}

void DriverViewWindow::mouseReleaseEvent(QMouseEvent *e) {
  (void)e;
  emit done();
}
