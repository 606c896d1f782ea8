#include "selfdrive/ui/qt/offroad/settings_qx_ui.h"

QXUIPanel::QXUIPanel(QWidget *parent) : QWidget(parent) {}
QXCarPanel::QXCarPanel(QWidget *parent) : QWidget(parent) {}
QXMapsPanel::QXMapsPanel(QWidget *parent) : QWidget(parent) {}
