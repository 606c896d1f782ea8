/*
 * Builds the display, car and map panels, and manages which offline map region is in use. Most
 * rows only bind a widget to a stored key; the map panel adds logic that keeps OsmLocal in step
 * with the chosen region. getOsmLocations joins a built-in region table with links from a JSON
 * file, selectRegion offers the result and writes the choice as a set of params, and the download
 * itself is left to the next start. The stored title is the link between these steps: isRegion
 * judges it both when the panel is built and after a selection.
 */
#include "selfdrive/ui/qt/offroad/settings_qx_ui.h"

#include <QFile>
#include <QUrl>
#include <nlohmann/json.hpp>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/offroad/qx_rows.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "system/hardware/dovra/hardware.h"

namespace {

// Serves as menu entry, stored title and comparison value at once. It is left untranslated for
// that reason: a text that varied with the language would make an earlier stored choice look like
// a real region.
const QString NO_REGION = "== None ==";

// A stored title that names a region to download (nothing chosen yet reads
// "" or "N/A"; "== None ==" was chosen to have none).
bool isRegion(const QString &title) { return !title.isEmpty() && title != "N/A" && title != NO_REGION; }

}  // namespace

// QX - UI

QXUIPanel::QXUIPanel(QWidget *parent) : QWidget(parent) {
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(0);
  // Rows and their lines touch, as on the General and Controls panels.
  main_layout->setSpacing(0);

  // Made directly instead of through qxInt, so the blank icon that lines up the titles has to be
  // passed by hand here and in the brightness row.
  addRow(main_layout, new ParamSpinBoxControl("qx_ui_display_mode", tr("Display Mode"),
                                              tr("0 = Default\n1 = Screen Off While Driving"), qxRowIcon(), 0, 1, 1,
                                              "", tr("DEFAULT")));
  // 0 carries the text AUTO and is not a brightness; with steps of 5 the lowest percentage the row
  // offers is therefore 5, the next 10, and so on up to 100.
  addRow(main_layout,
         new ParamSpinBoxControl("qx_ui_brightness", tr("Screen Brightness"), tr("Adjust your screen brightness."),
                                 qxRowIcon(), 0, 100, 5, tr(" %"), tr("AUTO")));
  addRow(main_layout,
         qxSwitch("qx_quiet_drive", tr("Quiet Drive"), tr("Display alert and play important warning sound.")));
  addRow(main_layout, qxSwitch("qx_ui_speed", tr("Display Speed"), tr("Enable this to display your current speed.")));
  addRow(main_layout,
         qxSwitch("qx_ui_face", tr("Display Driver Monitor Indicator"), tr("Enable this to display the icon.")));
  addRow(main_layout, qxSwitch("qx_ui_side", tr("Display Side Info"),
                               tr("Enable this to display steering angle / lead car distance / engine RPM.")));
  addRow(main_layout, qxSwitch("qx_ui_top", tr("Display Top Info"),
                               tr("Enable this to display time / system temp / battery level.")));
  addRow(main_layout, qxSwitch("qx_ui_lead_info", tr("Display Lead Speed/Distance"),
                               tr("Display detected lead objects' speed and distance.")));
  addRow(main_layout, qxSwitch("qx_ui_rainbow", tr("Rainbow Path"), tr("for all the tesla fanboy's.")));

  // The volume and date rows store nothing. They hand over to the hardware layer, which opens the
  // matching screen.
  auto *volume = new ButtonControl(tr("Volume"), tr("LAUNCH"));
  connect(volume, &ButtonControl::clicked, [] { HardwareDovra::launch_vol(); });
  addRow(main_layout, volume);
  auto *datetime = new ButtonControl(tr("Date/Time"), tr("LAUNCH"));
  connect(datetime, &ButtonControl::clicked, [] { HardwareDovra::launch_datetime(); });
  addRow(main_layout, datetime);
  // Takes the room left below a short panel (MapD off), so the rows, which
  // would share it at factor 0, keep their own height.
  main_layout->addStretch(1);
}

// QX - Cars

