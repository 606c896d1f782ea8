// The road view's extra overlays painted at 2160x1080 from hand-made car
// states: into an image for pixels, and into a text recorder for the exact
// texts. The clock is pinned so the top bar is the same on every run.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <optional>

#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/testing/text_recorder.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// QRect edges are inclusive, so R = 2159 is the last column on screen. Expectations measured from
// the right edge start from R or W depending on how the drawing code counts: the first button slot
// is at R - 380 = 1779, while the side panel starts at W - 221 = 1939.
constexpr int W = 2160, H = 1080;
constexpr int R = W - 1;
const QColor kBackground(0x40, 0x40, 0x40);
const QColor kWhite200(255, 255, 255, 200);
const QColor kRed(245, 65, 29), kYellow(245, 212, 29);
const QString kDash = QString::fromUtf8("\u2013");

// The using-declarations make the draw methods callable from the tests, so each overlay can be
// painted alone with any QPainter. State such as the blink counts stays in the widget between
// calls.
class OverlayView : public AnnotatedCameraWidget {
 public:
  OverlayView() : AnnotatedCameraWidget(VISION_STREAM_ROAD) {}
  using AnnotatedCameraWidget::drawBottomBar;
  using AnnotatedCameraWidget::drawBtns;
  using AnnotatedCameraWidget::drawIndicators;
  using AnnotatedCameraWidget::drawSidebar;
  using AnnotatedCameraWidget::drawTopbar;
  using AnnotatedCameraWidget::drawTurnSpeedSign;
};

// Owns the message behind a CarState. msg must stay declared before cs, because cs is initialised
// from it and points into its memory. For the same reason a reader from r() is valid only while
// the Car lives. The setters return the Car so that they can be chained.
struct Car {
  MessageBuilder msg;
  tavlo::CarState::Builder cs = msg.initEvent().initCarState();
  tavlo::CarState::Reader r() { return cs.asReader(); }
  Car &blinkers(bool left, bool right) {
    cs.setLeftBlinker(left);
    cs.setRightBlinker(right);
    return *this;
  }
  Car &blind(bool left, bool right) {
    cs.setLeftBlindspot(left);
    cs.setRightBlindspot(right);
    return *this;
  }
};

