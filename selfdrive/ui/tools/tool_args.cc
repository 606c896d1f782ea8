/*
 * Lets a tool's main settle its arguments, then look for a display, and exit early before any
 * window system is opened.
 */
#include "selfdrive/ui/tools/tool_args.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int parseToolArguments(QCommandLineParser &parser, int argc, char **argv, const std::function<QString()> &check) {
  // Destroyed on return, which leaves room for the caller's QApplication: Qt allows one
  // application object at a time.
  QCoreApplication args(argc, argv);
  const bool parsed = parser.parse(args.arguments());
  if (parsed && parser.isSet("help")) {
    std::printf("%s", qPrintable(parser.helpText()));
    return 0;
  }
  QString error = parsed ? QString() : parser.errorText();
  // Skipped after a parse error, so check only sees values that parsed.
  if (error.isEmpty() && check) error = check();
  if (error.isEmpty()) return -1;
  std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()), qPrintable(error),
               qPrintable(parser.helpText()));
  return 2;
}

bool haveDisplay(const char *argv0, bool opengl) {
  // Only the variables are tested; no connection is tried.
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      (!opengl && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))) {
    return true;
  }
  std::fprintf(stderr, "%s: needs a display%s; run it as tools/with_xvfb.sh %s ...\n",
               qPrintable(QFileInfo(QString::fromLocal8Bit(argv0)).fileName()), opengl ? " with OpenGL" : "", argv0);
  return false;
}
