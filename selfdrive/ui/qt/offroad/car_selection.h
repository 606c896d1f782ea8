#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
class SettingsWindow;

// Pins the car model: a list of the names in qx_car_list, with "-" first
// for no pinned car. A tap stores the choice in qx_car_assigned and closes
// the settings. The list is read once, when the panel is built.
class CarSelectionPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CarSelectionPanel(SettingsWindow *parent);

  // The car names of a qx_car_list value ({"cars": [names]}), in order.
  // Another process writes it: anything but non-empty strings is skipped,
  // and a value that is not such an object gives no names.
  static QStringList carNames(const std::string &json);

 signals:
  void carSelected();

 private:
  SettingsWindow *settings;
};