QXCarPanel::QXCarPanel(QWidget *parent) : QWidget(parent) {
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(0);
  // Rows and their lines touch, as on the General and Controls panels.
  main_layout->setSpacing(0);

  addRow(main_layout, new LabelControl(tr("Toyota / Lexus")));
  // Rows whose text says a reboot is required only state it. No prompt is connected on this panel,
  // unlike the navigation switch on the map panel, which calls askReboot.
  addRow(main_layout, qxSwitch("qx_toyota_sng", tr("Enable SnG Mod"),
                               tr("Enable this to fix stop and go (SnG) issue on some models.\nReboot required.")));
  addRow(main_layout, qxSwitch("qx_toyota_fp_btn_link", tr("Enable FM Physical Button Ctrl"),
                               tr("Enable this to link Following Distance Mode (FM) control to the physical button "
                                  "(TSS2).\nONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.\nReboot required.")));
  addRow(main_layout, qxSwitch("qx_toyota_ap_btn_link", tr("Enable AM Physical Button Ctrl"),
                               tr("Enable this to link Accel Mode (AM) control to the physical button (TSS2).\nONLY "
                                  "WORK ON SOME OF TSS1 VEHICLES.\nReboot required.")));
  // Adds two items at this point, the switch and the group with its speed, so its place among the
  // calls decides where both appear in the Toyota section.
  toyotaSpeedOverrideWidget(main_layout);
  addRow(main_layout, qxSwitch("qx_toyota_auto_lock", tr("Enable Door Auto Lock"),
                               tr("Enable this to lock doors when drive above 25 km/h.\nONLY WORK ON SOME VEHICLES.")));
  addRow(main_layout, qxSwitch("qx_toyota_auto_unlock", tr("Enable Door Auto Unlock"),
                               tr("Enable this to unlock doors when shift to gear P.\nONLY WORK ON SOME VEHICLES.")));
  addRow(main_layout, qxSwitch("qx_toyota_rav4_tss2_tune", tr("Enable TSS2 RAV4 Special PID Tune"),
                               tr("Enable this to use a special PID tune on 2019+ TSS2 RAV4.\nReboot Required.")));
  addRow(main_layout,
         qxSwitch("qx_toyota_prius_bad_angle_tune", tr("Enable TSS-P Prius Special Torque Tune"),
                  tr("Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.\nReboot Required.")));
  addRow(main_layout,
         qxSwitch("qx_toyota_change5speed", tr("Enable Reverse ACC Set speed."),
                  tr("Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.\nReboot Required.")));
  addRow(main_layout, new LabelControl(tr("Honda")));
  addRow(main_layout, qxSwitch("qx_honda_eps_mod", tr("Enable EPS Mod Mode"),
                               tr("Enable this will increase steering, USE IT ONLY if you have a modded EPS "
                                  "firmware.\nReboot required.")));
  addRow(main_layout, new LabelControl(tr("Mazda")));
  addRow(main_layout, qxSwitch("qx_mazda_steer_alert", tr("Display Below Steer Speed Alert"),
                               tr("Enable this will show below steer speed alert.")));
  addRow(main_layout,
         qxSwitch("qx_mazda_dashcam_bypass", tr("Bypass Dashcam mode"), tr("Enable this to bypass dashcam mode.")));
  // Takes the room left below a short panel (MapD off), so the rows, which
  // would share it at factor 0, keep their own height.
  main_layout->addStretch(1);
}

void QXCarPanel::toyotaSpeedOverrideWidget(QVBoxLayout *parent) {
  auto *sw = qxSwitch("qx_toyota_cruise_override", tr("Turn On Cruise Speed Override"),
                      tr("This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 "
                         "km/h)"));
  addRow(parent, sw);
  const RowGroup group = addGroup(parent);
  // The limit is in km/h, and its range of 5 to 60 is about 3 to 37 mph by the factor in the text.
  // It is a key of its own, so it survives the switch being turned off.
  addRow(group.layout, new ParamSpinBoxControl("qx_toyota_cruise_override_speed", tr("Override Speed When Below"),
                                             tr("Override feature will be enabled when set cruise speed is lower "
                                                "than this value.\n1 km/h = 0.62 mph."),
                                             qxRowIcon(), 5, 60, 1, tr(" km/h"), ""));
  followSwitch(group.widget, sw, "qx_toyota_cruise_override");
}

// QX - Maps

QString osmRegionsPath() {
  // An empty variable counts as unset, so clearing it brings back the bundled list. The path is
  // worked out anew at each call.
  const QString path = qEnvironmentVariable("LANVIK_OSM_REGIONS");
  return path.isEmpty() ? assetPath("offroad/osm_regions.json") : path;
}

