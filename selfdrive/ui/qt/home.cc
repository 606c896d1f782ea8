/*
 * Holds the pages of the main screen and decides which one shows. HomeWindow stacks the offroad
 * home, road view, body page and driver preview beside the sidebar; offroad transitions, interface
 * ticks, presses and the preview's done signal switch between them. OffroadHome is itself a stack
 * of main content, update notice and alerts. It refreshes when shown and every ten seconds after
 * that, and its two header buttons double as the memory of what has already been announced.
 */
#include "selfdrive/ui/qt/home.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "selfdrive/ui/qt/offroad/experimental_mode.h"
#include "selfdrive/ui/qt/widgets/drive_stats.h"
#include "selfdrive/ui/qt/widgets/kelvo.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

// HomeWindow: the container for the offroad and onroad pages

HomeWindow::HomeWindow(QWidget *parent) : QWidget(parent) {
  QHBoxLayout *main_layout = new QHBoxLayout(this);
  main_layout->setMargin(0);
  main_layout->setSpacing(0);

  sidebar = new Sidebar(this);
  main_layout->addWidget(sidebar);
  QObject::connect(sidebar, &Sidebar::openSettings, this, &HomeWindow::openSettings);

  slayout = new QStackedLayout();
  main_layout->addLayout(slayout);

  home = new OffroadHome(this);
  QObject::connect(home, &OffroadHome::openSettings, this, &HomeWindow::openSettings);
  slayout->addWidget(home);

  onroad = new OnroadWindow(this);
  slayout->addWidget(onroad);

  body = new BodyWindow(this);
  slayout->addWidget(body);

  driver_view = new DriverViewWindow(this);
  // When the preview reports that it is done, the offroad home and the sidebar come back.
  QObject::connect(driver_view, &DriverViewWindow::done, [=] { showDriverView(false); });
  slayout->addWidget(driver_view);

  // Qt erases nothing behind this widget, so the pages have to paint their own area.
  setAttribute(Qt::WA_NoSystemBackground);
  QObject::connect(uiState(), &UIState::uiUpdate, this, &HomeWindow::updateState);
  QObject::connect(uiState(), &UIState::offroadTransition, this, &HomeWindow::offroadTransition);
  QObject::connect(uiState(), &UIState::offroadTransition, sidebar, &Sidebar::offroadTransition);
}

void HomeWindow::showSidebar(bool show) { sidebar->setVisible(show); }

void HomeWindow::updateState(const UIState &s) {
  const SubMaster &sm = *(s.sm);

  // the robot body has no road to show
  if (onroad->isVisible() && !body->isEnabled() && sm["carParams"].getCarParams().getNotCar()) {
    // The enabled flag doubles as a latch: the switch to the body page happens once after each
    // transition, so a double-click back to the road view is not undone by the next tick.
    body->setEnabled(true);
    slayout->setCurrentWidget(body);
  }
}

void HomeWindow::offroadTransition(bool offroad) {
  // Rearms the latch that updateState tests, for the next drive.
  body->setEnabled(false);
  // The road view's GL buffers are made for its size: it comes back at the
  // width it left with (only the page shown follows the sidebar), so a
  // switch makes none again. Onroad, the sidebar goes before the view comes.
  if (offroad) {
    slayout->setCurrentWidget(home);
    sidebar->setVisible(true);
  } else {
    sidebar->setVisible(false);
    // Hiding the sidebar only schedules a new layout. Activating it now gives the stack its full
    // width before the road view is shown; otherwise the view would appear at the narrower size
    // and be resized.
    layout()->activate();
    slayout->setCurrentWidget(onroad);
  }
}

void HomeWindow::showDriverView(bool show) {
  if (show) {
    // Only a signal: whoever shows the settings has to close them, or they could stay over the
    // preview.
    emit closeSettings();
    slayout->setCurrentWidget(driver_view);
  } else {
    slayout->setCurrentWidget(home);
  }
  sidebar->setVisible(!show);
}

void HomeWindow::mousePressEvent(QMouseEvent *e) {
  // Toggle the sidebar while driving: a press right of it hides it, any press shows it.
  if (onroad->isVisible() || body->isVisible()) {
    // The comparison is strict: with a sidebar 300 wide, a press at x = 300 leaves it open and one
    // at 301 hides it.
    if (sidebar->isVisible() && std::lround(e->localPos().x()) > sidebar->width()) {
      sidebar->setVisible(false);
    } else if (!sidebar->isVisible()) {
      sidebar->setVisible(true);
    }
  }
}

void HomeWindow::mouseDoubleClickEvent(QMouseEvent *e) {
  // Qt sends the second press of a quick pair as a double-click instead of a press, so it is
  // passed on here; without this, fast taps would toggle the sidebar only once.
  HomeWindow::mousePressEvent(e);
  const SubMaster &sm = *(uiState()->sm);
  if (sm["carParams"].getCarParams().getNotCar()) {
    if (onroad->isVisible()) {
      slayout->setCurrentWidget(body);
    } else if (body->isVisible()) {
      slayout->setCurrentWidget(onroad);
    }
    // Whatever the two presses did to the sidebar, a body's page switch ends with it hidden.
    showSidebar(false);
  }
}

// OffroadHome: the offroad home page

