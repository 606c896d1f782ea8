// Finds every text of the gallery's screens that does not fit, in each
// language and at each panel size:
//
//   text_fit [--language CODE]... [--size WxH]... [--only NAMES] [--sheets DIR]
//
// One process renders every screen once per language and size and checks
// its widgets and painted texts while they are on the screen (see
// text_fit_check.h). Prints one line per misfit, writes a contact sheet per
// language (DIR/CODE.png: the screens at the first size, in a grid) and
// exits with 1 when anything does not fit. Needs a display with OpenGL:
// tools/text_fit.sh runs it on a private one.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <cstdio>
#include <string>

#include "common/private_env.h"
#include "selfdrive/ui/core/util.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/text_fit_check.h"

namespace {

const int SHEET_COLUMNS = 6;
const int THUMB_WIDTH = 360;
const int CAPTION_HEIGHT = 30;

// The screens in a grid, each with its name under it.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &shots) {
  if (shots.empty()) return {};
  const QSize first = shots.front().second.size();
  const int thumb_h = THUMB_WIDTH * first.height() / std::max(1, first.width());
  const int cell_h = thumb_h + CAPTION_HEIGHT;
  const int rows = (int(shots.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
  QImage sheet(SHEET_COLUMNS * THUMB_WIDTH, rows * cell_h, QImage::Format_RGB32);
  sheet.fill(QColor(0x20, 0x20, 0x20));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("Inter");
  font.setPixelSize(18);
  p.setFont(font);
  p.setPen(Qt::white);
  for (size_t i = 0; i < shots.size(); i++) {
    const QRect cell((int(i) % SHEET_COLUMNS) * THUMB_WIDTH, (int(i) / SHEET_COLUMNS) * cell_h, THUMB_WIDTH, cell_h);
    if (!shots[i].second.isNull()) p.drawImage(QRect(cell.topLeft(), QSize(THUMB_WIDTH, thumb_h)), shots[i].second);
    p.drawText(QRect(cell.left() + 6, cell.top() + thumb_h, THUMB_WIDTH - 12, CAPTION_HEIGHT),
               Qt::AlignLeft | Qt::AlignVCenter, shots[i].first);
  }
  return sheet;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("LANVIK_HARDWARE", "pc");
  // Never the machine's D-Bus: the screens that need one start their own.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lanvik-gallery-has-no-system-bus");
  qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  qputenv("LANVIK_OFFROAD_ALERTS", BUILT_ALERTS_FILE);
  const char *usage =
      "usage: text_fit [--language CODE]... [--size WxH]... [--only NAMES] [--sheets DIR]\n"
      "needs a display with OpenGL; run it as tools/text_fit.sh (or tools/with_xvfb.sh %s ...)\n";
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    bool help = false;
    for (int i = 1; i < argc; i++) help = help || std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h";
    std::fprintf(help ? stdout : stderr, usage, argv[0]);
    return help ? 0 : 2;
  }
  setQtSurfaceFormat();
  if (!qEnvironmentVariableIsSet("LANVIK_CAMERA_YUV")) qputenv("LANVIK_CAMERA_YUV", "gpu");
  QApplication app(argc, argv);
  initResources();
  loadFonts();

  QCommandLineParser parser;
  parser.setApplicationDescription("Finds the texts of the gallery's screens that do not fit.");
  parser.addHelpOption();
  parser.addOptions({
      {"language", "A languages.json code; may be given more than once (default: every language).", "CODE"},
      {"size", "Window size; may be given more than once (default 2160x1080 and 1920x1080).", "WxH"},
      {"only", "Only these screens (comma-separated names).", "names"},
      {"sheets", "Directory for the contact sheets (CODE.png).", "DIR", "text_fit"},
  });
  parser.process(app);
  if (!parser.positionalArguments().isEmpty()) parser.showHelp(2);

  const QStringList listed = getSupportedLanguages().values();
  const QStringList languages = parser.isSet("language") ? parser.values("language") : listed;
  for (const QString &code : languages) {
    // Also a file name (the sheet): listed codes only.
    if (!listed.contains(code)) {
      std::fprintf(stderr, "text_fit: \"%s\" is not a language of languages.json (%s)\n", qPrintable(code),
                   qPrintable(listed.join(", ")));
      return 2;
    }
  }
  std::vector<Screen> screens;
  std::string bad;
  if (!select_screens(parser.value("only").toStdString(), &screens, &bad)) {
    std::fprintf(stderr, "text_fit: no screen named \"%s\"\n", bad.c_str());
    return 2;
  }
  std::vector<QSize> sizes;
  QString bad_size;
  if (!parsePanelSizes(parser.values("size"), &sizes, &bad_size)) {
    std::fprintf(stderr, "text_fit: bad size \"%s\"\n", qPrintable(bad_size));
    return 2;
  }
  const QString sheets = parser.value("sheets");
  if (!QDir().mkpath(sheets)) {
    std::fprintf(stderr, "text_fit: cannot create %s\n", qPrintable(sheets));
    return 1;
  }

  static PrivateEnv env;
  Gallery gallery(languages.front());
  int misfits = 0, failed = 0;
  QElapsedTimer clock;
  clock.start();
  for (const QString &code : languages) {
    gallery.setLanguage(code);
    std::vector<std::pair<QString, QImage>> shots;
    for (const QSize &size : sizes) {
      const QString size_name = QString("%1x%2").arg(size.width()).arg(size.height());
      for (const Screen &s : screens) {
        std::vector<TextMisfit> found;
        setCaptureHook([&found] {
          for (TextMisfit &m : findTextMisfits()) found.push_back(std::move(m));
        });
        const QImage image = gallery.render(s, size);
        setCaptureHook(nullptr);
        if (image.isNull()) {
          std::fprintf(stderr, "text_fit: %s %s %s: no picture\n", s.name, qPrintable(code), qPrintable(size_name));
          failed++;
        }
        for (const TextMisfit &m : found) {
          std::printf("%s %s %s %s %s \"%s\" %d px\n", s.name, qPrintable(code), qPrintable(size_name),
                      qPrintable(m.what), qPrintable(m.where), qPrintable(QString(m.text).replace('\n', "\\n")),
                      m.pixels);
          misfits++;
        }
        std::fflush(stdout);
        if (&size == &sizes.front()) {
          shots.emplace_back(s.name, image.scaledToWidth(THUMB_WIDTH, Qt::SmoothTransformation));
        }
      }
    }
    const QString path = sheets + "/" + code + ".png";
    if (!contactSheet(shots).save(path, "PNG")) {
      std::fprintf(stderr, "text_fit: could not write %s\n", qPrintable(path));
      failed++;
    }
  }
  const size_t renders = languages.size() * sizes.size() * screens.size();
  std::fprintf(stderr, "text_fit: %zu screens rendered in %.0f s (%.2f s each), %d texts that do not fit\n", renders,
               clock.elapsed() / 1000.0, clock.elapsed() / 1000.0 / std::max<size_t>(1, renders), misfits);
  return misfits || failed ? 1 : 0;
}
