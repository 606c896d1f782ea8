// The UI, cars and maps tuning panels: rows, steppers, launchers, sub-group
// visibility, reboot prompts and the map region choice, against a private
// store and the PC hardware layer's record.

#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/offroad/settings_qx_ui.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/testing/dialogs.h"
#include "selfdrive/ui/testing/wait.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

// Readable failures.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(", ").toStdString() << ']'; }

namespace {

const char *const NONE = "== None ==";

// The row whose title is `title` (the first one, in layout order).
AbstractControl *row(QWidget *panel, const QString &title) {
  for (auto *c : panel->findChildren<AbstractControl *>()) {
    for (auto *b : c->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
      if (b->text() == title) return c;
    }
  }
  return nullptr;
}

// The row's own push button (not its title).
QPushButton *rowButton(AbstractControl *r) {
  auto buttons = r->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
  return buttons.size() == 2 ? buttons[1] : nullptr;
}

QString rowValue(AbstractControl *r) { return r->findChild<ElidedLabel *>()->text(); }

// Visible row titles top to bottom (section headings included).
QStringList visibleTitles(QWidget *panel) {
  QList<AbstractControl *> rows;
  for (auto *c : panel->findChildren<AbstractControl *>()) {
    if (c->isVisible()) rows << c;
  }
  std::sort(rows.begin(), rows.end(), [panel](AbstractControl *a, AbstractControl *b) {
    return a->mapTo(panel, QPoint()).y() < b->mapTo(panel, QPoint()).y();
  });
  QStringList titles;
  for (auto *c : rows) titles << c->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)[0]->text();
  return titles;
}

// Flips a switch row as a tap does.
void tap(AbstractControl *r) {
  auto *t = r->findChild<Toggle *>();
  ASSERT_NE(t, nullptr);
  const QPoint c = t->rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, c, t->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(t, &release);
  settle();
}

// The option dialog's choice: records the checked option, then checks
// `option` and selects it, or cancels when Select stays disabled (the
// option is the current one) or `option` is empty.
DialogAnswers::Handler choose(const QString &option, QString *preselected) {
  return [=](QDialog *d) {
    *preselected = "";
    QPushButton *select = nullptr;
    for (QPushButton *b : d->findChildren<QPushButton *>()) {
      if (b->isCheckable() && b->isChecked()) *preselected = b->text();
      if (b->text() == "Select") select = b;
    }
    if (!option.isEmpty()) {
      for (QPushButton *b : d->findChildren<QPushButton *>()) {
        if (b->isCheckable() && b->text() == option) b->click();
      }
    }
    if (select && select->isEnabled()) {
      select->click();
    } else {
      press(d, "Cancel");
    }
  };
}

class QXPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    qunsetenv("LANVIK_OSM_REGIONS");
    pc = HardwareDovra::pc();
    ASSERT_NE(pc, nullptr);
    pc->reset();
    HardwareDovra::launched_activity = false;
    host.resize(1800, 1080);
  }

  template <typename Panel>
  Panel *build() {
    auto *panel = new Panel(&host);
    auto *scroll = new QScrollArea(&host);
    scroll->setWidgetResizable(true);
    scroll->setWidget(panel);
    scroll->setGeometry(host.rect());
    scroll->show();
    host.show();
    settle();
    return panel;
  }

  std::string get(const char *key) { return params.get(key); }
  void put(const char *key, const std::string &v) { v.empty() ? (void)params.remove(key) : (void)params.put(key, v); }

  TestEnv env;
  Params params;
  HardwarePC *pc = nullptr;
  QWidget host;
};

