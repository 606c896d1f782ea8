#include "tools/gallery/gallery.h"

#include <capnp/message.h>
#include <capnp/serialize.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "common/params.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/body.h"
#include "selfdrive/ui/qt/offroad/network_panel.h"
#include "selfdrive/ui/qt/offroad/onboarding.h"
#include "selfdrive/ui/qt/offroad/settings.h"
#include "selfdrive/ui/qt/offroad/training_steps.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/kelvo.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/window.h"
#include "selfdrive/ui/tools/controls_page.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"
#include "system/hardware/pc/network_manager.h"
#include "system/hardware/pc/nm_mock.h"
#include "tavlo/car.capnp.h"
#include "tools/gallery/gallery_qx_ui.h"

namespace {
std::function<void()> capture_hook;
bool take_pictures = true;
}  // namespace

QImage capture(QWidget *over, const QRect &r) {
  QImage image;
  if (take_pictures) {
    image = (r.isEmpty() ? over->screen()->grabWindow(over->winId())
                         : over->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
  } else {
    // Painted from here on: the hook repaints what it checks.
    for (QWidget *w : QApplication::topLevelWidgets()) w->setUpdatesEnabled(true);
  }
  if (capture_hook) capture_hook();
  return image;
}

void setCaptureHook(std::function<void()> hook) { capture_hook = std::move(hook); }

void setPictures(bool on) { take_pictures = on; }

bool pictures() { return take_pictures; }

void settle(int ms) {
  if (take_pictures) {
    pump(ms);
    return;
  }
  // Twice: what the first round's events post in turn.
  for (int i = 0; i < 2; i++) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void showScreen(QWidget *window) {
  window->show();
  if (!take_pictures) window->setUpdatesEnabled(false);
}

void whenDialogOpens(QObject *context, std::function<void(QWidget *dialog)> f) {
  auto *poll = new QTimer(context);
  auto *waited = new QElapsedTimer;
  waited->start();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, f = std::move(f)] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog && waited->elapsed() < 10000) return;
    poll->stop();
    poll->deleteLater();
    delete waited;
    f(dialog);
  });
  poll->start();
}

QString shownText(const char *context, const char *source) { return QCoreApplication::translate(context, source); }

bool parsePanelSizes(const QStringList &texts, std::vector<QSize> *sizes, QString *bad) {
  static const QRegularExpression form(QRegularExpression::anchoredPattern("(\\d{3,4})x(\\d{3,4})"));
  for (const QString &text : texts.isEmpty() ? QStringList{"2160x1080", "1920x1080"} : texts) {
    const QRegularExpressionMatch m = form.match(text);
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    if (!m.hasMatch() || w < 200 || h < 200 || w > 4000 || h > 4000) {
      *bad = text;
      return false;
    }
    sizes->emplace_back(w, h);
  }
  return true;
}

void pump(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  } while (t.elapsed() < ms);
}

// Whether every secret entry shows only its mask: a typed character stays
// visible for the line's mask delay.
static bool secretsMasked(QWidget *dialog) {
  for (const QLineEdit *line : dialog->findChildren<QLineEdit *>()) {
    if (line->echoMode() != QLineEdit::Password) continue;
    const QString shown = line->displayText();
    if (std::any_of(shown.begin(), shown.end(), [&](QChar c) { return line->text().contains(c); })) return false;
  }
  return true;
}

