// Every language of languages.json: its translation loads and is complete,
// its plural forms pick the right text, its locale formats what the
// interface formats itself, and its script has glyphs. The tests iterate
// over whatever languages.json lists: a new language is covered once it is
// listed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/core/util.h"

namespace {

// name → code, from the source tree's languages.json.
std::map<QString, QString> listedLanguages() {
  QFile f(QString(TS_DIR) + "/languages.json");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  std::map<QString, QString> out;
  const QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
  for (auto it = obj.begin(); it != obj.end(); ++it) out[it.key()] = it.value().toString();
  return out;
}

struct Message {
  QString context, source, comment;
  bool numerus = false;
  bool unfinished = false;
  QStringList forms;  // the translation, or its plural forms
};

// The messages of a .ts file.
std::vector<Message> readTs(const QString &path, QString *error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = "cannot open " + path;
    return {};
  }
  std::vector<Message> out;
  QString context;
  QXmlStreamReader xml(&f);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      Message m;
      m.context = context;
      m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
      while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
          m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
          m.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
          const auto type = xml.attributes().value("type");
          m.unfinished = type == QLatin1String("unfinished");
          if (!m.numerus) m.forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
          m.forms << xml.readElementText();
        }
      }
      out.push_back(m);
    }
  }
  if (xml.hasError()) *error = path + ": " + xml.errorString();
  return out;
}

// The plural form a count takes in a language (Unicode CLDR's rules for
// whole numbers, in the order of Qt's forms), and how many forms it has.
struct PluralRule {
  int forms;
  std::function<int(int)> pick;
};
const std::map<QString, PluralRule> PLURAL_RULES = {
    {"en", {2, [](int n) { return n == 1 ? 0 : 1; }}},
    {"de", {2, [](int n) { return n == 1 ? 0 : 1; }}},
    {"es", {2, [](int n) { return n == 1 ? 0 : 1; }}},
    {"it", {2, [](int n) { return n == 1 ? 0 : 1; }}},
    // French and Brazilian Portuguese: zero is singular too.
    {"fr", {2, [](int n) { return n <= 1 ? 0 : 1; }}},
    {"pt_BR", {2, [](int n) { return n <= 1 ? 0 : 1; }}},
    // No plural forms: the noun after a number does not change.
    {"tr", {1, [](int) { return 0; }}},
    {"ja", {1, [](int) { return 0; }}},
    {"ko", {1, [](int) { return 0; }}},
    {"zh_CN", {1, [](int) { return 0; }}},
    // Zero, one, two, few (3-10), many (11-99), other (100-102, ...).
    {"ar",
     {6,
      [](int n) {
        const int m = n % 100;
        return n == 0 ? 0 : n == 1 ? 1 : n == 2 ? 2 : (m >= 3 && m <= 10) ? 3 : (m >= 11) ? 4 : 5;
      }}},
};

QString localeName(const QString &code) { return code.mid(QString("main_").size()); }

