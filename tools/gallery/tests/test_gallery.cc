// The gallery is repeatable: the same screens rendered by two runs of the
// tool, in different orders, are the same pixels. Runs under a private
// virtual display (the test's emulator).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include "common/testing/test_env.h"

namespace {

// Runs the gallery for the given screens at 1920x1080 into dir.
int run_gallery(const QString &dir, const QString &screens) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(SCREEN_GALLERY, {dir, "--only", screens, "--size", "1920x1080"});
  if (!p.waitForFinished(240000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST(ScreenGallery, SameScreensSamePixelsInAnyOrder) {
  TestEnv env;
  const QString a = QString::fromStdString(env.tmp_dir()) + "/a", b = QString::fromStdString(env.tmp_dir()) + "/b";
  // An offroad screen, the road view with a lead, the lane change (a
  // blinker: its bars blink with the paint count), and a dialog over the
  // controls page (a text cursor, a masked character that shows for a while).
  ASSERT_EQ(run_gallery(a, "home_update,lead_closing,lane_change,dialog_input_secret"), 0);
  ASSERT_EQ(run_gallery(b, "dialog_input_secret,lane_change,home_update,lead_closing"), 0);
  for (const char *name : {"home_update", "lead_closing", "lane_change", "dialog_input_secret"}) {
    const QString file = QString(name) + "_1920x1080.png";
    QImage first(a + "/" + file), second(b + "/" + file);
    ASSERT_FALSE(first.isNull()) << name;
    ASSERT_EQ(first.size(), QSize(1920, 1080)) << name;
    EXPECT_TRUE(first == second) << name << ": the two runs differ";
  }
  // A picture is not just one colour (the views did draw).
  QImage road(a + "/lead_closing_1920x1080.png");
  EXPECT_NE(road.pixel(960, 150), road.pixel(960, 1000));
}

TEST(ScreenGallery, RefusesUnknownScreensAndBadSizes) {
  TestEnv env;
  const QString dir = QString::fromStdString(env.tmp_dir()) + "/out";
  EXPECT_EQ(QProcess::execute(SCREEN_GALLERY, {dir, "--only", "no_such_screen"}), 2);
  EXPECT_EQ(QProcess::execute(SCREEN_GALLERY, {dir, "--size", "10x10"}), 2);
  EXPECT_EQ(QProcess::execute(SCREEN_GALLERY, {dir, "--scale", "3"}), 2);
  // Language codes become file names: only those of languages.json.
  for (const char *bad : {"main_xx", "../main_de", "main_de/..", ""}) {
    EXPECT_EQ(QProcess::execute(SCREEN_GALLERY, {dir, "--language", bad}), 2) << bad;
  }
  EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}
