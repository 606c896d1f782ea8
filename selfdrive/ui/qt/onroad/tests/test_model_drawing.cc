// Lane lines, road edges, the path, the acceleration bar and the lead
// chevrons, painted at 2160x1080 over black from a hand-filled scene.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/testing/driven_state.h"
#include "selfdrive/ui/testing/text_recorder.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// Calls the widget's drawing routines directly and checks single pixels of the result. Scene
// geometry and probabilities are written by hand, display switches are set as widget properties,
// and model, controls and car data come in as messages that are ticked into the state. The lane
// tests hand that state straight to the drawing routine, while the bar and the lead chevron take
// their values as arguments. Over the black ground a colour with alpha a simply reads as the
// colour times a, which is how the expected values are worked out. The rainbow is the exception to
// repeatable painting, since its colours move with the number of paints.
constexpr int W = 2160, H = 1080;

// The road view with its drawing routines reachable.
class DrawingView : public AnnotatedCameraWidget {
 public:
  DrawingView() : AnnotatedCameraWidget(VISION_STREAM_ROAD) {}
  using AnnotatedCameraWidget::drawLaneLines;
  using AnnotatedCameraWidget::drawLead;
  using AnnotatedCameraWidget::knightScanner;
};

// A closed rectangle. The tests sample near its middle, such as x = 120 for a box from 100 to 140,
// to stay away from the antialiased edges.
QPolygonF box(qreal x, qreal y, qreal w, qreal h) { return QPolygonF(QRectF(x, y, w, h)); }

class ModelDrawingTest : public ::testing::Test {
 protected:
  TestEnv env;
  DrivenState d{{"modelV2", "controlsState", "carState"}};
  DrawingView w;
  // A reference into the driven state, so it must stay declared after d. Writing to it changes
  // what the next paint sees.
  UIScene &scene = d.state->scene;

  void SetUp() override { w.resize(W, H); }

  // Takes the drawing as a callable, so lane lines, bar and chevrons share the same canvas and
  // painter setup. No pen is set, so shapes get no outline unless the routine asks for one.
  template <typename F>
  QImage paint(F draw) {
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    draw(p);
    return img;
  }
  QImage lanes() {
    // The state is passed in directly and the widget's updateState is not called, so properties
    // set by a test are not overwritten from messages.
    return paint([&](QPainter &p) { w.drawLaneLines(p, d.state.get()); });
  }
  // A model whose own-lane lines start d1 and d2 metres from the car, and
  // an acceleration trajectory of n_x points along x (n_z along z).
  void sendModel(float d1, float d2, int n_x = 0, float accel = 0, int n_z = 0) {
    MessageBuilder msg;
    auto model = msg.initEvent().initModelV2();
    auto lines = model.initLaneLines(4);
    // Indices 1 and 2 are the car's own lane lines. The left one lies at a negative offset, so its
    // distance of d1 is stored as -d1.
    lines[1].initY(1).set(0, -d1);
    lines[2].initY(1).set(0, d2);
    auto acc = model.initAcceleration();
    auto x = acc.initX(n_x);
    for (int i = 0; i < n_x; i++) x.set(i, accel);
    // The z values stay at zero; it is the length of the list that a test varies.
    acc.initZ(n_z);
    d.pm->send("modelV2", msg);
    // Ticks at once, unlike the send helpers of the display tests, so the message is in the state
    // when this returns.
    d.tick();
  }
  void sendControls(bool experimental) {
    MessageBuilder msg;
    msg.initEvent().initControlsState().setExperimentalMode(experimental);
    d.pm->send("controlsState", msg);
    d.tick();
  }
};

// Grey level of white at alpha a over black.
int grey(qreal a) { return int(std::lround(255 * a)); }

