/*
 * Helpers shared by the Qt UI: identity strings read from Params, bounded file reads, asset and
 * translation paths, and small drawing, image, time and layout routines. They are free functions
 * that keep almost no state; only the version string is cached. Bad input mostly comes back as an
 * empty value, such as an empty optional, map or pixmap, so callers check the result. Fonts and
 * languages are found through the two path helpers, whose roots can be set from the environment.
 */
#include "selfdrive/ui/qt/util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

#include "common/params.h"
#include "common/swaglog.h"

// Params is read on the first call only, so a later change of the stored value is not seen until
// the process restarts. The user agent string inherits this.
QString getVersion() {
  static QString version = QString::fromStdString(Params().get("Version"));
  return version;
}

QString getBrand() { return Params().getBool("Passive") ? QStringLiteral("dashcam") : QStringLiteral("quarvex"); }

QString getUserAgent() { return "lanvik-" + getVersion(); }

// The pattern is anchored at both ends, so one foreign character rejects the whole id. An unset id
// reads as an empty string and fails the one-character minimum.
std::optional<QString> getDongleId() {
  // The id goes into backend paths and tokens: letters and digits only.
  static const QRegularExpression valid(QRegularExpression::anchoredPattern("[A-Za-z0-9]{1,64}"));
  QString id = QString::fromStdString(Params().get("DongleId"));
  if (id != "UnregisteredDevice" && valid.match(id).hasMatch()) {
    return id;
  }
  return {};
}

// On success `why` is left untouched, and an empty file gives an empty array, not nullopt. The
// buffer size goes through int, so max_bytes has to stay below the int maximum.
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
  // Checking the open descriptor, not the path, ensures that the file examined is the one read,
  // even if the path is replaced meanwhile.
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
    // A read may return fewer bytes than asked, so it repeats until end of file or a full buffer.
    // With a cap of 10 the buffer holds 11, and got == 11 means the file is too large.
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
  // Every path after a successful open comes through here; errno was already turned into text,
  // since close could overwrite it.
  close(fd);
  if (!reason.isEmpty()) return fail(reason);
  return data;
}

// The default root is relative to the working directory of the process.
QString assetPath(const QString &relative) {
  QString root = qEnvironmentVariable("LANVIK_ASSETS_DIR", "../assets");
  return root + "/" + relative;
}

void loadFonts() {
  for (const char *font :
       {"NotoSansCJKtc-Regular.otf", "NotoSansCJKtc-Medium.otf", "NotoSansCJKtc-Bold.otf", "Inter-Black.ttf",
        "Inter-Bold.ttf", "Inter-ExtraBold.ttf", "Inter-ExtraLight.ttf", "Inter-Medium.ttf", "Inter-Regular.ttf",
        "Inter-SemiBold.ttf", "Inter-Thin.ttf", "JetBrainsMono-Medium.ttf"}) {
    QFontDatabase::addApplicationFont(assetPath(QString("fonts/") + font));
  }
}

QString translationsPath(const QString &relative) {
  QString root = qEnvironmentVariable("LANVIK_TRANSLATIONS_DIR", "translations");
  return relative.isEmpty() ? root : root + "/" + relative;
}

// A missing file and malformed JSON both give an empty map.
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

void configFont(QPainter &p, const QString &family, int size, const QString &style) {
  // Style names differ between font builds ("SemiBold", "Semi Bold"), so
  // the common ones are chosen by weight, which every build matches.
  static const QMap<QString, int> weights = {
      {"Thin", QFont::Thin},      {"ExtraLight", QFont::ExtraLight}, {"Light", QFont::Light},
      {"Regular", QFont::Normal}, {"Medium", QFont::Medium},         {"SemiBold", QFont::DemiBold},
      {"Bold", QFont::Bold},      {"ExtraBold", QFont::ExtraBold},   {"Black", QFont::Black},
  };
  QFont f(family);
  f.setPixelSize(size);
  auto it = weights.find(style);
  if (it != weights.end()) {
    f.setWeight(it.value());
  } else {
    // Styles outside the table are matched by their exact name in the font.
    f.setStyleName(style);
  }
  p.setFont(f);
}

// The unwrapped bounds of the text serve as the rectangle in which it is laid out again with the
// flags.
QRect getTextRect(QPainter &p, int flags, const QString &text) {
  QFontMetrics fm(p.font());
  QRect init_rect = fm.boundingRect(text);
  return fm.boundingRect(init_rect, flags, text);
}

