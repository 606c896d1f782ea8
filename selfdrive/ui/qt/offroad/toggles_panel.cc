/*
 * Builds the list of driving switches and keeps the two experimental rows in line with the stored
 * car parameters. The constructor makes one row per table entry and files it in `toggles` under
 * its parameter key, which is how later code finds it. Showing the panel or flipping the
 * longitudinal switch runs updateToggles(), which decodes CarParamsPersistent, decides whether the
 * longitudinal row is visible and then whether experimental mode can be switched. That pass also
 * removes stored keys the car or branch does not support, so merely opening the panel can change
 * parameters.
 */
#include "selfdrive/ui/qt/offroad/toggles_panel.h"

#include <capnp/serialize.h>

#include <optional>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/car.capnp.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

struct LongitudinalAbility {
  bool available;  // experimental longitudinal control can be offered
  bool control;    // the system controls gas and brakes on this car
};

// The stored car parameters, written by another process: any length or
// content may be there. What does not decode counts as absent; the reason
// goes to *error.
std::optional<LongitudinalAbility> readCarParams(const std::string &bytes, std::string *error) {
  // A parameter that was never stored is an ordinary case: *error stays empty, so the caller logs
  // nothing.
  if (bytes.empty()) return std::nullopt;
  try {
    // Cap'n Proto reads whole words, and a string's bytes need not be word-aligned. The reader
    // points into this buffer, so buf has to be declared before msg and outlive it.
    AlignedBuffer buf;
    capnp::FlatArrayMessageReader msg(buf.align(bytes.data(), bytes.size()));
    auto cp = msg.getRoot<tavlo::CarParams>();
    // Only two plain bools leave the function, so nothing refers to buf or msg once they are gone.
    return LongitudinalAbility{cp.getExperimentalLongitudinalAvailable(), cp.getLanvikLongitudinalControl()};
  } catch (const kj::Exception &e) {
    *error = e.getDescription().cStr();
    return std::nullopt;
  }
}

}  // namespace

TogglesPanel::TogglesPanel(SettingsWindow *parent) : ListWidget(parent) {
  const struct {
    const char *key;
    QString title, desc, icon;
  } rows[] = {
      {"LanvikEnabledToggle", tr("Enable lanvik"),
       tr("Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is "
          "required at all times to use this feature. Changing this setting takes effect when the car is powered off."),
       "offroad/icon_lanvik.png"},
      {"ExperimentalMode", tr("Experimental Mode"), "", "img_experimental_white.svg"},
      {"ExperimentalLongitudinalEnabled", tr("Experimental lanvik Longitudinal Control"),
       QString("<b>%1</b><br>%2")
           .arg(tr("WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic "
                   "Emergency Braking (AEB)."),
                tr("On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. "
                   "Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended "
                   "when using experimental lanvik longitudinal control.")),
       "offroad/icon_speed_limit.png"},
      {"IsLdwEnabled", tr("Enable Lane Departure Warnings"),
       tr("Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a "
          "turn signal activated while driving over 31 mph (50 km/h)."),
       "offroad/icon_warning.png"},
      {"IsRhdDetected", tr("Enable Right-Hand Drive"),
       tr("Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat."),
       "offroad/icon_lanvik_mirrored.png"},
      {"IsMetric", tr("Use Metric System"), tr("Display speed in km/h instead of mph."), "offroad/icon_metric.png"},
      {"RecordFront", tr("Record and Upload Driver Camera"),
       tr("Upload data from the driver facing camera and help improve the driver monitoring algorithm."),
       "offroad/icon_monitoring.png"},
      {"DisengageOnAccelerator", tr("Disengage on Accelerator Pedal"),
       tr("When enabled, pressing the accelerator pedal will disengage lanvik."),
       "offroad/icon_disengage_on_accelerator.svg"},
  };

  for (const auto &row : rows) {
    auto *toggle = new ParamControl(row.key, row.title, row.desc, assetPath(row.icon), this);
    // The lock for "RecordFront", for example, is the key "RecordFrontLock". It is read only here,
    // so a lock that changes later has no effect on a panel that already exists.
    if (params.getBool(std::string(row.key) + "Lock")) {
      // Disabling the row is not enough: updateToggles() enables the experimental mode row again
      // and needs this set to know when it must not.
      locked.insert(row.key);
      toggle->setEnabled(false);
    }
    addItem(toggle);
    toggles[row.key] = toggle;
  }

  // These lookups by [] rely on the table above: a key missing there would yield a null pointer,
  // here and in updateToggles().
  toggles["ExperimentalMode"]->setActiveIcon(assetPath("img_experimental.svg"));
  toggles["ExperimentalMode"]->setConfirmation(true, true);
  toggles["ExperimentalLongitudinalEnabled"]->setConfirmation(true, false);
  // The row has written its key by the time this runs (connected after the
  // row's own handler), so turning it on offers experimental mode at once.
  QObject::connect(toggles["ExperimentalLongitudinalEnabled"], &ToggleControl::toggleFlipped, this,
                   &TogglesPanel::updateToggles);
}