// Uses the outer lines, 0 and 3. With the switch on, alpha stays within 0.5 to 1.0, and a
// probability of 0.3 gives 0.6. With it off, the probability is used as it is up to a ceiling of
// 0.7. Not-a-number falls to the lower bound of 0.5.
TEST_F(ModelDrawingTest, LaneLineAlphaFollowsProbability) {
  struct Case {
    bool follow;
    float prob;
    qreal alpha;
  } cases[] = {
      {true, 0.0f, 0.5},      {true, 0.3f, 0.6},  {true, 0.8f, 1.0},  {true, NAN, 0.5},   {true, INFINITY, 1.0},
      {true, -INFINITY, 0.5}, {false, 0.0f, 0.0}, {false, 0.5f, 0.5}, {false, 0.9f, 0.7}, {false, INFINITY, 0.7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "follow " << c.follow << " prob " << c.prob);
    // The property is found by its name at run time. A misspelt name would still compile and
    // merely create a new dynamic property, leaving the real switch unchanged.
    w.setProperty("qxUseLanelines", c.follow);
    for (int i : {0, 3}) {
      scene.lane_line_probs[i] = c.prob;
      scene.lane_line_vertices[i] = box(100 + i * 200, 800, 40, 100);
    }
    const QImage img = lanes();
    for (int i : {0, 3}) {
      const QColor px = img.pixelColor(120 + i * 200, 850);
      EXPECT_NEAR(px.red(), grey(c.alpha), 2);
      // Equal red and blue show that the line is drawn in a neutral tone and not tinted.
      EXPECT_EQ(px.red(), px.blue());
    }
  }
}

TEST_F(ModelDrawingTest, OwnLaneLinesTurnRedNearTheCar) {
  struct Case {
    float dist;
    qreal hue;  // degrees
  } cases[] = {{1.0f, 0}, {0.5f, 0}, {1.2f, 66.5}, {1.4f, 133}, {2.0f, 133}, {INFINITY, 133}};
  w.setProperty("qxUseLanelines", true);
  for (int i : {1, 2}) {
    // Full probability makes the lines opaque, so the pixel shows their own hue and lightness, not
    // a blend with the black ground.
    scene.lane_line_probs[i] = 1.0f;
    scene.lane_line_vertices[i] = box(500 + i * 200, 800, 40, 100);
  }
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.dist);
    sendModel(c.dist, c.dist);
    const QImage img = lanes();
    for (int i : {1, 2}) {
      const QColor px = img.pixelColor(520 + i * 200, 850);
      // Qt gives the hue as a fraction of the circle, and as -1 for a colour without hue. A grey
      // or undrawn line therefore fails even where 0 is expected.
      EXPECT_NEAR(px.hslHueF() * 360, c.hue, 1.5);
      EXPECT_NEAR(px.lightnessF(), 0.5, 0.01);
    }
  }
}

// Alpha is 1 minus the deviation, held within 0 to 1: 0.25 gives 0.75, and 3 gives 0. Not-a-number
// must hide the edge, not show it at full strength.
TEST_F(ModelDrawingTest, RoadEdgesFadeWithTheirDeviation) {
  struct Case {
    float std;
    qreal alpha;
  } cases[] = {{0.0f, 1.0}, {0.25f, 0.75}, {1.0f, 0.0}, {3.0f, 0.0}, {-INFINITY, 1.0}, {INFINITY, 0.0}, {NAN, 0.0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "std " << c.std);
    for (int i : {0, 1}) {
      scene.road_edge_stds[i] = c.std;
      scene.road_edge_vertices[i] = box(1200 + i * 200, 800, 40, 100);
    }
    const QImage img = lanes();
    for (int i : {0, 1}) {
      const QColor px = img.pixelColor(1220 + i * 200, 850);
      EXPECT_NEAR(px.red(), grey(c.alpha), 2);
      EXPECT_EQ(px.green(), 0);
      EXPECT_EQ(px.blue(), 0);
    }
  }
}

