/*
 * Fills two settings panels with switches and number boxes bound to stored keys, and wires the
 * reactions a plain row lacks. Each constructor stacks its rows from top to bottom, so the order
 * of the calls is the order on screen; helper methods add a switch together with the group of rows
 * below it. followSwitch ties such a group to its switch, while the lane change groups follow a
 * selector's number. Maintenance buttons ask first, then run a script, clear the qx_ keys or
 * delete logs on a worker thread. The panels meet only in the param store, so the reset also
 * reaches keys set on the Controls panel.
 */
#include "selfdrive/ui/qt/offroad/settings_qx_general.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QSpinBox>
#include <QtConcurrent>
#include <functional>
#include <string>
#include <vector>

#include "common/params.h"
#include "common/swaglog.h"
#include "common/util.h"
#include "selfdrive/ui/qt/offroad/qx_rows.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "system/hardware/dovra/hardware.h"

// The fallback applies only while the variable is unset; a variable set to nothing is returned as
// it is, so the description would then show no address.
QString qxDefaultApiUrl() { return qEnvironmentVariable("LANVIK_QX_API_URL", "https://api.qx.example"); }

// QX - General

QXGeneralPanel::QXGeneralPanel(QWidget *parent) : QWidget(parent) {
  main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(0, 0, 0, 0);
  main_layout->setSpacing(0);

  addRow(main_layout, new LabelControl(tr("Services")));
  regWidget(main_layout);
  addRow(main_layout, qxSwitch("qx_dashcamd", tr("Enable On-Road Dashcam"),
                               tr("Enable this if you wish to record screen, just like a dashcam.\nReboot required.")));
  addRow(main_layout, qxSwitch("qx_gpxd", tr("Enable GPS Logger"),
                               tr("This will store your track in /data/media/0/gpx_logs/.\nReboot required.")));

  addRow(main_layout, new LabelControl(tr("Hardware - General")));
  autoShutdownWidget(main_layout);
  addRow(main_layout, qxSwitch("qx_hotspot_on_boot", tr("Enable Hotspot On Boot"), tr("Reboot required.")));

  addRow(main_layout, new LabelControl(tr("Miscellaneous")));
  auto *dm = qxSwitch("qx_dm", tr("Enable Driver Monitor (Front Cam)"),
                      tr("Enable this option if you wish to use front camera for driver monitoring.\n"
                         "On = Front Cam Monitor + Steering Monitor\nOff = Steering Monitor only.\n"
                         "Enable this will increase device temp a lot, use at your own risk.\nReboot Required."));
  auto *jetson = qxSwitch("qx_jetson", tr("Enable Jetson Support"),
                          tr("Enable this option if you intend to run qx on Nvidia Jetson.\nReboot required."));
  // offerReboot takes no argument, so the signal's new value is dropped and switching either row
  // off asks for a reboot just as switching it on does.
  for (ParamControl *row : {dm, jetson}) {
    // Connected after the row's own handler: the new value is stored first.
    QObject::connect(row, &ParamControl::toggleFlipped, this, &QXGeneralPanel::offerReboot);
    addRow(main_layout, row);
  }
  addRow(main_layout, new LabelControl(""));

  // The confirm button reads "Reboot" for all four, untranslated.
  struct Maintenance {
    QString title, button, desc, question;
    // Runs only after the question was accepted. It receives the tapped button so that a slow
    // action can disable it meanwhile; the script and reset actions ignore it.
    std::function<void(ButtonControl *)> action;
  };
  // The reset and delete entries capture this because they call members of the panel; the two
  // script entries need nothing from it. The order here is the order of the buttons on screen.
  const std::vector<Maintenance> actions = {
      {tr("Flashing Morrik Firmware"), tr("FLASH"),
       tr("Tap the button to update your morrik firmware.\nThe device should reboot once if it finish updating."),
       tr("Are you sure you want to flash the morrik?"),
       [](ButtonControl *) { HardwareDovra::run_maintenance_script(MaintenanceScript::FLASH); }},
      {tr("Morriks Firmware Recovery"), tr("RECOVER"), tr("Tap the button ONLY if your morrik ran into issue."),
       tr("Are you sure you want to run recover morrik script?"),
       [](ButtonControl *) { HardwareDovra::run_maintenance_script(MaintenanceScript::RECOVER); }},
      {tr("Reset quarvex conf"), tr("RESET"),
       tr("Tap the button to reset all your quarvex congiration to default value.\nReboot required."),
       tr("Are you sure you want to reset qx params?"), [this](ButtonControl *) { resetQxParams(); }},
      {tr("Delete All Driving Log"), tr("DELETE"),
       tr("Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs)."),
       tr("Are you sure delete all media?"), [this](ButtonControl *btn) { deleteDrivingLogs(btn); }},
  };
  for (const Maintenance &m : actions) {
    auto *btn = new ButtonControl(m.title, m.button, m.desc);
    // The entry is captured by value because the vector is gone once the constructor returns: a
    // reference to m would dangle at the first tap. The panel is the context object, so the
    // connection ends with it.
    QObject::connect(btn, &ButtonControl::clicked, this, [this, btn, m] {
      if (ConfirmationDialog::confirm(m.question, "Reboot", this)) m.action(btn);
    });
    addRow(main_layout, btn);
  }
}