// Stored region (as the row was built) x the choice made in the dialog:
// the four location keys, OsmLocal, the download prompt, the row's value
// and the option checked when the dialog opens, then and the next time.
TEST_F(QXPanels, RegionChoice) {
  struct Stored {
    const char *title, *name, *url, *way;
    bool region;  // a region to download
  };
  const Stored stored_cases[] = {
      {"", "", "", "", false},
      {"N/A", "", "", "", false},
      {"Taiwan", "taiwan", "https://osm-regions.example/db/taiwan/offline.tar.gz", "198637969", true},
      {NONE, "", "", "", false},
  };
  const char *choices[] = {"", "Canada", NONE};  // "": cancel
  const char *canada_url = "https://osm-regions.example/db/canada/offline.tar.gz";

  for (const Stored &s : stored_cases) {
    for (const char *choice : choices) {
      SCOPED_TRACE(std::string("stored '") + s.title + "', choice '" + choice + "'");
      put("qx_mapd", "1");
      put("OsmLocal", "1");
      put("OsmLocationTitle", s.title);
      put("OsmLocationName", s.name);
      put("OsmLocationUrl", s.url);
      put("OsmWayTest", s.way);
      auto *panel = build<QXMapsPanel>();
      // Building it clears OsmLocal unless a region is stored; only then
      // can the region be updated.
      EXPECT_EQ(get("OsmLocal"), s.region ? "1" : "0");
      EXPECT_EQ(row(panel, "OpenStreetMap Database Update") != nullptr, s.region);
      AbstractControl *region = row(panel, "OpenStreetMap Database");
      ASSERT_NE(region, nullptr);
      EXPECT_EQ(rowValue(region), s.title);
      put("OsmLocal", "1");  // what the dialog's end may clear

      const QString want(choice);
      // "== None ==" is no choice while it is the current one.
      const bool picked = !want.isEmpty() && want != s.title;
      QString preselected, prompt;
      {
        std::vector<DialogAnswers::Handler> handlers = {choose(choice, &preselected)};
        if (picked && want == "Canada") handlers.push_back(answer("Cancel", &prompt));
        DialogAnswers answers(handlers);
        rowButton(region)->click();
        settle();
        EXPECT_EQ(answers.opened, int(handlers.size()));
      }
      const bool stored_title = !QString(s.title).isEmpty() && QString(s.title) != "N/A";
      EXPECT_EQ(preselected, stored_title ? s.title : "");

      if (!picked) {
        EXPECT_EQ(get("OsmLocationTitle"), s.title);
        EXPECT_EQ(get("OsmLocationUrl"), s.url);
        EXPECT_EQ(get("OsmLocal"), s.region ? "1" : "0");
      } else if (want == "Canada") {
        EXPECT_EQ(get("OsmLocationTitle"), "Canada");
        EXPECT_EQ(get("OsmLocationName"), "canada");
        EXPECT_EQ(get("OsmWayTest"), "68588664");
        EXPECT_EQ(get("OsmLocationUrl"), canada_url);
        EXPECT_EQ(get("OsmLocal"), "1");
        EXPECT_TRUE(prompt.contains("Restart your device to start downloading")) << prompt.toStdString();
      } else {
        EXPECT_EQ(get("OsmLocationTitle"), NONE);
        EXPECT_EQ(get("OsmLocationName"), "");
        EXPECT_EQ(get("OsmLocationUrl"), "");
        EXPECT_EQ(get("OsmWayTest"), "");
        EXPECT_EQ(get("OsmLocal"), "0");
      }
      const std::string now = get("OsmLocationTitle");
      EXPECT_EQ(rowValue(region).toStdString(), now);
      EXPECT_EQ(pc->state().reboots, 0);

      // Opening again checks what is stored now.
      {
        DialogAnswers answers({choose("", &preselected)});
        rowButton(region)->click();
        settle();
      }
      EXPECT_EQ(preselected.toStdString(), now == "N/A" ? "" : now);
      delete panel->parentWidget()->parentWidget();  // the scroll area
    }
  }
}

// Going back to the region stored when the panel was built, after choosing
// another: possible because the stored title is checked at each opening.
TEST_F(QXPanels, RegionChoiceCanGoBack) {
  put("qx_mapd", "1");
  put("OsmLocal", "1");
  put("OsmLocationTitle", "Taiwan");
  auto *panel = build<QXMapsPanel>();
  QPushButton *select = rowButton(row(panel, "OpenStreetMap Database"));
  QString preselected;
  for (const char *region : {"Canada", "Taiwan"}) {
    DialogAnswers answers({choose(region, &preselected), answer("Cancel")});
    select->click();
    settle();
    EXPECT_EQ(get("OsmLocationTitle"), region);
  }
  EXPECT_EQ(preselected, "Canada");
}