void TogglesPanel::expandToggleDescription(const QString &param) {
  // find() rather than [], which would leave a null row in the map for an unknown key.
  auto it = toggles.find(param.toStdString());
  if (it == toggles.end()) {
    LOGW("no toggle %s to expand", qPrintable(param));
    return;
  }
  it->second->showDescription();
}

void TogglesPanel::showEvent(QShowEvent *event) {
  ListWidget::showEvent(event);
  // The car parameters may have changed while the panel was hidden, so they are read again at each
  // show.
  updateToggles();
}

void TogglesPanel::updateToggles() {
  ParamControl *e2e = toggles["ExperimentalMode"];
  ParamControl *long_row = toggles["ExperimentalLongitudinalEnabled"];

  const QString e2e_description =
      QString("%1<br><h4>%2</h4><br>%3<br><h4>%4</h4><br>%5")
          .arg(tr("lanvik defaults to driving in <b>chill mode</b>. Experimental mode enables <b>alpha-level "
                  "features</b> that aren't ready for chill mode. Experimental features are listed below:"))
          .arg(tr("🌮 End-to-End Longitudinal Control 🌮"))
          .arg(tr("Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, "
                  "including stopping for red lights and stop signs. Since the driving model decides the speed to "
                  "drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes "
                  "should be expected."))
          .arg(tr("New Driving Visualization"))
          .arg(tr("The driving visualization will transition to the road-facing wide-angle camera at low speeds to "
                  "better show some turns. The Experimental mode logo will also be shown in the top right corner."));

  const bool is_release = params.getBool("IsReleaseBranch");
  const std::string stored = params.get("CarParamsPersistent");
  std::string error;
  // An empty result has two causes: with `error` empty nothing was stored, with `error` set the
  // stored bytes did not decode.
  const auto car = readCarParams(stored, &error);
  // Once per stored value, not at every show.
  if (!error.empty() && stored != bad_car_params) {
    LOGW("invalid CarParamsPersistent: %s", error.c_str());
  }
  // Set after the comparison above, which needs the previous value. A good or absent value clears
  // it, so the same bad bytes are logged again if they come back later.
  bad_car_params = error.empty() ? "" : stored;
  // Without a known car both stored choices are left alone; they are removed only once a decoded
  // car rules them out.
  if (!car) {
    e2e->setDescription(e2e_description);
    long_row->setVisible(false);
    return;
  }

  // Has to come before has_long reads the key. Otherwise a choice made on another branch would
  // still count on a release branch, where the row that could turn it off is hidden.
  if (!car->available || is_release) {
    params.remove("ExperimentalLongitudinalEnabled");
  }
  long_row->setVisible(car->available && !is_release);

  // Once the experimental variant is available, `control` no longer matters and the stored switch
  // decides. With available and control both true but the key off, the result is false; with
  // available false and control true, it is true.
  const bool has_long =
      (car->control && !car->available) || (car->available && params.getBool("ExperimentalLongitudinalEnabled"));
  if (has_long) {
    // A locked switch stays locked, whatever the car can do.
    e2e->setEnabled(!locked.count("ExperimentalMode"));
    e2e->setDescription(e2e_description);
  } else {
    // The key is removed along with disabling the row, so the mode cannot stay on behind a switch
    // the driver is unable to flip.
    e2e->setEnabled(false);
    params.remove("ExperimentalMode");

    const QString unavailable =
        tr("Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal "
           "control.");
    QString reason;
    // The longitudinal row is visible in exactly this case, so the text can send the driver to it.
    // The other two cases have no such row and explain the limit instead.
    if (car->available && !is_release) {
      reason = tr("Enable experimental longitudinal control to allow Experimental mode.");
    } else if (car->available) {
      reason = unavailable + " " +
               tr("An experimental version of lanvik longitudinal control can be tested, along with Experimental "
                  "mode, on non-release branches.");
    } else {
      reason = unavailable + " " + tr("lanvik longitudinal control may come in a future update.");
    }
    e2e->setDescription("<b>" + reason + "</b><br><br>" + e2e_description);
  }
  // The key may have been removed above without the row taking part, so the row is brought back in
  // line with the stored value.
  e2e->refresh();
}
