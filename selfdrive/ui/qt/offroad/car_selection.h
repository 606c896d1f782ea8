#pragma once

#include <QWidget>
class SettingsWindow;

// Being built: an empty panel until its rows are added.
class CarSelectionPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CarSelectionPanel(SettingsWindow *parent);

 signals:
  void carSelected();
};
