// Pictures of the onroad window on a demonstration drive: the road view with
// its path and lead inside the status border, with each alert size and
// disengaged. Camera frames come from a synthetic vision server, messages
// from the drive feed, both in this process.
//   onroad_window_shots OUTPUT_DIR
// Needs a display (tools/with_xvfb.sh provides one); assets come from
// LANVIK_ASSETS_DIR or ../assets. Run it with a private LANVIK_PREFIX and
// LANVIK_PARAMS_DIR.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <functional>

#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/onroad_window.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/tools/drive_feed.h"
#include "tools/synthetic_camera.h"

namespace {

using AlertStatus = tavlo::ControlsState::AlertStatus;

// Exposes the road view and the overlay for the capture.
class ShotWindow : public OnroadWindow {
 public:
  using OnroadWindow::OnroadWindow;
  // The window as on screen: the border, the GL frame with its painted
  // overlays, the road view's buttons and the alert overlay.
  QImage capture() {
    QImage shot = grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&shot);
    const QPoint at = nvg->mapTo(this, QPoint());
    p.drawImage(at, nvg->grabFramebuffer());
    for (QWidget *child : nvg->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) child->render(&p, at + child->pos(), QRegion(), QWidget::DrawChildren);
    }
    alerts->render(&p, alerts->mapTo(this, QPoint()), QRegion(), QWidget::DrawChildren);
    return shot;
  }
};

}  // namespace

int main(int argc, char **argv) {
  // Usage before any display: it needs none.
  const bool help = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
  if (argc != 2 || help || argv[1][0] == '-') {
    std::fprintf(help ? stdout : stderr,
                 "usage: onroad_window_shots OUTPUT_DIR\n"
                 "needs a display with OpenGL; run it as tools/with_xvfb.sh onroad_window_shots OUTPUT_DIR\n");
    return help ? 0 : 2;
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "onroad_window_shots: needs a display with OpenGL; run it as tools/with_xvfb.sh %s ...\n",
                 argv[0]);
    return 2;
  }
  setGlesSurfaceFormat();
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));

  // Publishers before the interface state subscribes.
  DriveFeed feed("us", 88);
  feed.setLeadInfo(true);
  UIState *s = uiState();
  SyntheticCamera camera("camerad");
  if (!camera.start()) {
    std::fprintf(stderr, "onroad_window_shots: the camera server did not start\n");
    return 1;
  }
  ShotWindow window;
  window.resize(2160, 1080);
  window.show();

  QElapsedTimer clock;
  clock.start();
  auto run = [&](int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      feed.publish(clock.elapsed() / 1000.0);
      camera.step();
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  };

  struct Shot {
    const char *name;
    bool engaged;
    const char *text1, *text2;
    tavlo::ControlsState::AlertSize size;
    AlertStatus status;
  } shots[] = {
      {"engaged", true, "", "", AlertSize::NONE, AlertStatus::NORMAL},
      {"alert_small", true, "Lead Car Departed", "", AlertSize::SMALL, AlertStatus::NORMAL},
      {"alert_mid", true, "Take Control", "Steering Temporarily Unavailable", AlertSize::MID, AlertStatus::USER_PROMPT},
      {"alert_full", true, "TAKE CONTROL IMMEDIATELY", "Stock Braking: Risk of Collision", AlertSize::FULL,
       AlertStatus::CRITICAL},
      {"disengaged", false, "", "", AlertSize::NONE, AlertStatus::NORMAL},
  };
  run(3000);
  if (!s->scene.started) {
    std::fprintf(stderr, "onroad_window_shots: the drive did not start\n");
    return 1;
  }
  int failed = 0;
  for (const auto &shot : shots) {
    feed.setEngaged(shot.engaged);
    feed.setAlert(shot.text1, shot.text2, shot.size, shot.status);
    run(1500);
    const QString file = out.filePath(QString("onroad_%1.png").arg(shot.name));
    const bool ok = window.capture().save(file, "PNG");
    std::printf("onroad_window_shots: %s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    failed += !ok;
  }
  return failed ? 1 : 0;
}
