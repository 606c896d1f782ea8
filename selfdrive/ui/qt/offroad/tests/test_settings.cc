#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/offroad/car_selection.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

const QStringList SIDEBAR = {"Device",        "Network", "Toggles",   "Software", "QX - General",
                             "QX - Controls", "QX - UI", "QX - Cars", "QX - Maps"};
// Stack position of each sidebar entry: CarSelection (4) has none.
const QList<int> SIDEBAR_INDEX = {0, 1, 2, 3, 5, 6, 7, 8, 9};

void settle() {
  for (int i = 0; i < 3; i++) {
    QCoreApplication::processEvents();
    QTest::qWait(10);
  }
}

QColor pixel(const QImage &img, QPoint p) { return img.pixelColor(p); }

class SettingsWindowTest : public ::testing::Test {
 protected:
  SettingsWindowTest() { HardwareDovra::launched_activity = false; }
  ~SettingsWindowTest() override { HardwareDovra::launched_activity = false; }

  std::unique_ptr<SettingsWindow> shown(QSize size = {2160, 1080}) {
    auto w = std::make_unique<SettingsWindow>();
    w->setFixedSize(size);
    w->show();
    settle();
    return w;
  }
  static QStackedWidget *stack(SettingsWindow *w) { return w->findChild<QStackedWidget *>(); }
  static QPushButton *carButton(SettingsWindow *w) { return w->findChild<QPushButton *>("carSelectionBtn"); }
  static QPushButton *sidebarButton(SettingsWindow *w, const QString &text) {
    for (auto *b : w->findChildren<QPushButton *>()) {
      if (b->isCheckable() && b->text() == text) return b;
    }
    return nullptr;
  }
  // Texts of the checked sidebar entries.
  static QStringList checked(SettingsWindow *w) {
    QStringList out;
    for (const QString &name : SIDEBAR) {
      if (auto *b = sidebarButton(w, name); b && b->isChecked()) out << name;
    }
    return out;
  }
  // The stack position whose scroll view holds panel `index`.
  static int shownPanel(SettingsWindow *w) {
    for (int i = 0; i < SettingsWindow::PanelCount; i++) {
      if (stack(w)->currentWidget()->isAncestorOf(w->panel(i))) return i;
    }
    return -1;
  }

  TestEnv env;
  Params params;
};

TEST_F(SettingsWindowTest, EachSidebarButtonShowsItsPanelAndIsTheOnlyOneChecked) {
  auto w = shown();
  EXPECT_EQ(checked(w.get()), QStringList{"Device"});
  // Backwards, so no entry is reached by staying where the last one was.
  for (int i = SIDEBAR.size() - 1; i >= 0; i--) {
    auto *b = sidebarButton(w.get(), SIDEBAR[i]);
    ASSERT_NE(b, nullptr) << SIDEBAR[i].toStdString();
    b->click();
    settle();
    EXPECT_EQ(shownPanel(w.get()), SIDEBAR_INDEX[i]) << SIDEBAR[i].toStdString();
    EXPECT_EQ(checked(w.get()), QStringList{SIDEBAR[i]});
    // A second tap on the checked entry keeps it checked.
    b->click();
    EXPECT_TRUE(b->isChecked()) << SIDEBAR[i].toStdString();
  }
  QSignalSpy closed(w.get(), &SettingsWindow::closeSettings);
  for (auto *b : w->findChildren<QPushButton *>()) {
    if (b->text() == "BACK") b->click();
  }
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(SettingsWindowTest, SetCurrentPanelIgnoresBadIndicesAndTheCheckedEntryFollows) {
  auto w = shown();
  QSignalSpy expand(w.get(), &SettingsWindow::expandToggleDescription);
  struct Case {
    int index;
    QString param;
    int panel;            // shown afterwards
    QStringList checked;  // sidebar entries checked afterwards
    int expanded;         // expandToggleDescription emitted so far
  } cases[] = {
      {2, "ExperimentalMode", 2, {"Toggles"}, 1},
      {-1, "ExperimentalMode", 2, {"Toggles"}, 1},  // ignored entirely
      {SettingsWindow::PanelCount, "", 2, {"Toggles"}, 1},
      {1000, "x", 2, {"Toggles"}, 1},
      {9, "", 9, {"QX - Maps"}, 1},
      {SettingsWindow::CarSelection, "", 4, {"QX - Maps"}, 1},  // no entry of its own
      {0, "", 0, {"Device"}, 1},
  };
  for (const Case &c : cases) {
    w->setCurrentPanel(c.index, c.param);
    settle();
    SCOPED_TRACE(c.index);
    EXPECT_EQ(shownPanel(w.get()), c.panel);
    EXPECT_EQ(checked(w.get()), c.checked);
    EXPECT_EQ(expand.count(), c.expanded);
  }
  ASSERT_EQ(expand.count(), 1);
  EXPECT_EQ(expand[0][0].toString(), "ExperimentalMode");
}

TEST_F(SettingsWindowTest, ReopensOnDeviceAndClosesALeftOpenSystemScreenWhenHidden) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  pc->reset();
  auto w = shown();
  sidebarButton(w.get(), "Software")->click();
  settle();
  ASSERT_EQ(shownPanel(w.get()), 3);

  w->hide();  // nothing was launched: nothing to close
  EXPECT_EQ(pc->state().settings_closes, 0);
  w->show();
  settle();
  EXPECT_EQ(shownPanel(w.get()), 0);
  EXPECT_EQ(checked(w.get()), QStringList{"Device"});

  HardwareDovra::launched_activity = true;
  w->hide();
  EXPECT_EQ(pc->state().settings_closes, 1);
}

