// The language list (languages.json) and the language setting: whatever the
// list holds, reading it never fails hard, and a translation is loaded only
// for a language the list names. A compiled translation beside the
// translations directory stands for a file the setting must not reach.
//
// Input: setting bytes, a 0 byte, languages.json bytes.

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <cstring>
#include <filesystem>
#include <string>

#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/util.h"

// The smallest file QTranslator accepts: the magic number alone.
static const unsigned char kQmMagic[] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                         0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

static void write_file(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static std::string root;
  if (root.empty()) {
    std::string tmpl = "/tmp/fuzz_languages_XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) return 0;
    root = tmpl;
    std::atexit([] { std::filesystem::remove_all(root); });
    QDir().mkpath(QString::fromStdString(root + "/translations"));
    QByteArray qm(reinterpret_cast<const char *>(kQmMagic), sizeof(kQmMagic));
    write_file(QString::fromStdString(root + "/outside.qm"), qm);
    write_file(QString::fromStdString(root + "/translations/main_de.qm"), qm);
    qputenv("LANVIK_TRANSLATIONS_DIR", QByteArray::fromStdString(root + "/translations"));
  }
  const uint8_t *sep = static_cast<const uint8_t *>(memchr(data, 0, size));
  size_t setting_len = sep ? size_t(sep - data) : size;
  QString setting = QString::fromUtf8(reinterpret_cast<const char *>(data), int(setting_len));
  QByteArray list =
      sep ? QByteArray(reinterpret_cast<const char *>(sep + 1), int(size - setting_len - 1)) : QByteArray();
  write_file(translationsPath("languages.json"), list);

  QMap<QString, QString> languages = getSupportedLanguages();
  QTranslator translator;
  bool loaded = loadTranslation(translator, setting);
  if (loaded && !languages.values().contains(setting)) __builtin_trap();
  return 0;
}
