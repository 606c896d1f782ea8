#include "selfdrive/ui/core/util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

#include "common/params.h"
#include "common/swaglog.h"
#include "lanvik_version.h"
#include "selfdrive/ui/core/data_dir.h"

// The device's process manager writes the installed software's version;
// without it (a PC, an installed package) the build's own.
QString getVersion() {
  static const QString version = [] {
    const QString stored = QString::fromStdString(Params().get("Version"));
    return stored.isEmpty() ? QStringLiteral(LV_VERSION) : stored;
  }();
  return version;
}

QString getBrand() { return Params().getBool("Passive") ? QStringLiteral("dashcam") : QStringLiteral("quarvex"); }

QString getUserAgent() { return "lanvik-" + getVersion(); }

std::optional<QString> getDongleId() {
  // The id goes into backend paths and tokens: letters and digits only.
  static const QRegularExpression valid(QRegularExpression::anchoredPattern("[A-Za-z0-9]{1,64}"));
  QString id = QString::fromStdString(Params().get("DongleId"));
  if (id != "UnregisteredDevice" && valid.match(id).hasMatch()) {
    return id;
  }
  return {};
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 max_bytes, QString *why) {
  auto fail = [&](const QString &reason) -> std::optional<QByteArray> {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  // Non-blocking: opening a FIFO for reading would wait for a writer.
  const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(QString::fromUtf8(strerror(errno)));
  struct stat st = {};
  QByteArray data;
  QString reason;
  if (fstat(fd, &st) != 0) {
    reason = QString::fromUtf8(strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    reason = "not a regular file";
  } else if (st.st_size > max_bytes) {
    reason = QString("larger than %1 bytes").arg(max_bytes);
  } else {
    // One byte past the cap tells a file that grew since fstat.
    data.resize(int(max_bytes) + 1);
    qint64 got = 0;
    while (got < data.size()) {
      const ssize_t n = read(fd, data.data() + got, size_t(data.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = QString::fromUtf8(strerror(errno));
        break;
      }
      if (n == 0) break;
      got += n;
    }
    if (reason.isEmpty() && got > max_bytes) reason = QString("larger than %1 bytes").arg(max_bytes);
    data.resize(int(got));
  }
  close(fd);
  if (!reason.isEmpty()) return fail(reason);
  return data;
}

// An installed interface reads share/lanvik/{assets,translations} instead of
// the device's places (data_dir.h); the variables still come first.
QString assetPath(const QString &relative) {
  return dataPath("LANVIK_ASSETS_DIR", "assets", "../assets") + "/" + relative;
}

void loadFonts() {
  for (const char *font :
       {"NotoSansCJKtc-Regular.otf", "NotoSansCJKtc-Medium.otf", "NotoSansCJKtc-Bold.otf", "Inter-Black.ttf",
        "Inter-Bold.ttf", "Inter-ExtraBold.ttf", "Inter-ExtraLight.ttf", "Inter-Medium.ttf", "Inter-Regular.ttf",
        "Inter-SemiBold.ttf", "Inter-Thin.ttf", "JetBrainsMono-Medium.ttf"}) {
    QFontDatabase::addApplicationFont(assetPath(QString("fonts/") + font));
  }
  // What the interface's fonts have no glyph for comes from Noto by Qt's
  // fallback (fontconfig would take any font with the glyph); Han
  // characters in the shapes of the language's own variant; Arabic in its
  // user-interface cut, whose line fits where Inter's does.
  const QLocale locale;
  const QString cjk = locale.language() == QLocale::Japanese                 ? "Noto Sans CJK JP"
                      : locale.language() == QLocale::Korean                 ? "Noto Sans CJK KR"
                      : locale.script() == QLocale::TraditionalChineseScript ? "Noto Sans CJK TC"
                                                                             : "Noto Sans CJK SC";
  for (const char *family : {"Inter", "Open Sans", "JetBrains Mono"}) {
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, {"Noto Sans Arabic UI", cjk});
  }
}

QString translationsPath(const QString &relative) {
  const QString root = dataPath("LANVIK_TRANSLATIONS_DIR", "translations", "translations");
  return relative.isEmpty() ? root : root + "/" + relative;
}

QMap<QString, QString> getSupportedLanguages() {
  QFile f(translationsPath("languages.json"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
  QMap<QString, QString> map;
  for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
    map[it.key()] = it.value().toString();
  }
  return map;
}

QString timeAgo(const QDateTime &date) {
  qint64 diff = date.secsTo(QDateTime::currentDateTimeUtc());

  QString s;
  if (diff < 60) {
    s = QObject::tr("now");
  } else if (diff < 60 * 60) {
    int minutes = diff / 60;
    s = QObject::tr("%n minute(s) ago", "", minutes);
  } else if (diff < 60 * 60 * 24) {
    int hours = diff / (60 * 60);
    s = QObject::tr("%n hour(s) ago", "", hours);
  } else if (diff < 3600 * 24 * 7) {
    int days = diff / (60 * 60 * 24);
    s = QObject::tr("%n day(s) ago", "", days);
  } else {
    // In the language's own order and month names.
    s = QLocale().toString(date.date(), QLocale::ShortFormat);
  }
  return s;
}

bool putParam(Params &params, const std::string &key, const std::string &value) {
  const int r = params.put(key, value);
  // A write that only could not be synced is made: readers see it.
  if (r != PARAMS_OK && r != PARAMS_NOT_DURABLE) {
    LOGE("could not write %s (error %d)", key.c_str(), r);
    return false;
  }
  return true;
}
