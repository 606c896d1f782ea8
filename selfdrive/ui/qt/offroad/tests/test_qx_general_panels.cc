// The general and controls tuning panels: their rows in order and what each
// is bound to, the sub-groups that follow their switches and the lane-change
// selector, the reboot prompts, the maintenance buttons on the PC hardware
// backend, and what the steppers show.

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "common/params.h"
#include "common/testing/storage_faults.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/offroad/qx_rows.h"
#include "selfdrive/ui/qt/offroad/settings_qx_general.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/testing/dialogs.h"
#include "selfdrive/ui/testing/taps.h"
#include "selfdrive/ui/testing/wait.h"
#include "system/hardware/dovra/device.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace fs = std::filesystem;

namespace {

// The title button of a row (created before anything else it holds).
QString titleOf(AbstractControl *row) {
  // Buttons nested deeper in the row are left out by the direct-children search. A row without a
  // title button gives a null QString, so callers see an empty title and not an error.
  auto buttons = row->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
  return buttons.isEmpty() ? QString() : buttons.first()->text();
}

// The panel as laid out, one entry per item: "<kind> <title>" for a row,
// "—" for a separator, "[" and "]" around a group of rows.
void describe(QLayout *layout, QStringList &out) {
  for (int i = 0; i < layout->count(); ++i) {
    QWidget *w = layout->itemAt(i)->widget();
    // Layout items that hold no widget, such as stretches or nested layouts, are skipped and leave
    // no trace in the description.
    if (!w) continue;
    if (auto *row = qobject_cast<AbstractControl *>(w)) {
      // The first cast that succeeds decides the kind. A button row also carries its own caption,
      // so an entry such as "button FLASH Flashing Morrik Firmware" checks both the caption and
      // the title.
      QString kind = qobject_cast<ParamControl *>(row)                ? "switch"
                     : qobject_cast<ParamSpinBoxControl *>(row)       ? "int"
                     : qobject_cast<ParamDoubleSpinBoxControl *>(row) ? "decimal"
                     : qobject_cast<LabelControl *>(row)              ? "label"
                     : qobject_cast<ButtonControl *>(row) ? "button " + static_cast<ButtonControl *>(row)->text()
                                                          : "other";
      // A blank title leaves a trailing space, which is why the general panel's spacer row appears
      // as "label " in the expected list.
      out << kind + " " + titleOf(row);
    } else if (qobject_cast<QFrame *>(w) && w->maximumHeight() == 2) {
      // Being a QFrame is not enough to identify a separator, since a QLabel is a QFrame too. The
      // maximum height of 2 tells them apart.
      out << "—";
    } else if (w->layout()) {
      out << "[";
      // The recursion appends to the same list, so rows of a group stay in layout order between
      // its brackets, and groups inside groups give nested brackets.
      describe(w->layout(), out);
      out << "]";
    } else {
      // No expected list holds "?", so a widget of an unknown sort makes the comparison fail
      // instead of going unnoticed.
      out << "?";
    }
  }
}

AbstractControl *row(QWidget *panel, const QString &title) {
  for (auto *r : panel->findChildren<AbstractControl *>()) {
    if (titleOf(r) == title) return r;
  }
  ADD_FAILURE() << "no row " << title.toStdString();
  return nullptr;
}

// Null when the row is missing or holds no toggle. Callers that dereference the result should
// assert on it first, because the failure recorded by row() does not stop the test.
Toggle *toggleOf(QWidget *panel, const QString &title) {
  auto *r = row(panel, title);
  return r ? r->findChild<Toggle *>() : nullptr;
}

// Returns the common base of QSpinBox and QDoubleSpinBox. That is enough for text() and stepBy(),
// while reading value() needs a cast to the concrete class.
QAbstractSpinBox *boxOf(QWidget *panel, const QString &title) {
  auto *r = row(panel, title);
  return r ? r->findChild<QAbstractSpinBox *>() : nullptr;
}

// isVisibleTo() takes hidden ancestors below the panel into account, so a row inside a hidden
// group counts as hidden even if nobody hid the row itself. A missing row also gives false, but
// row() has then already failed the test.
bool shown(QWidget *panel, const QString &title) {
  auto *r = row(panel, title);
  return r && r->isVisibleTo(panel);
}

// Googletest builds a new fixture for each test, so the members start afresh. The PC backend is
// reached through a pointer the fixture does not own, so its recorded state has to be reset
// explicitly before and after.
class QXPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment variables are set before a panel is built, so the panels and the maintenance
    // code find the test's directories from the start.
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    // What the device backend would act on; the PC one must leave it alone.
    scripts = env.tmp_dir() + "/scripts";
    fs::create_directories(scripts);
    qputenv("LANVIK_SCRIPTS_DIR", scripts.c_str());
    qputenv("LANVIK_MEDIA_DIR", (env.tmp_dir() + "/media").c_str());
    pc = HardwareDovra::pc();
    ASSERT_NE(pc, nullptr);
    // The tests compare absolute counts, such as exactly one reboot, so they depend on starting
    // from a reset backend.
    pc->reset();
  }
  void TearDown() override { pc->reset(); }

  // A panel as the settings window shows it.
  template <class Panel>
  std::unique_ptr<Panel> show() {
    // The panel has no parent, so the returned pointer is its sole owner. Tests store the values
    // they want to see before calling this, because the panel is built here.
    auto panel = std::make_unique<Panel>(nullptr);
    // Switches jump to their end: taps need no wait for the knob.
    for (auto *t : panel->template findChildren<Toggle *>()) t->animation_duration = 0;
    // A fixed size gives the layout and the grabbed images the same geometry on each run.
    panel->resize(1500, 1080);
    panel->show();
    settle();
    return panel;
  }

  // Declared first so that it is constructed before the members below and destroyed after them.
  TestEnv env;
  StorageFaults storage;  // keys whose removal fails on demand
  Params params;
  std::string scripts;
  HardwarePC *pc = nullptr;
};

