// Renders the interface's screens at moments of the demo drive to PNG:
//
//   screen_gallery OUT_DIR [--only NAME,...] [--size WxH]... [--scale F] [--language CODE]
//   screen_gallery --list
//
// One file per screen and size, OUT_DIR/NAME_WxH.png; the default sizes
// are the two panels, 2160x1080 and 1920x1080. --scale shrinks the saved
// pictures (for documentation); --language renders in a language of
// languages.json (main_en by default). The same build renders the same pictures.
// Needs a display with OpenGL: tools/with_xvfb.sh provides a private one
// (tools/screen_gallery.sh builds and runs it that way).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <string>

#include "common/private_env.h"
#include "selfdrive/ui/core/util.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/gl_driver_pin.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "tools/gallery/gallery.h"

namespace {

// Ctrl-C lets the picture being rendered finish (its process then removes
// its private bus and store) and renders no further ones.
volatile std::sig_atomic_t interrupted = 0;

void on_signal(int) { interrupted = 1; }

}  // namespace

int main(int argc, char *argv[]) {
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  qputenv("LANVIK_HARDWARE", "pc");
  // Never the machine's D-Bus: the screens that need one start their own.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lanvik-gallery-has-no-system-bus");
  qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  qputenv("LANVIK_OFFROAD_ALERTS", BUILT_ALERTS_FILE);
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const Screen &s : SCREENS) std::printf("%-24s %5.1f s  %s\n", s.name, s.t, s.caption);
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    // Usage needs no display; anything else says how to get one.
    bool help = false;
    for (int i = 1; i < argc; i++) help = help || std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h";
    std::fprintf(help ? stdout : stderr,
                 "usage: screen_gallery [--list] [--only NAMES] [--size WxH]... [--scale F] [--language CODE] OUT_DIR\n"
                 "needs a display with OpenGL; run it as tools/with_xvfb.sh %s ... (or tools/screen_gallery.sh)\n",
                 argv[0]);
    return help ? 0 : 2;
  }
  // The interface's surface format, but no context shared between windows:
  // each picture starts with fresh glyph caches, so text is drawn the same
  // whichever pictures came before it.
  setQtSurfaceFormat();
  // And the device's camera picture: converted in the shader, whatever the
  // renderer (the run command converts on the CPU under a software one).
  if (!qEnvironmentVariableIsSet("LANVIK_CAMERA_YUV")) qputenv("LANVIK_CAMERA_YUV", "gpu");
  QApplication app(argc, argv);
  initResources();

  QCommandLineParser parser;
  parser.setApplicationDescription("Renders the interface's screens at moments of the demo drive.");
  parser.addHelpOption();
  parser.addPositionalArgument("out_dir", "Directory for the pictures.");
  parser.addOptions({
      {"list", "List the screens and exit (alone)."},
      {"only", "Only these screens (comma-separated names).", "names"},
      {"size", "Window size; may be given more than once (default 2160x1080 and 1920x1080).", "WxH"},
      {"scale", "Scale of the saved pictures (0 < F <= 1).", "F", "1"},
      {"language", "Language of the screens: a code of languages.json.", "CODE", "main_en"},
  });
  parser.process(app);

  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  std::vector<Screen> screens;
  std::string bad;
  if (!select_screens(parser.value("only").toStdString(), &screens, &bad)) {
    std::fprintf(stderr, "screen_gallery: no screen named \"%s\" (see --list)\n", bad.c_str());
    return 2;
  }
  std::vector<QSize> sizes;
  QString bad_size;
  if (!parsePanelSizes(parser.values("size"), &sizes, &bad_size)) {
    std::fprintf(stderr, "screen_gallery: bad size \"%s\"\n", qPrintable(bad_size));
    return 2;
  }
  bool scale_ok = false;
  const double scale = parser.value("scale").toDouble(&scale_ok);
  if (!scale_ok || !(scale > 0 && scale <= 1)) {
    std::fprintf(stderr, "screen_gallery: bad scale \"%s\"\n", qPrintable(parser.value("scale")));
    return 2;
  }
  const QString language = parser.value("language");
  if (!getSupportedLanguages().values().contains(language)) {
    std::fprintf(stderr, "screen_gallery: \"%s\" is not a language of languages.json (%s)\n", qPrintable(language),
                 qPrintable(getSupportedLanguages().values().join(", ")));
    return 2;
  }
  const QString out_dir = parser.positionalArguments().first();
  if (!QDir().mkpath(out_dir)) {
    std::fprintf(stderr, "screen_gallery: cannot create %s\n", qPrintable(out_dir));
    return 1;
  }

  // Each picture is rendered by a process of its own: nothing a picture
  // leaves behind in the process (font and glyph caches among others) can
  // then change the next one, so a picture is the same whichever others are
  // rendered with it.
  if (screens.size() * sizes.size() > 1) {
    int failed = 0;
    for (const QSize &size : sizes) {
      for (const Screen &s : screens) {
        if (interrupted) return 130;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {out_dir, "--only", s.name, "--size", QString("%1x%2").arg(size.width()).arg(size.height()),
                     "--scale", parser.value("scale"), "--language", language});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
          failed++;
        }
      }
    }
    return interrupted ? 130 : failed ? 1 : 0;
  }

  // A private bus and parameter store, removed at the end, also when the
  // display goes away under us (Qt then ends the process with exit()).
  static PrivateEnv env;
  const Screen &s = screens.front();
  const QSize size = sizes.front();
  QImage image = Gallery(language).render(s, size);
  pin_gl_driver();
  if (scale != 1) image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QString path = QString("%1/%2_%3x%4.png").arg(out_dir, s.name).arg(size.width()).arg(size.height());
  if (image.isNull() || !image.save(path, "PNG")) {
    std::fprintf(stderr, "screen_gallery: could not write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("%s\n", qPrintable(path));
  return 0;
}
