// A window showing one camera stream with the camera view:
//   camera_view [--name NAME] [--stream road|wide|driver] [--fit] [--size WxH]
//               [--screenshot FILE.png --after SECONDS]
// With --screenshot it saves what the view shows after the given time and
// quits. Needs a display (tools/with_xvfb.sh provides one).

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "selfdrive/ui/tools/tool_args.h"

int main(int argc, char **argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "One camera stream in the camera view. Needs a display with OpenGL: "
      "run it as tools/with_xvfb.sh camera_view ... where there is none.");
  parser.addHelpOption();
  parser.addOptions({
      {"name", "Vision server name.", "name", "camerad"},
      {"stream", "road, wide or driver.", "stream", "road"},
      {"fit", "Show the whole frame instead of filling the window."},
      {"size", "Window size.", "WxH", "1080x540"},
      {"screenshot", "Save the view to this PNG file and quit.", "file"},
      {"after", "Seconds before the screenshot.", "seconds", "3"},
  });
  QString stream;
  int w = 0, h = 0;
  // The check also fills stream, w and h, which are used after the call. It returns an empty
  // string when the values are acceptable, and otherwise the complaint.
  const int status = parseToolArguments(parser, argc, argv, [&]() -> QString {
    stream = parser.value("stream");
    const QStringList size = parser.value("size").split('x');
    // A missing part or one that is not a number becomes 0, so "1080" is refused for its height;
    // "1080x540x3" is refused by the count of parts.
    w = size.value(0).toInt();
    h = size.value(1).toInt();
    bool after_ok = false;
    parser.value("after").toDouble(&after_ok);
    if (!QStringList({"road", "wide", "driver"}).contains(stream)) return "bad stream " + stream;
    if (size.size() != 2 || w <= 0 || h <= 0) return "bad size " + parser.value("size");
    if (!after_ok) return "bad --after " + parser.value("after");
    return {};
  });
  if (status >= 0) return status;
  if (!haveDisplay(argv[0], true)) return 2;
  // The name was checked above, so the last branch can only mean road.
  const VisionStreamType type = stream == "wide"     ? VISION_STREAM_WIDE_ROAD
                                : stream == "driver" ? VISION_STREAM_DRIVER
                                                     : VISION_STREAM_ROAD;
  setGlesSurfaceFormat();
  QApplication app(argc, argv);

  // The last argument is the reverse of --fit: true, for filling the window, unless the flag is
  // given.
  CameraWidget view(parser.value("name").toStdString(), type, !parser.isSet("fit"));
  view.setWindowTitle("camera view: " + stream);
  view.resize(w, h);
  view.show();

  if (parser.isSet("screenshot")) {
    // The delay runs from this point, not from the first frame, and fractions count: 0.5 gives 500
    // ms. The references captured stay valid because view, parser and app live in main until exec
    // returns.
    QTimer::singleShot(int(parser.value("after").toDouble() * 1000), [&] {
      bool ok = view.grabFramebuffer().save(parser.value("screenshot"), "PNG");
      std::printf("camera_view: %s %s\n", ok ? "saved" : "could not save", qPrintable(parser.value("screenshot")));
      // Ends app.exec() below with this value, so a failed save becomes exit status 1.
      app.exit(ok ? 0 : 1);
    });
  }
  return app.exec();
}