// The regions file: a region is offered only with an https link to a host.
TEST_F(QXPanels, RegionLinks) {
  auto titles = [] {
    QStringList t;
    for (const auto &loc : QXMapsPanel::getOsmLocations()) t << std::get<0>(loc);
    return t;
  };
  // The file of ours: every region, each with an https link.
  auto all = QXMapsPanel::getOsmLocations();
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(std::get<0>(all[0]), NONE);
  EXPECT_EQ(std::get<3>(all[0]), "");
  EXPECT_EQ(std::get<0>(all[3]), "Canada");
  EXPECT_EQ(std::get<1>(all[15]), "us-west");
  for (size_t i = 1; i < all.size(); i++) EXPECT_TRUE(std::get<3>(all[i]).startsWith("https://")) << i;

  const QString path = QString::fromStdString(env.tmp_dir()) + "/regions.json";
  qputenv("LANVIK_OSM_REGIONS", path.toUtf8());
  auto write = [&](const QByteArray &text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  write(R"({"australia": "https://files.example/au.db",
            "brazil": "http://files.example/br.db",
            "canada": "https:///no-host.db",
            "gcc-states": "ftp://files.example/gcc.db",
            "taiwan": 42,
            "turkey": "https://user:secret@files.example/tr.db",
            "us-west": "https://files.example:8443/west.db"})");
  EXPECT_EQ(titles(), QStringList({NONE, "Australia", "US - West"}));

  for (const QByteArray &bad : {QByteArray("[]"), QByteArray("{"), QByteArray("")}) {
    write(bad);
    EXPECT_EQ(titles(), QStringList({NONE})) << bad.toStdString();
  }
  qputenv("LANVIK_OSM_REGIONS", (path + ".missing").toUtf8());
  EXPECT_EQ(titles(), QStringList({NONE}));
}

// MapD's group follows the switch; switching MapD off also stops the
// regional database.
TEST_F(QXPanels, MapdGroup) {
  for (const char *stored : {"", "0", "1"}) {
    SCOPED_TRACE(stored);
    put("qx_mapd", stored);
    put("OsmLocal", "1");
    put("OsmLocationTitle", "Canada");
    auto *panel = build<QXMapsPanel>();
    const bool on = QString(stored) == "1";
    const QStringList closed = {"Enable Nav.", "Enable MapD"};
    const QStringList open =
        closed + QStringList{"Enable Speed Limit Control", "Enable Speed Limit Offset", "Enable Map Data Turn Control",
                             "OpenStreetMap Database Update", "OpenStreetMap Database"};
    EXPECT_EQ(visibleTitles(panel), on ? open : closed);

    AbstractControl *mapd = row(panel, "Enable MapD");
    tap(mapd);
    EXPECT_EQ(visibleTitles(panel), on ? closed : open);
    EXPECT_EQ(get("qx_mapd"), on ? "0" : "1");
    EXPECT_EQ(get("OsmLocal"), on ? "0" : "1");
    tap(mapd);
    EXPECT_EQ(visibleTitles(panel), on ? open : closed);
    EXPECT_EQ(get("OsmLocal"), "0");  // off at some point
    EXPECT_EQ(pc->state().reboots, 0);
    delete panel->parentWidget()->parentWidget();
  }
}

// The update row exists only with a regional database in use.
TEST_F(QXPanels, UpdateRowNeedsARegionInUse) {
  const struct {
    const char *local, *title;
    bool shown;
  } cases[] = {
      {"1", "Canada", true}, {"0", "Canada", false}, {"", "Canada", false},
      {"1", "", false},      {"1", "N/A", false},    {"1", NONE, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.local) + " " + c.title);
    put("qx_mapd", "1");
    put("OsmLocal", c.local);
    put("OsmLocationTitle", c.title);
    auto *panel = build<QXMapsPanel>();
    EXPECT_EQ(row(panel, "OpenStreetMap Database Update") != nullptr, c.shown);
    delete panel->parentWidget()->parentWidget();
  }
}

