#include "tools/gallery/gallery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <map>

#include "common/params.h"
#include "selfdrive/ui/qt/api.h"
#include "selfdrive/ui/qt/body.h"
#include "selfdrive/ui/qt/offroad/onboarding.h"
#include "selfdrive/ui/qt/offroad/training_steps.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/util.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/kelvo.h"
#include "selfdrive/ui/qt/widgets/scrollview.h"
#include "selfdrive/ui/qt/window.h"
#include "selfdrive/ui/tools/controls_page.h"
#include "selfdrive/ui/translation.h"
#include "selfdrive/ui/ui.h"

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

// Runs the event loop for a while, so queued signals and paints get done.
void pump(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  } while (t.elapsed() < ms);
}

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
      b->click();
      return;
    }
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

}  // namespace

Gallery::Gallery() {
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
  // English chosen, as the language dialog shows it.
  params.put("LanguageSetting", "main_en");
  AnnotatedCameraWidget::pinClock(PINNED_CLOCK);
  // The pairing code's token from a fixed clock and no key: the same code
  // every time.
  NuvroApi::setClock([] { return int64_t(1767225600); });
  // The interface state, with its ticks ours to drive.
  for (QTimer *t : uiState()->findChildren<QTimer *>()) t->stop();
}

Gallery::~Gallery() { offroad_.clear(); }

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
  pump(100);
  return top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Gallery::render(const Screen &screen, QSize size) {
  if (screen.action == Screen::CONTROLS || screen.action == Screen::CONTROLS_MID ||
      screen.action == Screen::CONTROLS_END || screen.action == Screen::DIALOG) {
    return render_controls(screen, size);
  }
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
  uiState()->kelvo_type = screen.account == Screen::SUBSCRIBED ? 1 : 0;
  auto window = std::make_unique<MainWindow>();
  window->setFixedSize(size);
  window->move(0, 0);
  window->show();
  QWidget *shown = window.get();

  // Every screen starts from the parked car, whatever the one before it
  // showed; then the screen's moment, long enough for every refresh.
  for (int i = 0; i < 3; i++) step(parked, opt, false);
  for (int i = 0; i < SETTLE_TICKS; i++) step(drive, opt, false);

  HomeWindow *home = window->home();
  switch (screen.action) {
    case Screen::CLOSE_NOTICE:
      click_button(home, QObject::tr("Close"));
      break;
    case Screen::SETTINGS:
      emit home->openSettings();
      break;
    case Screen::SETTINGS_CALIBRATION:
      emit home->openSettings();
      pump(50);
      open_description(window.get(), QObject::tr("RESET"));
      break;
    case Screen::SETTINGS_END:
      emit home->openSettings();
      pump(50);
      for (ScrollView *view : window->findChildren<ScrollView *>()) {
        if (view->isVisible()) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
      }
      break;
    case Screen::LANGUAGE:
      emit home->openSettings();
      pump(50);
      return render_dialog(window.get(), QObject::tr("CHANGE"));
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
      pump(100);
      read_terms(shown);
      break;
    case Screen::DECLINE:
      pump(100);
      click_button(shown, "Decline");
      break;
    case Screen::TRAINING:
      walk_training(shown, screen.step);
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
        pump(100);
      }
    }
  }
  for (int i = 0; i < 2; i++) step(drive, opt, false);

  if (BodyWindow *body = window->findChild<BodyWindow *>(); body && opt.body) {
    // The battery filter settled on this moment's level, the logger's
    // state confirmed after a tap, and the face on its first frame.
    for (int i = 0; i < BODY_SETTLE_TICKS; i++) step(drive, opt, false);
    if (screen.action == Screen::BODY_RECORDING) {
      body->btn->click();
      // The process manager starts the logger as the parameter asks.
      opt.logging_disabled = Params().getBool("DisableLogging");
      pump(600);
      for (int i = 0; i < 2; i++) step(drive, opt, false);
    }
    body->currentMovie()->setPaused(true);
    body->currentMovie()->jumpToFrame(0);
  }
  if (screen.action != Screen::DRIVER_VIEW_STARTING) settle_cameras(shown, drive, opt);
  // Everything painted once more with the final state, synchronously.
  shown->repaint();
  pump(50);
  const DriveState &st = drive.state();
  const bool left_bars = st.left_blinker || st.left_blindspot;
  const bool right_bars = st.right_blinker || st.right_blindspot;
  if (left_bars || right_bars) {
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
  QImage image = grab(shown);
  window.reset();
  pump(50);
  return image;
}

QImage Gallery::render_dialog(QWidget *top, const QString &button) {
  // The dialog runs its own event loop: pictured and closed from inside it.
  // It is a window of its own over the top one: taken from the screen.
  QImage image;
  QTimer::singleShot(300, top, [&] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog) {
      fprintf(stderr, "screen_gallery: %s opened no dialog\n", qPrintable(button));
      return;
    }
    pump(200);
    const QRect r = top->frameGeometry();
    image = top->screen()
                ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
    dialog->close();
  });
  click_button(top, button);
  pump(50);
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
  QTranslator english;
  loadTranslation(english, "main_en");
  QCoreApplication::installTranslator(&english);
  // A steady text cursor: a blinking one would differ between runs.
  QApplication::setCursorFlashTime(0);

  ControlsPage page;
  page.setFixedSize(size);
  page.move(0, 0);
  page.show();
  pump(300);
  if (screen.action == Screen::CONTROLS_MID || screen.action == Screen::CONTROLS_END) {
    QScrollBar *bar = page.scroll->verticalScrollBar();
    bar->setValue(screen.action == Screen::CONTROLS_END ? bar->maximum() : bar->maximum() / 2);
    pump(100);
  }
  // Taken from the screen: a dialog is a window of its own over the page.
  auto shoot = [&] {
    pump(100);
    const QRect r = page.frameGeometry();
    return page.screen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  if (screen.action != Screen::DIALOG) return shoot();

  // The dialog runs its own event loop: staged, pictured and closed from
  // inside it. A typed secret character stays visible for 1.5 s.
  QImage image;
  QTimer::singleShot(300, &page, [&] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog) {
      fprintf(stderr, "screen_gallery: %s opened no dialog\n", screen.name);
      return;
    }
    ControlsPage::stage(screen.name, dialog);
    pump(1700);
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
  pump(50);
  return image;
}
