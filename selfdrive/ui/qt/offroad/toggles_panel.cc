#include "selfdrive/ui/qt/offroad/toggles_panel.h"

#include "selfdrive/ui/qt/offroad/settings.h"

TogglesPanel::TogglesPanel(SettingsWindow *parent) : ListWidget(parent) {}

void TogglesPanel::expandToggleDescription(const QString &param) { (void)param; }
