#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTranslator>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/widgets/resources.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "selfdrive/ui/qt/window.h"

int main(int argc, char *argv[]) {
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
  a.installEventFilter(&w);
  return a.exec();
}