void QXGeneralPanel::regWidget(QVBoxLayout *parent) {
  const RowGroup wrapper = addGroup(parent);
  auto *custom_api = qxSwitch(
      "qx_api_custom", tr("Use Custom API Server"),
      tr("Enable this if you wish to connect to a custom API server.\nDefault to \"%1\", change \"qx_api_custom\" if "
         "you want to change API server URL.\nReboot required.")
          .arg(qxDefaultApiUrl()));
  // Another server knows the device by another identity: the stored one is
  // dropped and registered anew.
  QObject::connect(custom_api, &ParamControl::toggleFlipped, this, [] {
    // Runs on a flip in either direction, since both going to a custom server and coming back from
    // it change the server the device talks to.
    Params params;
    // A failed removal is logged only when the key still holds a value: an id that was not there
    // to begin with leaves nothing to report. The switch keeps its new position in both cases.
    if (params.remove("DongleId") == PARAMS_FAILED && !params.get("DongleId").empty()) {
      LOGE("DongleId could not be removed after the API server changed");
    }
  });
  addRow(wrapper.layout, custom_api);
}

void QXGeneralPanel::autoShutdownWidget(QVBoxLayout *parent) {
  auto *enable = qxSwitch("qx_auto_shutdown", tr("Enable Auto Shutdown"),
                          tr("Enable this if you wish to shutdown your device automatically."));
  addRow(parent, enable);
  // Added right after the switch's row, because the layout places items in the order they arrive
  // and the delay has to appear directly below its switch.
  const RowGroup group = addGroup(parent);
  // The delay is in minutes, in steps of one, so the upper limit of 600 is ten hours. Switching
  // auto shutdown off hides this row but does not touch the stored delay, which is back when the
  // switch is turned on again.
  addRow(group.layout,
         qxInt("qx_auto_shutdown_in", qxIndent(1) + tr("Auto Shutdown In"),
               tr("Adjust your shutdown waiting period.\n0 = shutdown immediately."), 0, 600, 1, tr(" mins"), ""));
  followSwitch(group.widget, enable, "qx_auto_shutdown");
}

void QXGeneralPanel::offerReboot() {
  // The dialog is handed to openAfterClick instead of being opened inside the switch's signal.
  // Declining does not undo the flip: the new value is already stored, and only the restart is
  // left to the user.
  openAfterClick(this, [this] {
    if (ConfirmationDialog::confirm(tr("Reboot recommended.\nReboot?"), tr("Reboot"), this)) {
      HardwareDovra::reboot();
    }
  });
}

void QXGeneralPanel::resetQxParams() {
  Params params;
  // Collects the keys that are still present after a failed removal, so one stubborn key does not
  // keep the loop from trying the rest.
  std::vector<std::string> failed;
  for (const auto &[key, value] : params.readAll()) {
    // rfind with start position 0 can match only at the very beginning, which makes it a prefix
    // test: "qx_dm" gives 0 and is removed, "DongleId" gives npos and is skipped.
    // TurnVisionControl, although set on the Controls panel, has no such prefix and so keeps its
    // value.
    if (key.rfind("qx_", 0) != 0) continue;
    // Gone is gone, also when someone else removed it first.
    if (params.remove(key) == PARAMS_FAILED && util::file_exists(params.getParamPath(key))) failed.push_back(key);
  }
  // Nothing is rolled back on failure: keys removed before or after the failing one stay removed.
  // The reboot is withheld so that the user gets to see the message below.
  if (failed.empty()) {
    LOGW("quarvex settings reset; rebooting");
    HardwareDovra::reboot();
    // Keeps control away from the error path, where failed.front() on an empty vector would be
    // undefined behaviour.
    return;
  }
  // Logs the number of failures but names only the first key, so the entry stays short even if the
  // whole store refuses the removal.
  LOGE("quarvex settings reset: %zu could not be removed (first: %s); not rebooting", failed.size(),
       failed.front().c_str());
  ConfirmationDialog::alert(tr("Some quarvex settings could not be reset. The device was not rebooted."), this);
}

