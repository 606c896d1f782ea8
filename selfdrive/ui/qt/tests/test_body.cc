// The robot body page: its battery gauge and filter, the face animations,
// and the record button's cycle through "DisableLogging" and the logger's
// state in managerState. Ticks are driven by hand; painted headless.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>

#include "common/params.h"
#include "common/timing.h"
#include "selfdrive/ui/qt/body.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

constexpr int W = 2160, H = 1080;

class BodyUnderTest : public BodyWindow {
 public:
  using BodyWindow::BodyWindow;
  using BodyWindow::charging;
  using BodyWindow::fuel_filter;
  using BodyWindow::last_button;
};

class BodyTest : public ::testing::Test {
 protected:
  TestEnv env;
  DrivenState d{{"carState", "managerState"}};
  std::unique_ptr<BodyUnderTest> w;

  void SetUp() override {
    qputenv("LANVIK_ASSETS_DIR", BUILT_ASSETS_DIR);
    w = std::make_unique<BodyUnderTest>(nullptr, d.state.get());
    w->resize(W, H);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    QCoreApplication::processEvents();
  }
  void sendCar(float v_ego, float fuel, bool charging = false) {
    MessageBuilder msg;
    auto cs = msg.initEvent().initCarState();
    cs.setVEgo(v_ego);
    cs.setFuelGauge(fuel);
    cs.setCharging(charging);
    d.pm->send("carState", msg);
  }
  void sendManager(std::optional<bool> loggerd) {
    MessageBuilder msg;
    auto procs = msg.initEvent().initManagerState().initProcesses(loggerd ? 2 : 1);
    procs[0].setName("camerad");
    procs[0].setRunning(true);
    if (loggerd) {
      procs[1].setName("loggerd");
      procs[1].setRunning(*loggerd);
    }
    d.pm->send("managerState", msg);
  }
  QImage image() {
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::blue);
    w->render(&img, {}, {}, QWidget::DrawWindowBackground);
    return img;
  }
};

