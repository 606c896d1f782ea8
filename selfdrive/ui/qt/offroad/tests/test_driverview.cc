// The driver camera preview's overlay: its geometry at both panel widths and
// hands of drive, the face box from driverState (including messages too
// short or not numbers), "camera starting" until a frame arrives after each
// show, and "IsDriverViewEnabled" on show, hide and destruction.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

#include "common/params.h"
#include "selfdrive/ui/core/driver_view_geometry.h"
#include "selfdrive/ui/qt/offroad/driverview.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/testing/text_recorder.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

const bool assets_dir_set =
    qEnvironmentVariableIsSet("LANVIK_ASSETS_DIR") || qputenv("LANVIK_ASSETS_DIR", QByteArray(BUILT_ASSETS_DIR));

constexpr int H = 1080;

TEST(DriverViewGeometry, AreaStripAndBoxAtBothWidths) {
  struct Case {
    int w;
    bool rhd;
    int area_left, strip_left;
  } cases[] = {
      {2160, false, 359, 359},
      {2160, true, 359, 1258},
      {1920, false, 239, 239},
      {1920, true, 239, 1138},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " rhd " << c.rhd);
    const QRect area = driverCameraArea(c.w, H);
    EXPECT_EQ(area, QRect(c.area_left, 0, 1440, H));
    const QRect strip = driverStrip(area, c.rhd);
    EXPECT_EQ(strip, QRect(c.strip_left, 0, 540, H));
    // A face at the origin: the box of side 324 centred in the strip (less
    // a twentieth of a strip width towards the door for right-hand drive).
    auto box = faceBox(0.9f, {0, 0}, {0.02f, 0.02f}, c.rhd, H, strip, QRect(0, 0, c.w, H));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rect.size(), QSize(324, 324));
    EXPECT_EQ(box->rect.center().y(), (H - 1) / 2 - 1);
    const int expected_cx = strip.center().x() + (c.rhd ? int(0.05 * 540) : 0);
    EXPECT_NEAR(box->rect.center().x(), expected_cx, 1);
  }
}

TEST(DriverViewFace, DetectionAlphaAndBadValues) {
  const QRect strip(359, 0, 540, H), bounds(0, 0, 2160, H);
  struct Case {
    const char *name;
    float prob;
    std::vector<float> pos, std_;
    int alpha;  // -1: no face
  } cases[] = {
      {"certain", 0.9f, {0, 0}, {0.02f, 0.05f}, 178},
      {"prob exactly 0.5", 0.5f, {0, 0}, {0.02f, 0.02f}, -1},
      {"prob just above", 0.5001f, {0, 0}, {0.02f, 0.02f}, 178},
      {"spread 0.08", 0.9f, {0, 0}, {0.08f, 0.01f}, 178},
      {"spread 0.13", 0.9f, {0, 0}, {0.01f, 0.13f}, 89},
      {"spread 0.18", 0.9f, {0, 0}, {0.18f, 0.0f}, 0},
      {"spread 0.5", 0.9f, {0, 0}, {0.5f, 0.0f}, 0},
      {"prob NaN", NAN, {0, 0}, {0.02f, 0.02f}, -1},
      {"spread NaN", 0.9f, {0, 0}, {NAN, 0.02f}, -1},
      {"spread NaN second", 0.9f, {0, 0}, {0.02f, NAN}, -1},
      {"position NaN", 0.9f, {NAN, 0}, {0.02f, 0.02f}, -1},
      {"position infinite", 0.9f, {0, INFINITY}, {0.02f, 0.02f}, -1},
      {"one position entry", 0.9f, {0}, {0.02f, 0.02f}, -1},
      {"no position", 0.9f, {}, {0.02f, 0.02f}, -1},
      {"one spread entry", 0.9f, {0, 0}, {0.02f}, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    auto box = faceBox(c.prob, c.pos, c.std_, false, H, strip, bounds);
    ASSERT_EQ(bool(box), c.alpha >= 0);
    if (box) EXPECT_EQ(box->alpha, c.alpha);
  }
  // A far-off estimate puts the box's centre on the scene's edge.
  for (float x : {-1e30f, 1e30f}) {
    auto box = faceBox(0.9f, {x, -1e30f}, {0.02f, 0.02f}, false, H, strip, bounds);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rect.left() + 162, x < 0 ? 2159 : 0);
    EXPECT_EQ(box->rect.top() + 162, 0);
  }
}