// Colour of a over b.
QColor over(const QColor &a, const QColor &b) {
  // Source-over blending for an opaque b, rounded to nearest by the 127. Black at alpha 200 over
  // 0x40 gives (0 * 200 + 64 * 55 + 127) / 255 = 14 in each channel.
  auto mix = [&](int x, int y) { return (x * a.alpha() + y * (255 - a.alpha()) + 127) / 255; };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
// Compares channel by channel. The default tolerance of 2 absorbs rounding differences between
// mix() above and Qt's own blending; untouched background is compared exactly instead.
bool near(const QColor &a, const QColor &b, int tol = 2) {
  return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
         std::abs(a.blue() - b.blue()) <= tol;
}

class OverlayTest : public ::testing::Test {
 protected:
  TestEnv env;
  OverlayView w;
  UIScene scene;

  void SetUp() override {
    w.resize(W, H);
    // The pin is set on the class and not on w, so it would outlive this fixture and freeze the
    // clock for later tests. TearDown lifts it by passing a null time.
    AnnotatedCameraWidget::pinClock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
  }
  void TearDown() override { AnnotatedCameraWidget::pinClock({}); }

  // The draw callback starts with antialiasing on and no pen, so filled shapes get no stray
  // outline. RGB32 holds no alpha, so every pixel read back is already blended with bg and must be
  // compared with an over() result, not with the translucent colour itself.
  QImage image(const std::function<void(QPainter &)> &draw, QColor bg = kBackground) {
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    draw(p);
    return img;
  }
  // Runs the drawing again on a recorder instead of an image. A test that calls both image() and
  // texts() therefore paints twice, which matters for any drawing that counts its paints.
  std::vector<DrawnText> texts(const std::function<void(QPainter &)> &draw) {
    TextRecorder rec;
    QPainter p(&rec);
    draw(p);
    p.end();
    return rec.texts;
  }
  static std::optional<DrawnText> find(const std::vector<DrawnText> &all, const QString &text) {
    for (const auto &t : all) {
      if (t.text == text) return t;
    }
    return std::nullopt;
  }
  // The recorded origin is the left end of the baseline, so half the advance width leads to the
  // middle. Callers allow a pixel or two for positions rounded to whole pixels.
  static double centreX(const DrawnText &t) {
    return t.origin.x() + QFontMetricsF(t.font).horizontalAdvance(t.text) / 2;
  }
};

TEST_F(OverlayTest, TopBarRedWhileBraking) {
  for (bool braking : {false, true}) {
    SCOPED_TRACE(braking);
    Car car;
    car.cs.setBrakeLightsDEPRECATED(braking);
    const QImage img = image([&](QPainter &p) { w.drawTopbar(p, car.r()); });
    const QColor fill = over(braking ? QColor(255, 0, 0, 200) : QColor(0, 0, 0, 200), kBackground);
    for (QPoint at : {QPoint(0, 0), QPoint(5, 39), QPoint(R, 20), QPoint(R, 39)}) {
      EXPECT_TRUE(near(img.pixelColor(at), fill)) << at.x() << "," << at.y();
    }
    EXPECT_EQ(img.pixelColor(5, 40), kBackground);

    const auto all = texts([&](QPainter &p) { w.drawTopbar(p, car.r()); });
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text, "2026-03-14 09:26:53");
    EXPECT_EQ(all[0].color, kWhite200);
    EXPECT_EQ(all[0].origin.y(), 34);
    EXPECT_EQ(all[0].pixel_size, 32);
    EXPECT_NEAR(centreX(all[0]), (W - 1) / 2, 2.5);
  }
  // Unpinned, the bar follows the wall clock.
  AnnotatedCameraWidget::pinClock({});
  // The two clock readings are taken at different moments and may fall on either side of a second
  // boundary, hence the slack of one second.
  EXPECT_LE(std::abs(AnnotatedCameraWidget::clockTime().secsTo(QDateTime::currentDateTime())), 1);
}

