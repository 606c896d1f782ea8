#include "selfdrive/ui/qt/body.h"

#include <QPalette>

BodyWindow::BodyWindow(QWidget *parent) : QWidget(parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
}

void BodyWindow::updateState(const UIState &s) { (void)s; }
