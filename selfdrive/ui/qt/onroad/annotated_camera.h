#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>
#include <memory>

#include "common/util.h"
#include "selfdrive/ui/qt/onroad/experimental_button.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"
#include "tavlo/log.capnp.h"

class PubMaster;
class QPainter;
class UIState;
struct UIScene;

// The road view: the road camera with the model's geometry, the extra
// information overlays and the heads-up display painted over it. The onroad
// window pushes the state in once per UI tick with updateState; repaints
// follow the camera frames.
class AnnotatedCameraWidget : public CameraWidget {
  Q_OBJECT
  Q_PROPERTY(float speed MEMBER speed);
  Q_PROPERTY(QString speedUnit MEMBER speedUnit);
  Q_PROPERTY(float setSpeed MEMBER setSpeed);
  Q_PROPERTY(float speedLimitNuvro MEMBER speedLimitNuvro);
  Q_PROPERTY(bool is_cruise_set MEMBER is_cruise_set);
  Q_PROPERTY(bool has_eu_speed_limit MEMBER has_eu_speed_limit);
  Q_PROPERTY(bool has_us_speed_limit MEMBER has_us_speed_limit);
  Q_PROPERTY(bool is_metric MEMBER is_metric);
  Q_PROPERTY(bool dmActive MEMBER dmActive);
  Q_PROPERTY(bool hideDM MEMBER hideDM);
  Q_PROPERTY(bool rightHandDM MEMBER rightHandDM);
  Q_PROPERTY(int status MEMBER status);
  Q_PROPERTY(QString roadName MEMBER roadName);
  Q_PROPERTY(bool showSpeedLimit MEMBER showSpeedLimit);
  Q_PROPERTY(float speedLimit MEMBER speedLimit);
  Q_PROPERTY(QString slcSubText MEMBER slcSubText);
  Q_PROPERTY(float slcSubTextSize MEMBER slcSubTextSize);
  Q_PROPERTY(bool mapSourcedSpeedLimit MEMBER mapSourcedSpeedLimit);
  Q_PROPERTY(bool slcActive MEMBER slcActive);
  Q_PROPERTY(bool showTurnSpeedLimit MEMBER showTurnSpeedLimit);
  Q_PROPERTY(QString turnSpeedLimit MEMBER turnSpeedLimit);
  Q_PROPERTY(QString mtscSubText MEMBER mtscSubText);
  Q_PROPERTY(bool mtscActive MEMBER mtscActive);
  Q_PROPERTY(int curveSign MEMBER curveSign);
  Q_PROPERTY(bool qxUiSpeed MEMBER qxUiSpeed);
  Q_PROPERTY(bool qxUiEvent MEMBER qxUiEvent);
  Q_PROPERTY(bool qxUiFace MEMBER qxUiFace);
  Q_PROPERTY(bool qxUiLeadInfo MEMBER qxUiLeadInfo);
  Q_PROPERTY(bool qxUiLaneline MEMBER qxUiLaneline);
  Q_PROPERTY(bool qxUiChevron MEMBER qxUiChevron);
  Q_PROPERTY(bool qxUiTop MEMBER qxUiTop);
  Q_PROPERTY(bool qxUiSide MEMBER qxUiSide);
  Q_PROPERTY(bool qxUiDmCam MEMBER qxUiDmCam);
  Q_PROPERTY(bool qx_eco_on MEMBER qx_eco_on);
  Q_PROPERTY(float angleSteers MEMBER angleSteers);
  Q_PROPERTY(int memoryUsagePercent MEMBER memoryUsagePercent);
  Q_PROPERTY(bool qx_mapd MEMBER qx_mapd);
  Q_PROPERTY(bool reversing MEMBER reversing);
  Q_PROPERTY(bool steerOverride MEMBER steerOverride);
  Q_PROPERTY(bool qxUiRainbow MEMBER qxUiRainbow);
  Q_PROPERTY(bool qxUseLanelines MEMBER qxUseLanelines);
  Q_PROPERTY(QString qxUiLatController MEMBER qxUiLatController);

 public:
  explicit AnnotatedCameraWidget(VisionStreamType type, QWidget *parent = nullptr);
  ~AnnotatedCameraWidget() override;
  void updateState(const UIState &s);
  // The heads-up display over whatever the painter already holds.
  void drawHud(QPainter &p);

  ExperimentalButton *experimental_btn;

  // The top bar's clock shows this time while it is valid (pictures and
  // tests), the current time otherwise. For every road view of the process.
  static void pinClock(const QDateTime &time);
  static QDateTime clockTime();
  // Whether one side's blinker and blind-spot bars are in their lit phase.
  bool edgeBarsLit(bool left) const { return left ? indicators_show_left : indicators_show_right; }

 protected:
  void paintGL() override;
  void initializeGL() override;
  void showEvent(QShowEvent *event) override;
  void updateFrameMat() override;