void QXGeneralPanel::deleteDrivingLogs(ButtonControl *btn) {
  // Disabled before the work is started, so a second tap cannot launch another deletion beside the
  // first. The finished handler enables it again whatever the result was.
  btn->setEnabled(false);
  // The watcher is a child of the panel and is destroyed with it; in the normal case it deletes
  // itself once the result has been handled.
  auto *watcher = new QFutureWatcher<bool>(this);
  // Connected before setFuture, as Qt advises, so that even a deletion that ends at once is
  // noticed. The handler runs in the panel's thread, which is why it may touch the button.
  QObject::connect(watcher, &QFutureWatcher<bool>::finished, this, [watcher, btn] {
    // A partial failure goes to the log only; the user can simply tap again, since the button
    // comes back in that case too.
    if (!watcher->result()) LOGE("driving logs: not everything could be deleted");
    btn->setEnabled(true);
    // Deferred deletion, because the watcher is still in the middle of emitting the signal that
    // led here.
    watcher->deleteLater();
  });
  // The task runs on a thread of Qt's global pool and captures nothing, which keeps widgets and
  // panel state out of the worker. Only its bool travels back, through the watcher.
  watcher->setFuture(QtConcurrent::run([] { return HardwareDovra::delete_driving_logs(); }));
}

// QX - Controls

QXControlPanel::QXControlPanel(QWidget *parent) : QWidget(parent) {
  main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(0, 0, 0, 0);
  main_layout->setSpacing(0);

  addRow(main_layout, new LabelControl(tr("Lateral")));
  // The number is an override: 0, the lowest step, carries the text LATEST and stands for no
  // override, while 1 and 2 pick the versions named in the description. The controller type below
  // works the same way with DEFAULT at 0.
  addRow(main_layout,
         qxInt("qx_lateral_version", tr("Planner Version"),
               tr("Override the default planner version.\n1 = 0.8.13\n2 = 0.8.16"), 0, 2, 1, "", tr("LATEST")));
  addRow(main_layout, qxInt("qx_lateral_tune", tr("Controller Type"),
                            tr("Override the default controller.\n1 = PID\n2 = LQR\n3 = Torque\n"
                               "Your Vehicle may not support all the options, YMMV."),
                            0, 3, 1, "", tr("DEFAULT")));
  lanelinesWidget(main_layout);
  lateralAltControllerWidget(main_layout);
  addRow(main_layout, qxSwitch("qx_lateral_torque_live_tune", tr("Enable Torque Ctrl Auto Tune"),
                               tr("Enable auto tune Torque controller.\nWORKS WELL ONLY ON SOME VEHICLES.\n"
                                  "More linear steering experience.")));
  addRow(main_layout,
         qxInt("qx_atl", tr("Always On Lateral"),
               tr("Use at your own risk!\n1 = Stock Long\n2 = lanvik Long\nReboot required."), 0, 2, 1, "", tr("OFF")));
  addRow(main_layout, qxSwitch("qx_lateral_road_edge_detected", tr("ALC RoadEdge Detection"),
                               tr("Enabling this will prevent lane change when you are too close to road edge.")));
  addRow(main_layout,
         qxSwitch("qx_lateral_lc_manual", tr("Manual Lane Change"),
                  tr("Enabling this will allow lane change manually when blinker is on.\nNOTES: Once LCA/ALCA is "
                     "enabled, those settings will override manual lane change.\ne.g. If you have this option on and "
                     "LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.\n If you "
                     "disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.")));
  laneChangeWidget(main_layout);
  longitudinalWidget(main_layout);
  e2eWidget(main_layout);
  // The key other processes read (the switch once named another one).
  addRow(main_layout, qxSwitch("qx_temp_check", tr("Enable Device Temp Check"), ""));
  // The last row of the panel, hence no separator: the line would have nothing below it to divide.
  addRow(main_layout, qxSwitch("qx_speed_check", tr("Enable Max Ctrl Speed Check"), ""), false);
}