// The path's gradient: bottom stop at widget height, middle at (H + H/4) / 2.
TEST_F(ModelDrawingTest, PathGradientByMode) {
  scene.track_vertices = box(900, 0, 300, H);
  // With H = 1080 this is (1080 + 270) / 2 = 675, where the middle colour stands unmixed.
  const int mid_y = (H + H / 4) / 2;
  // The experimental hues fit 60 + 44 * accel held within 0 to 148: 0.5 gives 82, 2 gives 148, and
  // -2 would give -28 and is held at 0. Infinite values land on the same bounds. The driver's
  // steering halves both alphas, 0.4 to 0.2 and 0.35 to 0.175.
  struct Case {
    const char *name;
    bool experimental;
    int n_x, n_z;
    float accel;
    bool steering;
    QColor bottom, middle;  // expected at the stops
  } cases[] = {
      {"normal", false, 0, 0, 0, false, QColor::fromHslF(148 / 360.0, 0.94, 0.51, 0.4),
       QColor::fromHslF(112 / 360.0, 1.0, 0.68, 0.35)},
      {"normal, driver steering", false, 0, 0, 0, true, QColor::fromHslF(148 / 360.0, 0.94, 0.51, 0.2),
       QColor::fromHslF(112 / 360.0, 1.0, 0.68, 0.175)},
      {"experimental, accelerating", true, 33, 33, 2.0f, false, QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4),
       QColor::fromHslF(148 / 360.0, 1.0, 0.68, 0.35)},
      {"experimental, braking", true, 33, 33, -2.0f, false, QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4),
       QColor::fromHslF(0, 1.0, 0.68, 0.35)},
      {"experimental, mild", true, 33, 33, 0.5f, false, QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4),
       QColor::fromHslF(82 / 360.0, 1.0, 0.68, 0.35)},
      {"experimental, accelerating without bound", true, 33, 33, INFINITY, false,
       QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4), QColor::fromHslF(148 / 360.0, 1.0, 0.68, 0.35)},
      {"experimental, braking without bound", true, 33, 33, -INFINITY, false,
       QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4), QColor::fromHslF(0, 1.0, 0.68, 0.35)},
      // Only the z list is long enough: x is not read, the hue stays 60.
      {"experimental, short x list", true, 3, 33, 2.0f, false, QColor::fromHslF(60 / 360.0, 0.97, 0.56, 0.4),
       QColor::fromHslF(60 / 360.0, 1.0, 0.68, 0.35)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    sendModel(1.4f, 1.4f, c.n_x, c.accel, c.n_z);
    sendControls(c.experimental);
    // Set in each round, false included, because the property would otherwise stay on from the
    // steering case.
    w.setProperty("steerOverride", c.steering);
    const QImage img = lanes();
    for (auto [y, want] : {std::pair{H - 1, c.bottom}, std::pair{mid_y, c.middle}}) {
      const QColor px = img.pixelColor(1050, y);
      // The expected colour is scaled by its alpha because the ground is black. The tolerance of 3
      // covers rounding and the last row lying just short of the bottom stop.
      EXPECT_NEAR(px.red(), want.red() * want.alphaF(), 3) << "y " << y;
      EXPECT_NEAR(px.green(), want.green() * want.alphaF(), 3) << "y " << y;
      EXPECT_NEAR(px.blue(), want.blue() * want.alphaF(), 3) << "y " << y;
    }
    // Transparent at the far end.
    EXPECT_EQ(img.pixelColor(1050, H / 4 + 1), QColor(Qt::black));
  }
}

TEST_F(ModelDrawingTest, RainbowPathDriftsWithSpeed) {
  w.setProperty("qxUiRainbow", true);
  scene.track_vertices = box(900, 0, 300, H);
  // Painted before any carState was sent, so this is the picture at standstill.
  const QImage first = lanes();
  EXPECT_NE(first.pixelColor(1050, H - 1), QColor(Qt::black));
  // At standstill a colour moves along every 2000 paints; at 20 m/s every one.
  MessageBuilder msg;
  msg.initEvent().initCarState().setVEgo(20.0f);
  d.pm->send("carState", msg);
  d.tick();
  // The picture is dropped but the call counts: the colours advance per paint, not with time, so
  // this moves them along once more before the compared picture.
  lanes();
  const QImage later = lanes();
  EXPECT_NE(first.pixelColor(1050, H - 1), later.pixelColor(1050, H - 1));
}

// One odd speed neither stops the colours nor leaves them racing.
TEST_F(ModelDrawingTest, RainbowPathRecoversFromAnOddSpeed) {
  w.setProperty("qxUiRainbow", true);
  scene.track_vertices = box(900, 0, 300, H);
  auto sendSpeed = [&](float v) {
    MessageBuilder msg;
    msg.initEvent().initCarState().setVEgo(v);
    d.pm->send("carState", msg);
    d.tick();
  };
  // Each call paints, so it also advances the colours. Calling it twice is itself the test of
  // whether they move.
  auto bottom = [&] { return lanes().pixelColor(1050, H - 1); };
  // Neither not-a-number, infinity nor 1e30 can be converted to an integer type, while 1e6 can but
  // is still far beyond any road speed. The same widget is used throughout, so damage from one
  // value would also show in later rounds.
  for (float odd : {NAN, INFINITY, 1e30f, 1e6f}) {
    SCOPED_TRACE(odd);
    sendSpeed(odd);
    // The odd speed has to go through a paint, since that is where it could upset the stored
    // drift.
    bottom();
    // At 20 m/s the colours move along on every paint...
    sendSpeed(20.0f);
    QColor a = bottom(), b = bottom();
    EXPECT_NE(a, b) << "the colours stopped";
    // ...at standstill only every 2000 paints.
    sendSpeed(0.0f);
    // One paint lets the drift settle to the new speed. The two pictures compared below are then
    // both taken at standstill.
    bottom();
    a = bottom();
    b = bottom();
    EXPECT_EQ(a, b) << "the colours still race";
  }
}

