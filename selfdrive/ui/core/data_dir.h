#pragma once

#include <QString>

// Where the interface's read-only files (assets, translations, offroad alert
// definitions) are. An installed interface (bin/lanvik-ui) finds them in
// share/lanvik beside its bin/ directory; on the device and in a build tree
// they keep their places relative to the working directory.

// The installed data directory for an executable in exe_dir ("<prefix>/bin"
// gives "<prefix>/share/lanvik"), or an empty string when there is none.
QString installedDataDir(const QString &exe_dir);

// The file or directory named by the environment variable env when it is
// set; else installed_relative inside this executable's installed data
// directory when there is one; else device_default.
QString dataPath(const char *env, const QString &installed_relative, const QString &device_default);