class DriverViewSceneTest : public ::testing::Test {
 protected:
  TestEnv env;
  PubMaster pm{{"driverState"}};
  Params params;
  std::unique_ptr<DriverViewScene> scene;

  void SetUp() override { make(2160); }
  void make(int w) {
    scene = std::make_unique<DriverViewScene>();
    scene->setAttribute(Qt::WA_DontShowOnScreen);
    scene->resize(w, H);
  }
  void sendFace(float prob, float x, float y, float spread) {
    MessageBuilder msg;
    auto ds = msg.initEvent().initDriverState();
    ds.setFaceProb(prob);
    auto pos = ds.initFacePosition(2);
    pos.set(0, x);
    pos.set(1, y);
    auto sd = ds.initFaceOrientationStd(3);
    sd.set(0, spread);
    sd.set(1, spread);
    sd.set(2, spread);
    pm.send("driverState", msg);
  }
  QImage image() {
    QImage img(scene->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    scene->render(&img, {}, {}, QWidget::DrawChildren);
    return img;
  }
  std::vector<DrawnText> texts() {
    TextRecorder rec(scene->width(), H);
    scene->render(&rec, {}, {}, QWidget::DrawChildren);
    return rec.texts;
  }
};

TEST_F(DriverViewSceneTest, CameraStartingUntilAFrameAfterEachShow) {
  for (int show = 0; show < 2; show++) {
    SCOPED_TRACE(show);
    scene->show();
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "camera starting");
    EXPECT_EQ(t[0].color, QColor(Qt::white));
    EXPECT_EQ(t[0].pixel_size, 100);
    scene->frameUpdated();
    EXPECT_TRUE(texts().empty());
    scene->hide();
  }
}

TEST_F(DriverViewSceneTest, ShadingOutsideTheStripAndTheFaceBox) {
  struct Case {
    int w;
    bool rhd;
  } cases[] = {{2160, false}, {2160, true}, {1920, false}, {1920, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " rhd " << c.rhd);
    params.putBool("IsRhdDetected", c.rhd);
    make(c.w);
    scene->show();  // re-reads the hand of drive
    sendFace(0.9f, 0, 0, 0.02f);
    scene->frameUpdated();
    const QImage img = image();
    const QRect area = driverCameraArea(c.w, H);
    const QRect strip = driverStrip(area, c.rhd);
    const QColor shade(115, 115, 115);  // black at 140 over white
    auto px = [&](int x, int y) { return img.pixelColor(x, y); };
    // Outside the camera area: untouched. Inside it but outside the strip:
    // shaded, the strip's own edge columns included.
    EXPECT_EQ(px(area.left() - 1, 50), QColor(Qt::white));
    EXPECT_EQ(px(area.right() + 1, 50), QColor(Qt::white));
    EXPECT_EQ(px(area.left(), 50), shade);
    EXPECT_EQ(px(area.right(), 50), shade);
    EXPECT_EQ(px(strip.left(), 50), shade);
    EXPECT_EQ(px(strip.right(), 50), shade);
    EXPECT_EQ(px(strip.left() + 1, 50), QColor(Qt::white));
    EXPECT_EQ(px(strip.right() - 1, 50), QColor(Qt::white));
    // The box around the face, in the strip of either hand: over black its
    // outline (10 px, white at alpha 178) shows on both sides, the inside
    // stays untouched.
    const int cx = c.rhd ? strip.center().x() + 27 : strip.center().x(), cy = (H - 1) / 2, half = 324 / 2;
    QImage dark(scene->size(), QImage::Format_RGB32);
    dark.fill(Qt::black);
    scene->render(&dark, {}, {}, QWidget::DrawChildren);
    auto grey = [&](int x, int y) { return qGray(dark.pixel(x, y)); };
    for (int x : {cx - half, cx + half}) {
      SCOPED_TRACE(x);
      EXPECT_NEAR(grey(x, cy), 178, 2);
      EXPECT_EQ(grey(x - 8, cy), 0) << "10 px wide";
      EXPECT_EQ(grey(x + 8, cy), 0);
    }
    EXPECT_NEAR(grey(cx, cy - half), 178, 2);
    EXPECT_NEAR(grey(cx, cy + half), 178, 2);
    EXPECT_EQ(grey(cx, cy), 0);
    EXPECT_EQ(px(cx, cy), QColor(Qt::white));
    scene->hide();
  }
}