// Returns the menu entries in table order, each with title, name, way and link. Regions without a
// usable link are dropped, so the list may shrink to its first entry but is never empty. With a
// file that maps only "taiwan" to an https link, the result is "== None ==" followed by Taiwan.
std::vector<OsmLocation> QXMapsPanel::getOsmLocations() {
  static const struct {
    // title is what the user sees and what gets stored, so changing one orphans earlier choices.
    // name doubles as the key looked up in the JSON file and must match it exactly.
    const char *title, *name, *way;
  } REGIONS[] = {
      {"Australia", "australia", "514911884"},
      {"Brazil", "brazil", "124199196"},
      {"Canada", "canada", "68588664"},
      {"GCC States", "gcc-states", "69021390"},
      {"Malaysia, Singapore, Brunei", "malaysia-singapore-brunei", "1112741782"},
      {"New Zealand", "new-zealand", "154430132"},
      {"South Africa", "south-africa", "2729449"},
      {"Taiwan", "taiwan", "198637969"},
      {"Turkey", "turkey", "698359658"},
      {"US - Florida", "florida", "147221754"},
      {"US - Midwest", "us-midwest", "1059596607"},
      {"US - Northeast", "us-northeast", "575213527"},
      {"US - Pacific", "us-pacific", "112909709"},
      {"US - South", "us-south", "243729876"},
      {"US - West", "us-west", "30023440"},
  };
  // The entry for no region comes first and is added before the file is read, so the user can
  // still switch regional maps off when the list cannot be loaded.
  std::vector<OsmLocation> locations = {{NO_REGION, "", "", ""}};

  const QString path = osmRegionsPath();
  QFile file(path);
  nlohmann::json links;
  if (file.open(QIODevice::ReadOnly)) {
    // Reads at most 1 MiB (1,048,576 bytes), which bounds the memory used; a document cut off
    // there no longer parses. The last argument turns exceptions off, so bad JSON yields a
    // discarded value. That value, and the null left when the file does not open, both fail the
    // object test below.
    links = nlohmann::json::parse(file.read(1 << 20).toStdString(), nullptr, false);
  }
  if (!links.is_object()) {
    LOGW("map regions: %s is missing or not a JSON object; no region offered", path.toStdString().c_str());
    return locations;
  }
  for (const auto &r : REGIONS) {
    auto it = links.find(r.name);
    // get<std::string>() throws on a value of another type, so is_string() is tested first. Strict
    // mode makes a malformed link invalid where the default mode would try to repair it, and the
    // check below relies on that.
    const QUrl url(it != links.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : "",
                   QUrl::StrictMode);
    // The download process fetches this link: only https to a named host.
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || !url.userInfo().isEmpty()) {
      LOGW("map regions: no https link for %s; left out", r.name);
      // One bad link costs only its own region; the others are still offered.
      continue;
    }
    // The order of the four values matters: selectRegion unpacks them by position as title, name,
    // way and link.
    locations.emplace_back(r.title, r.name, r.way, url.toString());
  }
  return locations;
}

QXMapsPanel::QXMapsPanel(QWidget *parent) : QWidget(parent) {
  auto *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(0);
  // Rows and their lines touch, as on the General and Controls panels.
  main_layout->setSpacing(0);
  qxMapBox(main_layout);
  qxMapd(main_layout);
  // Takes the room left below a short panel (MapD off), so the rows, which
  // would share it at factor 0, keep their own height.
  main_layout->addStretch(1);
}

// The prompt comes after a flip in either direction, because the handler ignores the new value.
// Declining leaves the setting stored.
void QXMapsPanel::qxMapBox(QVBoxLayout *parent) {
  auto *nav = new ParamControl("qx_nav", tr("Enable Nav."),
                               tr("This will let use the build in Navigation.\nReboot required."), "", this);
  // Runs after the row has stored its new value.
  connect(nav, &ToggleControl::toggleFlipped, this, [this](bool) { askReboot(this); });
  addRow(parent, nav, false);
}

