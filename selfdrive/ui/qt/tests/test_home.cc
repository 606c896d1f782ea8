#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>

#include "common/params.h"
#include "selfdrive/ui/qt/tests/home_bench.h"

namespace {

// The offroad home alone, on a private store.
class OffroadHomeTest : public ::testing::Test {
 protected:
  OffroadHomeTest() {
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    qputenv("LANVIK_OFFROAD_ALERTS", BUILT_ALERTS_FILE);
  }

  void setAlerts(int n) {
    const char *keys[] = {"Offroad_ConnectivityNeeded", "Offroad_TemperatureTooHigh", "Offroad_UpdateFailed"};
    for (int i = 0; i < 3; i++) {
      if (i < n) {
        params.put(keys[i], R"({"text": "Something to know", "severity": 0})");
      } else {
        params.remove(keys[i]);
      }
    }
  }
  void setUpdate(bool available) { params.putBool("UpdateAvailable", available); }

  int page() const { return home->findChild<QStackedLayout *>()->currentIndex(); }
  QPushButton *alertButton() const { return home->findChild<QPushButton *>("alert_notif"); }
  QPushButton *updateButton() const { return home->findChild<QPushButton *>("update_notif"); }
  void dismiss(int page) {
    auto *w = home->findChild<QStackedLayout *>()->widget(page);
    QMetaObject::invokeMethod(w, "dismiss");
  }

  TestEnv env;
  Params params;
  std::unique_ptr<OffroadHome> home = std::make_unique<OffroadHome>();
};

TEST_F(OffroadHomeTest, AlertButtonTextAndUpdateButton) {
  const struct {
    int alerts;
    bool update;
    bool alert_visible;
    QString alert_text;
  } cases[] = {
      {0, false, false, ""},       {1, false, true, "1 ALERT"}, {2, false, true, "2 ALERTS"},
      {3, true, true, "3 ALERTS"}, {0, true, false, ""},        {1, true, true, "1 ALERT"},
  };
  for (const auto &c : cases) {
    setAlerts(c.alerts);
    setUpdate(c.update);
    home->refresh();
    EXPECT_EQ(!alertButton()->isHidden(), c.alert_visible) << c.alerts << " " << c.update;
    if (c.alert_visible) {
      EXPECT_EQ(alertButton()->text(), c.alert_text);
    }
    EXPECT_EQ(!updateButton()->isHidden(), c.update) << c.alerts << " " << c.update;
  }
}

TEST_F(OffroadHomeTest, AlertWithoutTextIsNotCounted) {
  params.put("Offroad_ConnectivityNeeded", R"({"text": ""})");
  params.put("Offroad_InvalidTime", "not json");
  params.put("Offroad_NoFirmware", R"({"text": "Firmware missing"})");
  home->refresh();
  EXPECT_EQ(alertButton()->text(), "1 ALERT");
}

TEST_F(OffroadHomeTest, PageFollowsNewNotices) {
  // Each step: the store's state, then what the user does, then the page expected.
  enum Action { NONE, DISMISS, OPEN_ALERTS, OPEN_UPDATE };
  const struct {
    int alerts;
    bool update;
    Action before;
    int page;
  } steps[] = {
      {0, false, NONE, 0},       {1, false, NONE, 2},  // a first alert pops up
      {2, false, NONE, 2},                             // a second one keeps the alerts page
      {2, false, DISMISS, 0},                          // dismissed: it stays away while its button is shown
      {2, true, NONE, 1},                              // a new update pops up
      {2, true, OPEN_ALERTS, 2},                       // the user switched to the alerts
      {0, true, NONE, 1},                              // alerts gone while on their page: back to the update
      {0, true, DISMISS, 0},                           // dismissed update stays away
      {0, true, NONE, 0},        {1, true, NONE, 2},   // a new alert pops up over the main page
      {1, true, OPEN_UPDATE, 1}, {1, false, NONE, 2},  // update gone while on its page: to the alerts
      {0, false, NONE, 0},                             // nothing left
  };
  int i = 0;
  for (const auto &s : steps) {
    if (s.before == DISMISS) dismiss(page());
    if (s.before == OPEN_ALERTS) alertButton()->click();
    if (s.before == OPEN_UPDATE) updateButton()->click();
    setAlerts(s.alerts);
    setUpdate(s.update);
    home->refresh();
    EXPECT_EQ(page(), s.page) << "step " << i++;
  }
}

TEST_F(OffroadHomeTest, VersionText) {
  params.put("UpdaterCurrentDescription", "0.9.4 / main / 1a2b3c / Jan 01");
  home->refresh();
  auto *version = home->findChild<QLabel *>("version");
  EXPECT_EQ(version->text(), "quarvex 0.9.4 / main / 1a2b3c / Jan 01");
  params.putBool("Passive", true);
  home->refresh();
  EXPECT_EQ(version->text(), "dashcam 0.9.4 / main / 1a2b3c / Jan 01");
}

TEST_F(OffroadHomeTest, RefreshesWhenShownAndEveryTenSeconds) {
  setAlerts(1);
  home->show();
  EXPECT_FALSE(alertButton()->isHidden());
  auto *timer = home->findChild<QTimer *>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 10000);
  setAlerts(2);
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  EXPECT_EQ(alertButton()->text(), "2 ALERTS");
  home->hide();
  EXPECT_FALSE(timer->isActive());
}

class HomeWindowTest : public ::testing::Test {
 protected:
  HomeBench bench{BUILT_ASSETS_DIR};
  void SetUp() override { bench.build(); }
  QWidget *page(const char *cls) const {
    for (QWidget *w : bench.home->findChildren<QWidget *>()) {
      if (w->metaObject()->className() == QByteArray(cls)) return w;
    }
    return nullptr;
  }
  bool sidebarShown() const { return !bench.sidebar->isHidden(); }
};