// Each prompt accepted reboots through the hardware layer (recorded on a
// PC, the host untouched); cancelled, it keeps what was stored and nothing
// reboots.
TEST_F(QXPanels, RebootPrompts) {
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "accept" : "cancel");
    const QString button = accept ? "Reboot" : "Cancel";
    pc->reset();
    put("qx_nav", "0");
    put("qx_mapd", "1");
    put("OsmLocal", "1");
    put("OsmLocationTitle", "Canada");
    put("OsmDbUpdatesCheck", "");
    auto *panel = build<QXMapsPanel>();
    int reboots = 0;

    // Nav, on and off: the new value is stored either way.
    for (const char *now : {"1", "0"}) {
      QString prompt;
      DialogAnswers answers({answer(button, &prompt)});
      tap(row(panel, "Enable Nav."));
      EXPECT_EQ(answers.opened, 1);
      EXPECT_EQ(prompt, "Reboot recommended.\nReboot?");
      EXPECT_EQ(get("qx_nav"), now);
      EXPECT_EQ(pc->state().reboots, reboots += accept);
    }

    // The database update.
    {
      QString prompt;
      DialogAnswers answers({answer(button, &prompt)});
      rowButton(row(panel, "OpenStreetMap Database Update"))->click();
      settle();
      EXPECT_TRUE(prompt.startsWith("\"OpenStreetMap Database Update\"\n")) << prompt.toStdString();
      EXPECT_EQ(get("OsmDbUpdatesCheck"), accept ? "1" : "");
      EXPECT_EQ(pc->state().reboots, reboots += accept);
    }

    // The download of a newly chosen region.
    {
      QString preselected;
      DialogAnswers answers({choose("Brazil", &preselected), answer(button)});
      rowButton(row(panel, "OpenStreetMap Database"))->click();
      settle();
      EXPECT_EQ(answers.opened, 2);
      EXPECT_EQ(get("OsmLocationName"), "brazil");
      EXPECT_EQ(get("OsmLocal"), "1");
      EXPECT_EQ(pc->state().reboots, reboots += accept);
    }
    EXPECT_TRUE(pc->state().activities.empty());
    delete panel->parentWidget()->parentWidget();
  }
}

// The cruise-override speed row follows its switch and leaves no gap when
// hidden.
TEST_F(QXPanels, CruiseOverrideGroup) {
  for (const char *stored : {"", "0", "1"}) {
    SCOPED_TRACE(stored);
    put("qx_toyota_cruise_override", stored);
    auto *panel = build<QXCarPanel>();
    AbstractControl *sw = row(panel, "Turn On Cruise Speed Override");
    AbstractControl *speed = row(panel, "Override Speed When Below");
    AbstractControl *lock = row(panel, "Enable Door Auto Lock");
    AbstractControl *lexus = row(panel, "Toyota / Lexus");
    AbstractControl *sng = row(panel, "Enable SnG Mod");
    auto top = [panel](QWidget *w) { return w->mapTo(panel, QPoint()).y(); };
    // Between two ordinary rows: the row, its line and the spacing.
    const int pitch = top(sng) - top(lexus);
    const bool on = QString(stored) == "1";
    EXPECT_EQ(speed->isVisible(), on);
    EXPECT_EQ(top(lock) - top(sw), on ? 2 * pitch : pitch);
    tap(sw);
    EXPECT_EQ(speed->isVisible(), !on);
    EXPECT_EQ(top(lock) - top(sw), on ? pitch : 2 * pitch);
    delete panel->parentWidget()->parentWidget();
  }
}

// The steppers' ranges, steps and the texts shown at their minimum.
TEST_F(QXPanels, Steppers) {
  const struct {
    const char *key, *stored;
    const char *shown, *after_up, *stored_after_up;
  } cases[] = {
      {"qx_ui_display_mode", "0", "DEFAULT", "1", "1"},
      {"qx_ui_display_mode", "1", "1", "1", "1"},
      {"qx_ui_brightness", "0", "AUTO", "5 %", "5"},
      {"qx_ui_brightness", "95", "95 %", "100 %", "100"},
      {"qx_ui_brightness", "100", "100 %", "100 %", "100"},
      {"qx_ui_brightness", "250", "100 %", "100 %", "250"},  // clamped, stays stored
      {"qx_toyota_cruise_override_speed", "5", "5 km/h", "6 km/h", "6"},
      {"qx_toyota_cruise_override_speed", "60", "60 km/h", "60 km/h", "60"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    put(c.key, c.stored);
    put("qx_toyota_cruise_override", "1");
    QWidget *panel = QString(c.key).startsWith("qx_ui") ? static_cast<QWidget *>(build<QXUIPanel>())
                                                        : static_cast<QWidget *>(build<QXCarPanel>());
    QSpinBox *box = nullptr;
    for (auto *b : panel->findChildren<QSpinBox *>()) {
      if (b->parentWidget() == row(panel, c.key == std::string("qx_ui_display_mode") ? "Display Mode"
                                          : c.key == std::string("qx_ui_brightness") ? "Screen Brightness"
                                                                                     : "Override Speed When Below")) {
        box = b;
      }
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), c.shown);
    box->stepUp();
    EXPECT_EQ(box->text(), c.after_up);
    EXPECT_EQ(get(c.key), c.stored_after_up);
    delete panel->parentWidget()->parentWidget();
  }
  // Brightness goes in steps of 5 from AUTO to 100.
  put("qx_ui_brightness", "0");
  auto *panel = build<QXUIPanel>();
  QSpinBox *box = row(panel, "Screen Brightness")->findChild<QSpinBox *>();
  QStringList seen;
  for (int i = 0; i < 22; i++, box->stepUp()) seen << box->text();
  EXPECT_EQ(seen.first(), "AUTO");
  EXPECT_EQ(seen[1], "5 %");
  EXPECT_EQ(seen[20], "100 %");
  EXPECT_EQ(seen[21], "100 %");
  EXPECT_FALSE(get("qx_last_modified").empty());
}