TEST_F(OverlayTest, SidePanelAngleAndEngineSpeed) {
  // The rows sit on the colour limits. The angle goes by magnitude and its limits are exclusive:
  // 30 is still white, 30.1 yellow, 50 yellow, 50.1 red. Engine speed limits are inclusive: 4000
  // is yellow and 6000 red. Speed is cut to a whole number, not rounded, so 3999.9 reads 3999 and
  // stays white. Non-finite input gives a dash for the angle and OFF for the speed.
  struct Case {
    float angle;
    const char *angle_text;
    QColor angle_color;
    float rpm;
    const char *rpm_text;
    QColor rpm_color;
  } cases[] = {
      {-45.26f, "-45.3", kYellow, 0, "OFF", Qt::white},     {30, "30.0", Qt::white, -20, "OFF", Qt::white},
      {30.1f, "30.1", kYellow, 3999.9f, "3999", Qt::white}, {50, "50.0", kYellow, 4000, "4000", kYellow},
      {50.1f, "50.1", kRed, 5999, "5999", kYellow},         {-50.1f, "-50.1", kRed, 6000, "6000", kRed},
      {NAN, "\u2013", Qt::white, NAN, "OFF", Qt::white},    {INFINITY, "\u2013", Qt::white, INFINITY, "OFF", Qt::white},
      {-INFINITY, "\u2013", Qt::white, 3e9f, "9999", kRed},  // clamped before the int
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " / " << c.rpm);
    // setProperty takes the name as a string. If the widget stops declaring that property, Qt
    // quietly creates a dynamic one, and the failure only shows up in the drawn text below.
    w.setProperty("angleSteers", c.angle);
    w.setProperty("qxUiLatController", "TOR");
    Car car;
    car.cs.setEngineRPM(c.rpm);
    const auto all = texts([&](QPainter &p) { w.drawSidebar(p, car.r()); });
    QStringList drawn;
    for (const auto &t : all) drawn << t.text;
    EXPECT_EQ(drawn, QStringList({QString::fromUtf8(c.angle_text), "REAL STEER", "TOR", "Lat Ctrl",
                                  QString::fromUtf8(c.rpm_text), "ENG RPM"}));
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].color, c.angle_color);
    EXPECT_EQ(all[4].color, c.rpm_color);
    // Values and captions alternate, so odd indices are captions. Each caption sits 30 px below
    // its value, and the three pairs are 95 px apart.
    const int baselines[] = {317, 347, 412, 442, 507, 537};
    const int sizes[] = {54, 24, 54, 24, 52, 24};
    for (int i = 0; i < 6; i++) {
      EXPECT_EQ(all[i].origin.y(), baselines[i]) << i;
      EXPECT_EQ(all[i].pixel_size, sizes[i]) << i;
      EXPECT_NEAR(centreX(all[i]), W - 142, 1.5) << i;
      if (i % 2) EXPECT_EQ(all[i].color, kWhite200);
    }
  }
  // The panel: 160 wide from width - 221, from 257 to 200 above the bottom.
  Car car;
  // The sampled points pin the panel to columns 1939 to 2098 and rows 257 to 619, both ends
  // included; the second loop checks one pixel beyond each edge.
  const QImage img = image([&](QPainter &p) { w.drawSidebar(p, car.r()); });
  const QColor panel = over(QColor(0, 0, 0, 100), kBackground);
  for (QPoint at : {QPoint(W - 221, 600), QPoint(W - 62, 600), QPoint(W - 150, 257), QPoint(W - 150, H - 461)}) {
    EXPECT_TRUE(near(img.pixelColor(at), panel)) << at.x() << "," << at.y();
  }
  for (QPoint at : {QPoint(W - 222, 600), QPoint(W - 61, 600), QPoint(W - 150, 256), QPoint(W - 150, H - 460)}) {
    EXPECT_EQ(img.pixelColor(at), kBackground) << at.x() << "," << at.y();
  }
}

// The squares: 160 px, 240 px above the bottom, the first slot's left edge
// at R - 380, the next at R - 550.
TEST_F(OverlayTest, ProfileButtonsTextsAndSquares) {
  // Profile values outside 0 to 2 fall back to the first label: 3 gives CLOSE and -4 gives ECO.
  // When only the acceleration button is enabled it moves into the first slot, so its left edge is
  // R - 380 and not R - 550.
  struct Case {
    bool follow_ctrl, accel_ctrl;
    int follow, accel;
    QStringList texts;
    QList<int> lefts;  // drawn squares, left to right on screen order of drawing
  } cases[] = {
      {true, true, 0, 0, {"CLOSE", "FOLLOW", "ECO", "ACCEL"}, {R - 380, R - 550}},
      {true, true, 1, 1, {"RELAX", "FOLLOW", "NOR", "ACCEL"}, {R - 380, R - 550}},
      {true, true, 2, 2, {"FAR", "FOLLOW", "SPT", "ACCEL"}, {R - 380, R - 550}},
      {true, false, 3, 2, {"CLOSE", "FOLLOW"}, {R - 380}},
      {false, true, 1, -4, {"ECO", "ACCEL"}, {R - 380}},
      {false, false, 1, 1, {}, {}},
  };
  const int top = H - 240;
  const QColor square = over(QColor(0, 0, 0, 100), Qt::white);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.texts.join(" ").toStdString());
    scene.qxFollowingProfileCtrl = c.follow_ctrl;
    scene.qxAccelProfileCtrl = c.accel_ctrl;
    scene.qxFollowingProfile = c.follow;
    scene.qxAccelProfile = c.accel;
    const auto all = texts([&](QPainter &p) { w.drawBtns(p, scene); });
    QStringList drawn;
    for (const auto &t : all) drawn << t.text;
    EXPECT_EQ(drawn, c.texts);
    for (int i = 0; i < int(all.size()); i++) {
      // Each button draws two texts, its value and then its caption, so i / 2 is the index of the
      // button's square.
      const int left = c.lefts[i / 2];
      EXPECT_EQ(all[i].color, kWhite200);
      EXPECT_EQ(all[i].origin.y(), top + (i % 2 ? 139 : 79));
      EXPECT_EQ(all[i].pixel_size, i % 2 ? 24 : 48);
      EXPECT_NEAR(centreX(all[i]), left + 79, 1.5);
    }

    const QImage img = image([&](QPainter &p) { w.drawBtns(p, scene); }, Qt::white);
    int painted = 0;
    // Counts the painted pixels along one whole row that crosses the squares. Two buttons must
    // give exactly 320, so an extra square anywhere on that row fails even though the point checks
    // below would not look there.
    for (int x = 0; x < W; x++) painted += img.pixelColor(x, top + 30) != QColor(Qt::white);
    EXPECT_EQ(painted, 160 * c.lefts.size());
    for (int left : c.lefts) {
      // Mid-points of each edge are inside, one pixel further is not.
      for (QPoint at : {QPoint(left, top + 80), QPoint(left + 159, top + 80), QPoint(left + 80, top),
                        QPoint(left + 80, top + 159)}) {
        EXPECT_TRUE(near(img.pixelColor(at), square)) << at.x() << "," << at.y();
      }
      for (QPoint at : {QPoint(left - 1, top + 80), QPoint(left + 160, top + 80), QPoint(left + 80, top - 1),
                        QPoint(left + 80, top + 160)}) {
        EXPECT_EQ(img.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
      }
    }
  }
}

