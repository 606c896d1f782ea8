#include "selfdrive/ui/qt/qt_window.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QSocketNotifier>
#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>

#include "common/swaglog.h"
#include "selfdrive/ui/qt/widgets/gl_renderer.h"
#include "system/hardware/dovra/hardware.h"

namespace {

int quit_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void sigTermHandler(int sig) {
  signal(sig, SIG_DFL);
  if (quit_pipe[1] >= 0) {
    char c = 1;
    (void)!write(quit_pipe[1], &c, 1);
  }
}

}  // namespace

QSize mainWindowSize(int screen_width) {
  bool ok = false;
  float scale = qEnvironmentVariable("SCALE").toFloat(&ok);
  if (!ok || !std::isfinite(scale) || scale <= 0) scale = 1.0f;
  bool wide = (screen_width >= 2160) ^ qEnvironmentVariableIsSet("INVERT_WIDTH");
  return QSize(std::lround((wide ? 2160 : 1920) * scale), std::lround(1080 * scale));
}

void setMainWindow(QWidget *w) {
  QScreen *screen = QGuiApplication::primaryScreen();
  w->setFixedSize(mainWindowSize(screen ? screen->size().width() : 1920));
  w->show();
}

extern "C" {
void set_main_window(void *w) { setMainWindow((QWidget *)w); }
}

void setQtSurfaceFormat() {
  QSurfaceFormat fmt;
  // OpenGL ES works under X11 (device and Xvfb) but aborts on the offscreen
  // platform, which has no OpenGL at all.
  if (qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen") {
    fmt.setRenderableType(QSurfaceFormat::OpenGLES);
  }
  fmt.setSamples(16);
  QSurfaceFormat::setDefaultFormat(fmt);
}

int surfaceSamplesFor(const QString &renderer) {
  // On the CPU each sample is shaded and stored there.
  return isSoftwareRenderer(renderer) ? 0 : 16;
}

void fitSurfaceFormatToRenderer() {
  QSurfaceFormat fmt = QSurfaceFormat::defaultFormat();
  bool forced = false;
  const int wanted = qEnvironmentVariableIntValue("LANVIK_GL_SAMPLES", &forced);
  QString renderer;
  if (!forced) {
    QOpenGLContext ctx;
    ctx.setFormat(fmt);
    QOffscreenSurface surface;
    surface.setFormat(fmt);
    surface.create();
    // No OpenGL at all (the offscreen platform): nothing is drawn with it,
    // and the format stays as it is. Said as a warning: the renderer line is
    // what a report of a slow or blank screen starts from.
    if (!ctx.create() || !ctx.makeCurrent(&surface)) {
      LOGW("OpenGL surfaces with %d samples (no OpenGL context: the renderer probe failed)", fmt.samples());
      return;
    }
    renderer = QString::fromLatin1(reinterpret_cast<const char *>(ctx.functions()->glGetString(GL_RENDERER)));
    ctx.doneCurrent();
  }
  const int samples = forced ? std::max(0, wanted) : surfaceSamplesFor(renderer);
  LOG("OpenGL surfaces with %d samples (renderer \"%s\"%s)", samples, qPrintable(renderer),
      forced ? ", LANVIK_GL_SAMPLES" : "");
  if (samples == fmt.samples()) return;
  fmt.setSamples(samples);
  // Qt warns of any new default format once the shared context exists (it
  // is made with the application); only the sample count changes here, which
  // sharing textures between contexts does not depend on.
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &msg) {
    if (!msg.startsWith(QLatin1String("Warning: Setting a new default format")) && previous) {
      previous(type, context, msg);
    }
  });
  QSurfaceFormat::setDefaultFormat(fmt);
  qInstallMessageHandler(previous);
}

void initApp(int argc, char *argv[]) {
  (void)argc;
  (void)argv;
  HardwareDovra::set_display_power(true);
  HardwareDovra::set_brightness(65);

  if (quit_pipe[0] < 0 && pipe2(quit_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    quit_pipe[0] = quit_pipe[1] = -1;
  }
  signal(SIGINT, sigTermHandler);
  signal(SIGTERM, sigTermHandler);

  setQtSurfaceFormat();
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void installQuitOnSignal() {
  if (quit_pipe[0] < 0) return;
  auto *notifier = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char buf[16];
    while (read(quit_pipe[0], buf, sizeof(buf)) > 0) {
    }
    qApp->quit();
  });
}

void swagLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
  static const std::map<QtMsgType, int> levels = {
      {QtMsgType::QtDebugMsg, CLOUDLOG_DEBUG},     {QtMsgType::QtInfoMsg, CLOUDLOG_INFO},
      {QtMsgType::QtWarningMsg, CLOUDLOG_WARNING}, {QtMsgType::QtCriticalMsg, CLOUDLOG_ERROR},
      {QtMsgType::QtFatalMsg, CLOUDLOG_CRITICAL},
  };
  auto it = levels.find(type);
  int level = it != levels.end() ? it->second : CLOUDLOG_ERROR;
  std::string file, function;
  if (context.file != nullptr) file = context.file;
  if (context.function != nullptr) function = context.function;
  auto bts = msg.toUtf8();
  cloudlog_e(level, file.c_str(), context.line, function.c_str(), "%s", bts.constData());
}
