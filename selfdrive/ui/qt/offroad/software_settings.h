#pragma once

#include <QFileSystemWatcher>
#include <QLabel>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "system/hardware/base.h"

// The software panel: the installed version with its release notes, the
// updater's state with a button to check for or download an update, the
// downloaded update to install, and uninstalling. The updater process
// writes its state into the store; the panel follows those keys as they
// change and reaches the updater only through the hardware layer.
class SoftwarePanel : public ListWidget {
  Q_OBJECT

 public:
  explicit SoftwarePanel(QWidget *parent);

  // What a tap on the download row's button asks the updater.
  enum class DownloadAction { CHECK, DOWNLOAD };

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void updateLabels();
  void checkForUpdates();
  void downloadTapped();
  // Signals the updater; with none running, the button is usable again.
  void askUpdater(HardwareBackend::UpdaterRequest request);
  // The store directory and the watched keys' files that exist.
  void watchStore();
  QStringList shownValues() const;

  bool is_onroad = false;
  QLabel *onroadLbl;
  LabelControl *versionLbl;
  ButtonControl *installBtn;
  ButtonControl *downloadBtn;
  Params params;
  QFileSystemWatcher *fs_watch;
  // Set with the button's text by updateLabels(): the text may be
  // translated, so it cannot tell the action itself.
  DownloadAction download_action = DownloadAction::CHECK;
  // The shown keys' values at the last update: a write to any other key of
  // the store changes nothing here.
  QStringList shown_values;
};