TEST_F(HomeWindowTest, SwitchesPagesOnTransitions) {
  EXPECT_EQ(bench.home->currentPage(), page("OffroadHome"));
  EXPECT_TRUE(sidebarShown());
  EXPECT_EQ(bench.sidebar->geometry(), QRect(0, 0, 300, 1080));
  EXPECT_EQ(page("OffroadHome")->geometry(), QRect(300, 0, 1860, 1080));

  emit uiState()->offroadTransition(false);
  EXPECT_EQ(bench.home->currentPage(), page("OnroadWindow"));
  EXPECT_FALSE(sidebarShown());
  EXPECT_FALSE(page("BodyWindow")->isEnabled());

  emit uiState()->offroadTransition(true);
  EXPECT_EQ(bench.home->currentPage(), page("OffroadHome"));
  EXPECT_TRUE(sidebarShown());
}

// Every size the road view takes costs new GL buffers (a software renderer
// keeps them in the heap): switching onroad and offroad makes none again.
TEST_F(HomeWindowTest, SwitchesKeepTheRoadViewsSize) {
  QWidget *view = page("AnnotatedCameraWidget");
  ASSERT_NE(view, nullptr);
  struct Sizes : QObject {
    QList<QSize> seen;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Resize) seen << static_cast<QResizeEvent *>(e)->size();
      return false;
    }
  } sizes;
  view->installEventFilter(&sizes);
  for (int i = 0; i < 50; i++) {
    emit uiState()->offroadTransition(false);
    QCoreApplication::processEvents();
    emit uiState()->offroadTransition(true);
    QCoreApplication::processEvents();
  }
  // The first time onroad is the only size it takes: the whole panel, less the border.
  ASSERT_EQ(sizes.seen.size(), 1) << sizes.seen.size() << " sizes";
  EXPECT_EQ(sizes.seen.first().width(), 2160 - 2 * 30);

  // A tap that shows the sidebar while driving narrows it once; the next
  // switches keep that, and the next drive starts at full width again.
  emit uiState()->offroadTransition(false);
  QCoreApplication::processEvents();
  QTest::mouseClick(page("OnroadWindow"), Qt::LeftButton, {}, QPoint(600, 500));
  QCoreApplication::processEvents();
  ASSERT_TRUE(sidebarShown());
  emit uiState()->offroadTransition(true);
  QCoreApplication::processEvents();
  emit uiState()->offroadTransition(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(sizes.seen.size(), 3);
  EXPECT_EQ(view->width(), 2160 - 2 * 30);
  EXPECT_FALSE(sidebarShown());
}

TEST_F(HomeWindowTest, TapsToggleTheSidebarWhileDriving) {
  QWidget *onroad = page("OnroadWindow");
  // Offroad, presses do nothing to the sidebar.
  QTest::mouseClick(page("OffroadHome"), Qt::LeftButton, {}, QPoint(600, 500));
  EXPECT_TRUE(sidebarShown());

  emit uiState()->offroadTransition(false);
  QCoreApplication::processEvents();
  QTest::mouseClick(onroad, Qt::LeftButton, {}, QPoint(600, 500));
  EXPECT_TRUE(sidebarShown());  // hidden: any press shows it
  QTest::mouseClick(bench.sidebar, Qt::LeftButton, {}, QPoint(150, 420));
  EXPECT_TRUE(sidebarShown());  // a tap on the sidebar itself keeps it
  QTest::mouseClick(onroad, Qt::LeftButton, {}, QPoint(10, 500));
  EXPECT_FALSE(sidebarShown());  // right of it hides it
}

TEST_F(HomeWindowTest, RobotBodyReplacesTheRoadView) {
  bench.sendNotCar(false);
  emit uiState()->offroadTransition(false);
  bench.step();
  EXPECT_EQ(bench.home->currentPage(), page("OnroadWindow"));

  bench.sendNotCar(true);
  bench.step();
  EXPECT_EQ(bench.home->currentPage(), page("BodyWindow"));
  EXPECT_TRUE(page("BodyWindow")->isEnabled());

  emit uiState()->offroadTransition(true);
  EXPECT_EQ(bench.home->currentPage(), page("OffroadHome"));
  bench.step();
  EXPECT_EQ(bench.home->currentPage(), page("OffroadHome"));  // only from the onroad page
}

TEST_F(HomeWindowTest, DriverViewFromSettingsAndBack) {
  QSignalSpy closeSettings(bench.home.get(), &HomeWindow::closeSettings);
  bench.home->showDriverView(true);
  EXPECT_EQ(closeSettings.count(), 1);
  EXPECT_EQ(bench.home->currentPage(), page("DriverViewWindow"));
  EXPECT_FALSE(sidebarShown());

  QTest::mouseClick(page("DriverViewWindow"), Qt::LeftButton);
  EXPECT_EQ(bench.home->currentPage(), page("OffroadHome"));
  EXPECT_TRUE(sidebarShown());
}

TEST_F(HomeWindowTest, SettingsRequestsReachTheWindow) {
  QSignalSpy open(bench.home.get(), &HomeWindow::openSettings);
  QTest::mouseClick(bench.sidebar, Qt::LeftButton, {}, QPoint(150, 93));
  ASSERT_EQ(open.count(), 1);
  EXPECT_EQ(open[0][0].toInt(), 0);

  qobject_cast<QPushButton *>(page("ExperimentalModeButton"))->click();
  ASSERT_EQ(open.count(), 2);
  EXPECT_EQ(open[1][0].toInt(), 2);
  EXPECT_EQ(open[1][1].toString(), "ExperimentalMode");
}

}  // namespace
