#pragma once

#include <QString>
#include <QTranslator>

// Loads the translation named by the language setting from the translations
// directory. Only codes listed in languages.json are accepted (the name
// becomes a file path); anything else keeps the source language.
bool loadTranslation(QTranslator &translator, const QString &language);

// Replaces the CA list of the default TLS configuration with the device's
// trust store ("/usr/etc/tls/cert.pem"; LANVIK_TLS_CERTS overrides it, on a
// PC the system bundle). A missing store is logged; checks stay on.
void installTrustStore();
