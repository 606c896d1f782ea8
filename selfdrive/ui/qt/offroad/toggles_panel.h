#pragma once

#include "selfdrive/ui/qt/widgets/controls.h"
class SettingsWindow;

// Being built: an empty panel until its rows are added.
class TogglesPanel : public ListWidget {
  Q_OBJECT

 public:
  explicit TogglesPanel(SettingsWindow *parent);

 public slots:
  void expandToggleDescription(const QString &param);
};