TEST_F(OverlayTest, BottomBarWithAndWithoutRoadName) {
  for (const char *name : {"", "Valley Parkway"}) {
    SCOPED_TRACE(name);
    w.setProperty("roadName", name);
    const QImage img = image([&](QPainter &p) { w.drawBottomBar(p); });
    const QColor bar = over(QColor(0, 0, 0, 200), kBackground);
    // The bar covers 60 rows, 1019 to 1078; the last row of the screen, 1079, stays background.
    EXPECT_TRUE(near(img.pixelColor(3, H - 61), bar));
    EXPECT_TRUE(near(img.pixelColor(R, H - 2), bar));
    EXPECT_EQ(img.pixelColor(3, H - 62), kBackground);
    EXPECT_EQ(img.pixelColor(3, H - 1), kBackground);
    const auto all = texts([&](QPainter &p) { w.drawBottomBar(p); });
    if (*name) {
      ASSERT_EQ(all.size(), 1u);
      EXPECT_EQ(all[0].text, name);
      EXPECT_EQ(all[0].color, kWhite200);
      EXPECT_EQ(all[0].pixel_size, 54);
      EXPECT_NEAR(centreX(all[0]), (W - 1) / 2, 2.5);
    } else {
      // Without a road name the widget may either skip the text or draw an empty one, since both
      // look the same.
      EXPECT_TRUE(all.empty() || all[0].text.isEmpty());
    }
  }
}

// ---- Edge bars over counted paints.

