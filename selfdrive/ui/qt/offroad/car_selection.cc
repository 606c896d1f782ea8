#include "selfdrive/ui/qt/offroad/car_selection.h"

#include "selfdrive/ui/qt/offroad/settings.h"

CarSelectionPanel::CarSelectionPanel(SettingsWindow *parent) : QWidget(parent) {}
