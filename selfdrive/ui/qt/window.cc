/*
 * Stacks the home, settings and onboarding pages and lets their signals choose which one shows.
 * Two other sources also change the page: going onroad and the interaction timeout both return to
 * home through closeSettings. Input events pass through eventFilter, which restarts that timeout
 * and holds touches back while a system screen is in front.
 */
#include "selfdrive/ui/qt/window.h"

#include <QEvent>
#include <set>

#include "selfdrive/ui/qt/widgets/util.h"
#include "system/hardware/dovra/hardware.h"

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
  main_layout = new QStackedLayout(this);
  main_layout->setMargin(0);

  homeWindow = new HomeWindow(this);
  main_layout->addWidget(homeWindow);
  QObject::connect(homeWindow, &HomeWindow::openSettings, this, &MainWindow::openSettings);
  QObject::connect(homeWindow, &HomeWindow::closeSettings, this, &MainWindow::closeSettings);

  settingsWindow = new SettingsWindow(this);
  main_layout->addWidget(settingsWindow);
  QObject::connect(settingsWindow, &SettingsWindow::closeSettings, this, &MainWindow::closeSettings);
  QObject::connect(settingsWindow, &SettingsWindow::reviewTrainingGuide, [=]() {
    // The lambda captures this, so onboardingWindow, created further down, is read only when the
    // signal fires.
    onboardingWindow->showTrainingGuide();
    main_layout->setCurrentWidget(onboardingWindow);
  });
  QObject::connect(settingsWindow, &SettingsWindow::showDriverView, [=] { homeWindow->showDriverView(true); });

  onboardingWindow = new OnboardingWindow(this);
  main_layout->addWidget(onboardingWindow);
  QObject::connect(onboardingWindow, &OnboardingWindow::onboardingDone,
                   [=]() { main_layout->setCurrentWidget(homeWindow); });
  // The first widget added to the stack is the current one, so home shows unless onboarding is
  // still to be done.
  if (!onboardingWindow->completed()) {
    main_layout->setCurrentWidget(onboardingWindow);
  }

  // Bound to this window: the state outlives it.
  QObject::connect(uiState(), &UIState::offroadTransition, this, [=](bool offroad) {
    // Going onroad closes the settings, but never skips an unfinished onboarding.
    const bool onboarding = main_layout->currentWidget() == onboardingWindow && !onboardingWindow->completed();
    // A training guide reopened after onboarding was completed does not count as unfinished, so it
    // gives way to home as well.
    if (!offroad && !onboarding) {
      closeSettings();
    }
  });
  QObject::connect(&device, &Device::interactiveTimout, [=]() {
    if (main_layout->currentWidget() == settingsWindow) {
      closeSettings();
    }
  });

  loadFonts();

  setStyleSheet(R"(
    * {
      font-family: Inter;
      outline: none;
    }
  )");
  // Qt no longer fills the background before painting, so the pages have to cover the window
  // themselves.
  setAttribute(Qt::WA_NoSystemBackground);
}

void MainWindow::openSettings(int index, const QString &param) {
  main_layout->setCurrentWidget(settingsWindow);
  settingsWindow->setCurrentPanel(index, param);
}

void MainWindow::closeSettings() {
  main_layout->setCurrentWidget(homeWindow);
  // While started, home comes back without its sidebar.
  if (uiState()->scene.started) {
    homeWindow->showSidebar(false);
  }
}

bool MainWindow::eventFilter(QObject *obj, QEvent *event) {
  (void)obj;
  static const std::set<QEvent::Type> evts(
      {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd});
  if (evts.find(event->type()) != evts.end()) {
    device.resetInteractiveTimout();
    if (HardwareDovra::launched_activity) {
      // The flag is checked again only on input. The touch that finds the system screen gone
      // clears it and is passed on, since returning false lets an event through.
      HardwareDovra::launched_activity = HardwareDovra::settings_activity_shown();
      // Touches must not reach the interface while the system screen is in front.
      return HardwareDovra::launched_activity;
    }
  }
  return false;
}
