#pragma once

#include <QString>
#include <QWidget>

// Sizes the top-level window to the panel (2160 or 1920 x 1080, SCALE and
// INVERT_WIDTH applied) and shows it.
void setMainWindow(QWidget *w);
// The window size setMainWindow picks for a screen of that width.
QSize mainWindowSize(int screen_width);

// Process set-up before the QApplication exists: display on at 65 %,
// SIGINT/SIGTERM handling, OpenGL surface format, shared GL contexts.
void initApp(int argc, char *argv[]);
void setQtSurfaceFormat();
// Routes Qt's own log messages into the structured log.
void swagLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
// After the QApplication exists: turns the flag set by the signal handler
// into an orderly quit of the event loop.
void installQuitOnSignal();

extern "C" {
void set_main_window(void *w);
}