void drawRoundedRect(QPainter &painter, const QRectF &rect, qreal xRadiusTop, qreal yRadiusTop, qreal xRadiusBottom,
                     qreal yRadiusBottom) {
  qreal w_2 = rect.width() / 2;
  qreal h_2 = rect.height() / 2;

  // Each radius becomes a percentage of the half side, capped at 100. For a width of 200, a radius
  // of 30 gives 30 and a radius of 150 gives 100. The rectangle must have a non-zero width and
  // height, as both half sides are divisors.
  xRadiusTop = 100 * qMin(xRadiusTop, w_2) / w_2;
  yRadiusTop = 100 * qMin(yRadiusTop, h_2) / h_2;
  xRadiusBottom = 100 * qMin(xRadiusBottom, w_2) / w_2;
  yRadiusBottom = 100 * qMin(yRadiusBottom, h_2) / h_2;

  qreal x = rect.x();
  qreal y = rect.y();
  qreal w = rect.width();
  qreal h = rect.height();

  // These are full ellipse diameters, as arcTo takes a bounding box: 200 * 30 / 100 = 60 for a
  // radius of 30.
  qreal rxx2Top = w * xRadiusTop / 100;
  qreal ryy2Top = h * yRadiusTop / 100;
  qreal rxx2Bottom = w * xRadiusBottom / 100;
  qreal ryy2Bottom = h * yRadiusBottom / 100;

  QPainterPath path;
  // Starts at the left edge and goes clockwise. arcTo joins each arc to the previous one with a
  // straight line, so the corner order forms the top, right and bottom edges, and closing the path
  // adds the left one.
  path.arcMoveTo(x, y, rxx2Top, ryy2Top, 180);
  path.arcTo(x, y, rxx2Top, ryy2Top, 180, -90);
  path.arcTo(x + w - rxx2Top, y, rxx2Top, ryy2Top, 90, -90);
  path.arcTo(x + w - rxx2Bottom, y + h - ryy2Bottom, rxx2Bottom, ryy2Bottom, 0, -90);
  path.arcTo(x, y + h - ryy2Bottom, rxx2Bottom, ryy2Bottom, 270, -90);
  path.closeSubpath();

  painter.drawPath(path);
}

// Piecewise linear colour lookup; xp must be ascending. Values outside its range take the first or
// last colour.
QColor interpColor(float xv, std::vector<float> xp, std::vector<QColor> fp) {
  Q_ASSERT_X(xp.size() == fp.size(), "interpColor", "xp.size() == fp.size()");
  if (xp.size() != fp.size() || xp.empty()) qFatal("xp.size() == fp.size()");

  int N = xp.size();
  // hi ends at the first point not below xv, so xp[low] < xv <= xp[hi] between the ends, and
  // repeated points cannot make the divisor zero.
  int hi = 0;
  while (hi < N && xv > xp[hi]) hi++;
  int low = hi - 1;

  if (hi == N && xv > xp[low]) {
    return fp[fp.size() - 1];
  } else if (hi == 0) {
    return fp[0];
  } else {
    // With points 0 and 10, xv = 5 and red going from 0 to 100, this gives 5 * 100 / 10 + 0 = 50.
    // Fractions are cut off.
    auto lerp = [&](int a, int b) { return int((xv - xp[low]) * (b - a) / (xp[hi] - xp[low]) + a); };
    return QColor(lerp(fp[low].red(), fp[hi].red()), lerp(fp[low].green(), fp[hi].green()),
                  lerp(fp[low].blue(), fp[hi].blue()), lerp(fp[low].alpha(), fp[hi].alpha()));
  }
}

// Units are rounded down: 7199 seconds is one hour. A date in the future gives a negative
// difference and reads as "now"; from seven days on the date itself is shown.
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
    s = date.date().toString();
  }
  return s;
}

// A size with either side below 1 keeps the image's own dimensions.
QPixmap loadPixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode mode) {
  if (size.width() >= 1 && size.height() >= 1) {
    return QPixmap(fileName).scaled(size, mode, Qt::SmoothTransformation);
  }
  return QPixmap(fileName);
}

QPixmap loadBased64Image(const QByteArray &base64, const QSize &size, Qt::AspectRatioMode mode) {
  QPixmap pixmap;
  pixmap.loadFromData(QByteArray::fromBase64(base64));
  // Data that does not decode leaves the pixmap null, and it is returned that way without scaling.
  if (size.width() > 0 && size.height() > 0 && !pixmap.isNull()) {
    pixmap = pixmap.scaled(size, mode, Qt::SmoothTransformation);
  }
  return pixmap;
}

// Empties the layout but keeps the layout object itself, ready to be filled again.
void clearLayout(QLayout *layout) {
  while (layout->count() > 0) {
    QLayoutItem *item = layout->takeAt(0);
    if (QWidget *widget = item->widget()) {
      // Deletion waits for the event loop, so a widget may be cleared from within its own signal
      // handler.
      widget->deleteLater();
    }
    if (QLayout *child = item->layout()) {
      // A nested layout is its own item, so it must be emptied before the delete below destroys
      // it.
      clearLayout(child);
    }
    delete item;
  }
}

// Returns the widget itself when it has no parent; the argument must not be null.
QWidget *topWidget(QWidget *widget) {
  while (widget->parentWidget() != nullptr) widget = widget->parentWidget();
  return widget;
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