// The launchers start the system's screens by name: on a PC the record
// shows the activity with its bare "$"; a second launch waits for the
// first screen to be gone.
TEST_F(QXPanels, Launchers) {
  auto *panel = build<QXUIPanel>();
  clickThrough(rowButton(row(panel, "Volume")));
  clickThrough(rowButton(row(panel, "Date/Time")));
  auto st = pc->state();
  ASSERT_EQ(st.activities.size(), 1u);
  EXPECT_EQ(st.activities[0], "com.android.settings/.Settings$SoundSettingsActivity");
  HardwareDovra::launched_activity = false;
  clickThrough(rowButton(row(panel, "Date/Time")));
  st = pc->state();
  ASSERT_EQ(st.activities.size(), 2u);
  EXPECT_EQ(st.activities[1], "com.android.settings/.Settings$DateTimeSettingsActivity");
  EXPECT_EQ(st.reboots, 0);
  HardwareDovra::launched_activity = false;
}

// Every row in its place, every group open.
TEST_F(QXPanels, RowOrder) {
  for (const char *key : {"qx_toyota_cruise_override", "qx_mapd", "OsmLocal"}) put(key, "1");
  put("OsmLocationTitle", "Canada");
  EXPECT_EQ(visibleTitles(build<QXUIPanel>()),
            QStringList({"Display Mode", "Screen Brightness", "Quiet Drive", "Display Speed",
                         "Display Driver Monitor Indicator", "Display Side Info", "Display Top Info",
                         "Display Lead Speed/Distance", "Rainbow Path", "Volume", "Date/Time"}));
  EXPECT_EQ(visibleTitles(build<QXCarPanel>()),
            QStringList({"Toyota / Lexus", "Enable SnG Mod", "Enable FM Physical Button Ctrl",
                         "Enable AM Physical Button Ctrl", "Turn On Cruise Speed Override", "Override Speed When Below",
                         "Enable Door Auto Lock", "Enable Door Auto Unlock", "Enable TSS2 RAV4 Special PID Tune",
                         "Enable TSS-P Prius Special Torque Tune", "Enable Reverse ACC Set speed.", "Honda",
                         "Enable EPS Mod Mode", "Mazda", "Display Below Steer Speed Alert", "Bypass Dashcam mode"}));
}

