#include "selfdrive/ui/qt/offroad/settings_qx_general.h"

QXGeneralPanel::QXGeneralPanel(QWidget *parent) : QWidget(parent) {}
QXControlPanel::QXControlPanel(QWidget *parent) : QWidget(parent) {}