TEST_F(QXPanels, GeneralRowsInOrder) {
  auto panel = show<QXGeneralPanel>();
  QStringList rows;
  // The description walks the layout and ignores visibility, so rows of closed groups are listed
  // too and no switch has to be stored first.
  describe(panel->layout(), rows);
  // A separator inside the brackets belongs to the group and is hidden along with it. The one
  // before "[" stays, so a closed group still leaves one line between its neighbours.
  const QStringList expected = {
      "label Services",
      "—",
      "[",
      "switch Use Custom API Server",
      "—",
      "]",
      "switch Enable On-Road Dashcam",
      "—",
      "switch Enable GPS Logger",
      "—",
      "label Hardware - General",
      "—",
      "switch Enable Auto Shutdown",
      "—",
      "[",
      "int \u3000Auto Shutdown In",
      "—",
      "]",
      "switch Enable Hotspot On Boot",
      "—",
      "label Miscellaneous",
      "—",
      "switch Enable Driver Monitor (Front Cam)",
      "—",
      "switch Enable Jetson Support",
      "—",
      "label ",
      "—",
      "button FLASH Flashing Morrik Firmware",
      "—",
      "button RECOVER Morriks Firmware Recovery",
      "—",
      "button RESET Reset quarvex conf",
      "—",
      "button DELETE Delete All Driving Log",
      "—",
  };
  // Joined into one multi-line string, a mismatch is printed by googletest as a line-by-line diff,
  // which is easier to read than two long lists.
  EXPECT_EQ(rows.join("\n").toStdString(), expected.join("\n").toStdString());
}

TEST_F(QXPanels, ControlRowsInOrder) {
  auto panel = show<QXControlPanel>();
  QStringList rows;
  describe(panel->layout(), rows);
  // The nesting matters here: the inner camera and path offsets sit in a group within the
  // alternative controller's group, hence the two "]" in a row. The ALCA rows have a group apart
  // from the LCA row, so they can be hidden on their own. The last row has no separator after it.
  const QStringList expected = {
      "label Lateral",
      "—",
      "int Planner Version",
      "—",
      "int Controller Type",
      "—",
      "switch Use Lanelines",
      "—",
      "[",
      "int \u3000Camera Offset",
      "—",
      "int \u3000Driving Path Offset",
      "—",
      "]",
      "switch Use Alternative Controller",
      "—",
      "[",
      "int \u3000When Set Speed Above:",
      "—",
      "int \u3000Alternative Controller",
      "—",
      "switch \u3000Use Lanelines",
      "—",
      "[",
      "int \u3000\u3000Camera Offset",
      "—",
      "int \u3000\u3000Driving Path Offset",
      "—",
      "]",
      "]",
      "switch Enable Torque Ctrl Auto Tune",
      "—",
      "int Always On Lateral",
      "—",
      "switch ALC RoadEdge Detection",
      "—",
      "switch Manual Lane Change",
      "—",
      "int Lane Change Mode",
      "—",
      "[",
      "int \u3000LCA Min Speed",
      "—",
      "]",
      "[",
      "decimal \u3000ALCA Delay",
      "—",
      "int \u3000ALCA Min Speed",
      "—",
      "]",
      "[",
      "label Longitudinal",
      "—",
      "switch Manually Control Accel Mode",
      "—",
      "switch Enable vision based turn control",
      "—",
      "switch Manually Control Following Dist. Mode",
      "—",
      "]",
      "switch Dynamic End-to-end",
      "—",
      "[",
      "switch \u3000DE2E Adapt Following Mode",
      "—",
      "switch \u3000DE2E Adapt Accel Mode",
      "—",
      "switch \u3000DE2E w/ VOACC",
      "—",
      "]",
      "switch Enable Device Temp Check",
      "—",
      "switch Enable Max Ctrl Speed Check",
  };
  EXPECT_EQ(rows.join("\n").toStdString(), expected.join("\n").toStdString());
}

