#include "selfdrive/ui/core/translation.h"

#include <QFile>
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
  if (!listed || !translator.load(language, translationsPath())) {
    LOGE("Failed to load translation file: %s", language.toUtf8().constData());
    return false;
  }
  return true;
}

void installTrustStore() {
  QString path = qEnvironmentVariable("LANVIK_TLS_CERTS", "/usr/etc/tls/cert.pem");
  auto ssl = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> certs = QSslCertificate::fromPath(path, QSsl::Pem);
  if (certs.isEmpty()) {
    LOGE("TLS trust store %s is missing or holds no certificates", path.toUtf8().constData());
  }
  ssl.setCaCertificates(certs);
  QSslConfiguration::setDefaultConfiguration(ssl);
}
