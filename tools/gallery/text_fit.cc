// Finds every text of the gallery's screens that does not fit, in each
// language and at each panel size:
//
//   text_fit [--language CODE]... [--size WxH]... [--only NAMES] [--sheets DIR]
//
// One process stages every screen once per language, at the first size,
// and checks its widgets and painted texts while they are on the screen
// (see text_fit_check.h); then, the screen still up, its windows at each
// further size. Prints one line per misfit and exits with 1 when anything
// does not fit. Only with --sheets are the screens painted and pictured
// for a contact sheet per language (DIR/CODE.png: the screens at the first
// size, in a grid). Needs a display with OpenGL: tools/text_fit.sh runs it
// on a private one.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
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
// The screen's windows (the visible top-level ones of the panel's size) at
// another panel size, laid out again. Not painted: the check repaints what
// it measures.
void resizeWindows(QSize from, QSize to) {
  QWidgetList windows;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->size() == from) windows << w;
  }
  for (QWidget *w : windows) {
    w->setUpdatesEnabled(false);
    if (w->minimumSize() == w->maximumSize()) {
      w->setFixedSize(to);
    } else {
      w->resize(to);
    }
  }
  // Layouts run from posted events, and may post more.
  for (int i = 0; i < 3; i++) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  for (QWidget *w : windows) w->setUpdatesEnabled(true);
}

// The misfits of the screen on display at each size, the first one as it
// was staged. The screen stays at the last size: what follows the picture
// (a dialog closed, the window destroyed) does not depend on it.
std::vector<std::vector<TextMisfit>> checkAtSizes(const std::vector<QSize> &sizes) {
  std::vector<std::vector<TextMisfit>> found(sizes.size());
  for (size_t i = 0; i < sizes.size(); i++) {
    if (i > 0) resizeWindows(sizes[i - 1], sizes[i]);
    found[i] = findTextMisfits();
  }
  return found;
}

// Screens whose texts are all checked on another screen of the same run:
// the driver preview shows a text only before its first frame, as
// driver_view_starting does, and the robot body shows none; the screens in
// German show what the German run's own screens show.
bool textsCheckedElsewhere(const Screen &s) {
  switch (s.action) {
    case Screen::DRIVER_VIEW:
    case Screen::DRIVER_VIEW_RHD:
    case Screen::BODY:
    case Screen::BODY_RECORDING:
    case Screen::SETTINGS_PANEL_DE:
      return true;
    default:
      return QByteArray(s.name).endsWith("_de");
  }
}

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
  // As the interface does: no multisampling on a CPU renderer, where it
  // costs a pass per sample and changes no text.
  fitSurfaceFormatToRenderer();
  initResources();
  loadFonts();

  QCommandLineParser parser;
  parser.setApplicationDescription("Finds the texts of the gallery's screens that do not fit.");
  parser.addHelpOption();
  parser.addOptions({
      {"language", "A languages.json code; may be given more than once (default: every language).", "CODE"},
      {"size", "Window size; may be given more than once (default 2160x1080 and 1920x1080).", "WxH"},
      {"only", "Only these screens (comma-separated names).", "names"},
      {"sheets", "Also picture the screens: a contact sheet per language in DIR (CODE.png).", "DIR"},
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
  setPictures(!sheets.isEmpty());
  // Every screen for the sheets and every screen asked for by name.
  if (!pictures() && !parser.isSet("only")) {
    screens.erase(std::remove_if(screens.begin(), screens.end(), textsCheckedElsewhere), screens.end());
  }
  if (!sheets.isEmpty() && !QDir().mkpath(sheets)) {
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
    for (const Screen &s : screens) {
      std::vector<std::vector<TextMisfit>> found;
      bool reached = false;
      setCaptureHook([&] {
        reached = true;
        found = checkAtSizes(sizes);
      });
      const QImage image = gallery.render(s, sizes.front());
      setCaptureHook(nullptr);
      if (!reached || (pictures() && image.isNull())) {
        std::fprintf(stderr, "text_fit: %s %s: the screen was not reached\n", s.name, qPrintable(code));
        failed++;
      }
      for (size_t i = 0; i < found.size(); i++) {
        const QString size_name = QString("%1x%2").arg(sizes[i].width()).arg(sizes[i].height());
        for (const TextMisfit &m : found[i]) {
          std::printf("%s %s %s %s %s \"%s\" %d px\n", s.name, qPrintable(code), qPrintable(size_name),
                      qPrintable(m.what), qPrintable(m.where), qPrintable(QString(m.text).replace('\n', "\\n")),
                      m.pixels);
          misfits++;
        }
      }
      std::fflush(stdout);
      if (pictures()) shots.emplace_back(s.name, image.scaledToWidth(THUMB_WIDTH, Qt::SmoothTransformation));
    }
    const QString path = sheets + "/" + code + ".png";
    if (pictures() && !contactSheet(shots).save(path, "PNG")) {
      std::fprintf(stderr, "text_fit: could not write %s\n", qPrintable(path));
      failed++;
    }
  }
  const size_t staged = languages.size() * screens.size();
  std::fprintf(
      stderr,
      "text_fit: %zu screens staged and checked at %zu sizes in %.0f s (%.2f s each), %d texts that do not fit\n",
      staged, sizes.size(), clock.elapsed() / 1000.0, clock.elapsed() / 1000.0 / std::max<size_t>(1, staged), misfits);
  return misfits || failed ? 1 : 0;
}