// Each row reads and writes its own key: stored values show in the row they
// belong to, and a change lands in that key (plus qx_last_modified).
TEST_F(QXPanels, RowsAreBoundToTheirKeys) {
  // Titles paired with keys. "Use Lanelines" occurs twice and differs only by its indent, so
  // swapping the two keys would be caught here.
  const std::vector<std::pair<const char *, const char *>> switches = {
      {"Use Custom API Server", "qx_api_custom"},
      {"Enable On-Road Dashcam", "qx_dashcamd"},
      {"Enable GPS Logger", "qx_gpxd"},
      {"Enable Auto Shutdown", "qx_auto_shutdown"},
      {"Enable Hotspot On Boot", "qx_hotspot_on_boot"},
      {"Enable Driver Monitor (Front Cam)", "qx_dm"},
      {"Enable Jetson Support", "qx_jetson"},
      {"Use Lanelines", "qx_lateral_lanelines"},
      {"Use Alternative Controller", "qx_lateral_alt"},
      {"\u3000Use Lanelines", "qx_lateral_alt_lanelines"},
      {"Enable Torque Ctrl Auto Tune", "qx_lateral_torque_live_tune"},
      {"ALC RoadEdge Detection", "qx_lateral_road_edge_detected"},
      {"Manual Lane Change", "qx_lateral_lc_manual"},
      {"Manually Control Accel Mode", "qx_accel_profile_ctrl"},
      {"Enable vision based turn control", "TurnVisionControl"},
      {"Manually Control Following Dist. Mode", "qx_following_profile_ctrl"},
      {"Dynamic End-to-end", "qx_e2e_conditional"},
      {"\u3000DE2E Adapt Following Mode", "qx_e2e_conditional_adapt_fp"},
      {"\u3000DE2E Adapt Accel Mode", "qx_e2e_conditional_adapt_ap"},
      {"\u3000DE2E w/ VOACC", "qx_e2e_conditional_voacc"},
      {"Enable Device Temp Check", "qx_temp_check"},
      {"Enable Max Ctrl Speed Check", "qx_speed_check"},
  };
  // A value per stepper that no other stepper holds.
  const struct {
    // The stored text is compared again after a step, so it must be written just as the row would
    // write it; the decimal stepper uses six digits, "1.500000" for 1.5.
    const char *title, *key, *stored;
    double shown;
  } steppers[] = {
      {"\u3000Auto Shutdown In", "qx_auto_shutdown_in", "31", 31},
      {"Planner Version", "qx_lateral_version", "1", 1},
      {"Controller Type", "qx_lateral_tune", "2", 2},
      {"\u3000Camera Offset", "qx_lateral_camera_offset", "-7", -7},
      {"\u3000Driving Path Offset", "qx_lateral_path_offset", "8", 8},
      {"\u3000When Set Speed Above:", "qx_lateral_alt_speed", "90", 90},
      {"\u3000Alternative Controller", "qx_lateral_alt_ctrl", "3", 3},
      {"\u3000\u3000Camera Offset", "qx_lateral_alt_camera_offset", "-11", -11},
      {"\u3000\u3000Driving Path Offset", "qx_lateral_alt_path_offset", "12", 12},
      {"Always On Lateral", "qx_atl", "0", 0},
      {"Lane Change Mode", "qx_lateral_mode", "2", 2},
      {"\u3000LCA Min Speed", "qx_lc_min_mph", "20", 20},
      {"\u3000ALCA Delay", "qx_lc_auto_delay", "1.500000", 1.5},
      {"\u3000ALCA Min Speed", "qx_lc_auto_min_mph", "40", 40},
  };
  // The steppers are not refreshed later in this test, so their values must be in place before the
  // panels are built.
  for (const auto &s : steppers) params.put(s.key, s.stored);
  auto general = show<QXGeneralPanel>();
  auto controls = show<QXControlPanel>();
  // Looks through the titles itself instead of calling row(), which would record a failure for
  // each title that is on the other panel. A title found on neither falls through to the controls
  // panel, where row() then reports it.
  auto panelOf = [&](const QString &title) -> QWidget * {
    for (auto *r : general->findChildren<AbstractControl *>()) {
      if (titleOf(r) == title) return general.get();
    }
    return controls.get();
  };

  for (const auto &[title, key] : switches) {
    SCOPED_TRACE(title);
    Toggle *t = toggleOf(panelOf(title), title);
    ASSERT_NE(t, nullptr);
    // The cast holds as long as the toggle is a direct child of its ParamControl; wrapping it in
    // another widget would break this line.
    auto *sw = static_cast<ParamControl *>(t->parentWidget());
    params.put(key, "1");
    // The value is changed behind the row's back, so refresh() has to read it again. Trying both
    // "1" and "0" matters: a row bound to another key would keep one state and fail one of the two
    // checks.
    sw->refresh();
    EXPECT_TRUE(t->on);
    params.put(key, "0");
    sw->refresh();
    EXPECT_FALSE(t->on);
  }
  settle();
  for (const auto &s : steppers) {
    SCOPED_TRACE(s.title);
    auto *box = boxOf(panelOf(s.title), s.title);
    ASSERT_NE(box, nullptr);
    // The two spin box classes share no value() in their base class, so the decimal one is picked
    // out first and whatever remains is read as a QSpinBox.
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
      EXPECT_DOUBLE_EQ(d->value(), s.shown);
    } else {
      EXPECT_EQ(static_cast<QSpinBox *>(box)->value(), int(s.shown));
    }
    // Cleared before each step, so that finding it set afterwards proves this step wrote it and
    // not an earlier one.
    params.remove("qx_last_modified");
    // Up, or down from the top of the range.
    auto *d = qobject_cast<QDoubleSpinBox *>(box);
    // Stepping up at the maximum would change nothing and store nothing. The lane change mode is
    // stored as 2, the top of its range, so it steps down to 1, whereas a camera offset of -7
    // steps up.
    const bool at_top = d ? d->value() == d->maximum()
                          : static_cast<QSpinBox *>(box)->value() == static_cast<QSpinBox *>(box)->maximum();
    box->stepBy(at_top ? -1 : 1);
    // Only a difference is required here, not a particular value; the exact results of stepping
    // are checked in SteppersShowMinTextsAndStep.
    EXPECT_NE(params.get(s.key), s.stored) << "the step was not stored in its key";
    EXPECT_FALSE(params.get("qx_last_modified").empty());
  }
}

// Rows of a group, the key whose switch shows them, and the row after the
// group.
struct Group {
  // Chooses the panel to build: true for the general panel, false for the controls panel.
  bool general;
  const char *key, *control;
  QStringList rows;
};
// The doubly indented offset rows are absent because they depend on two switches at once;
// NestedGroupShowsOnlyWithBothSwitches covers them.
const Group GROUPS[] = {
    {true, "qx_auto_shutdown", "Enable Auto Shutdown", {"\u3000Auto Shutdown In"}},
    {false, "qx_lateral_lanelines", "Use Lanelines", {"\u3000Camera Offset", "\u3000Driving Path Offset"}},
    {false,
     "qx_lateral_alt",
     "Use Alternative Controller",
     {"\u3000When Set Speed Above:", "\u3000Alternative Controller", "\u3000Use Lanelines"}},
    {false,
     "qx_e2e_conditional",
     "Dynamic End-to-end",
     {"\u3000DE2E Adapt Following Mode", "\u3000DE2E Adapt Accel Mode", "\u3000DE2E w/ VOACC"}},
};

