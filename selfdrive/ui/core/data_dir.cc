#include "selfdrive/ui/core/data_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

QString installedDataDir(const QString &exe_dir) {
  // LV_DATA_FROM_BIN is the install layout's path from bin/ to the data
  // (set by the build from GNUInstallDirs).
  const QString dir = QDir::cleanPath(exe_dir + "/" + LV_DATA_FROM_BIN);
  return QFileInfo(dir).isDir() ? dir : QString();
}

QString dataPath(const char *env, const QString &installed_relative, const QString &device_default) {
  if (qEnvironmentVariableIsSet(env)) return qEnvironmentVariable(env);
  // The executable's own place, not the application's (there may be none
  // yet: translations load before it exists), and once: it does not move.
  static const QString installed = installedDataDir(QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path());
  return installed.isEmpty() ? device_default : installed + "/" + installed_relative;
}