class EdgeBarTest : public OverlayTest {
 protected:
  // Paints once; returns what the left and right bars show: 0 dark, 'g'
  // green, 'y' yellow, read off the pixels of all three bars.
  std::pair<char, char> paint(Car &car) {
    // Every call of drawIndicators advances the blink counts, so both sides are read from this
    // single image. A second paint here would shift all the expected sequences.
    const QImage img = image([&](QPainter &p) { w.drawIndicators(p, car.r()); }, Qt::black);
    auto side = [&](std::initializer_list<QPoint> pts) {
      const QColor c = img.pixelColor(*pts.begin());
      for (QPoint p : pts) EXPECT_EQ(img.pixelColor(p), c) << p.x() << "," << p.y();
      // Any unexpected colour becomes '?', which matches no expected sequence and so fails the
      // caller's comparison.
      return c == QColor(0, 255, 0) ? 'g' : c == QColor(255, 255, 0) ? 'y' : c == QColor(Qt::black) ? '0' : '?';
    };
    const char left = side({QPoint(0, 0), QPoint(W / 4 - 1, 39), QPoint(39, 40), QPoint(20, H - 61), QPoint(0, H - 2),
                            QPoint(W / 4 - 1, H - 61)});
    // The right bars end at column W - 2, leaving the last column dark, while the left bars start
    // at column 0. The two sides are not exact mirror images.
    const char right = side({QPoint(R - W / 4, 0), QPoint(W - 2, 39), QPoint(W - 41, H / 2), QPoint(W - 2, 40),
                             QPoint(R - W / 4, H - 61), QPoint(W - 2, H - 2)});
    // Nothing else: the bars end where they should.
    EXPECT_EQ(img.pixelColor(W / 4, 5), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(40, H / 2), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(R, H / 2), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(W - 42, H / 2), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(W / 4, H - 30), QColor(Qt::black));
    // edgeBarsLit takes true for the left side and must agree with what the pixels show on this
    // same paint.
    EXPECT_EQ(left == '0', !w.edgeBarsLit(true));
    EXPECT_EQ(right == '0', !w.edgeBarsLit(false));
    return {left, right};
  }
  // Both sides are painted and counted on each step; left_side only chooses which one is recorded.
  std::string run(Car &car, int n, bool left_side = true) {
    std::string s;
    for (int i = 0; i < n; i++) {
      auto [l, r] = paint(car);
      s += left_side ? l : r;
    }
    return s;
  }
};