namespace {

// Ticks before a picture: more than the road view's slowest refresh (every
// 60th tick), so every value it shows is from this screen's messages.
const int SETTLE_TICKS = 64;
// Camera frames every view must have shown before the picture.
const int FRAMES_SHOWN = 3;
// Most explicit paints of a road view until its edge bars are lit: a
// blinker's bars change phase every 4 or 8 paints.
const int MAX_BAR_PAINTS = 40;
// Ticks that settle the body's battery filter (time constant 100 ticks).
const int BODY_SETTLE_TICKS = 700;
// The time the road view's clock bar shows in every picture.
const QDateTime PINNED_CLOCK(QDate(2026, 6, 12), QTime(14, 32, 7));

std::vector<CameraWidget *> visible_cameras(QWidget *top) {
  std::vector<CameraWidget *> views;
  if (auto *cw = qobject_cast<CameraWidget *>(top); cw && cw->isVisible()) views.push_back(cw);
  for (CameraWidget *cw : top->findChildren<CameraWidget *>()) {
    if (cw->isVisible()) views.push_back(cw);
  }
  return views;
}

void click_button(QWidget *top, const QString &text) {
  for (QPushButton *b : top->findChildren<QPushButton *>()) {
    if (b->isVisible() && b->text() == text) {
      clickThrough(b);
      return;
    }
  }
}

// Car parameters as the car interface stores them.
std::string car_params(bool lanvik_longitudinal, bool experimental_available) {
  capnp::MallocMessageBuilder msg;
  auto cp = msg.initRoot<tavlo::CarParams>();
  cp.setLanvikLongitudinalControl(lanvik_longitudinal);
  cp.setExperimentalLongitudinalAvailable(experimental_available);
  auto words = capnp::messageToFlatArray(msg);
  auto bytes = words.asBytes();
  return std::string(bytes.begin(), bytes.end());
}

// The driving mode, the car's abilities and the car list the driving
// settings screens show; every other screen is in chill mode with no car
// pinned, whichever screens came before it.
void prepare_driving_settings(const Screen &screen) {
  Params params;
  for (const char *key :
       {"ExperimentalMode", "ExperimentalLongitudinalEnabled", "qx_e2e_conditional", "qx_car_assigned"}) {
    params.remove(key);
  }
  switch (screen.action) {
    case Screen::TOGGLES:
      params.put("CarParamsPersistent", car_params(true, false));
      params.putBool("IsLdwEnabled", true);
      params.putBool("LanvikEnabledToggle", true);
      break;
    case Screen::TOGGLES_UNAVAILABLE:
      params.put("CarParamsPersistent", car_params(false, false));
      break;
    case Screen::EXPERIMENTAL:
      params.put("CarParamsPersistent", car_params(false, true));
      params.putBool("ExperimentalLongitudinalEnabled", true);
      params.putBool("ExperimentalMode", true);
      params.putBool("LanvikEnabledToggle", true);
      break;
    case Screen::CAR_SELECTION:
      params.put("qx_car_list", R"({"cars": ["Alder Wagon 2019", "Birch Coupe GT", "Cedar Hatch & Sport",
                                             "Dune Runner Hybrid", "Elm Roadster", "Fir Tourer Estate",
                                             "Gale Compact EV", "Hollow Ridge 4x4", "Iris City"]})");
      params.put("qx_car_assigned", "Cedar Hatch & Sport");
      break;
    case Screen::HOME_EXPERIMENTAL:
      params.putBool("ExperimentalMode", true);
      break;
    default:
      break;
  }
}

// The store as the screen's moment has it, before the window is made:
// onboarding done or not, and the alerts other processes have raised.
void prepare_store(const Screen &screen) {
  Params params;
  const bool terms =
      screen.action != Screen::TERMS && screen.action != Screen::TERMS_READ && screen.action != Screen::DECLINE;
  const bool training = terms && screen.action != Screen::TRAINING;
  terms ? (void)params.put("HasAcceptedTerms", "1") : (void)params.remove("HasAcceptedTerms");
  training ? (void)params.put("CompletedTrainingVersion", "1") : (void)params.remove("CompletedTrainingVersion");
  prepare_driving_settings(screen);
  // The settings screens show the driver camera row and a calibrated device.
  const bool settings = screen.action == Screen::SETTINGS || screen.action == Screen::SETTINGS_CALIBRATION ||
                        screen.action == Screen::SETTINGS_END || screen.action == Screen::LANGUAGE;
  params.putBool("qx_dm", settings);
  if (settings) {
    params.put("CalibrationParams", calibration_params(DemoDrive{}));
  } else {
    params.remove("CalibrationParams");
  }
  // One screen with a car pinned: its name on the car button, "&" and all.
  if (screen.action == Screen::SETTINGS_END) {
    params.put("qx_car_assigned", "Farrow & Quill Coupé");
  } else {
    params.remove("qx_car_assigned");
  }
  if (screen.action == Screen::ALERTS) {
    params.put("Offroad_ConnectivityNeeded",
               R"({"text": "Connect to the internet to check for updates. Driving assistance stays off until an )"
               R"(update check succeeds.", "severity": 1})");
  }
}

