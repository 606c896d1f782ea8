#include "selfdrive/ui/qt/offroad/network_panel.h"

TevoNetworkPanel::TevoNetworkPanel(QWidget *parent) : QWidget(parent) {}
