/*
 * Turns bus messages into display values and paints them over the road camera image. updateState
 * runs on the UI tick and stores its results in the widget's members through setProperty, with
 * speeds for the heads-up display already in the display unit. paintGL runs per painted frame: the
 * base class draws the camera image, the model and leads are projected into the scene, then the
 * world objects and finally the heads-up display go on top. Some members are refreshed on every
 * tenth or sixtieth tick only, so between those ticks painting uses the values from the last
 * refresh.
 */
#include "selfdrive/ui/qt/onroad/annotated_camera.h"

#include <QDateTime>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "common/swaglog.h"
#include "common/timing.h"
#include "selfdrive/ui/core/projection.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

using SpeedLimitControlState = tavlo::LongitudinalPlan::SpeedLimitControlState;

QString fromText(capnp::Text::Reader text) { return QString::fromUtf8(text.cStr(), int(text.size())); }

// A distance ahead as the signs show it: metres or feet, down to a whole
// ten, with "m" or "f".
QString distanceText(float meters, bool metric) {
  // Truncated, not rounded: 187 m reads "180m", and 100 m in feet is 328.08, which reads "320f".
  // Anything below ten reads as 0.
  const double value = metric ? double(meters) : double(meters) * 3.2808;
  return QString::number(std::trunc(value / 10.0) * 10.0, 'f', 0) + (metric ? "m" : "f");
}

}  // namespace

AnnotatedCameraWidget::AnnotatedCameraWidget(VisionStreamType type, QWidget *parent)
    : CameraWidget("camerad", type, true, parent), fps_filter(UI_FREQ, 3, 1. / UI_FREQ) {
  pm = std::make_unique<PubMaster>(std::vector<const char *>{"uiDebug"});

  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(bdr_s, bdr_s, bdr_s, bdr_s);
  main_layout->setSpacing(0);
  experimental_btn = new ExperimentalButton(this);
  main_layout->addWidget(experimental_btn, 0, Qt::AlignTop | Qt::AlignRight);

  dm_img = loadPixmap(assetPath("img_driver_face.png"), {img_size + 5, img_size + 5});
  map_img = loadPixmap(assetPath("img_world_icon.png"), {subsign_img_size, subsign_img_size});
  left_img = loadPixmap(assetPath("img_turn_left_icon.png"), {subsign_img_size, subsign_img_size});
  right_img = loadPixmap(assetPath("img_turn_right_icon.png"), {subsign_img_size, subsign_img_size});

  for (int i = 0; i < NUM_COLORS; i++) {
    // Dividing by NUM_COLORS - 1 makes the hue run from 0 to exactly 1. With 25 colours the step
    // is 1/24, entry 12 has hue 0.5, and the first and last entries are the same red, so the list
    // closes into a loop.
    colorList.append(QColor::fromHsvF(i / qreal(NUM_COLORS - 1), 1.0, 1.0, ALPHA / 255.0));
  }
}

// Defined here because the header only forward-declares PubMaster, and the unique_ptr needs the
// complete type to delete it.
AnnotatedCameraWidget::~AnnotatedCameraWidget() = default;

