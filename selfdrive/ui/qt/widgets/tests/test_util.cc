/*
 * Checks the widget helpers and the UI helpers used with them: relative times, colour
 * interpolation, rounded shapes, the identity read from params, translations and image loading.
 * Tests that need params or a scratch directory use the UiUtilEnv fixture, built anew for each
 * test; the others run without it. The translation tests redirect the lookup through
 * LANVIK_TRANSLATIONS_DIR, and one installs translators on the application. Both are process-wide,
 * so they are undone at the end to keep later tests unaffected.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/core/translation.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

// The ages sit on both sides of the unit changes: 59 s is still "now" and 60 s a minute, 3599 s is
// 59 whole minutes, and 604799 s is one second short of seven days, hence 6.
TEST(UiUtil, TimeAgo) {
  QDateTime now = QDateTime::currentDateTimeUtc();
  const struct {
    qint64 ago;
    QString expected;
  } cases[] = {{0, "now"},
               {59, "now"},
               {60, "1 minute(s) ago"},
               {3599, "59 minute(s) ago"},
               {3600, "1 hour(s) ago"},
               {86399, "23 hour(s) ago"},
               {86400, "1 day(s) ago"},
               {604799, "6 day(s) ago"}};
  for (const auto &c : cases) {
    // Without a translation the plural forms read as in the source.
    EXPECT_EQ(timeAgo(now.addSecs(-c.ago)), c.expected) << c.ago;
  }
  // 604800 s is exactly 7 x 86400, the first age expected as a date.
  QDateTime old = now.addSecs(-604800);
  // Older: the date, in the default locale's short form (the language's,
  // see test_languages).
  EXPECT_EQ(timeAgo(old), QLocale().toString(old.date(), QLocale::ShortFormat));
}

TEST(UiUtil, InterpColor) {
  std::vector<float> xp = {0, 10, 20};
  std::vector<QColor> fp = {QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), QColor(200, 0, 250, 55)};
  EXPECT_EQ(interpColor(-5, xp, fp), fp[0]);
  EXPECT_EQ(interpColor(0, xp, fp), fp[0]);
  EXPECT_EQ(interpColor(10, xp, fp), fp[1]);
  EXPECT_EQ(interpColor(25, xp, fp), fp[2]);
  // Halfway between the first two stops, alpha is 255 x 5 / 10 = 127.5, cut to 127 by the
  // conversion to int.
  EXPECT_EQ(interpColor(5, xp, fp), QColor(50, 100, 25, 127));
  EXPECT_EQ(interpColor(15, xp, fp), QColor(150, 100, 150, 155));
}

TEST(UiUtil, RoundedRectWithOversizedRadiiIsAPill) {
  QImage img(200, 100, QImage::Format_ARGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Radii of 500 are clamped to half of each side, 100 and 50, so the arcs meet mid-side and the
  // corner pixels stay black.
  drawRoundedRect(p, QRectF(0, 0, 200, 100), 500, 500, 500, 500);
  p.end();
  EXPECT_EQ(img.pixelColor(100, 50), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));  // corners cut
  EXPECT_EQ(img.pixelColor(197, 97), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(100, 2), QColor(Qt::white));  // straight top edge
}

class UiUtilEnv : public ::testing::Test {
 protected:
  TestEnv env;
};

TEST_F(UiUtilEnv, IdentityFromParams) {
  Params params;
  EXPECT_FALSE(getDongleId().has_value());
  // Made of letters only, yet this value must also give no id.
  params.put("DongleId", "UnregisteredDevice");
  EXPECT_FALSE(getDongleId().has_value());
  params.put("DongleId", "abc123");
  EXPECT_EQ(getDongleId().value(), "abc123");
  // It becomes part of backend paths and tokens: anything but letters and
  // digits (or an absurd length) counts as no id.
  for (const char *bad : {"../etc", "abc/def", "a b", "abc?x=1", "abc\n", "é1"}) {
    params.put("DongleId", bad);
    EXPECT_FALSE(getDongleId().has_value()) << bad;
  }
  params.put("DongleId", std::string(65, 'a'));
  EXPECT_FALSE(getDongleId().has_value());

  EXPECT_EQ(getBrand(), "quarvex");
  params.putBool("Passive", true);
  EXPECT_EQ(getBrand(), "dashcam");
}

TEST_F(UiUtilEnv, LanguagesAndTranslationChoice) {
  QString dir = QString::fromStdString(env.tmp_dir()) + "/translations";
  QDir().mkpath(dir);
  qputenv("LANVIK_TRANSLATIONS_DIR", dir.toUtf8());
  // This empty result must not be remembered: the same call has to see the file written below.
  EXPECT_TRUE(getSupportedLanguages().isEmpty());  // missing file

  QFile f(dir + "/languages.json");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"({"English": "main_en", "Deutsch": "main_de", "Broken": 5})");
  f.close();
  auto langs = getSupportedLanguages();
  EXPECT_EQ(langs.size(), 3);
  EXPECT_EQ(langs["Deutsch"], "main_de");
  // A value that is not a string keeps its entry but gets an empty code.
  EXPECT_EQ(langs["Broken"], "");

  // Only listed codes become file names; the rest keeps the source language.
  QTranslator tr;
  EXPECT_FALSE(loadTranslation(tr, ""));
  EXPECT_FALSE(loadTranslation(tr, "../../etc/passwd"));
  EXPECT_FALSE(loadTranslation(tr, "main_de"));  // listed, but no .qm here
  qunsetenv("LANVIK_TRANSLATIONS_DIR");
}

TEST(UiUtil, BuiltTranslationsLoadWithPlurals) {
  qputenv("LANVIK_TRANSLATIONS_DIR", BUILT_TRANSLATIONS_DIR);
  QTranslator tr;
  ASSERT_TRUE(loadTranslation(tr, "main_de"));
  QCoreApplication::installTranslator(&tr);
  QDateTime now = QDateTime::currentDateTimeUtc();
  EXPECT_EQ(timeAgo(now.addSecs(-60)), "vor 1 Minute");
  EXPECT_EQ(timeAgo(now.addSecs(-7200)), "vor 2 Stunden");
  QCoreApplication::removeTranslator(&tr);

  // English needs its own catalogue: without a translator the text reads "1 minute(s) ago", as
  // TimeAgo expects.
  QTranslator en;
  ASSERT_TRUE(loadTranslation(en, "main_en"));
  QCoreApplication::installTranslator(&en);
  EXPECT_EQ(timeAgo(now.addSecs(-60)), "1 minute ago");
  EXPECT_EQ(timeAgo(now.addSecs(-3 * 86400)), "3 days ago");
  QCoreApplication::removeTranslator(&en);
  qunsetenv("LANVIK_TRANSLATIONS_DIR");
}

TEST(UiUtil, PixmapsAtNaturalOrRequestedSize) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  EXPECT_EQ(loadBased64Image(png.toBase64()).size(), QSize(40, 20));
  // The aspect ratio is kept by default: 40x20 fitted into 20x20 is halved to 20x10.
  EXPECT_EQ(loadBased64Image(png.toBase64(), QSize(20, 20)).size(), QSize(20, 10));
  EXPECT_TRUE(loadBased64Image("not base64 at all").isNull());
  EXPECT_TRUE(loadPixmap("/nonexistent.png", QSize(10, 10)).isNull());
}

}  // namespace
