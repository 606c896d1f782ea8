#include "selfdrive/ui/qt/offroad/device_panel.h"

#include "selfdrive/ui/qt/offroad/settings.h"

DevicePanel::DevicePanel(SettingsWindow *parent) : ListWidget(parent) {}
