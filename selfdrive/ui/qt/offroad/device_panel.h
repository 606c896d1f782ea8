#pragma once

#include <string>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/controls.h"
class SettingsWindow;

// The first settings panel: the device's identity, the driver camera
// preview, calibration, the training guide, the language, and the reboot
// and power-off requests for the process manager.
class DevicePanel : public ListWidget {
  Q_OBJECT

 public:
  explicit DevicePanel(SettingsWindow *parent);

 signals:
  void reviewTrainingGuide();
  void showDriverView();

 private slots:
  void reboot();
  void poweroff();
  // Rebuilds the description of the row that asked, from the stored
  // calibration, each time it opens.
  void updateCalibDescription();

 private:
  void changeLanguage();
  // Writes `key` = "1" after a confirmation, only while not engaged: before
  // the dialog and again after it (the car may have engaged meanwhile).
  void requestPowerAction(const QString &prompt, const QString &confirm_text, const QString &refused,
                          const std::string &key);

  Params params;
};