TEST_F(SettingsWindowTest, CarButtonShowsTheAssignedCarAsPlainTextAndFollowsTheChoice) {
  struct Case {
    const char *stored;  // nullptr: no value
    QString shown;
  } cases[] = {
      {nullptr, "-"},
      {"", "-"},
      {"Farrow & Quill Coupé", "Farrow && Quill Coupé"},  // a single "&" would underline the space
      {"<b>Bexley</b>", "<b>Bexley</b>"},
  };
  for (const Case &c : cases) {
    c.stored ? (void)params.put("qx_car_assigned", c.stored) : (void)params.remove("qx_car_assigned");
    auto w = shown();
    EXPECT_EQ(carButton(w.get())->text(), c.shown) << "at construction";
  }

  params.remove("qx_car_assigned");
  auto w = shown();
  auto *cars = qobject_cast<CarSelectionPanel *>(w->panel(SettingsWindow::CarSelection));
  ASSERT_NE(cars, nullptr);
  for (const Case &c : cases) {
    c.stored ? (void)params.put("qx_car_assigned", c.stored) : (void)params.remove("qx_car_assigned");
    emit cars->carSelected();
    EXPECT_EQ(carButton(w.get())->text(), c.shown) << "after a choice";
  }

  // The car button opens the car list; the sidebar keeps its entry.
  sidebarButton(w.get(), "Toggles")->click();
  carButton(w.get())->click();
  settle();
  EXPECT_EQ(shownPanel(w.get()), SettingsWindow::CarSelection);
  EXPECT_EQ(checked(w.get()), QStringList{"Toggles"});
}

TEST_F(SettingsWindowTest, PixelsAtFullSize) {
  auto w = shown({2160, 1080});
  // The sidebar column holds BACK and the entries.
  QWidget *sidebar = sidebarButton(w.get(), "Device")->parentWidget();
  EXPECT_EQ(sidebar->width(), 500);
  QPushButton *car = carButton(w.get());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->size(), QSize(1250, 80));

  // The panel column's left edge lies right of the 500 px sidebar.
  QStackedWidget *panels = stack(w.get());
  const QRect panels_rect(panels->mapTo(w.get(), QPoint()), panels->size());
  EXPECT_GE(panels_rect.left(), 500);
  EXPECT_LE(panels_rect.left(), 500 + 30);
  for (auto *b : w->findChildren<QPushButton *>()) {
    if (b->isCheckable() || b->text() == "BACK") {
      EXPECT_LT(b->mapTo(w.get(), QPoint(b->width(), 0)).x(), 500) << b->text().toStdString();
    }
  }

  const QImage img = w->grab().toImage();
  const QRect car_rect(car->mapTo(w.get(), QPoint()), car->size());
  // Centred over the panels, flat #364DEF from edge to edge, black around.
  EXPECT_LE(std::abs(car_rect.center().x() - panels_rect.center().x()), 1);
  const QColor blue("#364DEF");
  for (QPoint p :
       {car_rect.topLeft() + QPoint(1, 1), car_rect.topRight() + QPoint(-1, 1), car_rect.bottomLeft() + QPoint(1, -1),
        car_rect.bottomRight() + QPoint(-1, -1), QPoint(car_rect.left() + 100, car_rect.center().y())}) {
    EXPECT_EQ(pixel(img, p), blue) << p.x() << "," << p.y();
  }
  for (QPoint p :
       {car_rect.topLeft() + QPoint(-2, 0), car_rect.topRight() + QPoint(2, 0), car_rect.bottomLeft() + QPoint(0, 2)}) {
    EXPECT_EQ(pixel(img, p), QColor(Qt::black)) << p.x() << "," << p.y();
  }
  // The sidebar: black, the checked entry white, the others grey.
  EXPECT_EQ(pixel(img, {10, 1000}), QColor(Qt::black));
  const auto brightest = [&](QPushButton *b) {
    const QRect r(b->mapTo(w.get(), QPoint()), b->size());
    int best = 0;
    for (int y = r.top(); y <= r.bottom(); y++) {
      for (int x = r.left(); x <= r.right(); x++) best = std::max(best, qGray(img.pixel(x, y)));
    }
    return best;
  };
  EXPECT_EQ(brightest(sidebarButton(w.get(), "Device")), 255);
  EXPECT_LT(brightest(sidebarButton(w.get(), "Network")), 160);

  // The power buttons at the end of the Device panel, scrolled into view.
  auto *scroll = qobject_cast<ScrollView *>(panels->currentWidget());
  ASSERT_NE(scroll, nullptr);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  settle();
  const QImage end = w->grab().toImage();
  for (const auto &[name, colour] : {std::pair{"reboot_btn", "#393939"}, std::pair{"poweroff_btn", "#E22C2C"}}) {
    auto *b = w->findChild<QPushButton *>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->height(), 120) << name;
    const QPoint face = b->mapTo(w.get(), QPoint(30, b->height() / 2));
    EXPECT_EQ(pixel(end, face), QColor(colour)) << name;
  }
}

