#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// Loads the translation named by the language setting from the translations
// directory. Only codes listed in languages.json are accepted (the name
// becomes a file path); anything else keeps the source language.
bool loadTranslation(QTranslator &translator, const QString &language);

// The conventions of a language code, "main_" and a locale name
// ("main_de", "main_pt_BR"): its dates, numbers and writing direction.
// Anything else is the source language's (English).
QLocale languageLocale(const QString &language);

// Loads the language's translation into translator and makes it the
// application's: installed, with its locale the default one and its writing
// direction the layout direction of widgets made from now on (right to left
// mirrors them). Without its translation the source language, left to
// right, stays: false. Needs the application object.
bool installLanguage(QTranslator &translator, const QString &language);

// Replaces the CA list of the default TLS configuration with the device's
// trust store ("/usr/etc/tls/cert.pem"; LANVIK_TLS_CERTS overrides it, on a
// PC the system bundle). A missing store is logged; checks stay on.
void installTrustStore();