bool is_software(const Screen &screen) {
  const auto a = screen.action;
  return a == Screen::SOFTWARE_UP_TO_DATE || a == Screen::SOFTWARE_READY || a == Screen::SOFTWARE_DOWNLOADING ||
         a == Screen::SOFTWARE_FAILED;
}

// The updater's keys as the software panel's screens have them (none for
// the other screens; an update ready comes with the drive's end).
void set_updater(const Screen &screen) {
  Params params;
  for (const char *key : {"UpdaterState", "UpdateFailedCount", "UpdaterFetchAvailable", "LastUpdateTime",
                          "UpdaterCurrentReleaseNotes", "UpdaterNewDescription"}) {
    params.remove(key);
  }
  if (!is_software(screen)) return;
  const auto a = screen.action;
  params.put("UpdaterState", a == Screen::SOFTWARE_DOWNLOADING ? "downloading: 42%" : "idle");
  params.put("UpdaterCurrentReleaseNotes", "Smoother lane changes on long bends.");
  // "2 hours ago" however long the rendering takes.
  const QDateTime checked = QDateTime::currentDateTimeUtc().addSecs(-(2 * 3600 + 600));
  params.put("LastUpdateTime", checked.toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString());
  if (a == Screen::SOFTWARE_FAILED) params.put("UpdateFailedCount", "3");
  if (a == Screen::SOFTWARE_READY) params.put("UpdaterNewDescription", "0.9.5 / demo / 4a8c9e2 / Apr 02");
}

// The Wi-Fi networks of the settings_wifi screen, on a private bus.
struct WifiStandIn {
  QTemporaryDir dir;
  PrivateSystemBus bus{dir.path()};
  NetworkManagerMock nm{bus.address(), dir.path() + "/nm.log"};

  bool start() {
    if (!bus.ok() || !nm.start()) return false;
    const QString dev = nm.addWifiDevice();
    const QString home = nm.addAccessPoint(dev, "home", "Lindenweg 12", 92, 0x100);
    nm.addAccessPoint(dev, "cafe", "Café Lindenhof", 68, 0);
    nm.addAccessPoint(dev, "neighbour", "Nachbar 5G", 55, 0x100);
    nm.addAccessPoint(dev, "garage", "Werkstatt-Gäste", 41, 0);
    nm.addAccessPoint(dev, "office", "Firma 802.1X", 30, 0x200);
    nm.addAccessPoint(dev, "hidden", "", 80, 0x100);
    nm.activate(dev, nm.addSavedConnection(dev, "home_conn", "Lindenweg 12"), home);
    return true;
  }
};

// Opens the network panel; for the Wi-Fi list also its dialog, pictured (no
// picture when it did not open)
// from inside the dialog's own loop.
std::optional<QImage> open_network(MainWindow *window, Screen::Action action) {
  if (HardwarePC *pc = HardwareDovra::pc()) pc->set_ip_address("192.0.2.7");
  emit window->home()->openSettings();
  settle(100);
  click_button(window, shownText("SettingsWindow", "Network"));
  settle(300);
  if (action != Screen::WIFI) return {};
  auto *panel = window->findChild<TevoNetworkPanel *>();
  NetworkManagerClient *nm = panel ? panel->networkManager() : nullptr;
  QElapsedTimer t;
  t.start();
  while (nm && !(nm->available() && !nm->networks().isEmpty()) && t.elapsed() < 10000) pump(50);
  if (!nm || nm->networks().isEmpty()) {
    fprintf(stderr, "screen_gallery: no Wi-Fi networks listed\n");
    return {};
  }
  std::optional<QImage> image;
  whenDialogOpens(window, [&](QWidget *dialog) {
    if (!dialog) {
      fprintf(stderr, "screen_gallery: the Wi-Fi list did not open\n");
      return;
    }
    settle(800);
    const QRect r = dialog->frameGeometry();
    image = capture(dialog, r);
    dialog->close();
  });
  for (auto *b : panel->findChildren<ButtonControl *>().value(0)->findChildren<QPushButton *>()) {
    if (b->text() == shownText("TevoNetworkPanel", "OPEN")) clickThrough(b);
  }
  return image;
}

