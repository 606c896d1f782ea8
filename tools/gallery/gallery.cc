#include "tools/gallery/gallery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <map>

#include "common/params.h"
#include "selfdrive/ui/qt/api.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/qt/widgets/kelvo.h"
#include "selfdrive/ui/qt/window.h"
#include "selfdrive/ui/ui.h"

namespace {

// Ticks before a picture: more than the road view's slowest refresh (every
// 60th tick), so every value it shows is from this screen's messages.
const int SETTLE_TICKS = 64;
// Camera frames every view must have shown before the picture.
const int FRAMES_SHOWN = 3;
// Explicit paints of a view whose blinker bars blink once per so many
// paints (8 for a blinker alone): 11 leaves them lit, give or take a few.
const int BLINKER_PAINTS = 11;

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
    camera_.send_driver(drive, ++driver_frame_);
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
  // The blinker stays off until the end: its bars blink with the paint
  // count, which only a fixed number of paints makes repeatable.
  FeedOptions opt;
  opt.clock_bar = false;
  opt.blinkers = false;
  DemoDrive parked, drive;
  drive.advance_to(screen.t);
  offroad_.update(drive.state().ignition, drive.state().t >= script::IGNITION_OFF);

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
    case Screen::DRIVER_VIEW:
      home->showDriverView(true);
      break;
    case Screen::SIDEBAR:
      home->showSidebar(true);
      break;
    case Screen::NONE:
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

  settle_cameras(shown, drive, opt);
  // Everything painted once more with the final state, synchronously.
  shown->repaint();
  pump(50);
  if (drive.state().left_blinker) {
    opt.blinkers = true;
    step(drive, opt, false);
    pump(50);
    for (CameraWidget *cw : visible_cameras(shown)) {
      for (int i = 0; i < BLINKER_PAINTS; i++) cw->repaint();
    }
  }
  QImage image = grab(shown);
  window.reset();
  pump(50);
  return image;
}
