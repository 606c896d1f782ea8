#pragma once

#include <QFrame>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QWidget>

#include "common/params.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/body.h"
#include "selfdrive/ui/qt/offroad/driverview.h"
#include "selfdrive/ui/qt/onroad/onroad_window.h"
#include "selfdrive/ui/qt/sidebar.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/offroad_alerts.h"

// The idle screen while the car is off: update and alert buttons with the
// software version on top, and below them the main content, the update
// notice or the offroad alerts.
class OffroadHome : public QFrame {
  Q_OBJECT

 public:
  explicit OffroadHome(QWidget *parent = nullptr);

 signals:
  void openSettings(int index = 0, const QString &param = "");

 public slots:
  // Reads the version, the update and the alerts, and picks the page.
  void refresh();

 private:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

  Params params;
  QTimer *timer;
  ElidedLabel *version;
  QStackedLayout *center_layout;
  UpdateAlert *update_widget;
  OffroadAlert *alerts_widget;
  QPushButton *alert_notif;
  QPushButton *update_notif;
};

// The home page: the sidebar on the left, and to its right the offroad
// home, the onroad view, the robot body view or the driver camera preview.
class HomeWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HomeWindow(QWidget *parent = nullptr);
  QWidget *currentPage() const { return slayout->currentWidget(); }

 signals:
  void openSettings(int index = 0, const QString &param = "");
  void closeSettings();

 public slots:
  void offroadTransition(bool offroad);
  void showDriverView(bool show);
  void showSidebar(bool show);
  void updateState(const UIState &s);

 protected:
  void mousePressEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;

  Sidebar *sidebar;
  OffroadHome *home;
  OnroadWindow *onroad;
  BodyWindow *body;
  DriverViewWindow *driver_view;
  QStackedLayout *slayout;
};