// Opens the description of the settings row whose button reads `button`.
void open_description(QWidget *top, const QString &button) {
  for (ButtonControl *row : top->findChildren<ButtonControl *>()) {
    if (row->isVisible() && row->text() == button) {
      // The row's other button is its title.
      for (QPushButton *title : row->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (title->text() != button) {
          title->click();
          return;
        }
      }
    }
  }
  fprintf(stderr, "screen_gallery: no row with a %s button\n", qPrintable(button));
}

// Scrolls the terms view to the end of its text.
void read_terms(QWidget *top) {
  auto *view = top->findChild<QQuickWidget *>("terms_view");
  QObject *flick = view && view->rootObject() ? view->rootObject()->findChild<QObject *>("flickable") : nullptr;
  if (!flick) {
    fprintf(stderr, "screen_gallery: no terms view to scroll\n");
    return;
  }
  const double end = flick->property("contentHeight").toDouble() - flick->property("height").toDouble();
  flick->setProperty("contentY", std::max(0.0, end));
}

// Touches the guide through its steps, each where its picture shows the target.
void walk_training(QWidget *top, int steps) {
  auto *guide = top->findChild<TrainingGuide *>();
  if (!guide) return;
  qint64 ms = 0;
  guide->setClock([&ms] { return ms; });
  const auto &rects = guide->width() == TRAINING_WIDE_WIDTH ? trainingRectsWide() : trainingRectsStandard();
  for (int i = 0; i < steps; i++) {
    ms += 1000;
    QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(rects[i].center()), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(guide, &ev);
  }
  guide->setClock(nullptr);
}

// The backend's last replies as the device has cached them, replayed by the
// panels half a second after they are built; no request goes out.
void set_account(Screen::Account account) {
  Params params;
  for (const char *key :
       {"DongleId", "ApiCache_Device", "ApiCache_Owner", "ApiCache_DriveStats", "KelvoType", "qx_upload_ignored",
        "local_trip_count_total", "local_trip_meter_total", "local_trip_min_total"}) {
    params.remove(key);
  }
  if (account == Screen::NO_ACCOUNT) return;
  params.put("DongleId", "0a1b2c3d4e5f6789");
  const char *stats = R"({"all": {"routes": 128, "distance": 4213.7, "minutes": 5730},
                          "week": {"routes": 9, "distance": 241.3, "minutes": 312}})";
  switch (account) {
    case Screen::UNPAIRED:
    case Screen::PAIRING:
      params.put("ApiCache_Device", R"({"is_paired": false, "kelvo_type": 0})");
      break;
    case Screen::PAIRED:
      params.put("ApiCache_Device", R"({"is_paired": true, "kelvo_type": 0})");
      params.put("ApiCache_DriveStats", stats);
      break;
    case Screen::SUBSCRIBED:
      params.put("ApiCache_Device", R"({"is_paired": true, "kelvo_type": 1})");
      params.put("ApiCache_Owner", R"({"points": 1250})");
      params.put("ApiCache_DriveStats", stats);
      params.put("KelvoType", "1");
      break;
    case Screen::LOCAL:
      params.put("ApiCache_Device", R"({"is_paired": true, "kelvo_type": 0})");
      params.putBool("qx_upload_ignored", true);
      params.put("local_trip_count_total", "37");
      params.put("local_trip_meter_total", "1523400");
      params.put("local_trip_min_total", "1415");
      break;
    default:
      break;
  }
}

// The tuning panels' stored values with every group of rows open, and a few
// values other than the minimum, so suffixes show.
void open_qx_groups() {
  Params params;
  for (const char *key : {"qx_auto_shutdown", "qx_lateral_lanelines", "qx_lateral_alt", "qx_lateral_alt_lanelines",
                          "qx_e2e_conditional", "qx_dm", "qx_accel_profile_ctrl"}) {
    params.putBool(key, true);
  }
  const std::pair<const char *, const char *> values[] = {
      {"qx_lateral_mode", "2"},        {"qx_auto_shutdown_in", "30"},    {"qx_lateral_camera_offset", "-4"},
      {"qx_lateral_path_offset", "0"}, {"qx_lateral_alt_speed", "80"},   {"qx_lateral_alt_camera_offset", "-100"},
      {"qx_lc_min_mph", "20"},         {"qx_lc_auto_delay", "1.500000"}, {"qx_lc_auto_min_mph", "40"},
      {"qx_lateral_tune", "3"},        {"qx_lateral_version", "0"},
  };
  for (const auto &[key, value] : values) params.put(key, value);
}