TEST_F(QXPanels, GroupsFollowTheirSwitch) {
  for (const Group &g : GROUPS) {
    // Only the exact text "1" opens a group. "true" and " 1" must leave it closed, just like "0"
    // and a missing key, for which the empty string stands here.
    for (const char *stored : {"", "0", "1", "true", " 1"}) {
      // The casts to void give both branches of the conditional the same type.
      SCOPED_TRACE(::testing::Message() << g.key << " stored \"" << stored << "\"");
      *stored ? (void)params.put(g.key, stored) : (void)params.remove(g.key);
      std::unique_ptr<QWidget> panel;
      if (g.general) {
        panel = show<QXGeneralPanel>();
      } else {
        panel = show<QXControlPanel>();
      }
      const bool on = std::string(stored) == "1";
      for (const QString &r : g.rows) EXPECT_EQ(shown(panel.get(), r), on) << r.toStdString();
      // Each flip shows or hides the group at once.
      if (std::string(stored) != "" && std::string(stored) != "1") continue;
      Toggle *sw = toggleOf(panel.get(), g.control);
      ASSERT_NE(sw, nullptr);
      // Three taps cover both directions and a repeat. From a stored "1" the group goes hidden,
      // shown, hidden; from no value it goes shown, hidden, shown.
      for (bool expect : {!on, on, !on}) {
        tap(sw);
        settle();
        // The stored value is checked along with the rows, so a group that moves without its key
        // being written fails too.
        EXPECT_EQ(params.getBool(g.key), expect);
        for (const QString &r : g.rows) EXPECT_EQ(shown(panel.get(), r), expect) << r.toStdString();
      }
    }
  }
}

TEST_F(QXPanels, NestedGroupShowsOnlyWithBothSwitches) {
  const QStringList nested = {"\u3000\u3000Camera Offset", "\u3000\u3000Driving Path Offset"};
  // The four combinations of the two switches; only the last one shows the nested rows at the
  // start.
  const struct { const char *alt, *alt_lanelines; } cases[] = {{"0", "0"}, {"0", "1"}, {"1", "0"}, {"1", "1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "alt " << c.alt << " lanelines " << c.alt_lanelines);
    params.put("qx_lateral_alt", c.alt);
    params.put("qx_lateral_alt_lanelines", c.alt_lanelines);
    auto panel = show<QXControlPanel>();
    const bool alt = *c.alt == '1', lanelines = *c.alt_lanelines == '1';
    for (const QString &r : nested) EXPECT_EQ(shown(panel.get(), r), alt && lanelines);

    // The outer switch off hides the nested rows too; on again, they come
    // back only as their own switch says.
    Toggle *outer = toggleOf(panel.get(), "Use Alternative Controller");
    // Opens the outer group if it was closed, so from here on all four cases continue with the
    // outer switch on and the nested rows depend on the inner switch alone.
    if (!alt) {
      tap(outer);
      settle();
    }
    for (const QString &r : nested) EXPECT_EQ(shown(panel.get(), r), lanelines);
    tap(outer);
    settle();
    // Traced for alt "0" and lanelines "1": hidden at first, shown by the tap that opens the outer
    // group, hidden here, shown again after the next tap, and hidden once the inner switch is
    // turned off at the end.
    for (const QString &r : nested) EXPECT_FALSE(shown(panel.get(), r));
    // The inner switch's own row lies in the outer group, so it has to vanish as well.
    EXPECT_FALSE(shown(panel.get(), "\u3000Use Lanelines"));
    tap(outer);
    settle();
    for (const QString &r : nested) EXPECT_EQ(shown(panel.get(), r), lanelines);
    // The inner switch works inside the open group.
    tap(toggleOf(panel.get(), "\u3000Use Lanelines"));
    settle();
    // The inner switch was tapped once, so the rows now show the opposite of what was stored at
    // the start.
    for (const QString &r : nested) EXPECT_EQ(shown(panel.get(), r), !lanelines);
  }
}

TEST_F(QXPanels, LaneChangeSelectorShowsItsGroups) {
  const struct {
    const char *stored;  // nullptr: no value
    bool alca;           // the ALCA rows shown at start
  } cases[] = {
      {nullptr, false}, {"1", false}, {"2", true}, {"0", false}, {"7", true}, {"junk", false}, {"", false},
  };
  // Values outside the range are pulled to the nearest end: "0" shows mode 1 and "7" shows mode 2.
  // Text that is no number, an empty value and a missing one all show mode 1, with the ALCA rows
  // hidden.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    c.stored ? (void)params.put("qx_lateral_mode", c.stored) : (void)params.remove("qx_lateral_mode");
    auto panel = show<QXControlPanel>();
    auto *mode = static_cast<QSpinBox *>(boxOf(panel.get(), "Lane Change Mode"));
    // The groups agree with the mode the selector shows.
    EXPECT_EQ(mode->value(), c.alca ? 2 : 1);
    // The LCA speed row belongs to both modes and must never disappear with the ALCA group.
    EXPECT_TRUE(shown(panel.get(), "\u3000LCA Min Speed"));
    EXPECT_EQ(shown(panel.get(), "\u3000ALCA Delay"), c.alca);
    EXPECT_EQ(shown(panel.get(), "\u3000ALCA Min Speed"), c.alca);

    // The sequence starts with the mode not currently shown, because a QSpinBox emits no change
    // signal when it is set to the value it already has.
    for (int v : c.alca ? std::vector<int>{1, 2, 1} : std::vector<int>{2, 1, 2}) {
      // There is no settle() after this, so the groups and the stored key must follow directly
      // within the call, not on a later event.
      mode->setValue(v);
      EXPECT_TRUE(shown(panel.get(), "\u3000LCA Min Speed"));
      EXPECT_EQ(shown(panel.get(), "\u3000ALCA Delay"), v == 2);
      EXPECT_EQ(shown(panel.get(), "\u3000ALCA Min Speed"), v == 2);
      EXPECT_EQ(params.get("qx_lateral_mode"), std::to_string(v));
    }
  }
}