TEST_F(ModelDrawingTest, AccelerationBarFromTheMiddle) {
  struct Case {
    // The bar grows from the middle, y = 540, by 540 rows per unit of acceleration. For 0.5 that
    // is 270 rows, 270 to 539 going up; for -0.5 it is 540 to 809 going down. At zero the top row
    // lies below the bottom row, which stands for no bar.
    float accel;
    int top, bottom;  // rows covered
    QColor color;
  } cases[] = {
      {0.5f, 270, 539, QColor(0, 245, 0)},   // H = 540, upper 270 rows
      {-0.5f, 540, 809, QColor(245, 0, 0)},  // lower 270 rows
      {1.0f, 0, 539, QColor(0, 245, 0)},
      {0.0f, 540, 539, QColor()},  // empty
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "accel " << c.accel);
    const QImage img = paint([&](QPainter &p) { w.knightScanner(p, c.accel); });
    // Scans one column inside the strip at the right edge and keeps its first and last painted
    // rows. Both stay at -1 when nothing was drawn.
    int first = -1, last = -1;
    for (int y = 0; y < H; y++) {
      if (img.pixelColor(W - 20, y) != QColor(Qt::black)) {
        if (first < 0) first = y;
        last = y;
      }
    }
    // A default QColor is invalid and marks the case in which no bar is expected. The colour
    // checks below would have no row to sample.
    if (!c.color.isValid()) {
      EXPECT_EQ(first, -1);
      continue;
    }
    EXPECT_EQ(first, c.top);
    EXPECT_EQ(last, c.bottom);
    const QColor px = img.pixelColor(W - 20, (c.top + c.bottom) / 2);
    // The bar is painted with alpha 200 over black, so 245 reads as 245 * 200 / 255, about 192.
    EXPECT_NEAR(px.red(), c.color.red() * 200 / 255, 2);
    EXPECT_NEAR(px.green(), c.color.green() * 200 / 255, 2);
    EXPECT_EQ(img.pixelColor(W - 36, (c.top + c.bottom) / 2), QColor(Qt::black));  // 35 px wide
  }
}

// Adds a hand-built lead to the drawing fixture. Neither the radar message nor the speeds go
// through the bus, since drawLead receives them as arguments.
class LeadTest : public ModelDrawingTest {
 protected:
  struct Lead {
    MessageBuilder msg;
    // The builder points into msg, so msg must be declared first and the Lead must outlive the
    // paint that reads from it.
    tavlo::RadarState::LeadData::Builder data = msg.initEvent().initRadarState().initLeadOne();
    Lead(float d_rel, float v_rel) {
      data.setDRel(d_rel);
      data.setVRel(v_rel);
      data.setStatus(true);
    }
  };
  void draw(QPainter &p, Lead &lead, QPointF at, float v_ego, bool metric, bool stats) {
    // Distance and relative speed are read back from the message, so the separate arguments cannot
    // disagree with the lead data passed beside them.
    const auto reader = lead.data.asReader();
    w.drawLead(p, reader, at, 0, reader.getDRel(), v_ego, reader.getVRel(), metric, stats);
  }
};