namespace {

// The camera and path offsets of a laneline group, at its indent.
void addOffsets(QVBoxLayout *layout, const char *camera_key, const char *path_key, int depth) {
  // Free functions have no tr() of their own, so the panel's is named to keep these texts in its
  // translation context. The keys are parameters because the main and the alternative controller
  // store separate offsets. Both values run from -100 to 100 cm, one metre to either side.
  addRow(layout, qxInt(camera_key, qxIndent(depth) + QXControlPanel::tr("Camera Offset"),
                       QXControlPanel::tr("Adjust your camera position if your device is not mounted as per guidance."),
                       -100, 100, 1, QXControlPanel::tr(" cm"), ""));
  addRow(layout, qxInt(path_key, qxIndent(depth) + QXControlPanel::tr("Driving Path Offset"),
                       QXControlPanel::tr("Adjust this if you wish to let lanvik drive slightly towards to left (+) "
                                          "or right (-)"),
                       -100, 100, 1, QXControlPanel::tr(" cm"), ""));
}

}  // namespace

void QXControlPanel::lanelinesWidget(QVBoxLayout *parent) {
  auto *lanelines =
      qxSwitch("qx_lateral_lanelines", tr("Use Lanelines"), tr("Use Lanelines instead of End-to-End when possible."));
  addRow(parent, lanelines);
  const RowGroup group = addGroup(parent);
  addOffsets(group.layout, "qx_lateral_camera_offset", "qx_lateral_path_offset", 1);
  // Only the offsets' visibility depends on the switch. With lanelines off they keep their stored
  // numbers, so a reader of those keys has to check qx_lateral_lanelines itself.
  followSwitch(group.widget, lanelines, "qx_lateral_lanelines");
}

void QXControlPanel::lateralAltControllerWidget(QVBoxLayout *parent) {
  auto *alt = qxSwitch("qx_lateral_alt", tr("Use Alternative Controller"),
                       tr("This feature will let you use alternative lateral controller at higher set speed."));
  addRow(parent, alt);
  const RowGroup group = addGroup(parent);
  // The threshold is set in km/h: by the factor in the description, the range of 10 to 130 is
  // about 6 to 81 mph.
  addRow(group.layout, qxInt("qx_lateral_alt_speed", qxIndent(1) + tr("When Set Speed Above:"),
                             tr("when acc SET speed above the setting, it will switch to alternative controller. \n"
                                "1 km/h = 0.62 mph"),
                             10, 130, 1, tr(" km/h"), ""));
  addRow(group.layout, qxInt("qx_lateral_alt_ctrl", qxIndent(1) + tr("Alternative Controller"),
                             tr("\n1 = PID\n2 = LQR\n3 = Torque\nYour Vehicle may not support all the options, YMMV."),
                             0, 3, 1, "", tr("DEFAULT")));
  auto *lanelines = qxSwitch("qx_lateral_alt_lanelines", qxIndent(1) + tr("Use Lanelines"),
                             tr("Use Lanelines instead of End-to-End when possible."));
  addRow(group.layout, lanelines);
  // Nested: hidden with the whole group, and by its own switch within it.
  const RowGroup nested = addGroup(group.layout);
  // Depth 2 puts the offsets one step further in than the lanelines row above them, which has
  // depth 1.
  addOffsets(nested.layout, "qx_lateral_alt_camera_offset", "qx_lateral_alt_path_offset", 2);
  // Qt keeps a child that was hidden explicitly hidden when its parent is shown. With the
  // alternative controller on and its lanelines off, the speed, controller and lanelines rows
  // therefore appear without the two offsets; turning the outer switch off and on again does not
  // reveal them.
  followSwitch(nested.widget, lanelines, "qx_lateral_alt_lanelines");
  followSwitch(group.widget, alt, "qx_lateral_alt");
}