// What the user sees: a hidden group leaves neither a gap nor a second line
// between the row above it and the row below it.
TEST_F(QXPanels, HiddenGroupsLeaveNoGapOrLine) {
  const struct {
    bool general;
    const char *key, *above, *below;
  } cases[] = {
      {true, "qx_auto_shutdown", "Enable Auto Shutdown", "Enable Hotspot On Boot"},
      {false, "qx_lateral_lanelines", "Use Lanelines", "Use Alternative Controller"},
      {false, "qx_lateral_alt", "Use Alternative Controller", "Enable Torque Ctrl Auto Tune"},
      {false, "qx_e2e_conditional", "Dynamic End-to-end", "Enable Device Temp Check"},
      {false, "qx_lateral_mode", "\u3000LCA Min Speed", "Longitudinal"},
  };
  for (bool open : {false, true}) {
    for (const auto &c : cases) {
      // The comparison with a std::string compares the characters; two const char pointers would
      // compare addresses. The selector opens its group with 2 and closes it with 1, the switches
      // with 1 and 0.
      params.put(c.key, c.key == std::string("qx_lateral_mode") ? (open ? "2" : "1") : (open ? "1" : "0"));
    }
    auto general = show<QXGeneralPanel>();
    auto controls = show<QXControlPanel>();
    QImage images[2];
    // Both entries are cast to the common base because a braced list in a range-for needs one
    // element type.
    for (QWidget *panel : {static_cast<QWidget *>(general.get()), static_cast<QWidget *>(controls.get())}) {
      // As in the settings window: white text on black.
      panel->setStyleSheet(
          "* { color: white; font-size: 50px; } QXGeneralPanel, QXControlPanel { background-color: black; }");
      // Without this attribute a plain QWidget subclass does not paint the background from its
      // style sheet, and the pixel search below relies on black between the lines.
      panel->setAttribute(Qt::WA_StyledBackground);
    }
    // The style sheet changes the font size and with it the row heights. The layout must have
    // caught up before the images are taken, so that they match the positions measured below.
    settle();
    images[0] = general->grab().toImage();
    images[1] = controls->grab().toImage();
    // For a look while debugging: into the test's own directory, removed
    // with it, never a shared fixed path.
    if (qEnvironmentVariableIsSet("QX_SAVE")) {
      const QString dir = QString::fromStdString(env.tmp_dir()) + "/shots";
      EXPECT_TRUE(QDir().mkpath(dir));
      EXPECT_TRUE(images[0].save(QString("%1/general_%2.png").arg(dir).arg(open)));
      EXPECT_TRUE(images[1].save(QString("%1/controls_%2.png").arg(dir).arg(open)));
    }
    for (const auto &c : cases) {
      SCOPED_TRACE(::testing::Message() << c.key << (open ? " open" : " closed"));
      QWidget *panel = c.general ? static_cast<QWidget *>(general.get()) : controls.get();
      const QImage &img = images[c.general ? 0 : 1];
      AbstractControl *above = row(panel, c.above), *below = row(panel, c.below);
      ASSERT_TRUE(above && below);
      // Both positions are in panel coordinates. The strip runs from the first pixel below the
      // upper row up to, but not including, the first pixel of the lower row.
      const int top = above->mapTo(panel, QPoint(0, above->height())).y();
      const int bottom = below->mapTo(panel, QPoint(0, 0)).y();
      // Lines drawn between the two rows, down the middle.
      int lines = 0;
      bool in_line = false;
      for (int y = top; y < bottom; ++y) {
        // Panel coordinates are used directly as image coordinates, which holds at a device pixel
        // ratio of 1.
        const QColor px = img.pixelColor(img.width() / 2, y);
        // Bright enough and with red close to blue counts as a line; black fails on brightness.
        // White text passes as well, so in an open group a title crossing the middle column may be
        // counted too.
        const bool grey = px.red() > 60 && std::abs(px.red() - px.blue()) < 10;
        // Counted only on entering a grey run, so a separator two pixels high counts once.
        if (grey && !in_line) lines++;
        in_line = grey;
      }
      if (open) {
        EXPECT_GT(bottom - top, 120) << "the group's rows are not between";
        // A lower bound, since groups differ in their number of rows and text may add to the
        // count. Even a single row has one line above it and one below.
        EXPECT_GE(lines, 2);
      } else {
        // Exactly the height of the one remaining separator, so neither spacing nor an empty group
        // may add a pixel.
        EXPECT_EQ(bottom - top, 2) << "a gap where the group is hidden";
        EXPECT_EQ(lines, 1);
      }
    }
  }
}

TEST_F(QXPanels, RebootPromptOnEveryDriverMonitorAndJetsonFlip) {
  const struct {
    const char *title, *key;
  } rows[] = {{"Enable Driver Monitor (Front Cam)", "qx_dm"}, {"Enable Jetson Support", "qx_jetson"}};
  for (const auto &r : rows) {
    for (bool turn_on : {true, false}) {
      for (const char *answer : {"Reboot", "Cancel"}) {
        SCOPED_TRACE(::testing::Message() << r.key << (turn_on ? " on " : " off ") << answer);
        pc->reset();
        // Starts from the opposite value, so that the single tap below produces the wanted flip.
        params.put(r.key, turn_on ? "0" : "1");
        params.remove("qx_last_modified");
        auto panel = show<QXGeneralPanel>();
        {
          // Has to exist before the tap, since the prompt may open during it, and is kept until
          // settle() has returned.
          DialogAnswers dialogs(QStringList{answer});
          tap(toggleOf(panel.get(), r.title));
          settle();
          // The whole list is compared, so a second prompt would fail the test as well as a
          // missing one.
          EXPECT_EQ(dialogs.prompts, QStringList{"Reboot recommended.\nReboot?"});
          EXPECT_EQ(dialogs.buttons, (QStringList{"Cancel", "Reboot"}));
        }
        // Stored before the question, kept whatever the answer.
        EXPECT_EQ(params.get(r.key), turn_on ? "1" : "0");
        EXPECT_FALSE(params.get("qx_last_modified").empty());
        // The backend was reset at the start of this round, so the count belongs to this tap
        // alone.
        EXPECT_EQ(pc->state().reboots, std::string(answer) == "Reboot" ? 1 : 0);
      }
    }
  }
  // Other switches do not ask.
  auto panel = show<QXGeneralPanel>();
  DialogAnswers none;
  for (const char *title : {"Enable On-Road Dashcam", "Enable GPS Logger", "Enable Hotspot On Boot"}) {
    tap(toggleOf(panel.get(), title));
  }
  settle();
  EXPECT_TRUE(none.prompts.isEmpty());
  // Still zero because the last round above reset the backend and answered "Cancel".
  EXPECT_EQ(pc->state().reboots, 0);
}

