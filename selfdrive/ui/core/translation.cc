/*
 * Turns the language setting into an installed translation, a default locale and a layout
 * direction, and sets the CA list for TLS. installLanguage() ties the language steps together: the
 * locale follows the language only if loadTranslation() succeeded, so text and conventions cannot
 * disagree.
 */
#include "selfdrive/ui/core/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "common/swaglog.h"
#include "selfdrive/ui/core/util.h"

bool loadTranslation(QTranslator &translator, const QString &language) {
  if (language.isEmpty()) return false;

  bool listed = false;
  for (const QString &file : getSupportedLanguages()) {
    listed |= file == language;
  }
  // The order of the test matters: an unlisted name ends it before load() can use it as a file
  // name.
  if (!listed || !translator.load(language, translationsPath())) {
    LOGE("Failed to load translation file: %s", language.toUtf8().constData());
    return false;
  }
  return true;
}

QLocale languageLocale(const QString &language) {
  // Anchored, so the whole name must match: "main_pt_BR" captures "pt_BR", while "main_pt_br"
  // falls back to "en".
  static const QRegularExpression code(QRegularExpression::anchoredPattern("main_([a-z]{2,3}(_[A-Z]{2})?)"));
  const QRegularExpressionMatch m = code.match(language);
  return QLocale(m.hasMatch() ? m.captured(1) : QStringLiteral("en"));
}

bool installLanguage(QTranslator &translator, const QString &language) {
  const bool loaded = loadTranslation(translator, language);
  // Qt keeps this pointer, so the translator has to outlive the use of its texts.
  if (loaded) QCoreApplication::installTranslator(&translator);
  // From the code, not from the translation's QT_LAYOUT_DIRECTION entry: a
  // table that misses it still mirrors, and one that is not loaded never does.
  const QLocale locale = languageLocale(loaded ? language : QString());
  QLocale::setDefault(locale);
  QGuiApplication::setLayoutDirection(locale.textDirection());
  return loaded;
}

void installTrustStore() {
  QString path = qEnvironmentVariable("LANVIK_TLS_CERTS", "/usr/etc/tls/cert.pem");
  auto ssl = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> certs = QSslCertificate::fromPath(path, QSsl::Pem);
  if (certs.isEmpty()) {
    LOGE("TLS trust store %s is missing or holds no certificates", path.toUtf8().constData());
  }
  // Set even when empty: the list replaces the previous CAs instead of falling back to them.
  // Connections configured earlier keep their own copy.
  ssl.setCaCertificates(certs);
  QSslConfiguration::setDefaultConfiguration(ssl);
}