// Each row reads and writes its own key: swapping two rows' keys fails here.
TEST_F(QXPanels, RowsAreBoundToTheirKeys) {
  const std::vector<std::pair<const char *, const char *>> switches = {
      {"Quiet Drive", "qx_quiet_drive"},
      {"Display Speed", "qx_ui_speed"},
      {"Display Driver Monitor Indicator", "qx_ui_face"},
      {"Display Side Info", "qx_ui_side"},
      {"Display Top Info", "qx_ui_top"},
      {"Display Lead Speed/Distance", "qx_ui_lead_info"},
      {"Rainbow Path", "qx_ui_rainbow"},
      {"Enable SnG Mod", "qx_toyota_sng"},
      {"Enable FM Physical Button Ctrl", "qx_toyota_fp_btn_link"},
      {"Enable AM Physical Button Ctrl", "qx_toyota_ap_btn_link"},
      {"Turn On Cruise Speed Override", "qx_toyota_cruise_override"},
      {"Enable Door Auto Lock", "qx_toyota_auto_lock"},
      {"Enable Door Auto Unlock", "qx_toyota_auto_unlock"},
      {"Enable TSS2 RAV4 Special PID Tune", "qx_toyota_rav4_tss2_tune"},
      {"Enable TSS-P Prius Special Torque Tune", "qx_toyota_prius_bad_angle_tune"},
      {"Enable Reverse ACC Set speed.", "qx_toyota_change5speed"},
      {"Enable EPS Mod Mode", "qx_honda_eps_mod"},
      {"Display Below Steer Speed Alert", "qx_mazda_steer_alert"},
      {"Bypass Dashcam mode", "qx_mazda_dashcam_bypass"},
      {"Enable Nav.", "qx_nav"},
      {"Enable MapD", "qx_mapd"},
      {"Enable Speed Limit Control", "SpeedLimitControl"},
      {"Enable Speed Limit Offset", "SpeedLimitPercOffset"},
      {"Enable Map Data Turn Control", "TurnSpeedControl"},
  };
  // A value per stepper that no other stepper holds.
  const struct {
    const char *title, *key, *stored;
    int shown;
  } steppers[] = {
      {"Display Mode", "qx_ui_display_mode", "1", 1},
      {"Screen Brightness", "qx_ui_brightness", "35", 35},
      {"Override Speed When Below", "qx_toyota_cruise_override_speed", "17", 17},
  };
  for (const auto &st : steppers) put(st.key, st.stored);
  QWidget *panels[] = {build<QXUIPanel>(), build<QXCarPanel>(), build<QXMapsPanel>()};
  auto find = [&](const QString &title) -> AbstractControl * {
    for (QWidget *p : panels) {
      if (auto *r = row(p, title)) return r;
    }
    return nullptr;
  };
  for (const auto &[title, key] : switches) {
    SCOPED_TRACE(title);
    auto *sw = qobject_cast<ParamControl *>(find(title));
    ASSERT_NE(sw, nullptr);
    Toggle *t = sw->findChild<Toggle *>();
    for (const char *v : {"1", "0"}) {
      put(key, v);
      sw->refresh();
      EXPECT_EQ(t->on, *v == '1');
    }
  }
  settle();
  for (const auto &st : steppers) {
    SCOPED_TRACE(st.title);
    AbstractControl *r = find(st.title);
    ASSERT_NE(r, nullptr);
    auto *box = r->findChild<QSpinBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value(), st.shown);
    box->stepBy(box->value() == box->maximum() ? -1 : 1);
    EXPECT_NE(get(st.key), st.stored) << "the step was not stored in its key";
    EXPECT_EQ(get(st.key), std::to_string(box->value()));
  }
}

// The rows sit one under the other at the General and Controls panels'
// pitch (a 120 px row and its 2 px line), packed at the top however short
// the panel is.
TEST_F(QXPanels, RowsPackedAtTheGeneralPanelsPitch) {
  put("qx_mapd", "0");
  put("qx_toyota_cruise_override", "1");
  QWidget *panels[] = {build<QXUIPanel>(), build<QXCarPanel>(), build<QXMapsPanel>()};
  for (QWidget *panel : panels) {
    SCOPED_TRACE(panel->metaObject()->className());
    QList<AbstractControl *> rows;
    for (auto *c : panel->findChildren<AbstractControl *>()) {
      if (c->isVisible()) rows << c;
    }
    std::sort(rows.begin(), rows.end(), [panel](AbstractControl *a, AbstractControl *b) {
      return a->mapTo(panel, QPoint()).y() < b->mapTo(panel, QPoint()).y();
    });
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0]->mapTo(panel, QPoint()).y(), panel->contentsMargins().top());
    for (int i = 1; i < rows.size(); i++) {
      const int pitch = rows[i]->mapTo(panel, QPoint()).y() - rows[i - 1]->mapTo(panel, QPoint()).y();
      EXPECT_EQ(rows[i - 1]->height(), 120) << rows[i - 1]->findChild<QPushButton *>()->text().toStdString();
      // Nav. and MapD have no line between them.
      const bool lined = rows[i - 1]->findChild<QPushButton *>()->text() != "Enable Nav.";
      EXPECT_EQ(pitch, lined ? 122 : 120) << rows[i]->findChild<QPushButton *>()->text().toStdString();
    }
  }
}

}  // namespace