class Languages : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR); }
  void TearDown() override {
    qunsetenv("LANVIK_TRANSLATIONS_DIR");
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(Languages, EachIsListedByItsOwnNameLoadsAndIsComplete) {
  const auto langs = listedLanguages();
  ASSERT_GE(langs.size(), 2u);
  static const QRegularExpression code(QRegularExpression::anchoredPattern("main_[a-z]{2,3}(_[A-Z]{2})?"));
  for (const auto &[name, file] : langs) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(code.match(file).hasMatch());
    EXPECT_FALSE(name.trimmed().isEmpty());
    QTranslator translator;
    ASSERT_TRUE(loadTranslation(translator, file)) << "no compiled translation";
    EXPECT_FALSE(translator.isEmpty());
    QString error;
    const std::vector<Message> messages = readTs(QString(TS_DIR) + "/" + file + ".ts", &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(messages.empty());
    const auto rule = PLURAL_RULES.find(localeName(file));
    for (const Message &m : messages) {
      const std::string what = (m.context + " / " + m.source).toStdString();
      // Texts that read the same in every language ("LTE") are translated
      // as they stand; the source language's file has only plural forms.
      EXPECT_FALSE(m.unfinished) << what;
      if (!m.unfinished) {
        for (const QString &form : m.forms) EXPECT_FALSE(form.isEmpty()) << what;
      }
      if (m.numerus && rule != PLURAL_RULES.end()) {
        EXPECT_EQ(m.forms.size(), rule->second.forms) << what;
        // A form for one number may spell it ("ein Zeichen"); the last one
        // covers many.
        EXPECT_TRUE(m.forms.last().contains("%n") || m.forms.last().contains("%Ln")) << what;
      }
    }
    // Its table (what tools/update_translations.sh fills in) names each
    // source once: a JSON reader keeps one of two entries, silently.
    QFile table(QString(TS_DIR) + "/tables/" + file + ".json");
    if (table.open(QIODevice::ReadOnly)) {
      static const QRegularExpression key(R"(^\s*("(?:[^"\\]|\\.)*")\s*:)", QRegularExpression::MultilineOption);
      QSet<QString> seen;
      for (auto it = key.globalMatch(QString::fromUtf8(table.readAll())); it.hasNext();) {
        const QString k = it.next().captured(1);
        EXPECT_FALSE(seen.contains(k)) << "twice in its table: " << k.toStdString();
        seen.insert(k);
      }
    }
  }
}

TEST_F(Languages, PluralFormsPickTheRightText) {
  for (const auto &[name, file] : listedLanguages()) {
    SCOPED_TRACE(file.toStdString());
    const auto rule = PLURAL_RULES.find(localeName(file));
    ASSERT_NE(rule, PLURAL_RULES.end()) << "no plural rule known here for this language: add it to PLURAL_RULES";
    QString error;
    const std::vector<Message> messages = readTs(QString(TS_DIR) + "/" + file + ".ts", &error);
    QTranslator translator;
    ASSERT_TRUE(installLanguage(translator, file));
    int numerus = 0;
    for (const Message &m : messages) {
      if (!m.numerus || m.forms.size() != rule->second.forms) continue;
      numerus++;
      for (int n : {0, 1, 2, 5, 11, 21}) {
        const QString shown = QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8(),
                                                          m.comment.isEmpty() ? nullptr : m.comment.toUtf8().data(), n);
        QString expected = m.forms[rule->second.pick(n)];
        expected.replace("%Ln", QLocale().toString(n)).replace("%n", QString::number(n));
        EXPECT_EQ(shown, expected) << m.source.toStdString() << " for " << n;
      }
    }
    EXPECT_GT(numerus, 0) << "no plural message";
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST_F(Languages, LocaleAndDirectionFollowTheCode) {
  struct Case {
    const char *code;
    QLocale::Language language;
    Qt::LayoutDirection direction;
  } cases[] = {
      {"main_en", QLocale::English, Qt::LeftToRight},
      {"main_de", QLocale::German, Qt::LeftToRight},
      {"main_pt_BR", QLocale::Portuguese, Qt::LeftToRight},
      {"main_zh_CN", QLocale::Chinese, Qt::LeftToRight},
      {"main_ar", QLocale::Arabic, Qt::RightToLeft},
      // Not a code: the source language's.
      {"", QLocale::English, Qt::LeftToRight},
      {"main_", QLocale::English, Qt::LeftToRight},
      {"../main_ar", QLocale::English, Qt::LeftToRight},
      {"main_ar/x", QLocale::English, Qt::LeftToRight},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(languageLocale(c.code).language(), c.language);
    EXPECT_EQ(languageLocale(c.code).textDirection(), c.direction);
  }
  EXPECT_EQ(languageLocale("main_pt_BR").country(), QLocale::Brazil);
}

TEST_F(Languages, InstalledLanguageDatesTheOldTimesInItsOwnWay) {
  // Older than a week: a date, in the language's order and digits.
  const QDateTime old(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
  struct Case {
    const char *code;
    QString date;
  } cases[] = {{"main_en", "3/5/24"}, {"main_de", "05.03.24"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    QTranslator translator;
    ASSERT_TRUE(installLanguage(translator, c.code));
    EXPECT_EQ(timeAgo(old), c.date);
    QCoreApplication::removeTranslator(&translator);
  }
  // A language whose translation is not there keeps the source's ways.
  QTranslator none;
  EXPECT_FALSE(installLanguage(none, "main_xx"));
  EXPECT_EQ(QLocale().language(), QLocale::English);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// What fonts draw a text in the interface's font, by fallback where the
// font has no glyph; and whether any glyph is the missing-glyph box.
struct Drawn {
  QStringList families;
  bool boxes = false;
};
Drawn drawnWith(const QString &text) {
  QFont font("Inter");
  font.setPixelSize(50);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  Drawn d;
  for (const QGlyphRun &run : layout.glyphRuns()) {
    // The first engine of a fallback chain is named by the whole chain.
    d.families << run.rawFont().familyName().section(',', 0, 0);
    for (quint32 g : run.glyphIndexes()) d.boxes |= g == 0;
  }
  return d;
}

TEST(Fonts, EveryScriptHasGlyphsAndLatinKeepsTheInterfaceFont) {
  loadFonts();
  struct Case {
    const char *script;
    QString text;
  } cases[] = {
      {"Latin with accents", "Réglages Ajustes Configurações Impostazioni Ayarlar İşğüşö"},
      {"Arabic", "الإعدادات تحديث"},
      {"Japanese", "設定 アップデート ひらがな"},
      {"Korean", "설정 업데이트"},
      {"Simplified Chinese", "设置 更新 驾驶"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.script);
    const Drawn d = drawnWith(c.text);
    EXPECT_FALSE(d.boxes) << d.families.join(", ").toStdString();
    EXPECT_FALSE(d.families.isEmpty());
  }
  // Latin text, accents and Turkish letters included, is all the interface's font.
  const QStringList latin = drawnWith(cases[0].text).families;
  EXPECT_EQ(QSet<QString>(latin.begin(), latin.end()), QSet<QString>{"Inter"});
  // The others by fallback; the spaces between their words stay in Inter.
  for (const Case &c : cases) {
    if (QString(c.script) != "Latin with accents") {
      EXPECT_TRUE(drawnWith(c.text).families.join(",").contains("Noto")) << c.script;
    }
  }
}

}  // namespace
