/*
 * The top-level widget of the interface: it owns the Device and shows one of three pages at a
 * time, switched by the pages' signals and by device state.
 */
#pragma once

#include <QStackedLayout>
#include <QWidget>

#include "selfdrive/ui/core/device.h"
#include "selfdrive/ui/qt/home.h"
#include "selfdrive/ui/qt/offroad/onboarding.h"
#include "selfdrive/ui/qt/offroad/settings.h"

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget *parent = nullptr);
  // Refers to a member, so it is valid only while the window lives.
  Device &displayDevice() { return device; }
  QWidget *currentPage() const { return main_layout->currentWidget(); }
  HomeWindow *home() const { return homeWindow; }
  SettingsWindow *settings() const { return settingsWindow; }
  OnboardingWindow *onboarding() const { return onboardingWindow; }

  // Installed on the whole application: every touch keeps the screen awake.
  bool eventFilter(QObject *obj, QEvent *event) override;

 private:
  void openSettings(int index = 0, const QString &param = "");
  void closeSettings();

  Device device;
  // The layout and pages are children of this window, which deletes them.
  QStackedLayout *main_layout;
  HomeWindow *homeWindow;
  SettingsWindow *settingsWindow;
  OnboardingWindow *onboardingWindow;
};
