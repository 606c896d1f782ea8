#include "selfdrive/ui/qt/offroad/software_settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <charconv>
#include <string>

#include "common/swaglog.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "system/hardware/dovra/hardware.h"

namespace {

// Keys whose changes the panel follows with a watch on their files.
const char *const WATCHED_KEYS[] = {"LastUpdateTime", "UpdateFailedCount", "UpdaterState", "UpdateAvailable"};
// Every key the panel shows; a write to another key of the store leaves it be.
const char *const SHOWN_KEYS[] = {
    "UpdaterState",          "UpdateFailedCount",         "UpdaterFetchAvailable",      "LastUpdateTime",
    "UpdateAvailable",       "UpdaterCurrentDescription", "UpdaterCurrentReleaseNotes", "UpdaterNewDescription",
    "UpdaterNewReleaseNotes"};

// The updater's count of failed checks; anything but a whole number that
// fits (surrounding white space aside) counts as none.
int failedCount(const std::string &text) {
  const QByteArray trimmed = QByteArray::fromStdString(text).trimmed();
  int n = 0;
  const char *end = trimmed.constData() + trimmed.size();
  auto [ptr, ec] = std::from_chars(trimmed.constData(), end, n);
  return ec == std::errc() && ptr == end && !trimmed.isEmpty() ? n : 0;
}

// "never" unless the updater stored a time that parses (UTC, no zone).
QString lastChecked(const std::string &text) {
  if (text.empty()) return SoftwarePanel::tr("never");
  const QDateTime t = QDateTime::fromString(QString::fromStdString(text) + "Z", Qt::ISODate);
  return t.isValid() ? timeAgo(t) : SoftwarePanel::tr("never");
}

}  // namespace

SoftwarePanel::SoftwarePanel(QWidget *parent) : ListWidget(parent) {
  onroadLbl = new QLabel(tr("Updates are only downloaded while the car is off."));
  onroadLbl->setStyleSheet(
      "font-size: 50px; font-weight: 400; text-align: left; padding-top: 30px; padding-bottom: 30px;");
  // Longer than the panel is wide in some languages.
  onroadLbl->setWordWrap(true);
  addItem(onroadLbl);

  versionLbl = new LabelControl(tr("Current Version"), "");
  addItem(versionLbl);

  downloadBtn = new ButtonControl(tr("Download"), tr("CHECK"));
  connect(downloadBtn, &ButtonControl::clicked, this, &SoftwarePanel::downloadTapped);
  addItem(downloadBtn);

  installBtn = new ButtonControl(tr("Install Update"), tr("INSTALL"));
  connect(installBtn, &ButtonControl::clicked, this, [this]() {
    installBtn->setEnabled(false);
    // A request that did not reach the store is logged; the user may try again.
    if (!putParam(params, "DoReboot", "1")) installBtn->setEnabled(true);
  });
  addItem(installBtn);

  auto uninstallBtn = new ButtonControl(tr("Uninstall %1").arg(getBrand()), tr("UNINSTALL"));
  connect(uninstallBtn, &ButtonControl::clicked, this, [this]() {
    if (ConfirmationDialog::confirm(tr("Are you sure you want to uninstall?"), tr("Uninstall"), this)) {
      putParam(params, "DoUninstall", "1");
    }
  });
  addItem(uninstallBtn);

  fs_watch = new QFileSystemWatcher(this);
  connect(fs_watch, &QFileSystemWatcher::fileChanged, this, [this](const QString &) { updateLabels(); });
  // The files alone miss keys not written yet (nothing to watch) and, for a
  // moment, a value replaced by a rename; every write renames a file into
  // the store directory, so a watch on it sees them all.
  connect(fs_watch, &QFileSystemWatcher::directoryChanged, this, [this](const QString &) {
    if (shownValues() != shown_values) updateLabels();
  });

  connect(uiState(), &UIState::offroadTransition, this, [this](bool offroad) {
    is_onroad = !offroad;
    updateLabels();
  });

  updateLabels();
}

void SoftwarePanel::showEvent(QShowEvent *event) {
  ListWidget::showEvent(event);
  installBtn->setEnabled(true);
  updateLabels();
}

QStringList SoftwarePanel::shownValues() const {
  QStringList values;
  for (const char *key : SHOWN_KEYS) values << QString::fromStdString(params.get(key));
  return values;
}

void SoftwarePanel::watchStore() {
  QStringList paths = {QString::fromStdString(params.getParamPath())};
  for (const char *key : WATCHED_KEYS) {
    const QString path = QString::fromStdString(params.getParamPath(key));
    // A missing file cannot be watched (the directory's watch sees it come).
    if (QFileInfo::exists(path)) paths << path;
  }
  const QStringList watched = fs_watch->files() + fs_watch->directories();
  for (const QString &path : paths) {
    if (!watched.contains(path)) fs_watch->addPath(path);
  }
}

void SoftwarePanel::updateLabels() {
  watchStore();
  shown_values = shownValues();
  if (!isVisible()) return;

  onroadLbl->setVisible(is_onroad);
  downloadBtn->setVisible(!is_onroad);

  const QString state = QString::fromStdString(params.get("UpdaterState"));
  const int failed = failedCount(params.get("UpdateFailedCount"));
  if (state != "idle") {
    downloadBtn->setEnabled(false);
    // Shown on one line, however the updater wrote it.
    downloadBtn->setValue(state.simplified());
  } else {
    if (failed >= 1) {
      download_action = DownloadAction::CHECK;
      downloadBtn->setText("CHECK");
      downloadBtn->setValue("failed to check for update");
    } else if (params.getBool("UpdaterFetchAvailable")) {
      download_action = DownloadAction::DOWNLOAD;
      downloadBtn->setText("DOWNLOAD");
      downloadBtn->setValue("update available");
    } else {
      download_action = DownloadAction::CHECK;
      downloadBtn->setText("CHECK");
      downloadBtn->setValue("up to date, last checked " + lastChecked(params.get("LastUpdateTime")));
    }
    downloadBtn->setEnabled(true);
  }

  versionLbl->setText(QString::fromStdString(params.get("UpdaterCurrentDescription")));
  versionLbl->setDescription(QString::fromStdString(params.get("UpdaterCurrentReleaseNotes")));

  installBtn->setVisible(!is_onroad && params.getBool("UpdateAvailable"));
  installBtn->setValue(QString::fromStdString(params.get("UpdaterNewDescription")));
  installBtn->setDescription(QString::fromStdString(params.get("UpdaterNewReleaseNotes")));

  update();
}

void SoftwarePanel::checkForUpdates() { askUpdater(HardwareBackend::UpdaterRequest::CHECK); }

void SoftwarePanel::downloadTapped() {
  downloadBtn->setEnabled(false);
  if (download_action == DownloadAction::CHECK) {
    checkForUpdates();
  } else {
    askUpdater(HardwareBackend::UpdaterRequest::DOWNLOAD);
  }
}

void SoftwarePanel::askUpdater(HardwareBackend::UpdaterRequest request) {
  // The button waits for the updater's answer in the store; with no updater
  // to answer it would never come back.
  if (HardwareDovra::signal_updater(request) <= 0) {
    LOGW("no updater process to %s", request == HardwareBackend::UpdaterRequest::CHECK ? "check" : "download");
    downloadBtn->setEnabled(true);
  }
}