// Over black the box shows: its outline at the expected place, as bright as
// its alpha; no face, no box and a dim icon.
TEST_F(DriverViewSceneTest, BoxOverBlack) {
  scene->show();
  auto boxImage = [&] {
    QImage img(scene->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    scene->render(&img, {}, {}, QWidget::DrawChildren);
    return img;
  };
  const QRect strip(359, 0, 540, H);
  sendFace(0.9f, 0.1f, 0.05f, 0.02f);
  scene->frameUpdated();
  QImage img = boxImage();
  // Centre x = -0.1 * 540 + 628 = 574; y = 0.05 * 1080 + 539 = 593; the
  // left edge's pen (10 px) is centred on 574 - 162.
  const int cx = int(-0.1f * 540 + strip.center().x()), cy = int(0.05f * 1080 + 539);
  EXPECT_NEAR(qGray(img.pixel(cx - 162, cy)), 178, 3);
  EXPECT_NEAR(qGray(img.pixel(cx + 162 - 1, cy)), 178, 3);
  EXPECT_EQ(qGray(img.pixel(cx, cy)), 0);
  EXPECT_EQ(qGray(img.pixel(cx - 175, cy)), 0);

  sendFace(0.9f, 0.1f, 0.05f, 0.13f);
  scene->frameUpdated();
  img = boxImage();
  EXPECT_NEAR(qGray(img.pixel(cx - 162, cy)), 89, 3);

  // The face icon, bright while a face is seen, dim otherwise.
  auto brightest_icon = [](const QImage &img) {
    int m = 0;
    for (int y = H - 161; y < H - 31; y++) {
      for (int x = 359 + 30; x < 359 + 160; x++) m = std::max(m, qGray(img.pixel(x, y)));
    }
    return m;
  };
  EXPECT_GT(brightest_icon(img), 200);

  sendFace(0.4f, 0.1f, 0.05f, 0.02f);
  scene->frameUpdated();
  img = boxImage();
  EXPECT_EQ(qGray(img.pixel(cx - 162, cy)), 0);
  EXPECT_LT(brightest_icon(img), 0.3 * 255 + 3);
  EXPECT_GT(brightest_icon(img), 0.3 * 255 - 20);
}

TEST_F(DriverViewSceneTest, EnabledParamOnShowHideAndDestruction) {
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "");
  scene->show();
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "1");
  scene->hide();
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "0");
  scene->show();
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "1");
  // Destroyed while shown: the device must not keep the camera for it.
  scene.reset();
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "0");
  // A scene never shown leaves the parameter as it is.
  params.putBool("IsDriverViewEnabled", true);
  make(2160);
  scene.reset();
  EXPECT_EQ(params.get("IsDriverViewEnabled"), "1");
}

TEST(DriverViewWindow, TapCloses) {
  TestEnv env;
  DriverViewWindow w;
  int done = 0;
  QObject::connect(&w, &DriverViewWindow::done, [&] { done++; });
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
  EXPECT_EQ(done, 1);
}

}  // namespace