void AnnotatedCameraWidget::updateState(const UIState &s) {
  const SubMaster &sm = *s.sm;
  const bool cs_alive = sm.alive("controlsState");
  const auto conf = sm["quarvexConf"].getQuarvexConf();
  // getQxMapd() makes this true by itself, so the limit and sign type are then taken from
  // navInstruction whatever its alive and valid state.
  const bool nav_alive = (sm.alive("navInstruction") && sm.valid("navInstruction")) || conf.getQxMapd();
  const auto cs = sm["controlsState"].getControlsState();
  const auto car_state = sm["carState"].getCarState();
  const auto nav_instruction = sm["navInstruction"].getNavInstruction();
  const bool metric = s.scene.is_metric;
  const double unit_factor = metric ? MS_TO_KPH : MS_TO_MPH;

  setProperty("qxUiSpeed", conf.getQxUiSpeed());
  setProperty("qxUiEvent", conf.getQxUiEvent());
  setProperty("qxUiFace", conf.getQxUiFace());
  setProperty("qxUiLeadInfo", conf.getQxUiLeadInfo());
  setProperty("qxUiLaneline", conf.getQxUiLaneline());
  setProperty("qxUiChevron", conf.getQxUiChevron());
  setProperty("qxUiTop", conf.getQxUiTop());
  setProperty("qxUiSide", conf.getQxUiSide());
  setProperty("qxUiDmCam", conf.getQxUiDmCam());
  setProperty("qxUiRainbow", conf.getQxUiRainbow());
  // The first three letters in capitals, so "torque" would become "TOR".
  setProperty("qxUiLatController", fromText(sm["carControl"].getCarControl().getLatController()).left(3).toUpper());

  // Set speed, km/h from controls; 255 means not set.
  const float v_cruise = cs.getVCruiseCluster() == 0.0f ? cs.getVCruise() : cs.getVCruiseCluster();
  // Without live controls the set speed takes the not-set value, and the box shows a dash instead
  // of an old number.
  float set_speed = cs_alive ? v_cruise : float(SET_SPEED_NA);
  // A value that is not a number counts as not set rather than reaching the label.
  const bool cruise_set = std::isfinite(set_speed) && set_speed > 0.0f && std::trunc(set_speed) != float(SET_SPEED_NA);
  // Converted after the test above, since the not-set value 255 is a km/h figure; in miles it
  // would be about 158 and pass for a real speed. A set speed of 100 km/h becomes about 62 mph.
  if (cruise_set && !metric) set_speed = float(set_speed * KM_TO_MILE);

  // Current speed: the dashboard's once it has shown one.
  float v_ego;
  // A cluster speed of zero can mean that the car does not report one or that it is standing
  // still. Until a non-zero value has been seen it is read as the first and the measured speed is
  // used; afterwards zero is taken as a standstill.
  if (car_state.getVEgoCluster() == 0.0f && !v_ego_cluster_seen) {
    v_ego = car_state.getVEgo();
  } else {
    v_ego = car_state.getVEgoCluster();
    v_ego_cluster_seen = true;
  }
  // Small negative readings are held at 0, and without live controls the shown speed is 0 as well.
  const float cur_speed = float((cs_alive ? std::max(0.0f, v_ego) : 0.0f) * unit_factor);

  // Set while the engine speed is not zero. drawHud then paints the current speed in white instead
  // of green.
  setProperty("qx_eco_on", car_state.getEngineRPM() != 0.0f);
  setProperty("reversing", car_state.getGearShifter() == tavlo::CarState::GearShifter::REVERSE);
  setProperty("speedLimitNuvro", nav_alive ? float(nav_instruction.getSpeedLimit() * unit_factor) : 0.0f);
  setProperty("has_us_speed_limit",
              nav_alive && nav_instruction.getSpeedLimitSign() == tavlo::NavInstruction::SpeedLimitSign::MUTCD);
  setProperty("has_eu_speed_limit",
              nav_alive && nav_instruction.getSpeedLimitSign() == tavlo::NavInstruction::SpeedLimitSign::VIENNA);
  setProperty("is_cruise_set", cruise_set);
  setProperty("is_metric", metric);
  setProperty("speed", cur_speed);
  setProperty("setSpeed", set_speed);
  setProperty("speedUnit", metric ? tr("km/h") : tr("mph"));
  // An alert of any size hides the driver-monitoring face, which drawHud would otherwise paint
  // near the bottom edge.
  setProperty("hideDM", cs.getAlertSize() != tavlo::ControlsState::AlertSize::NONE);
  setProperty("status", int(s.status));
  setProperty("angleSteers", car_state.getSteeringAngleDeg());
  setProperty("memoryUsagePercent", int(sm["deviceState"].getDeviceState().getMemoryUsagePercent()));
  setProperty("steerOverride", car_state.getSteeringPressed());
  setProperty("qxUseLanelines", sm["lateralPlan"].getLateralPlan().getUseLaneLines());

  // Every 60th tick, which is 3 s at 20 Hz, so the bottom bar can follow a changed setting that
  // much later.
  if (sm.frame % 60 == 0) {
    setProperty("qx_mapd", conf.getQxMapd());
  }

  experimental_btn->updateState(s);

  // Every tenth tick, twice a second at 20 Hz. The comparison with cur_speed further down is
  // therefore also made at that pace.
  if (sm.frame % 10 == 0) {
    const auto dm_state = sm["driverMonitoringState"].getDriverMonitoringState();
    setProperty("dmActive", dm_state.getIsActiveMode());
    setProperty("rightHandDM", dm_state.getIsRHD());

    const auto map_data = sm["liveMapData"].getLiveMapData();
    // Fresh within the last 10 s; a time in the future is stale. Compared
    // without subtracting the peer's value, which can be anything.
    const int64_t now_ms = QDateTime::currentMSecsSinceEpoch(), gps_ms = map_data.getLastGpsTimestamp();
    const bool gps_fresh = gps_ms <= now_ms && gps_ms > now_ms - 10000;
    setProperty("roadName", gps_fresh ? fromText(map_data.getCurrentRoadName()) : QString());

    // Speed-limit control. A tap on the sign shows it active for 2 s.
    const auto lp = sm["longitudinalPlan"].getLongitudinalPlan();
    const float speed_limit = float(lp.getSpeedLimit() * unit_factor);
    const float offset = float(lp.getSpeedLimitOffset() * unit_factor);
    const auto slc_state = lp.getSpeedLimitControlState();
    const bool control_enabled = s.scene.speed_limit_control_enabled;
    // A tap overrides both inactive states, but only with the control enabled; when it is disabled
    // the sign keeps reading "OFF".
    const bool forced = control_enabled && seconds_since_boot() < s.scene.last_speed_limit_sign_tap + 2.0;
    const bool inactive = !forced && (!control_enabled || slc_state == SpeedLimitControlState::INACTIVE);
    const bool temp_inactive = !forced && control_enabled && slc_state == SpeedLimitControlState::TEMP_INACTIVE;
    const float distance = lp.getDistToSpeedLimit();
    const QString offset_text = offset > 0.0f ? "+" + QString::number(std::nearbyint(offset)) : QString();
    // The first matching case wins, so a paused or switched-off control hides the distance and the
    // offset. When active, 187 m to the limit gives "180m"; with no distance left, an offset of 5
    // gives "+5", and a zero or negative offset gives no text.
    const QString sub_text = temp_inactive     ? "TEMP"
                             : inactive        ? "OFF"
                             : distance > 0.0f ? distanceText(distance, metric)
                                               : offset_text;
    const bool distance_shown = !inactive && !temp_inactive && distance > 0.0f;

    setProperty("showSpeedLimit", speed_limit > 0.0f);
    setProperty("speedLimit", speed_limit);
    setProperty("slcSubText", sub_text);
    // "OFF" and distances use the smaller size, "TEMP" and the offset the larger. drawHud applies
    // it on the round sign only.
    setProperty("slcSubTextSize", inactive || distance_shown ? 25.0f : 27.0f);
    setProperty("mapSourcedSpeedLimit", lp.getIsMapSpeedLimit());
    setProperty("slcActive", !inactive && !temp_inactive);

    // Turn-speed control.
    const float turn_speed = float(lp.getTurnSpeed() * unit_factor);
    const float turn_distance = lp.getDistToTurn();
    // Shown only when the bend asks for less than the current speed: at 60 an advised 45 appears,
    // an advised 70 does not.
    setProperty("showTurnSpeedLimit", turn_speed > 0.0f && turn_speed < cur_speed);
    setProperty("turnSpeedLimit", QString::number(std::nearbyint(turn_speed)));
    setProperty("mtscSubText", turn_distance > 0.0f ? distanceText(turn_distance, metric) : QString());
    // Compared as integers, so any state numbered above TEMP_INACTIVE counts as active.
    // Renumbering the states would change what is shown.
    setProperty("mtscActive", int(lp.getTurnSpeedControlState()) > int(SpeedLimitControlState::TEMP_INACTIVE));
    setProperty("curveSign", int(lp.getTurnSign()));
  }
}

