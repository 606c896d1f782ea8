#include "selfdrive/ui/qt/offroad/device_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/swaglog.h"
#include "common/watchdog.h"
#include "selfdrive/ui/core/calibration_text.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

// The interface's exit status that asks the process manager to start it
// again (after a language change).
const int EXIT_RESTART = 18;

// The language the interface's texts are written in: what shows when no
// translation is loaded.
const QString SOURCE_LANGUAGE = "main_en";

}  // namespace

DevicePanel::DevicePanel(SettingsWindow *parent) : ListWidget(parent) {
  setSpacing(50);
  // Both values come from outside the interface; the rows paint them as
  // plain text.
  addItem(new LabelControl(tr("Dongle ID"), getDongleId().value_or(tr("N/A"))));
  addItem(new LabelControl(tr("Serial"), QString::fromStdString(params.get("HardwareSerial"))));

  if (params.getBool("qx_dm")) {
    auto *dcam = new ButtonControl(tr("Driver Camera"), tr("PREVIEW"),
                                   tr("Preview the driver facing camera to ensure that driver monitoring has good "
                                      "visibility. (vehicle must be off)"));
    connect(dcam, &ButtonControl::clicked, this, &DevicePanel::showDriverView);
    // The preview needs the camera to itself: only while the car is off.
    connect(uiState(), &UIState::offroadTransition, dcam, [dcam](bool offroad) { dcam->setEnabled(offroad); });
    addItem(dcam);
  }

  auto *reset_calib = new ButtonControl(tr("Reset Calibration"), tr("RESET"), "");
  connect(reset_calib, &ButtonControl::showDescriptionEvent, this, &DevicePanel::updateCalibDescription);
  connect(reset_calib, &ButtonControl::clicked, [this]() {
    if (ConfirmationDialog::confirm(tr("Are you sure you want to reset calibration?"), tr("Reset"), this)) {
      params.remove("CalibrationParams");
    }
  });
  addItem(reset_calib);

  if (!params.getBool("Passive")) {
    auto *retraining = new ButtonControl(tr("Review Training Guide"), tr("REVIEW"),
                                         tr("Review the rules, features, and limitations of lanvik"));
    connect(retraining, &ButtonControl::clicked, [this]() {
      if (ConfirmationDialog::confirm(tr("Are you sure you want to review the training guide?"), tr("Review"), this)) {
        emit reviewTrainingGuide();
      }
    });
    addItem(retraining);
  }

  auto *translate = new ButtonControl(tr("Change Language"), tr("CHANGE"), "");
  connect(translate, &ButtonControl::clicked, this, &DevicePanel::changeLanguage);
  addItem(translate);

  auto *power_layout = new QHBoxLayout();
  power_layout->setSpacing(30);

  auto *reboot_btn = new QPushButton(tr("Reboot"));
  reboot_btn->setObjectName("reboot_btn");
  power_layout->addWidget(reboot_btn);
  connect(reboot_btn, &QPushButton::clicked, this, [this] { openAfterClick(this, [this] { reboot(); }); });

  auto *poweroff_btn = new QPushButton(tr("Power Off"));
  poweroff_btn->setObjectName("poweroff_btn");
  power_layout->addWidget(poweroff_btn);
  connect(poweroff_btn, &QPushButton::clicked, this, [this] { openAfterClick(this, [this] { poweroff(); }); });

  setStyleSheet(R"(
    #reboot_btn { height: 120px; border-radius: 15px; background-color: #393939; }
    #reboot_btn:pressed { background-color: #4a4a4a; }
    #poweroff_btn { height: 120px; border-radius: 15px; background-color: #E22C2C; }
    #poweroff_btn:pressed { background-color: #FF2424; }
  )");
  addItem(power_layout);
}

void DevicePanel::updateCalibDescription() {
  auto *row = qobject_cast<ButtonControl *>(sender());
  if (!row) return;
  row->setDescription(calibrationDescription(params.get("CalibrationParams")));
}

void DevicePanel::changeLanguage() {
  const QMap<QString, QString> langs = getSupportedLanguages();
  // A fresh store holds no language (the run command writes none) and an
  // unknown one loads no translation: either way the source language shows,
  // so that is the one marked, and choosing it restarts nothing.
  QString current = langs.key(uiState()->language);
  if (current.isEmpty()) current = langs.key(SOURCE_LANGUAGE);
  const QString selection = MultiOptionDialog::getSelection(tr("Select a language"), langs.keys(), current, this);
  if (selection.isEmpty()) return;
  // The new language shows only after a restart: without it stored, the
  // restart would come back in the old one.
  if (!putParam(params, "LanguageSetting", langs[selection].toStdString())) {
    ConfirmationDialog::alert(tr("The language could not be saved. Please try again."), this);
    return;
  }
  // The heartbeat goes to 0 so the watchdog does not take the deliberate
  // exit for a hang; the process manager starts the interface again.
  watchdog_kick(0);
  QCoreApplication::exit(EXIT_RESTART);
}

void DevicePanel::requestPowerAction(const QString &prompt, const QString &confirm_text, const QString &refused,
                                     const std::string &key) {
  if (uiState()->engaged()) {
    ConfirmationDialog::alert(refused, this);
    return;
  }
  if (ConfirmationDialog::confirm(prompt, confirm_text, this) && !uiState()->engaged()) {
    putParam(params, key, "1");
  }
}

void DevicePanel::reboot() {
  requestPowerAction(tr("Are you sure you want to reboot?"), tr("Reboot"), tr("Disengage to Reboot"), "DoReboot");
}

void DevicePanel::poweroff() {
  requestPowerAction(tr("Are you sure you want to power off?"), tr("Power Off"), tr("Disengage to Power Off"),
                     "DoShutdown");
}
