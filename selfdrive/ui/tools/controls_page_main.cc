// The settings rows and dialogs on one page, to try them with a mouse and a
// PC keyboard:
//   controls_page [--size WxH] [--open SCREEN]
// Bound rows read and write the parameter store under LANVIK_PARAMS_DIR (or
// /data/params). Each closed dialog prints its result as a line
// (`getText: "abc"`, `getText: null`, `confirm: true`, ...). --open opens
// that gallery screen's dialog at once, in the screen's state (dialog_confirm,
// keyboard_upper, ...; see --help), and exits when it closes. Assets come from LANVIK_ASSETS_DIR
// or ../assets, translations from LANVIK_TRANSLATIONS_DIR or translations/.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "common/params.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/tools/controls_page.h"
#include "selfdrive/ui/tools/tool_args.h"

int main(int argc, char *argv[]) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Settings rows and dialogs on one page. Needs a display: run it as "
      "tools/with_xvfb.sh controls_page ... where there is none.");
  parser.addHelpOption();
  parser.addOptions({
      {"size", "Window size (default: the panel's).", "WxH"},
      {"open", "Open this screen's dialog and exit when it closes: " + ControlsPage::SCREENS.join(", ") + ".",
       "screen"},
  });
  int w = 0, h = 0;
  const int status = parseToolArguments(parser, argc, argv, [&]() -> QString {
    if (parser.isSet("size")) {
      const QStringList wh = parser.value("size").split('x');
      w = wh.value(0).toInt();
      h = wh.value(1).toInt();
      if (wh.size() != 2 || w < 200 || h < 200 || w > 4000 || h > 4000) {
        return "bad size \"" + parser.value("size") + "\"";
      }
    }
    if (parser.isSet("open") && !ControlsPage::isScreen(parser.value("open"))) {
      return "no dialog screen \"" + parser.value("open") + "\"";
    }
    return {};
  });
  if (status >= 0) return status;
  if (!haveDisplay(argv[0], false)) return 2;

  qInstallMessageHandler(swagLogMessageHandler);
  QApplication app(argc, argv);
  QTranslator translator;
  // English is a translation too: it has the plural forms.
  const QString language = QString::fromStdString(Params().get("LanguageSetting"));
  installLanguage(translator, language.isEmpty() ? "main_en" : language);
  initResources();
  loadFonts();

  ControlsPage page;
  QObject::connect(&page, &ControlsPage::result, [](const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
  });
  page.setWindowTitle("controls");
  if (parser.isSet("size")) {
    page.setFixedSize(w, h);
    page.show();
  } else {
    setMainWindow(&page);
  }

  if (parser.isSet("open")) {
    const QString screen = parser.value("open");
    // The dialog in its screen's state once it is up.
    QTimer::singleShot(300, &page, [&] {
      if (QWidget *dialog = QApplication::activeModalWidget()) ControlsPage::stage(screen, dialog);
    });
    QTimer::singleShot(0, &page, [&] {
      page.open(screen);
      app.quit();
    });
  }
  return app.exec();
}