// The panel's scroll view (the settings window wraps each panel in one).
QScrollArea *scroll_of(QWidget *panel) {
  for (QWidget *w = panel; w; w = w->parentWidget()) {
    if (auto *area = qobject_cast<QScrollArea *>(w)) return area;
  }
  return nullptr;
}

// Flips the Driver Monitor switch and takes the picture from inside the
// reboot question's own event loop; the question is then cancelled.
QImage qx_reboot_prompt(QWidget *top, QWidget *panel) {
  QImage image;
  Toggle *toggle = nullptr;
  for (auto *row : panel->findChildren<ParamControl *>()) {
    auto *title = row->findChild<QPushButton *>();
    if (title && title->text() == shownText("QXGeneralPanel", "Enable Driver Monitor (Front Cam)"))
      toggle = row->findChild<Toggle *>();
  }
  if (!toggle) {
    fprintf(stderr, "screen_gallery: no Driver Monitor switch\n");
    return image;
  }
  whenDialogOpens(top, [&](QWidget *dialog) {
    if (!dialog) {
      fprintf(stderr, "screen_gallery: no reboot question\n");
      return;
    }
    settle(700);
    image = capture(top, top->frameGeometry());
    dialog->close();
  });
  // A release while the knob still slides to the stored state is ignored.
  if (auto *slide = toggle->findChild<QPropertyAnimation *>()) {
    QElapsedTimer t;
    t.start();
    while (slide->state() == QAbstractAnimation::Running && t.elapsed() < 5000) pump(10);
  }
  const QPoint c = toggle->rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, c, toggle->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(toggle, &release);
  // The question opens once the release is delivered (a queued call).
  settle(50);
  return image;
}

bool is_settings_panel(Screen::Action a) {
  return a == Screen::SETTINGS_PANEL || a == Screen::SETTINGS_PANEL_END || a == Screen::SETTINGS_PANEL_MID ||
         a == Screen::SETTINGS_PANEL_DE || a == Screen::QX_REBOOT_PROMPT;
}

}  // namespace

Gallery::Gallery(const QString &language) {
  camera_.start();
  // A set-up device: terms and training done, metric units, speed-limit
  // control on, as the run command sets them.
  Params params;
  for (const char *key : {"TermsVersion", "HasAcceptedTerms", "TrainingVersion", "CompletedTrainingVersion"}) {
    params.put(key, "1");
  }
  params.putBool("IsMetric", true);
  params.putBool("SpeedLimitControl", true);
  params.put("qx_following_profile", "1");
  params.put("qx_accel_profile", "1");
  AnnotatedCameraWidget::pinClock(PINNED_CLOCK);
  // The pairing code's token from a fixed clock and no key: the same code
  // every time.
  NuvroApi::setClock([] { return int64_t(1767225600); });
  setLanguage(language);
  // The interface state, with its ticks ours to drive.
  for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
}

Gallery::~Gallery() { offroad_.clear(); }

void Gallery::setLanguage(const QString &language) {
  // Windows take the layout direction they are made with: each screen's
  // window is made after this.
  QCoreApplication::removeTranslator(&translator_);
  installLanguage(translator_, language);
  // The language chosen, as the language dialog shows it.
  Params().put("LanguageSetting", language.toStdString());
  uiState()->language = language;
}

void Gallery::step(const DemoDrive &drive, const FeedOptions &opt, bool frames) {
  if (frames) {
    if (drive.state().ignition) camera_.send_road(drive, ++road_frame_);
    camera_.send_driver(drive, ++driver_frame_, opt.rhd);
  }
  publisher_.publish_all(drive, opt, FeedClock::now(road_frame_));
  QMetaObject::invokeMethod(uiState(), "update", Qt::DirectConnection);
  QCoreApplication::processEvents();
}

