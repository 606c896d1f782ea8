// The road view alone, full-size, fed by the interface state like on the
// device (camera frames from "camerad", messages from the bus):
//   onroad_view [--size WxH] [--metric] [--screenshot FILE.png --after SECONDS]
// With --screenshot it saves what the view shows (the GL frame with its
// overlays, and the buttons over it) after the given time and quits. Needs
// a display (tools/with_xvfb.sh provides one). Assets come from
// LANVIK_ASSETS_DIR or ../assets.

#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "common/params.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/tools/tool_args.h"

int main(int argc, char **argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The road view alone. Needs a display with OpenGL: run it as "
      "tools/with_xvfb.sh onroad_view ... where there is none.");
  parser.addHelpOption();
  parser.addOptions({
      {"size", "Window size.", "WxH", "2160x1080"},
      {"metric", "Show km/h (sets IsMetric)."},
      {"screenshot", "Save the view to this PNG file and quit.", "file"},
      {"after", "Seconds before the screenshot.", "seconds", "3"},
  });
  int w = 0, h = 0;
  const int status = parseToolArguments(parser, argc, argv, [&]() -> QString {
    const QStringList size = parser.value("size").split('x');
    w = size.value(0).toInt();
    h = size.value(1).toInt();
    if (size.size() != 2 || w <= 0 || h <= 0) return "bad size " + parser.value("size");
    return {};
  });
  if (status >= 0) return status;
  if (!haveDisplay(argv[0], true)) return 2;
  setGlesSurfaceFormat();
  QApplication app(argc, argv);

  Params params;
  params.putBool("IsMetric", parser.isSet("metric"));
  params.putBool("ExperimentalModeConfirmed", true);
  params.putBool("SpeedLimitControl", true);

  AnnotatedCameraWidget view(VISION_STREAM_ROAD);
  QObject::connect(uiState(), &UIState::uiUpdate, &view, &AnnotatedCameraWidget::updateState);
  view.setWindowTitle("road view");
  view.resize(w, h);
  view.show();

  if (parser.isSet("screenshot")) {
    QTimer::singleShot(int(parser.value("after").toDouble() * 1000), [&] {
      // The framebuffer holds the frame and the painted overlays; the child
      // buttons are drawn over it as the window shows them.
      QImage shot = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
      QPainter p(&shot);
      for (QWidget *child : view.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) child->render(&p, child->pos(), QRegion(), QWidget::DrawChildren);
      }
      p.end();
      bool ok = shot.save(parser.value("screenshot"), "PNG");
      std::printf("onroad_view: %s %s\n", ok ? "saved" : "could not save", qPrintable(parser.value("screenshot")));
      app.exit(ok ? 0 : 1);
    });
  }
  return app.exec();
}