// The first dark stretch is one paint shorter than a phase because the first paint already counts
// as 1. With 8 paints a phase, counts 1 to 7 are dark, 8 to 15 lit and 16 to 23 dark; with 4 a
// phase, counts 1 to 3 are dark and 4 to 7 lit.
TEST_F(EdgeBarTest, BlinkSequences) {
  struct Case {
    const char *name;
    bool blinker, blind;
    std::string left;  // per paint, from the first one with the flag set
  } cases[] = {
      {"blinker alone: green, 8 paints a phase", true, false, "0000000gggggggg00000000ggg"},
      {"blinker with blind spot: yellow, 4 a phase", true, true, "000yyyy0000yyyy0"},
      {"blind spot alone: steady yellow", false, true, "yyyyyyyyyyyy"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (bool left : {true, false}) {
      Car car;
      if (left) {
        car.blinkers(c.blinker, false).blind(c.blind, false);
      } else {
        car.blinkers(false, c.blinker).blind(false, c.blind);
      }
      EXPECT_EQ(run(car, int(c.left.size()), left), c.left) << (left ? "left" : "right");
      // The other side stays dark.
      EXPECT_EQ(run(car, 1, !left), "0");
      // Off clears: dark at once, and the count starts again.
      Car off;
      EXPECT_EQ(run(off, 2, left), "00");
      // Replays the full sequence from its start. A count that survived the paints with the flags
      // off would begin in the middle of a phase and break the match.
      EXPECT_EQ(run(car, int(c.left.size()), left), c.left.substr(0, c.left.size()));
      run(off, 1, left);
    }
  }
}

// Hazard lights: both sides blink, each with its own count, so a side that
// came on later keeps its own phase.
TEST_F(EdgeBarTest, HazardsBlinkEachSideWithItsOwnCount) {
  // Three paints with only the left blinker put that side ahead. Over the next 16 paints the left
  // count runs from 4 to 19, so it lights on the fifth, while the right runs from 1 to 16 and
  // lights on the eighth.
  Car left_only;
  left_only.blinkers(true, false);
  run(left_only, 3);
  Car both;
  both.blinkers(true, true);
  std::string l, r;
  for (int i = 0; i < 16; i++) {
    auto [a, b] = paint(both);
    l += a;
    r += b;
  }
  EXPECT_EQ(l, "0000gggggggg0000");
  EXPECT_EQ(r, "0000000gggggggg0");
}

// ---- The turn-speed sign.

class TurnSignTest : public OverlayTest {
 protected:
  // Built from two inclusive corners, so it is 184 by 202 px and its centre column is 151, which
  // the checks below measure from.
  const QRect rc{QPoint(60, 490), QPoint(243, 691)};
  QImage sign(int curv, bool active) {
    return image([&](QPainter &p) { w.drawTurnSpeedSign(p, rc, "45", "250m", curv, active); }, Qt::black);
  }
  // The arrow's square: 35 px wide, centred on x = 151, from y = 550.
  static QImage arrow(const QImage &img) { return img.copy(151 - 17, 550, 35, 35); }
};

TEST_F(TurnSignTest, ActiveAndFadedForms) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active);
    const QImage img = sign(0, active);
    // Fill: white at full alpha or 85; outline red or black at alpha 50
    // (invisible over black); apex at 505.5, base at 674.5, half side 97.6.
    const QColor fill = over(QColor(255, 255, 255, active ? 255 : 85), Qt::black);
    EXPECT_TRUE(near(img.pixelColor(100, 660), fill));
    EXPECT_TRUE(near(img.pixelColor(151, 530), fill));
    // In the faded form the expected outline is black on black, so these points then only show
    // that the fill does not reach them.
    const QColor border = active ? QColor(255, 0, 0) : QColor(Qt::black);
    EXPECT_TRUE(near(img.pixelColor(151, 503), border, 6)) << img.pixelColor(151, 503).name().toStdString();
    EXPECT_TRUE(near(img.pixelColor(151, 675), border, 6));
    EXPECT_TRUE(near(img.pixelColor(151 - 97, 674), border, 30));
    EXPECT_TRUE(near(img.pixelColor(151 + 97, 674), border, 30));
    EXPECT_EQ(img.pixelColor(151, 495), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(151, 685), QColor(Qt::black));
    // No arrow for curv_sign 0: its square is plain fill (but for its top
    // corners, which the outline's inner edge reaches).
    const QImage a = arrow(img);
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 1015 of them.
    for (int y = 0; y < a.height(); y++) {
      for (int x = 3; x < a.width() - 3; x++) ASSERT_TRUE(near(a.pixelColor(x, y), fill)) << x << "," << y;
    }

    const auto all = texts([&](QPainter &p) { w.drawTurnSpeedSign(p, rc, "45", "250m", 0, active); });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text, "45");
    EXPECT_EQ(all[0].pixel_size, 67);
    EXPECT_EQ(all[1].text, "250m");
    EXPECT_EQ(all[1].pixel_size, 22);
    for (const auto &t : all) {
      EXPECT_EQ(t.color, QColor(0, 0, 0, active ? 255 : 85));
      EXPECT_NEAR(centreX(t), 151, 1.5);
    }
  }
}

TEST_F(TurnSignTest, ArrowByBendSide) {
  const QImage left = arrow(sign(1, true)), right = arrow(sign(-1, true));
  const QImage left_faded = arrow(sign(5, false));
  // The darkest grey level in the arrow's square. The active fill is white, so a value below 128
  // can only come from something drawn on top of it.
  auto darkest = [](const QImage &img) {
    int m = 255;
    for (int y = 0; y < img.height(); y++) {
      for (int x = 0; x < img.width(); x++) m = std::min(m, qGray(img.pixel(x, y)));
    }
    return m;
  };
  EXPECT_LT(darkest(left), 128) << "an arrow is drawn";
  EXPECT_LT(darkest(right), 128);
  EXPECT_NE(left, right) << "left and right arrows differ";
  // Any positive sign is a left bend; faded at 0.3 over the faded fill.
  EXPECT_GT(darkest(left_faded), darkest(left));
  // The brightness check above would also pass with no arrow at all, because the bare faded fill
  // is about 85. Comparing with the sign for 0 shows that a faded arrow is really drawn.
  EXPECT_NE(left_faded, arrow(sign(0, false)));
}

}  // namespace