void QXMapsPanel::qxMapd(QVBoxLayout *parent) {
  auto *mapd = new ParamControl(
      "qx_mapd", tr("Enable MapD"),
      tr("Use OSM to assist lateral/longitudinal control.\nPlease note:\n1. This feature will works only when your car "
         "support lanvik longitudinal.\n2. MapD will contribute your route to OSM for future improvement "
         "automatically.\n3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.\n4. "
         "Not connecting to the internet for while might feel up device storage from all the gps traces. "),
      "", this);
  // Added without a separator, because the line below this switch is drawn by the group that
  // follows it.
  addRow(parent, mapd, false);

  const RowGroup group = addGroup(parent);
  // Acts on the container, so it may be called before the rows are added: whatever joins the group
  // later is shown and hidden with it.
  followSwitch(group.widget, mapd, "qx_mapd");
  connect(mapd, &ToggleControl::toggleFlipped, this, [this](bool on) {
    // Switching MapD off also ends the use of the regional database, but the stored title stays. A
    // region can therefore be named while OsmLocal is "0", which is why the update button below
    // tests both.
    if (!on) putParam(params, "OsmLocal", "0");
  });
  // The separator is the group's first item, so it disappears with the rows when MapD is off and
  // no line is left under the switch.
  group.layout->addWidget(horizontal_line());
  addRow(group.layout, qxSwitch("SpeedLimitControl", tr("Enable Speed Limit Control"),
                              tr("Use speed limit signs information from map data and car interface to automatically "
                                 "adapt cruise speed to road limits.")));
  addRow(group.layout, qxSwitch("SpeedLimitPercOffset", tr("Enable Speed Limit Offset"),
                              tr("Set speed limit slightly higher than actual speed limit for a more natural drive.")));
  addRow(group.layout, qxSwitch("TurnSpeedControl", tr("Enable Map Data Turn Control"),
                              tr("Use curvature info from map data to define speed limits to take turns ahead")));

  // Read once, while the panel is built, and used for the decisions below. Whether the update
  // button exists is settled here: with "Taiwan" stored and OsmLocal on it is added, with "N/A" it
  // is not. A later selection changes the region button's text but not the set of rows.
  const QString stored = QString::fromStdString(params.get("OsmLocationTitle"));
  // An update only makes sense for a region that is in use.
  if (params.getBool("OsmLocal") && isRegion(stored)) {
    auto *update = new ButtonControl(tr("OpenStreetMap Database Update"), tr("CHECK"));
    connect(update, &ButtonControl::clicked, this, [this] {
      if (ConfirmationDialog::confirm(tr("\"OpenStreetMap Database Update\"\nYour device will reboot and perform a "
                                         "database update based on the region you have selected.\nReboot now?"),
                                      "Reboot", this)) {
        // The request has to be stored before the reboot, as the update is carried out after the
        // restart and this key is what carries the wish across.
        putParam(params, "OsmDbUpdatesCheck", "1");
        HardwareDovra::reboot();
      }
    });
    addRow(group.layout, update);
  }
  // Brings the store into a consistent state: without a region, local maps cannot be in use.
  // Comparing first avoids a write at each construction when the value is already "0"; an absent
  // key does get one.
  if (!isRegion(stored) && params.get("OsmLocal") != "0") putParam(params, "OsmLocal", "0");

  // Kept as a member because selectRegion refreshes the value shown on it.
  region_btn = new ButtonControl(tr("OpenStreetMap Database"), tr("SELECT"));
  region_btn->setValue(stored);
  connect(region_btn, &ButtonControl::clicked, this, &QXMapsPanel::selectRegion);
  addRow(group.layout, region_btn);
}

void QXMapsPanel::selectRegion() {
  // Built again for each tap, so an edited region file takes effect without a restart of the
  // interface.
  const std::vector<OsmLocation> locations = getOsmLocations();
  QStringList titles;
  for (const auto &loc : locations) titles << std::get<0>(loc);
  // The stored choice, read now: one made since the panel was built is the
  // current one (and another can be chosen to go back).
  const QString stored = QString::fromStdString(params.get("OsmLocationTitle"));
  // "N/A" is the title of no entry, so it matches nothing in the list while nothing has been
  // chosen.
  const QString current = stored.isEmpty() ? "N/A" : stored;
  const QString chosen = MultiOptionDialog::getSelection(tr("Select your location"), titles, current, this);

  // Tells a choice from a cancelled dialog. Cancelling with "Taiwan" stored writes nothing at all;
  // cancelling with no region stored still sets OsmLocal to "0".
  bool picked = false;
  for (const auto &[title, name, way, link] : locations) {
    // The dialog returns a title, not a position, so the entry is found by its text. This needs
    // the titles in the table to be unique.
    if (chosen.isEmpty() || title != chosen) continue;
    picked = true;
    const bool none = title == NO_REGION;
    // The five keys describe one choice and belong together. OsmLocal is written after the other
    // four, so a first selection turns local maps on only once the region's details have been
    // written. Choosing "== None ==" goes through the same writes, which replaces the old region's
    // details instead of leaving them behind.
    putParam(params, "OsmLocationUrl", link.toStdString());
    putParam(params, "OsmLocationTitle", title.toStdString());
    putParam(params, "OsmLocationName", name.toStdString());
    putParam(params, "OsmWayTest", way.toStdString());
    putParam(params, "OsmLocal", none ? "0" : "1");
    markSettingsModified(params);
    // The test of none comes first and skips the question, since there is nothing to download in
    // that case. Declining keeps the choice, and the download waits for the next start.
    if (!none && ConfirmationDialog::confirm(tr("\"OpenStreetMap Database\"\nRestart your device to start downloading "
                                                "the selected database. Quarvex will only start downloading the "
                                                "database on reboot.\nReboot now?"),
                                             "Reboot", this)) {
      HardwareDovra::reboot();
    }
    break;
  }
  // Nothing chosen and no region stored: no regional database in use.
  if (!picked && !isRegion(stored)) putParam(params, "OsmLocal", "0");
  // Read back from the store instead of reusing the chosen text, so the button shows what is
  // really stored, also after a cancelled dialog or a write that did not succeed.
  region_btn->setValue(QString::fromStdString(params.get("OsmLocationTitle")));
}
