#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSurfaceFormat>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "selfdrive/ui/qt/qt_window.h"
#include "selfdrive/ui/qt/window.h"
#include "system/hardware/dovra/hardware.h"
#include "system/hardware/pc/hardware_pc.h"

namespace {

TEST(MainWindowSize, ScaleAndInvertWidth) {
  const struct {
    int screen;
    const char *scale;  // nullptr: unset
    bool invert;
    QSize expected;
  } cases[] = {
      {1920, nullptr, false, {1920, 1080}}, {2160, nullptr, false, {2160, 1080}}, {1920, nullptr, true, {2160, 1080}},
      {2160, nullptr, true, {1920, 1080}},  {1920, "0.5", false, {960, 540}},     {2160, "0.5", false, {1080, 540}},
      {1920, "abc", false, {1920, 1080}},   {1920, "-2", false, {1920, 1080}},    {1920, "0", false, {1920, 1080}},
      {1920, "nan", false, {1920, 1080}},   {2160, "1.5", false, {3240, 1620}},
  };
  for (const auto &c : cases) {
    if (c.scale)
      qputenv("SCALE", c.scale);
    else
      qunsetenv("SCALE");
    if (c.invert)
      qputenv("INVERT_WIDTH", "");
    else
      qunsetenv("INVERT_WIDTH");
    EXPECT_EQ(mainWindowSize(c.screen), c.expected) << c.screen << " " << (c.scale ? c.scale : "-") << " " << c.invert;
  }
  qunsetenv("SCALE");
  qunsetenv("INVERT_WIDTH");
}

// A software rasterizer gets no multisampling, a GPU the 16 samples.
TEST(SurfaceFormat, SamplesByRenderer) {
  const struct {
    const char *renderer;
    int samples;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
      {"softpipe", 0},
      {"Software Rasterizer", 0},
      {"Google SwiftShader", 0},
      {"Adreno (TM) 630", 16},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 16},
      {"", 16},
  };
  for (const auto &c : cases) EXPECT_EQ(surfaceSamplesFor(c.renderer), c.samples) << c.renderer;

  // The setting wins; without OpenGL (offscreen) nothing else changes the format.
  setQtSurfaceFormat();
  qputenv("LANVIK_GL_SAMPLES", "4");
  fitSurfaceFormatToRenderer();
  EXPECT_EQ(QSurfaceFormat::defaultFormat().samples(), 4);
  qunsetenv("LANVIK_GL_SAMPLES");
  setQtSurfaceFormat();
  // The failed probe is said too: the log always names the sample count.
  testing::internal::CaptureStdout();
  fitSurfaceFormatToRenderer();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(QSurfaceFormat::defaultFormat().samples(), 16);
  EXPECT_NE(out.find("OpenGL surfaces with 16 samples (no OpenGL context"), std::string::npos) << out;
}

class MainWindowTest : public ::testing::Test {
 protected:
  TestEnv env;
};

TEST_F(MainWindowTest, OnboardingFirstUntilComplete) {
  Params params;
  params.put("TermsVersion", "2");
  params.put("TrainingVersion", "1");
  {
    MainWindow w;
    EXPECT_EQ(w.currentPage(), w.onboarding());
  }
  params.put("HasAcceptedTerms", "2");
  params.put("CompletedTrainingVersion", "1");
  MainWindow w;
  EXPECT_EQ(w.currentPage(), w.home());
}

TEST_F(MainWindowTest, SettingsOpenAndCloseOnGoingOnroad) {
  MainWindow w;
  ASSERT_EQ(w.currentPage(), w.home());
  emit w.home()->openSettings();
  EXPECT_EQ(w.currentPage(), w.settings());
  emit uiState()->offroadTransition(true);  // going offroad leaves the settings open
  EXPECT_EQ(w.currentPage(), w.settings());
  emit uiState()->offroadTransition(false);
  EXPECT_EQ(w.currentPage(), w.home());

  emit w.home()->openSettings();
  emit w.settings()->closeSettings();
  EXPECT_EQ(w.currentPage(), w.home());
}

TEST_F(MainWindowTest, WindowsThatAreGoneNoLongerFollowTransitions) {
  // The process-wide state outlives the windows (the screen gallery builds
  // one per picture): a transition after a window is gone must not reach it
  // (a use after free that the sanitizer build reports).
  for (int i = 0; i < 3; i++) {
    MainWindow gone;
    emit gone.home()->openSettings();
  }
  MainWindow w;
  emit w.home()->openSettings();
  emit uiState()->offroadTransition(false);
  EXPECT_EQ(w.currentPage(), w.home());
}

TEST_F(MainWindowTest, InteractiveTimeoutClosesSettings) {
  MainWindow w;
  emit w.home()->openSettings();
  emit w.displayDevice().interactiveTimout();
  EXPECT_EQ(w.currentPage(), w.home());
}

TEST_F(MainWindowTest, EventFilterKeepsScreenAwakeAndShieldsSystemScreens) {
  HardwarePC *pc = HardwareDovra::pc();
  ASSERT_NE(pc, nullptr);
  MainWindow w;
  qApp->installEventFilter(&w);
  UIState s;
  for (int i = 0; i < 100; i++) w.displayDevice().update(s);
  ASSERT_EQ(w.displayDevice().interactiveTimeoutTicks(), 500);

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QWidget target;
  QApplication::sendEvent(&target, &press);
  EXPECT_EQ(w.displayDevice().interactiveTimeoutTicks(), 600);

  // While a launched system screen is in front, touches are consumed.
  HardwareDovra::launched_activity = true;
  pc->set_settings_shown(true);
  QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  EXPECT_TRUE(w.eventFilter(&target, &move));
  EXPECT_TRUE(HardwareDovra::launched_activity);

  // Once it is gone the flag clears and events pass.
  pc->set_settings_shown(false);
  EXPECT_FALSE(w.eventFilter(&target, &move));
  EXPECT_FALSE(HardwareDovra::launched_activity);
  qApp->removeEventFilter(&w);
}

}  // namespace
