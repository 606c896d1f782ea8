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
// After the QApplication exists and before any GL widget: the multisampling
// the renderer can afford. A GPU gets the 16 samples setQtSurfaceFormat asks
// for; a software rasterizer none (it shades and keeps every sample on the
// CPU: 16 of them at 2160x1080 cost over 300 MB and most of the frame
// rate). LANVIK_GL_SAMPLES sets the count instead.
void fitSurfaceFormatToRenderer();
int surfaceSamplesFor(const QString &renderer);
// Routes Qt's own log messages into the structured log.
void swagLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
// After the QApplication exists: turns the flag set by the signal handler
// into an orderly quit of the event loop.
void installQuitOnSignal();

extern "C" {
void set_main_window(void *w);
}
