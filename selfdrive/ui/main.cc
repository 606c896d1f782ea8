/*
 * Takes the process from its arguments to its exit status. A lone --version or --help is answered
 * at once; otherwise process-wide set-up, the application object, the language and the main window
 * follow in turn, and the event loop runs until something quits it. The loop's code is returned,
 * so the 18 of a language change reaches the process manager.
 */
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "common/params.h"
#include "common/swaglog.h"
#include "lanvik_version.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/window.h"

int main(int argc, char *argv[]) {
  // Answered before anything touches the display, the store or the bus;
  // other arguments are Qt's (-platform, ...).
  if (argc == 2 && (strcmp(argv[1], "--version") == 0 || strcmp(argv[1], "--help") == 0)) {
    if (strcmp(argv[1], "--help") == 0) {
      printf(
          "usage: %s [Qt options]\n"
          "The driver-assistance interface, full-screen. Settings come from the parameter store and the\n"
          "environment (LANVIK_PARAMS_DIR, LANVIK_PREFIX, LANVIK_ASSETS_DIR, ...: see the README).\n",
          argv[0]);
    }
    // Reached for --help too, which prints the usage first and then this line.
    printf("lanvik-ui %s\n", LV_VERSION);
    return 0;
  }
  setpriority(PRIO_PROCESS, 0, -20);

  qInstallMessageHandler(swagLogMessageHandler);
  initApp(argc, argv);

  installTrustStore();

  QApplication a(argc, argv);
  initResources();
  installQuitOnSignal();
  fitSurfaceFormatToRenderer();
  // Before any widget: widgets take the layout direction they are made with.
  QTranslator translator;
  installLanguage(translator, QString::fromStdString(Params().get("LanguageSetting")));

  MainWindow w;
  setMainWindow(&w);
  // Installed on the application, the filter passes events through w before their own receivers
  // get them.
  a.installEventFilter(&w);
  return a.exec();
}