TEST_F(BodyTest, GaugeWidthAndColourByLevel) {
  struct Case {
    float level;
    int width;
    QColor color;
  } cases[] = {
      {1.0f, 68, QColor("#32D74B")}, {0.26f, 17, QColor("#32D74B")}, {0.25f, 17, QColor("#FF453A")},
      {0.2f, 13, QColor("#FF453A")}, {0.05f, 13, QColor("#FF453A")},  // never narrower than 0.2
  };
  const int left = W - 136 + 7, y = 16 + 20;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.level);
    w->fuel_filter.reset(c.level);
    const QImage img = image();
    EXPECT_EQ(img.pixelColor(left + 1, y), c.color);
    EXPECT_EQ(img.pixelColor(left + c.width - 2, y), c.color);
    EXPECT_EQ(img.pixelColor(left + c.width + 1, y), QColor(Qt::black));
  }
  // The outline and tip are grey; the bolt only while charging.
  const QImage plain = image();
  EXPECT_EQ(plain.pixelColor(W - 136 + 2, 16 + 20), QColor("#737373"));
  EXPECT_EQ(plain.pixelColor(W - 136 + 88, 16 + 20), QColor("#737373"));
  EXPECT_EQ(plain.pixelColor(W - 136 + 108, 16 + 20), QColor(Qt::black));
  w->charging = true;
  EXPECT_EQ(image().pixelColor(W - 136 + 108, 16 + 20), QColor(Qt::white));
  // The page is black around it.
  EXPECT_EQ(plain.pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(BodyTest, FilterStepsOncePerTickOnlyWhileShown) {
  const float k = 0.05f / 5.05f;
  sendCar(0, 0);
  d.tick();
  EXPECT_NEAR(w->fuel_filter.x(), 1 - k, 1e-6);
  d.tick();
  EXPECT_NEAR(w->fuel_filter.x(), (1 - k) * (1 - k), 1e-6);
  // Hidden: no step.
  w->hide();
  const float held = w->fuel_filter.x();
  d.tick(5);
  EXPECT_EQ(w->fuel_filter.x(), held);
  w->show();
  // Odd gauge readings: values that are not finite are skipped, values
  // beyond the range clamped to it.
  struct Case {
    float start, gauge, expect;
  } cases[] = {{0.5f, NAN, 0.5f}, {0.5f, INFINITY, 0.5f}, {0.5f, -INFINITY, 0.5f}, {0, -5, 0}, {1, 7, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.gauge);
    w->fuel_filter.reset(c.start);
    sendCar(0, c.gauge);
    d.tick();
    EXPECT_EQ(w->fuel_filter.x(), c.expect);
  }
  // A filter holding NaN starts again from the next reading.
  w->fuel_filter.reset(NAN);
  sendCar(0, 0.5f);
  d.tick();
  EXPECT_NEAR(w->fuel_filter.x(), 0.5f, 1e-6);
  EXPECT_NEAR(w->fuelShown(), 0.5f, 1e-6);
}

TEST_F(BodyTest, FaceSleepsAtStandstill) {
  struct Case {
    float v;
    bool awake;
  } cases[] = {{0, false}, {0.0099f, false}, {0.01f, true}, {-0.01f, true}, {2, true}, {NAN, false}, {-0.005f, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.v);
    sendCar(c.v, 1);
    d.tick();
    EXPECT_EQ(w->currentMovie(), c.awake ? w->awake : w->sleep);
    EXPECT_EQ(w->currentMovie()->state(), QMovie::Running);
  }
}

// Only the face on show plays: the one switched away from stops, and a hidden
// page pauses its face until it is shown again.
TEST_F(BodyTest, OnlyTheShownFacePlays) {
  sendCar(2, 1);
  d.tick();
  ASSERT_EQ(w->currentMovie(), w->awake);
  sendCar(0, 1);
  d.tick();
  ASSERT_EQ(w->currentMovie(), w->sleep);
  EXPECT_EQ(w->sleep->state(), QMovie::Running);
  EXPECT_EQ(w->awake->state(), QMovie::NotRunning);

  w->hide();
  EXPECT_EQ(w->sleep->state(), QMovie::Paused);
  EXPECT_EQ(w->awake->state(), QMovie::NotRunning);
  w->show();
  EXPECT_EQ(w->sleep->state(), QMovie::Running);
}

TEST_F(BodyTest, AnimationsLoadLoopAndHaveFrames) {
  for (QMovie *m : {w->awake, w->sleep}) {
    EXPECT_TRUE(m->isValid()) << m->fileName().toStdString();
    EXPECT_GE(m->frameCount(), 4);
    EXPECT_EQ(m->loopCount(), -1) << "loops for ever";
    EXPECT_EQ(m->cacheMode(), QMovie::CacheAll);
  }
}

TEST_F(BodyTest, RecordCycleFollowsTheLogger) {
  Params params;
  RecordButton *btn = w->btn;
  ASSERT_TRUE(btn->isEnabled());
  ASSERT_FALSE(btn->isChecked());

  // A tap: checked, disabled, logging asked for.
  QTest::mouseClick(btn, Qt::LeftButton);
  EXPECT_TRUE(btn->isChecked());
  EXPECT_FALSE(btn->isEnabled());
  EXPECT_EQ(params.get("DisableLogging"), "0");
  EXPECT_LE(w->last_button, nanos_since_boot());

  // Within half a second the logger's state is not taken.
  sendManager(false);
  d.tick();
  EXPECT_FALSE(btn->isEnabled());
  EXPECT_TRUE(btn->isChecked());

  // Later: the logger runs, so the button is enabled and stays checked.
  w->last_button = nanos_since_boot() - uint64_t(0.6e9);
  sendManager(true);
  d.tick();
  EXPECT_TRUE(btn->isEnabled());
  EXPECT_TRUE(btn->isChecked());

  // The logger stopped by someone else: the first message sets the button
  // (its own toggle disables it), the next one enables it.
  sendManager(false);
  d.tick();
  EXPECT_FALSE(btn->isChecked());
  EXPECT_FALSE(btn->isEnabled());
  sendManager(false);
  d.tick();
  EXPECT_TRUE(btn->isEnabled());

  // Tapped on again; a managerState without the logger never enables it.
  QTest::mouseClick(btn, Qt::LeftButton);
  EXPECT_EQ(params.get("DisableLogging"), "0");
  w->last_button = nanos_since_boot() - uint64_t(0.6e9);
  sendManager(std::nullopt);
  d.tick();
  EXPECT_FALSE(btn->isEnabled());
  // No managerState on a tick: nothing changes either.
  d.tick();
  EXPECT_FALSE(btn->isEnabled());
}

TEST(RecordButton, ColoursByState) {
  TestEnv env;
  RecordButton btn;
  auto paint = [&] {
    QImage img(148, 148, QImage::Format_RGB32);
    img.fill(Qt::blue);
    btn.render(&img, {}, {}, QWidget::RenderFlags());
    return img;
  };
  struct Case {
    bool checked, enabled;
    QColor bg, accent;
  } cases[] = {
      {false, true, QColor("#737373"), QColor("#FFFFFF")},
      {true, true, QColor("#FFFFFF"), QColor("#FF0000")},
      {true, false, QColor("#404040"), QColor("#FFFFFF")},
      {false, false, QColor("#404040"), QColor("#FFFFFF")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "checked " << c.checked << " enabled " << c.enabled);
    btn.blockSignals(true);
    btn.setChecked(c.checked);
    btn.blockSignals(false);
    btn.setEnabled(c.enabled);
    const QImage img = paint();
    EXPECT_EQ(img.pixelColor(74, 10), c.bg);           // the disc
    EXPECT_EQ(img.pixelColor(74, 74 - 42), c.accent);  // the ring
    EXPECT_EQ(img.pixelColor(74, 74 - 32), c.bg);      // between ring and dot
    EXPECT_EQ(img.pixelColor(74, 74), c.accent);       // the dot
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::blue));
  }
  // Its own toggle disables it.
  btn.setEnabled(true);
  btn.toggle();
  EXPECT_FALSE(btn.isEnabled());
}

}  // namespace