OffroadHome::OffroadHome(QWidget *parent) : QFrame(parent) {
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(40, 40, 40, 45);

  // top header
  QHBoxLayout *header_layout = new QHBoxLayout();
  header_layout->setContentsMargins(15, 15, 15, 0);
  header_layout->setSpacing(16);

  update_notif = new QPushButton(tr("UPDATE"));
  update_notif->setObjectName("update_notif");
  update_notif->setVisible(false);
  update_notif->setStyleSheet("background-color: #364DEF;");
  // center_layout does not exist yet at this point. The lambda captures this and reads the member
  // at the click, by which time the constructor has set it.
  QObject::connect(update_notif, &QPushButton::clicked, [=]() { center_layout->setCurrentIndex(1); });
  header_layout->addWidget(update_notif, 0, Qt::AlignLeft | Qt::AlignVCenter);

  alert_notif = new QPushButton();
  alert_notif->setObjectName("alert_notif");
  alert_notif->setVisible(false);
  alert_notif->setStyleSheet("background-color: #E22C2C;");
  QObject::connect(alert_notif, &QPushButton::clicked, [=] { center_layout->setCurrentIndex(2); });
  header_layout->addWidget(alert_notif, 0, Qt::AlignLeft | Qt::AlignVCenter);

  version = new ElidedLabel();
  version->setObjectName("version");
  header_layout->addWidget(version, 0, Qt::AlignRight | Qt::AlignVCenter);

  main_layout->addLayout(header_layout);

  // main content
  main_layout->addSpacing(25);
  center_layout = new QStackedLayout();

  QWidget *home_widget = new QWidget(this);
  {
    QHBoxLayout *home_layout = new QHBoxLayout(home_widget);
    home_layout->setContentsMargins(0, 0, 0, 0);
    home_layout->setSpacing(30);

    QWidget *left_widget = new QWidget(this);
    QVBoxLayout *left_column = new QVBoxLayout(left_widget);
    left_column->setContentsMargins(0, 0, 0, 0);
    left_column->setSpacing(30);

    ExperimentalModeButton *experimental_mode = new ExperimentalModeButton(this);
    QObject::connect(experimental_mode, &ExperimentalModeButton::openSettings, this, &OffroadHome::openSettings);
    left_column->addWidget(experimental_mode, 1);
    left_column->addWidget(new DriveStats(this), 1);

    home_layout->addWidget(left_widget, 1);
    home_layout->addWidget(new SetupWidget(this));
  }
  // The order of adding fixes the indices used by the buttons and refresh: 0 is the main content,
  // 1 the update notice, 2 the alerts.
  center_layout->addWidget(home_widget);

  // add update & alerts widgets
  update_widget = new UpdateAlert();
  QObject::connect(update_widget, &UpdateAlert::dismiss, [=]() { center_layout->setCurrentIndex(0); });
  center_layout->addWidget(update_widget);
  alerts_widget = new OffroadAlert();
  QObject::connect(alerts_widget, &OffroadAlert::dismiss, [=]() { center_layout->setCurrentIndex(0); });
  center_layout->addWidget(alerts_widget);

  main_layout->addLayout(center_layout, 1);

  // set up refresh timer
  timer = new QTimer(this);
  timer->callOnTimeout(this, &OffroadHome::refresh);

  setStyleSheet(R"(
    * {
     color: white;
    }
    OffroadHome {
      background-color: black;
    }
    OffroadHome > QPushButton {
      padding: 15px 30px;
      border-radius: 5px;
      font-size: 40px;
      font-weight: 500;
    }
    OffroadHome > QLabel {
      font-size: 55px;
    }
  )");
}

void OffroadHome::showEvent(QShowEvent *event) {
  (void)event;
  // The timer first fires after ten seconds, so the page is brought up to date here at once.
  refresh();
  timer->start(10 * 1000);
}

void OffroadHome::hideEvent(QHideEvent *event) {
  (void)event;
  // No parameters are read for a page that nobody sees.
  timer->stop();
}

void OffroadHome::refresh() {
  version->setText(getBrand() + " " + QString::fromStdString(params.get("UpdaterCurrentDescription")));

  const bool updateAvailable = update_widget->refresh();
  const int alerts = alerts_widget->refresh();

  // pop-up new notification
  int idx = center_layout->currentIndex();
  // The page changes by itself only for news, or when its own subject has gone. A button still
  // hidden from the last refresh marks its subject as new. Say an update was announced and
  // dismissed to page 0: its button is visible, so the page stays 0; when an alert then appears,
  // alert_notif is hidden and idx becomes 2. If both are new at once, the update's page wins. When
  // the alerts on page 2 clear while an update remains, idx becomes 1.
  if (!updateAvailable && !alerts) {
    idx = 0;
  } else if (updateAvailable && (update_notif->isHidden() || (!alerts && idx == 2))) {
    idx = 1;
  } else if (alerts && (alert_notif->isHidden() || (!updateAvailable && idx == 1))) {
    idx = 2;
  }
  center_layout->setCurrentIndex(idx);

  // Must follow the choice above, which reads the buttons' old state. Set earlier, nothing would
  // ever look new. isHidden gives the button's own flag, even while the whole page is out of
  // sight.
  update_notif->setVisible(updateAvailable);
  alert_notif->setVisible(alerts);
  if (alerts) {
    // One alert gives "1 ALERT", three give "3 ALERTS".
    alert_notif->setText(QString::number(alerts) + (alerts > 1 ? tr(" ALERTS") : tr(" ALERT")));
  }
}