void Gallery::settle_cameras(QWidget *top, const DemoDrive &drive, const FeedOptions &opt) {
  const std::vector<CameraWidget *> views = visible_cameras(top);
  if (views.empty()) return;
  // Every frame is the same picture, so whichever one a view shows last,
  // the screen is the same; what matters is that it shows one.
  std::map<CameraWidget *, int> shown;
  QObject guard;
  for (CameraWidget *cw : views) {
    QObject::connect(cw, &CameraWidget::vipcThreadFrameReceived, &guard, [&shown, cw] { shown[cw]++; });
  }
  auto all_shown = [&] {
    for (CameraWidget *cw : views) {
      if (shown[cw] < FRAMES_SHOWN) return false;
    }
    return true;
  };
  QElapsedTimer t;
  t.start();
  while (!all_shown() && t.elapsed() < 20000) {
    step(drive, opt, true);
    pump(30);
  }
  if (!all_shown()) fprintf(stderr, "screen_gallery: a camera view got no frames; its picture may be empty\n");
  // Frames still queued and the paints they cause.
  pump(300);
}

QImage Gallery::grab(QWidget *top) {
  settle(100);
  return capture(top);
}

QImage Gallery::render(const Screen &screen, QSize size) {
  if (screen.action == Screen::CONTROLS || screen.action == Screen::CONTROLS_MID ||
      screen.action == Screen::CONTROLS_END || screen.action == Screen::DIALOG) {
    return render_controls(screen, size);
  }
  if (is_qx_ui_screen(screen)) return render_qx_ui(screen, size);
  // Blinkers and blind spots stay off until the end: their bars blink with
  // the paint count, so the picture is taken once they are lit.
  FeedOptions opt;
  opt.blinkers = false;
  const bool preview = screen.action == Screen::DRIVER_VIEW || screen.action == Screen::DRIVER_VIEW_RHD ||
                       screen.action == Screen::DRIVER_VIEW_STARTING;
  opt.driver_view = preview;
  opt.rhd = screen.action == Screen::DRIVER_VIEW_RHD;
  opt.body = screen.action == Screen::BODY || screen.action == Screen::BODY_RECORDING;
  // The body's logger is off until the record button asks for it.
  opt.logging_disabled = opt.body;
  Params().putBool("IsRhdDetected", opt.rhd);
  DemoDrive parked, drive;
  drive.advance_to(screen.t);
  offroad_.update(drive.state().ignition, drive.state().t >= script::IGNITION_OFF);

  prepare_store(screen);
  set_account(screen.account);
  set_updater(screen);
  uiState()->kelvo_type = screen.account == Screen::SUBSCRIBED ? 1 : 0;
  // Texts are translated as the window is built.
  QTranslator german;
  if (screen.action == Screen::SETTINGS_PANEL_DE && loadTranslation(german, "main_de")) {
    QCoreApplication::installTranslator(&german);
  }
  if (is_settings_panel(screen.action)) open_qx_groups();
  std::unique_ptr<WifiStandIn> wifi;
  if (screen.action == Screen::WIFI) {
    wifi = std::make_unique<WifiStandIn>();
    if (!wifi->start()) fprintf(stderr, "screen_gallery: the NetworkManager stand-in did not start\n");
  }
  std::optional<QImage> network_image;
  auto window = std::make_unique<MainWindow>();
  window->setFixedSize(size);
  window->move(0, 0);
  showScreen(window.get());
  QWidget *shown = window.get();

  // Every screen starts from the parked car, whatever the one before it
  // showed; then the screen's moment, long enough for every refresh.
  // A body is parked too: a window made after a drive must see it stop,
  // or it never hears that it starts (and stays on the offroad home).
  FeedOptions parked_opt = opt;
  parked_opt.body = false;
  for (int i = 0; i < 3; i++) step(parked, parked_opt, false);
  for (int i = 0; i < SETTLE_TICKS; i++) step(drive, opt, false);

  HomeWindow *home = window->home();
  switch (screen.action) {
    case Screen::CLOSE_NOTICE:
      click_button(home, shownText("AbstractAlert", "Close"));
      break;
    case Screen::SETTINGS:
      emit home->openSettings();
      break;
    case Screen::SOFTWARE_UP_TO_DATE:
    case Screen::SOFTWARE_READY:
    case Screen::SOFTWARE_DOWNLOADING:
    case Screen::SOFTWARE_FAILED:
      emit home->openSettings(SettingsWindow::Software);
      break;
    case Screen::TOGGLES:
    case Screen::EXPERIMENTAL:
      emit home->openSettings(SettingsWindow::Toggles);
      break;
    case Screen::TOGGLES_UNAVAILABLE:
      emit home->openSettings(SettingsWindow::Toggles, "ExperimentalMode");
      break;
    case Screen::CAR_SELECTION:
      emit home->openSettings();
      if (auto *car = window->settings()->findChild<QPushButton *>("carSelectionBtn")) car->click();
      break;
    case Screen::HOME_EXPERIMENTAL:
      click_button(home, shownText("AbstractAlert", "Close"));
      break;
    case Screen::SETTINGS_CALIBRATION:
      emit home->openSettings();
      settle(50);
      open_description(window.get(), shownText("DevicePanel", "RESET"));
      break;
    case Screen::SETTINGS_END:
      emit home->openSettings();
      settle(50);
      for (ScrollView *view : window->findChildren<ScrollView *>()) {
        if (view->isVisible()) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
      }
      break;
    case Screen::LANGUAGE:
      emit home->openSettings();
      settle(50);
      return render_dialog(window.get(), shownText("DevicePanel", "CHANGE"));
    case Screen::DRIVER_VIEW:
    case Screen::DRIVER_VIEW_RHD:
    case Screen::DRIVER_VIEW_STARTING:
      home->showDriverView(true);
      break;
    case Screen::SIDEBAR:
      home->showSidebar(true);
      break;
    case Screen::BODY:
    case Screen::BODY_RECORDING:
      break;
    case Screen::TERMS_READ:
      settle(100);
      read_terms(shown);
      break;
    case Screen::DECLINE:
      settle(100);
      click_button(shown, shownText("TermsPage", "Decline"));
      break;
    case Screen::TRAINING:
      walk_training(shown, screen.step);
      break;
    case Screen::SETTINGS_PANEL:
    case Screen::SETTINGS_PANEL_END:
    case Screen::SETTINGS_PANEL_MID:
    case Screen::SETTINGS_PANEL_DE:
    case Screen::QX_REBOOT_PROMPT: {
      emit home->openSettings(screen.step);
      settle(300);
      QWidget *panel = window->settings()->panel(screen.step);
      QScrollArea *area = panel ? scroll_of(panel) : nullptr;
      if (area && screen.action == Screen::SETTINGS_PANEL_END) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
      } else if (area && screen.action == Screen::SETTINGS_PANEL_MID) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
      }
      if (panel && screen.action == Screen::QX_REBOOT_PROMPT) {
        QImage image = qx_reboot_prompt(shown, panel);
        window.reset();
        settle(50);
        return image;
      }
      break;
    }
    case Screen::NETWORK:
    case Screen::WIFI:
      network_image = open_network(window.get(), screen.action);
      break;
    case Screen::ALERTS:
    case Screen::TERMS:
    default:  // NONE; the controls page is rendered above
      break;
  }
  if (screen.account != Screen::NO_ACCOUNT) {
    pump(700);  // the cached replies
    if (screen.account == Screen::PAIRING) {
      if (auto *popup = home->findChild<PairingPopup *>()) {
        popup->setGeometry(shown->geometry());
        popup->show();
        shown = popup;
        settle(100);
      }
    }
  }
  for (int i = 0; i < 2; i++) step(drive, opt, false);

  if (BodyWindow *body = window->findChild<BodyWindow *>(); body && opt.body) {
    // The battery filter settled on this moment's level, the logger's
    // state confirmed after a tap, and the face on its first frame.
    // Without pictures only the face counts: the gauge and the button
    // show their state in pixels only.
    const int ticks = pictures() ? BODY_SETTLE_TICKS : 2;
    for (int i = 0; i < ticks; i++) step(drive, opt, false);
    if (screen.action == Screen::BODY_RECORDING) {
      body->btn->click();
      // The process manager starts the logger as the parameter asks.
      opt.logging_disabled = Params().getBool("DisableLogging");
      settle(600);
      for (int i = 0; i < 2; i++) step(drive, opt, false);
    }
    if (QMovie *face = body->currentMovie()) {
      face->setPaused(true);
      face->jumpToFrame(0);
    } else {
      fprintf(stderr, "screen_gallery: %s: the body shows no face\n", screen.name);
    }
  }
  // The texts do not wait for pictures: camera frames and blinking bars
  // are pixels.
  if (pictures() && screen.action != Screen::DRIVER_VIEW_STARTING) settle_cameras(shown, drive, opt);
  // Everything painted once more with the final state, synchronously.
  shown->repaint();
  settle(50);
  const DriveState &st = drive.state();
  const bool left_bars = st.left_blinker || st.left_blindspot;
  const bool right_bars = st.right_blinker || st.right_blindspot;
  if (pictures() && (left_bars || right_bars)) {
    opt.blinkers = true;
    step(drive, opt, false);
    pump(50);
    for (CameraWidget *cw : visible_cameras(shown)) {
      auto *road = qobject_cast<AnnotatedCameraWidget *>(cw);
      if (!road) continue;
      auto lit = [&] { return (!left_bars || road->edgeBarsLit(true)) && (!right_bars || road->edgeBarsLit(false)); };
      for (int i = 0; i < MAX_BAR_PAINTS && !lit(); i++) road->repaint();
      if (!lit()) fprintf(stderr, "screen_gallery: %s: the edge bars never lit together\n", screen.name);
    }
  }
  QImage image = network_image ? *network_image : grab(shown);
  window.reset();
  settle(50);
  return image;
}