void QXControlPanel::laneChangeWidget(QVBoxLayout *parent) {
  auto *mode = qxInt("qx_lateral_mode", tr("Lane Change Mode"),
                     tr("1 = Lane Change Assist (LCA)\n2 = Auto Lane Change Assist (ALCA)"), 1, 2, 1, "", "");
  addRow(parent, mode);
  // The LCA speed belongs to both modes, so mode 2 adds the ALCA rows to it and does not replace
  // it. Storing each mode's rows in a group of their own lets the handler below switch them with
  // one call.
  const RowGroup lca = addGroup(parent);
  addRow(lca.layout, qxInt("qx_lc_min_mph", qxIndent(1) + tr("LCA Min Speed"),
                           tr("LCA minimum engage speed in mph.\n1 mph = 1.61 km/h."), 0, 255, 1, tr(" mph"), ""));
  const RowGroup alca = addGroup(parent);
  addRow(alca.layout, qxDecimal("qx_lc_auto_delay", qxIndent(1) + tr("ALCA Delay"),
                                tr("Once the vehicle meets all ALCA criteria, it will wait for the seconds set here "
                                   "before performing lane change automatically."),
                                0.0, 10.0, 0.1, tr(" secs"), ""));
  addRow(alca.layout, qxInt("qx_lc_auto_min_mph", qxIndent(1) + tr("ALCA Min Speed"),
                            tr("ALCA minimum engage speed in mph.\n1 mph = 1.61 km/h."), 0, 255, 1, tr(" mph"), ""));

  // From the mode the selector shows (no or an unreadable stored value
  // shows 1), so the groups never contradict it.
  auto *box = mode->findChild<QSpinBox *>();
  // Only the ALCA group needs hiding at the start: a mode of 2 shows both groups, which is how
  // they were built. If the selector has no spin box to read, both stay as built until the first
  // change.
  if (box && box->value() == 1) alca.widget->hide();
  // RowGroup is just two pointers, so the handler can hold copies that outlive the locals of this
  // method. Going from 1 to 2 reveals the ALCA delay and speed, going back hides them, and another
  // number would leave both groups alone.
  QObject::connect(mode, &SpinBoxControl::valChanged, this, [lca, alca](int v) {
    if (v == 1) {
      lca.widget->show();
      alca.widget->hide();
    } else if (v == 2) {
      lca.widget->show();
      alca.widget->show();
    }
  });
}

void QXControlPanel::longitudinalWidget(QVBoxLayout *parent) {
  // This group follows no switch: it merely keeps the heading and its rows together as one item of
  // the panel.
  const RowGroup wrapper = addGroup(parent);
  addRow(wrapper.layout, new LabelControl(tr("Longitudinal")));
  addRow(wrapper.layout, qxSwitch("qx_accel_profile_ctrl", tr("Manually Control Accel Mode"),
                                  tr("Enable this if you wish to adjust lanvik's acceleration control.")));
  addRow(wrapper.layout, qxSwitch("TurnVisionControl", tr("Enable vision based turn control"),
                                  tr("Use vision path predictions to estimate the appropriate speed to drive through "
                                     "turns ahead.")));
  addRow(wrapper.layout,
         qxSwitch("qx_following_profile_ctrl", tr("Manually Control Following Dist. Mode"),
                  tr("Enable this if you wish to adjust lanvik's following distance.\nlanvik by default keeps 1.45 "
                     "secs distance to lead car.\nWhen on close will be dynamic but get closer in traffic. Normal is "
                     "also dynamic and it get further and far is stock 1.45sec ")));
}

void QXControlPanel::e2eWidget(QVBoxLayout *parent) {
  auto *e2e = qxSwitch("qx_e2e_conditional", tr("Dynamic End-to-end"),
                       tr("Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore "
                          "the stock end-to-end settings"));
  addRow(parent, e2e);
  const RowGroup group = addGroup(parent);
  addRow(group.layout, qxSwitch("qx_e2e_conditional_adapt_fp", qxIndent(1) + tr("DE2E Adapt Following Mode"),
                                tr("Enable this if you wish to use following dist. mode in DE2E.")));
  addRow(group.layout, qxSwitch("qx_e2e_conditional_adapt_ap", qxIndent(1) + tr("DE2E Adapt Accel Mode"),
                                tr("Enable this if you wish to use accel mode in DE2E.")));
  addRow(group.layout, qxSwitch("qx_e2e_conditional_voacc", qxIndent(1) + tr("DE2E w/ VOACC"),
                                tr("Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).")));
  // The three options above keep their stored values while hidden, so turning the main switch off
  // and on again brings back the earlier choices.
  followSwitch(group.widget, e2e, "qx_e2e_conditional");
}