TEST_F(SettingsWindowTest, RightToLeftTranslationMirrorsTheSidebarAndBack) {
  // A translations directory with the right-to-left fixture only.
  TestEnv env;
  const QString dir = QString::fromStdString(env.tmp_dir()) + "/translations";
  ASSERT_TRUE(QDir().mkpath(dir));
  ASSERT_TRUE(QFile::copy(RTL_FIXTURE_QM, dir + "/main_ar.qm"));
  QFile list(dir + "/languages.json");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write(R"({"العربية": "main_ar"})");
  list.close();
  qputenv("LANVIK_TRANSLATIONS_DIR", dir.toUtf8());

  auto placeOf = [](QWidget *top, const QString &text) -> QRect {
    for (auto *b : top->findChildren<QPushButton *>()) {
      if (b->isVisible() && b->text() == text) return QRect(b->mapTo(top, QPoint(0, 0)), b->size());
    }
    return {};
  };
  // Changing the application's direction flips the windows there are: the
  // left-to-right one is measured and closed first.
  auto ltr = shown();
  const QImage left = ltr->grab().toImage();
  const QStringList names = {"BACK", "Network"};
  QList<QRect> places;
  for (const QString &text : names) places << placeOf(ltr.get(), text);
  ltr.reset();
  QTranslator arabic;
  ASSERT_TRUE(installLanguage(arabic, "main_ar"));
  auto rtl = shown();
  const QImage right = rtl->grab().toImage();
  QCoreApplication::removeTranslator(&arabic);
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QLocale::setDefault(QLocale::c());
  qunsetenv("LANVIK_TRANSLATIONS_DIR");

  const int width = left.width();
  auto mirrored = [width](QRect r) { return QRect(width - r.right() - 1, r.y(), r.width(), r.height()); };
  // BACK (not translated: the same pixels) at its mirrored place, in the
  // sidebar on the right; so is a sidebar entry.
  for (int i = 0; i < names.size(); i++) {
    SCOPED_TRACE(names[i].toStdString());
    const QRect at = places[i];
    ASSERT_FALSE(at.isEmpty());
    EXPECT_LT(at.right(), 500);
    EXPECT_EQ(right.copy(mirrored(at)), left.copy(at));
    EXPECT_NE(right.copy(at), left.copy(at));
  }
  // The panels on the left: the panel's black where the sidebar was.
  EXPECT_EQ(right.pixelColor(QPoint(width - 100, 540)), left.pixelColor(QPoint(100, 540)));
  EXPECT_EQ(right.pixelColor(QPoint(100, 540)), left.pixelColor(QPoint(width - 100, 540)));
  EXPECT_NE(left.pixelColor(QPoint(100, 540)), left.pixelColor(QPoint(width - 100, 540)));
  // The translated entry is drawn (not left out): some of its pixels are light.
  const QImage device = right.copy(placeOf(rtl.get(), "الجهاز"));
  ASSERT_FALSE(device.isNull());
  int light = 0;
  for (int y = 0; y < device.height(); y++) {
    for (int x = 0; x < device.width(); x++) light += device.pixelColor(x, y).lightness() > 128;
  }
  EXPECT_GT(light, 50);
}

}  // namespace