TEST_F(QXPanels, CustomApiSwitchDropsTheDongleId) {
  // Both directions matter: the id is dropped when the custom server is left as well as when it is
  // chosen.
  for (bool turn_on : {true, false}) {
    SCOPED_TRACE(turn_on ? "on" : "off");
    params.put("qx_api_custom", turn_on ? "0" : "1");
    params.put("DongleId", "0a1b2c3d4e5f6789");
    // An unrelated key that must survive, to show that the switch removes no more than the id.
    params.put("IsMetric", "1");
    auto panel = show<QXGeneralPanel>();
    tap(toggleOf(panel.get(), "Use Custom API Server"));
    settle();
    EXPECT_EQ(params.get("qx_api_custom"), turn_on ? "1" : "0");
    EXPECT_EQ(params.get("DongleId"), "");
    EXPECT_EQ(params.get("IsMetric"), "1");
  }
  // No stored id: nothing to do, no harm.
  auto panel = show<QXGeneralPanel>();
  // The last round already removed the id, so this tap finds nothing to drop and must still go
  // through.
  tap(toggleOf(panel.get(), "Use Custom API Server"));
  settle();
  EXPECT_EQ(params.get("DongleId"), "");
}

TEST_F(QXPanels, CustomApiDescriptionNamesTheDefaultServer) {
  for (const char *url : {"", "https://api.example.org"}) {
    SCOPED_TRACE(url);
    *url ? qputenv("LANVIK_QX_API_URL", url) : qunsetenv("LANVIK_QX_API_URL");
    auto panel = show<QXGeneralPanel>();
    const QString expected = *url ? url : "https://api.qx.example";
    EXPECT_EQ(row(panel.get(), "Use Custom API Server")->getDescription().toStdString(),
              ("Enable this if you wish to connect to a custom API server.\nDefault to \"" + expected +
               "\", change \"qx_api_custom\" if you want to change API server URL.\nReboot required.")
                  .toStdString());
  }
  // The environment belongs to the whole process, and the last round leaves the variable set, so
  // it is removed for the tests that follow.
  qunsetenv("LANVIK_QX_API_URL");
}

// The four maintenance buttons on the PC backend: each asks first, then only
// records its request; nothing is started or deleted on this machine.
TEST_F(QXPanels, MaintenanceButtonsAskThenAct) {
  // The fake scripts create this file if they are ever run, which makes an unwanted start visible
  // at the end.
  const std::string flag = env.tmp_dir() + "/ran";
  for (auto which : {MaintenanceScript::FLASH, MaintenanceScript::RECOVER}) {
    const std::string path = maintenance_script_path(which);
    { std::ofstream(path) << "#!/bin/sh\ntouch " << flag << "\n"; }
    // The scripts are made executable, so a missing flag file cannot be explained by a lack of
    // permission to run them.
    fs::permissions(path, fs::perms::owner_all);
  }
  // A real file in each log directory makes an actual deletion detectable, apart from what the
  // backend records.
  for (const std::string &dir : driving_log_dirs()) {
    fs::create_directories(dir);
    std::ofstream(dir + "/a.log") << "x";
  }
  const struct {
    const char *button, *question;
    std::vector<std::string> scripts;
    int deletions, reboots;
  } cases[] = {
      {"FLASH", "Are you sure you want to flash the morrik?", {"flash"}, 0, 0},
      {"RECOVER", "Are you sure you want to run recover morrik script?", {"recover"}, 0, 0},
      {"RESET", "Are you sure you want to reset qx params?", {}, 0, 1},
      {"DELETE", "Are you sure delete all media?", {}, 1, 0},
  };
  for (const auto &c : cases) {
    for (bool accept : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.button << (accept ? " accepted" : " cancelled"));
      pc->reset();
      // A stored setting as witness: only an accepted reset may remove it.
      params.put("qx_dm", "1");
      auto panel = show<QXGeneralPanel>();
      ButtonControl *btn = nullptr;
      for (auto *b : panel->findChildren<ButtonControl *>()) {
        if (b->text() == c.button) btn = b;
      }
      ASSERT_NE(btn, nullptr);
      {
        // The confirming button reads "Reboot" for all four questions, including those that lead
        // to no reboot, so this is the answer that accepts.
        DialogAnswers dialogs(QStringList{accept ? "Reboot" : "Cancel"});
        // The first push button of a row is its title, so the last one is taken as the action
        // button.
        clickThrough(btn->findChildren<QPushButton *>().last());
        QTest::qWait(50);
        EXPECT_EQ(dialogs.prompts, QStringList{c.question});
        EXPECT_EQ(dialogs.buttons, (QStringList{"Cancel", "Reboot"}));
      }
      auto st = pc->state();
      // Only an accepted deletion is waited for, because it finishes outside the click. The limit
      // of five seconds turns a deletion that never ends into a failed check instead of a hang.
      const bool deleting = accept && c.deletions;
      QElapsedTimer t;
      t.start();
      while (deleting && pc->state().log_deletions == 0 && t.elapsed() < 5000) QTest::qWait(10);
      // Read again after the wait, because the earlier copy would still show no deletion.
      st = pc->state();
      EXPECT_EQ(st.maintenance_scripts, accept ? c.scripts : std::vector<std::string>{});
      EXPECT_EQ(st.log_deletions, accept ? c.deletions : 0);
      EXPECT_EQ(st.reboots, accept ? c.reboots : 0);
      // The reset is the one case with a reboot, so c.reboots also tells whether the setting
      // should be gone.
      EXPECT_EQ(params.get("qx_dm"), accept && c.reboots ? "" : "1");
    }
  }
  // Gives a wrongly started script time to leave its mark before the checks below.
  QTest::qWait(100);
  EXPECT_FALSE(fs::exists(flag)) << "a script ran on this machine";
  // With WNOHANG the call returns at once: 0 for a child still running, its pid for one that has
  // ended but was not collected, and -1 with ECHILD only when there is no child left at all.
  EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) << "a process was started";
  for (const std::string &dir : driving_log_dirs()) EXPECT_TRUE(fs::exists(dir + "/a.log")) << dir;
}

