#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>
#include <string>

class Params;

// Identity and configuration.
QString getVersion();
QString getBrand();
QString getUserAgent();
std::optional<QString> getDongleId();
QMap<QString, QString> getSupportedLanguages();

// Text.
QString timeAgo(const QDateTime &date);

// Files the interface reads at run time, relative to its working directory
// on the device ("../assets/...", "translations/..."). LANVIK_ASSETS_DIR and
// LANVIK_TRANSLATIONS_DIR point them elsewhere on a PC.
QString assetPath(const QString &relative);
QString translationsPath(const QString &relative = {});
// Makes the interface's fonts (from the assets) known to the application.
void loadFonts();

// The whole content of a regular file of at most max_bytes. Nothing for a
// missing or unreadable file, a larger one, or anything that is not a
// regular file (a FIFO would block the interface); *why (when given) says
// which, for the log.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 max_bytes, QString *why = nullptr);

// Writes a parameter the interface sets (a setting, a request for other
// processes); a failure is logged as an error (nothing else can be done
// about it from a screen). True when key now holds value; a write that only
// could not be synced counts as made.
bool putParam(Params &params, const std::string &key, const std::string &value);
