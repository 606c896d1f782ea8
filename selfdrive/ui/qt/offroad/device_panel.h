#pragma once

#include "selfdrive/ui/qt/widgets/controls.h"
class SettingsWindow;

// Being built: an empty panel until its rows are added.
class DevicePanel : public ListWidget {
  Q_OBJECT

 public:
  explicit DevicePanel(SettingsWindow *parent);

 signals:
  void reviewTrainingGuide();
  void showDriverView();
};