TEST_F(QXPanels, ResetRemovesEveryStoredQxKeyThenReboots) {
  const struct {
    const char *what;
    std::set<std::string> unremovable;
    bool reboot;
  } cases[] = {
      {"all removed", {}, true},
      {"a table key stays", {"qx_dm"}, false},
      {"a key outside the table stays", {"qx_not_in_the_table"}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    pc->reset();
    // Keys of the table, one it does not know, and others that are not ours.
    const std::map<std::string, std::string> qx = {
        {"qx_dm", "1"}, {"qx_auto_shutdown_in", "30"}, {"qx_last_modified", "1"}, {"qx_not_in_the_table", "x"}};
    // The names "qx" and "my_qx_key" come close to the pattern without starting with "qx_", so
    // they must be kept.
    const std::map<std::string, std::string> others = {
        {"DongleId", "0a1b2c3d4e5f6789"}, {"IsMetric", "1"}, {"qx", "kept"}, {"my_qx_key", "kept"}};
    for (const auto &[k, v] : qx) params.put(k, v);
    for (const auto &[k, v] : others) params.put(k, v);
    auto panel = show<QXGeneralPanel>();
    // Set after the values are stored and the panel is built, so the refusal affects the reset and
    // not the preparation.
    storage.refuseRemoval(c.unremovable);
    {
      // Confirmed; a failure is then reported in an alert.
      DialogAnswers dialogs(QStringList{"Reboot", "Ok"});
      for (auto *b : panel->findChildren<ButtonControl *>()) {
        if (b->text() == "RESET") clickThrough(b->findChildren<QPushButton *>().last());
      }
      QTest::qWait(50);
      QStringList prompts = {"Are you sure you want to reset qx params?"};
      if (!c.reboot) prompts << "Some quarvex settings could not be reset. The device was not rebooted.";
      EXPECT_EQ(dialogs.prompts, prompts);
    }
    // The refusal is lifted before the next round, which stores and removes the same keys again.
    storage.clear();
    for (const auto &[k, v] : qx) {
      // One key that cannot be removed must not stop the others. With "qx_dm" refused it keeps
      // "1", while the other three keys still read empty.
      EXPECT_EQ(params.get(k), c.unremovable.count(k) ? v : "") << k;
    }
    for (const auto &[k, v] : others) EXPECT_EQ(params.get(k), v) << k;
    // A partial reset must not reboot; the prompts above check that the user is told instead.
    EXPECT_EQ(pc->state().reboots, c.reboot ? 1 : 0);
  }
}

// A slow deletion runs beside the event loop: timers keep firing, and the
// button stays disabled until it is done.
TEST_F(QXPanels, SlowLogDeletionKeepsTheInterfaceRunning) {
  // The button has to come back after a failed deletion too, so both outcomes run through the same
  // checks.
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "succeeds" : "fails");
    pc->reset();
    pc->set_log_deletion(400, ok);
    auto panel = show<QXGeneralPanel>();
    ButtonControl *btn = nullptr;
    for (auto *b : panel->findChildren<ButtonControl *>()) {
      if (b->text() == "DELETE") btn = b;
    }
    ASSERT_NE(btn, nullptr);
    QPushButton *face = btn->findChildren<QPushButton *>().last();
    int ticks = 0;
    QTimer tick;
    // The lambda refers to a local counter. That is sound because the counter is declared before
    // the timer and so outlives it.
    QObject::connect(&tick, &QTimer::timeout, [&] { ticks++; });
    tick.start(10);
    {
      DialogAnswers dialogs(QStringList{"Reboot"});
      clickThrough(face);
    }
    // Back from the click while the deletion still runs.
    EXPECT_EQ(pc->state().log_deletions, 0);
    EXPECT_FALSE(face->isEnabled());
    // Ticks from the time of the dialog are left out, so only those during the wait are counted.
    const int before = ticks;
    QElapsedTimer t;
    t.start();
    while (pc->state().log_deletions == 0 && t.elapsed() < 5000) QTest::qWait(10);
    // Ten ticks of a 10 ms timer are a modest demand that leaves room for a slow machine, yet a
    // blocked event loop could not deliver them.
    EXPECT_GE(ticks - before, 10) << "the event loop stood still during the deletion";
    // The count can rise slightly before the interface learns of the end, so the event loop gets
    // time to enable the button again.
    QTest::qWait(50);
    EXPECT_TRUE(face->isEnabled());
    // A failed deletion counts as an attempt as well, and the disabled button allowed no second
    // one.
    EXPECT_EQ(pc->state().log_deletions, 1);
  }
}