TEST_F(LeadTest, ChevronAtTheProjectedPoint) {
  // At 20 m the size is 750 / 36.67 = 20.5, and at 60 m it reaches the lower bound of 15. The fill
  // fades with distance, 255 at 0 m, 127 at 20 m and 0 at 60 m, while closing at 2 m/s adds 51 to
  // the 127. Points off the screen are pulled back: x = -300 becomes 0, and y = 2000 becomes 1080
  // - 35.25.
  struct Case {
    const char *name;
    float d, v;
    QPointF at;
    QPointF apex;  // where the chevron's tip lands
    qreal size;
    int alpha;
  } cases[] = {
      // Size 750 / (d / 3 + 30) clamped to 15..30, times 2.35: 25 at 0 m.
      {"close, still", 0, 0, {1000, 600}, {1000, 600}, 25 * 2.35, 255},
      {"20 m", 20, 0, {1000, 600}, {1000, 600}, 750 / (20 / 3.0 + 30) * 2.35, 127},
      {"20 m, closing", 20, -2, {1000, 600}, {1000, 600}, 750 / (20 / 3.0 + 30) * 2.35, 178},
      {"far", 60, 0, {1000, 600}, {1000, 600}, 15 * 2.35, 0},
      {"left of the screen", 0, 0, {-300, 600}, {0, 600}, 25 * 2.35, 255},
      {"below the bottom", 0, 0, {1000, 2000}, {1000, H - 0.6 * 25 * 2.35}, 25 * 2.35, 255},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Lead lead(c.d, c.v);
    const QImage img = paint([&](QPainter &p) { draw(p, lead, c.at, 10, true, false); });
    // Inside the chevron, down its centre line: red at the fill alpha over
    // the glow.
    const QColor inside = img.pixelColor(QPointF(c.apex.x() + 2, c.apex.y() + c.size * 0.4).toPoint());
    // Mixes the red fill with the glow under it. At alpha 127 red is (201 * 127 + 218 * 128) /
    // 255, about 209; at alpha 0 the glow's 218 is left.
    EXPECT_NEAR(inside.red(), (201 * c.alpha + 218 * (255 - c.alpha)) / 255, 3);
    EXPECT_NEAR(inside.green(), (34 * c.alpha + 202 * (255 - c.alpha)) / 255, 3);
    // The glow shows just above the tip, nothing further up.
    const QColor glow = img.pixelColor(QPointF(c.apex.x() + 1, c.apex.y() - c.size / 10 + 3).toPoint());
    // The glow's own tip lies a tenth of the size above the chevron's. It is sampled 3 px inside
    // that tip and 3 px beyond it.
    EXPECT_EQ(glow, QColor(218, 202, 37));
    EXPECT_EQ(img.pixelColor(QPointF(c.apex.x() + 1, c.apex.y() - c.size / 10 - 3).toPoint()), QColor(Qt::black));
    // Its wings reach 1.35 sz + sz / 5 either side.
    const qreal wing = 1.35 * c.size + c.size / 5;
    const int row = int(c.apex.y() + c.size + c.size / 10 + 6);
    // For the chevron held at the bottom this row is past the last image row, where there is no
    // pixel to read.
    if (row >= H) continue;
    // With the tip at x = 0 the left wing would start near -91, off the image, so only the right
    // wing is checked.
    if (c.apex.x() - wing > 0) {
      EXPECT_NE(img.pixelColor(int(c.apex.x() - wing + 3), row), QColor(Qt::black));
    }
    EXPECT_NE(img.pixelColor(int(c.apex.x() + wing - 3), row), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(int(c.apex.x() + wing + 3), row), QColor(Qt::black));
  }
}

TEST_F(LeadTest, StatsInBothUnits) {
  struct Case {
    bool metric;
    float d, v_ego, v_rel;
    QString text;
  } cases[] = {
      {true, 25.26f, 20.0f, -5.0f, "54kmh | 25.3m"},
      {false, 25.26f, 20.0f, -5.0f, "34mph | 82.9ft"},
      {true, 8.0f, 0.0f, 0.0f, "0kmh | 8.0m"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    Lead lead(c.d, c.v_rel);
    TextRecorder rec(W, H);
    QPainter p(&rec);
    draw(p, lead, {1000, 600}, c.v_ego, c.metric, true);
    p.end();
    // The same text is drawn twice, shadow and then face. Stopping on any other count keeps the
    // indexing below within the list.
    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0].text, c.text);
    EXPECT_EQ(rec.texts[0].color, QColor(0, 0, 0, 200));  // shadow first
    EXPECT_EQ(rec.texts[1].text, c.text);
    EXPECT_EQ(rec.texts[1].color, QColor(Qt::white));
    EXPECT_EQ(rec.texts[1].font.weight(), QFont::DemiBold);
    // The shadow sits 2 px right of and below the text.
    EXPECT_NEAR(rec.texts[0].origin.x() - rec.texts[1].origin.x(), 2, 0.01);
    EXPECT_NEAR(rec.texts[0].origin.y() - rec.texts[1].origin.y(), 2, 0.01);
    // Centred on x - 173 + 175.
    const qreal centre = rec.texts[1].origin.x() + QFontMetricsF(rec.texts[1].font).horizontalAdvance(c.text) / 2;
    EXPECT_NEAR(centre, 1002, 1.5);

    // Without the setting, no text.
    TextRecorder none(W, H);
    QPainter q(&none);
    draw(q, lead, {1000, 600}, c.v_ego, c.metric, false);
    q.end();
    EXPECT_TRUE(none.texts.empty());
  }
}

}  // namespace