QImage Gallery::render_dialog(QWidget *top, const QString &button) {
  // The dialog runs its own event loop: pictured and closed from inside it.
  // It is a window of its own over the top one: taken from the screen.
  QImage image;
  whenDialogOpens(top, [&](QWidget *dialog) {
    if (!dialog) {
      fprintf(stderr, "screen_gallery: %s opened no dialog\n", qPrintable(button));
      return;
    }
    settle(500);
    image = capture(top, top->frameGeometry());
    dialog->close();
  });
  click_button(top, button);
  settle(50);
  return image;
}

QImage Gallery::render_controls(const Screen &screen, QSize size) {
  // Values the steppers show; the switch asks (never confirmed).
  Params params;
  params.put("qx_auto_shutdown_in", "30");
  params.put("qx_lc_auto_delay", "1.500000");
  params.remove("qx_lateral_tune");
  params.putBool("ExperimentalMode", false);
  params.remove("ExperimentalModeConfirmed");
  loadFonts();
  // A steady text cursor: a blinking one would differ between runs.
  QApplication::setCursorFlashTime(0);

  ControlsPage page;
  page.setFixedSize(size);
  page.move(0, 0);
  showScreen(&page);
  settle(300);
  if (screen.action == Screen::CONTROLS_MID || screen.action == Screen::CONTROLS_END) {
    QScrollBar *bar = page.scroll->verticalScrollBar();
    bar->setValue(screen.action == Screen::CONTROLS_END ? bar->maximum() : bar->maximum() / 2);
    settle(100);
  }
  // Taken from the screen: a dialog is a window of its own over the page.
  auto shoot = [&] {
    settle(100);
    return capture(&page, page.frameGeometry());
  };
  if (screen.action != Screen::DIALOG) return shoot();

  // The dialog runs its own event loop: staged, pictured and closed from
  // inside it. A typed secret character stays visible for 1.5 s.
  QImage image;
  whenDialogOpens(&page, [&](QWidget *dialog) {
    if (!dialog) {
      fprintf(stderr, "screen_gallery: %s opened no dialog\n", screen.name);
      return;
    }
    settle(300);
    ControlsPage::stage(screen.name, dialog);
    settle(1700);
    // The mask timer of a loaded machine can come late: wait for the mask
    // itself, so two runs show the same picture.
    QElapsedTimer masking;
    masking.start();
    while (pictures() && !secretsMasked(dialog) && masking.elapsed() < 10000) pump(50);
    // A dialog covers exactly the window it was opened from.
    if (dialog->frameGeometry() != page.frameGeometry()) {
      fprintf(stderr, "screen_gallery: %s: the dialog is at %d,%d %dx%d, not over the page\n", screen.name, dialog->x(),
              dialog->y(), dialog->width(), dialog->height());
    } else {
      image = shoot();
    }
    dialog->close();
  });
  page.open(screen.name);
  settle(50);
  return image;
}