void AnnotatedCameraWidget::initializeGL() {
  CameraWidget::initializeGL();
  // glGetString needs a current OpenGL context, which Qt provides during initializeGL.
  LOG("OpenGL version: %s", reinterpret_cast<const char *>(glGetString(GL_VERSION)));
  LOG("OpenGL vendor: %s", reinterpret_cast<const char *>(glGetString(GL_VENDOR)));
  LOG("OpenGL renderer: %s", reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
  LOG("OpenGL language version: %s", reinterpret_cast<const char *>(glGetString(GL_SHADING_LANGUAGE_VERSION)));

  prev_draw_t = millis_since_boot();
  setBackgroundColor(bg_colors[STATUS_DISENGAGED]);
}

void AnnotatedCameraWidget::showEvent(QShowEvent *event) {
  CameraWidget::showEvent(event);
  ui_update_params(uiState());
  // Restarts the frame timing, so that the time spent hidden does not count as one long frame.
  // After a minute away it would enter the filter as about 0.02 fps.
  prev_draw_t = millis_since_boot();
}

void AnnotatedCameraWidget::updateFrameMat() {
  CameraWidget::updateFrameMat();
  // The projection of model points depends on the widget's size, so it is renewed together with
  // the camera frame's matrix.
  update_car_space_transform(uiState(), width(), height());
}

// The frame and everything over it are drawn here rather than in
// paintEvent: grabFramebuffer() renders through paintGL, so screenshots
// then hold the overlays too.
void AnnotatedCameraWidget::paintGL() {
  UIState *s = uiState();
  const SubMaster &sm = *s->sm;

  setStreamType(VISION_STREAM_ROAD);
  CameraWidget::paintGL();

  // Opened after the base class has finished its own drawing, so that everything painted from here
  // on lies over the camera image.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  if (s->worldObjectsVisible()) {
    // A message received no later than the start of the drive may be left from the previous one,
    // so it is not projected. The radar test sits inside this one because update_leads also needs
    // the model's positions.
    if (sm.rcv_frame("modelV2") > s->scene.started_frame) {
      const auto model = sm["modelV2"].getModelV2();
      update_model(s, model, sm["uiPlan"].getUiPlan());
      if (sm.rcv_frame("radarState") > s->scene.started_frame) {
        update_leads(s, sm["radarState"].getRadarState(), model.getPosition());
      }
    }
    drawWorldObjects(painter, s);
  }

  drawHud(painter);

  const double cur_draw_t = millis_since_boot();
  const double dt = cur_draw_t - prev_draw_t;
  // Skips a zero interval, which would divide by zero. An interval of 50 ms enters the filter as
  // 20 fps, and the warning looks at the filtered value, so a single slow frame weighs less than a
  // lasting slowdown.
  if (dt > 0) {
    const double fps = fps_filter.update(float(1000.0 / dt));
    if (fps < 15) LOGW("slow frame rate: %.2f fps", fps);
  }
  prev_draw_t = cur_draw_t;
  // Cumulative, so a reader can take the difference of any two lines.
  if (cur_draw_t - stats_log_t >= 10000) {
    // stats_log_t starts at 0, so the first line comes with the first frame painted at least 10 s
    // after boot, and later ones at least 10 s apart.
    const FrameStats st = frameStats();
    LOG("road view frames: %llu received, last id %u, %llu painted", (unsigned long long)st.received, st.last_frame_id,
        (unsigned long long)st.painted);
    stats_log_t = cur_draw_t;
  }
}