TEST_F(QXPanels, SteppersShowMinTextsAndStep) {
  const struct {
    const char *title, *key;
    const char *stored;  // nullptr: no value
    // The sign gives the direction and the size gives the number of single steps.
    int steps;           // taken after the first look
    const char *before, *after, *stored_after;
  } cases[] = {
      {"Planner Version", "qx_lateral_version", "0", 1, "LATEST", "1", "1"},
      {"Planner Version", "qx_lateral_version", "2", -2, "2", "LATEST", "0"},
      {"Controller Type", "qx_lateral_tune", "0", 3, "DEFAULT", "3", "3"},
      {"Always On Lateral", "qx_atl", "0", 1, "OFF", "1", "1"},
      {"\u3000Alternative Controller", "qx_lateral_alt_ctrl", "0", 2, "DEFAULT", "2", "2"},
      // An empty minText shows the minimum as a number, with its suffix.
      {"\u3000Auto Shutdown In", "qx_auto_shutdown_in", "0", 1, "0 mins", "1 mins", "1"},
      {"\u3000Auto Shutdown In", "qx_auto_shutdown_in", "600", 1, "600 mins", "600 mins", "600"},
      {"\u3000When Set Speed Above:", "qx_lateral_alt_speed", "10", -1, "10 km/h", "10 km/h", "10"},
      {"\u3000LCA Min Speed", "qx_lc_min_mph", "255", -1, "255 mph", "254 mph", "254"},
      // Offsets go down to -100 and no further.
      {"\u3000Camera Offset", "qx_lateral_camera_offset", "-99", -2, "-99 cm", "-100 cm", "-100"},
      {"\u3000Driving Path Offset", "qx_lateral_path_offset", "-100", 1, "-100 cm", "-99 cm", "-99"},
      {"\u3000\u3000Camera Offset", "qx_lateral_alt_camera_offset", "100", 1, "100 cm", "100 cm", "100"},
      {"\u3000\u3000Driving Path Offset", "qx_lateral_alt_path_offset", "0", -100, "0 cm", "-100 cm", "-100"},
      {"\u3000ALCA Delay", "qx_lc_auto_delay", "0.000000", 1, "0.00 secs", "0.10 secs", "0.100000"},
      {"\u3000ALCA Delay", "qx_lc_auto_delay", "10.000000", -5, "10.00 secs", "9.50 secs", "9.500000"},
  };
  // Opens the groups that hold tested steppers, so they are on display as they would be for a
  // user.
  for (const char *key : {"qx_auto_shutdown", "qx_lateral_lanelines", "qx_lateral_alt", "qx_lateral_alt_lanelines"}) {
    params.put(key, "1");
  }
  // Mode 2 is the one that shows the ALCA rows.
  params.put("qx_lateral_mode", "2");
  // Rounds of panels, each key once per round.
  std::vector<std::vector<const std::remove_reference_t<decltype(cases[0])> *>> rounds;
  std::map<std::string, size_t> seen;
  for (const auto &c : cases) {
    // A key can hold only one starting value when a panel is built, so its second case must wait
    // for another pair of panels. The post-increment yields how often the key came before:
    // "qx_lateral_version" goes into round 0 and then round 1. The table gives two rounds, with
    // twelve cases and three.
    const size_t r = seen[c.key]++;
    if (rounds.size() <= r) rounds.resize(r + 1);
    rounds[r].push_back(&c);
  }
  for (const auto &round : rounds) {
    for (const auto *c : round) params.put(c->key, c->stored);
    auto general = show<QXGeneralPanel>();
    auto controls = show<QXControlPanel>();
    for (const auto *c : round) {
      SCOPED_TRACE(::testing::Message() << c->title << " from " << c->stored);
      // The shutdown delay is the only tested stepper on the general panel; the others are on the
      // controls panel.
      QWidget *panel = std::string(c->key) == "qx_auto_shutdown_in" ? static_cast<QWidget *>(general.get())
                                                                    : static_cast<QWidget *>(controls.get());
      auto *box = boxOf(panel, c->title);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text().toStdString(), c->before);
      // Single steps, so the range limit applies to each one. From -99 two steps down give -100
      // and then stay there, while five steps down from 10.00 at 0.10 each give 9.50.
      for (int i = 0; i < std::abs(c->steps); i++) box->stepBy(c->steps > 0 ? 1 : -1);
      EXPECT_EQ(box->text().toStdString(), c->after);
      // The stored text is the bare number without suffix or minText: "LATEST" is stored as "0",
      // and a delay of 0.10 secs as "0.100000".
      EXPECT_EQ(params.get(c->key), c->stored_after);
    }
  }
}

// Every row reads in German when the German translation is loaded, the
// stepper suffixes and minTexts too.
TEST_F(QXPanels, PanelsInGerman) {
  params.put("qx_auto_shutdown", "1");
  // Zero is the minimum of this stepper, where the minText is shown in place of a number; the last
  // check needs that text.
  params.put("qx_lateral_version", "0");
  auto titles = [](QWidget *panel) {
    QStringList out;
    for (auto *r : panel->findChildren<AbstractControl *>()) out << titleOf(r);
    return out;
  };
  // Built before the translator is installed, as the texts are translated while a panel is being
  // built. These panels then serve as the reference.
  auto english_general = show<QXGeneralPanel>();
  auto english_controls = show<QXControlPanel>();
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  QTranslator german;
  ASSERT_TRUE(loadTranslation(german, "main_de"));
  QCoreApplication::installTranslator(&german);
  auto general = show<QXGeneralPanel>();
  auto controls = show<QXControlPanel>();
  // The German panels keep the texts they were built with, so the translator can go before the
  // checks. An assertion that ends the test early then leaves no German behind for other tests.
  QCoreApplication::removeTranslator(&german);

  // General first and controls second in both lists, so the same index means the same row in
  // either language.
  const QStringList en = titles(english_general.get()) + titles(english_controls.get());
  const QStringList de = titles(general.get()) + titles(controls.get());
  ASSERT_EQ(en.size(), de.size());
  for (int i = 0; i < en.size(); ++i) {
    if (en[i].isEmpty()) continue;  // the spacer row
    EXPECT_NE(de[i], en[i]) << "not translated: " << en[i].toStdString();
    // Sub-rows keep their indent.
    EXPECT_EQ(de[i].count(QChar(0x3000)), en[i].count(QChar(0x3000))) << en[i].toStdString();
  }
  // The lookup uses the German title, so a wrong translation of the row already fails in row().
  // The text then checks the suffix, and the line below checks the minText.
  EXPECT_EQ(boxOf(general.get(), "\u3000Ausschalten nach")->text(), "0 Min.");
  EXPECT_EQ(boxOf(controls.get(), "Planer-Version")->text(), "NEUESTE");
}

}  // namespace