  // Model geometry and the extra overlays over the camera frame.
  void drawWorldObjects(QPainter &p, UIState *s);
  // Lane lines, road edges, the path and the acceleration bar, from the
  // geometry projected into s->scene.
  void drawLaneLines(QPainter &painter, const UIState *s);
  // One lead chevron at screen point vd; num and radar_d_rel are unused.
  void drawLead(QPainter &painter, const tavlo::RadarState::LeadData::Reader &lead_data, const QPointF &vd, int num,
                float radar_d_rel, float v_ego, float radar_v_rel, bool isMetric, bool displayLeadStats);
  // The acceleration bar at the right edge, accel in m/s^2.
  void knightScanner(QPainter &p, float accel);

  // The extra information overlays, over the world objects. drawIndicators
  // advances the blink state of the edge bars on every call.
  void drawTopbar(QPainter &p, const tavlo::CarState::Reader &car_state);
  void drawSidebar(QPainter &p, const tavlo::CarState::Reader &car_state);
  void paintBtn(QPainter &p, int x, int y, const QString &main, const QString &sub);
  void drawBtns(QPainter &p, const UIScene &scene);
  void drawBottomBar(QPainter &p);
  void drawIndicators(QPainter &p, const tavlo::CarState::Reader &car_state);
  // The turn-speed warning: a triangle in rc with the advised speed, the
  // distance and an arrow for the bend's side; faded while not active.
  void drawTurnSpeedSign(QPainter &p, QRect rc, const QString &turn_speed, const QString &sub_text, int curv_sign,
                         bool is_active);

  // Text and icon helpers. drawText, qxDrawText and drawColoredText centre
  // the text horizontally on x with its baseline at y; drawCenteredText
  // centres it on (x, y). Nothing clips them: `room` is where the text must
  // stay, for the text-fit check.
  void drawText(QPainter &p, int x, int y, const QString &text, const QRect &room, int alpha = 255);
  void qxDrawText(QPainter &p, int x, int y, const QString &text, const QRect &room);
  void drawColoredText(QPainter &p, int x, int y, const QString &text, const QColor &color, const QRect &room);
  void drawCenteredText(QPainter &p, int x, int y, const QString &text, const QColor &color, const QRect &room);
  // A circle of diameter `radius` in bg, then img centred on it at opacity.
  // The opacity stays changed.
  void drawIcon(QPainter &p, int x, int y, const QPixmap &img, const QBrush &bg, float opacity);
  void drawCircle(QPainter &p, int x, int y, int r, const QBrush &bg);

  QPixmap dm_img;
  QPixmap map_img, left_img, right_img;
  const int radius = 192;
  const int img_size = 144;
  const int subsign_img_size = 35;

  float speed = 0;
  QString speedUnit;
  float setSpeed = 0;
  float speedLimitNuvro = 0;
  bool is_cruise_set = false;
  bool has_eu_speed_limit = false;
  bool has_us_speed_limit = false;
  bool is_metric = false;
  bool dmActive = false;
  bool hideDM = false;
  bool rightHandDM = false;
  int status = 0;
  QString roadName;
  bool showSpeedLimit = false;
  float speedLimit = 0;
  QString slcSubText;
  float slcSubTextSize = 0;
  bool mapSourcedSpeedLimit = false;
  bool slcActive = false;
  bool showTurnSpeedLimit = false;
  QString turnSpeedLimit;
  QString mtscSubText;
  bool mtscActive = false;
  int curveSign = 0;
  bool qxUiSpeed = true;
  bool qxUiEvent = true;
  bool qxUiFace = true;
  bool qxUiLeadInfo = false;
  bool qxUiLaneline = true;
  bool qxUiChevron = true;
  bool qxUiTop = false;
  bool qxUiSide = false;
  bool qxUiDmCam = false;
  bool qx_eco_on = false;
  float angleSteers = 0;
  int memoryUsagePercent = 0;
  bool qx_mapd = false;
  bool reversing = false;
  bool steerOverride = false;
  bool qxUiRainbow = false;
  bool qxUseLanelines = false;
  QString qxUiLatController;

  // The first non-zero cluster speed switches the shown speed to it for
  // good.
  bool v_ego_cluster_seen = false;

  std::unique_ptr<PubMaster> pm;

  double prev_draw_t = 0;  // ms
  double stats_log_t = 0;  // ms, last frame statistics line
  FirstOrderFilter fps_filter;

  // Blinker and blind-spot bars.
  int indicators_count_left = 0;
  int indicators_count_right = 0;
  bool indicators_show_left = false;
  bool indicators_show_right = false;
  float vc_accel = 0;

  // Colours of the rainbow path, alpha ALPHA.
  const int NUM_COLORS = 25;
  const int ALPHA = 128;
  QList<QColor> colorList;
  qreal rotation = 0;
};