// The order of calls is the stacking order: lane lines lie under the lead chevrons, and both lie
// under the information overlays. The lead positions come from s->scene, so paintGL projects the
// leads before calling this.
void AnnotatedCameraWidget::drawWorldObjects(QPainter &p, UIState *s) {
  const SubMaster &sm = *s->sm;
  if (qxUiLaneline) {
    drawLaneLines(p, s);
  }
  if (qxUiChevron) {
    const auto radar_state = sm["radarState"].getRadarState();
    const auto lead_one = radar_state.getLeadOne();
    const auto lead_two = radar_state.getLeadTwo();
    const float v_ego = sm["carState"].getCarState().getVEgo();
    if (lead_one.getStatus()) {
      drawLead(p, lead_one, s->scene.lead_vertices[0], 0, lead_one.getDRel(), v_ego, lead_one.getVRel(), is_metric,
               qxUiLeadInfo);
    }
    // A second lead close to the first is the same car seen twice.
    if (lead_two.getStatus() && std::fabs(lead_one.getDRel() - lead_two.getDRel()) > 3) {
      // With leads at 40 m and 42 m the gap is 2, so only the first is drawn; at 40 m and 45 m
      // both are.
      drawLead(p, lead_two, s->scene.lead_vertices[1], 1, lead_two.getDRel(), v_ego, lead_two.getVRel(), is_metric,
               qxUiLeadInfo);
    }
  }
  const auto car_state = sm["carState"].getCarState();
  if (qxUiTop) drawTopbar(p, car_state);
  if (qxUiSide) drawSidebar(p, car_state);
  drawBtns(p, s->scene);
  if (qx_mapd) drawBottomBar(p);
  // Called once per painted frame, so the blinking of the edge bars keeps pace with the painting,
  // not with the UI tick.
  drawIndicators(p, car_state);
}
