#pragma once

#include <QCommandLineParser>
#include <QString>
#include <functional>

// The arguments of a tool that shows windows, read before any display is
// opened: --help and a mistake need none. `check` looks at the parsed values
// and returns what is wrong with them, or an empty text. Returns -1 when the
// tool goes on, otherwise the status to exit with (0 after the usage for
// --help, 2 after the mistake and the usage on standard error).
int parseToolArguments(QCommandLineParser &parser, int argc, char **argv, const std::function<QString()> &check = {});

// False, after saying how to run the tool under tools/with_xvfb.sh, when
// there is no display to open. A tool that can draw without OpenGL also runs
// on a platform chosen with QT_QPA_PLATFORM (offscreen).
bool haveDisplay(const char *argv0, bool opengl);
