/*
 * Polls the message bus on a timer and turns the latest messages into the scene, the status and
 * the signals that widgets react to. Each UIState::update() refreshes sm, lets update_state() fill
 * the scene, lets updateStatus() derive status and transitions from it, and emits uiUpdate last.
 * That order matters: updateStatus() compares the scene.started just computed with that of the
 * previous tick. Time limits are counted in frames of sm, one per tick, not in clock time.
 */
#include "selfdrive/ui/core/ui.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "common/params.h"
#include "common/swaglog.h"
#include "common/timing.h"
#include "common/transformations/orientation.h"
#include "common/watchdog.h"
#include "tavlo/messaging/messaging.h"

namespace {

void update_calibration(UIState *s, const SubMaster &sm) {
  UIScene &scene = s->scene;
  auto live_calib = sm["liveCalibration"].getLiveCalibration();
  auto rpy_list = live_calib.getRpyCalib();
  // Without exactly roll, pitch and yaw the previous matrix stays.
  if (rpy_list.size() == 3) {
    Eigen::Vector3d rpy(rpy_list[0], rpy_list[1], rpy_list[2]);
    Eigen::Matrix3d device_from_calib = euler2rot(rpy);
    Eigen::Matrix3d view_from_device;
    // Filled row by row, the same permutation as DEFAULT_CALIBRATION. Multiplied from the left, it
    // reorders the rows of the rotation to (second, third, first).
    view_from_device << 0, 1, 0, 0, 0, 1, 1, 0, 0;
    Eigen::Matrix3d view_from_calib = view_from_device * device_from_calib;
    for (int i = 0; i < 3; i++) {
      for (int j = 0; j < 3; j++) {
        scene.view_from_calib[i][j] = static_cast<float>(view_from_calib(i, j));
      }
    }
  }
  // Set for every message, even when the angles were not usable and the matrix was kept.
  scene.calibration_valid = live_calib.getCalStatus() == 1;
}

void update_state(UIState *s) {
  SubMaster &sm = *(s->sm);
  UIScene &scene = s->scene;

  if (sm.updated("liveCalibration")) {
    update_calibration(s, sm);
  }
  if (sm.updated("morrikStates")) {
    auto morrik_states = sm["morrikStates"].getMorrikStates();
    // An empty list changes nothing, and as the message still counts as received, the silence
    // limit starts again.
    if (morrik_states.size() > 0) {
      scene.morrikType = morrik_states[0].getMorrikType();
      // Only the first box's type decides whether ignition is recomputed. It is then cleared and
      // combined over all boxes, so one box with either ignition signal is enough.
      if (scene.morrikType != tavlo::MorrikState::MorrikType::UNKNOWN) {
        scene.ignition = false;
        for (const auto &morrik_state : morrik_states) {
          scene.ignition |= morrik_state.getIgnitionLine() || morrik_state.getIgnitionCan();
        }
      }
    }
  } else if ((sm.frame - sm.rcv_frame("morrikStates")) > 5 * UI_FREQ) {
    // More than 100 frames, 5 seconds at 20 Hz, passed without a message: ignition is dropped so
    // that silence ends the drive.
    scene.morrikType = tavlo::MorrikState::MorrikType::UNKNOWN;
    scene.ignition = false;
  }
  if (sm.updated("carParams")) {
    scene.longitudinal_control = sm["carParams"].getCarParams().getLanvikLongitudinalControl();
  }
  // scene.started is still the previous tick's value here, as it is recomputed further down.
  // Motion samples are thus read only while parked.
  if (!scene.started && sm.updated("sensorEvents")) {
    for (const auto &sensor : sm["sensorEvents"].getSensorEvents()) {
      if (sensor.which() == tavlo::SensorEventData::ACCELERATION) {
        // A sample that is not a finite number is skipped: it would stick
        // in the motion detector's average.
        auto accel = sensor.getAcceleration().getV();
        if (accel.size() == 3 && std::isfinite(accel[2])) {
          scene.accel_sensor = accel[2];
        }
      } else if (sensor.which() == tavlo::SensorEventData::GYRO_UNCALIBRATED) {
        auto gyro = sensor.getGyroUncalibrated().getV();
        if (gyro.size() == 2 && std::isfinite(gyro[1])) {
          scene.gyro_sensor = gyro[1];
        }
      }
    }
  }
  if (sm.updated("roadCameraState")) {
    auto camera_state = sm["roadCameraState"].getRoadCameraState();
    // Gain times exposure lines: 1 * 2704 is half of 5408 and gives a light of 0.5. Larger
    // products mean a darker scene, and any from 5408 up end at 0.
    float ev = camera_state.getGain() * float(camera_state.getIntegLines());
    float light = 1.0f - ev / 5408.0f;
    // NaN from the bus counts as dark rather than reaching the backlight.
    scene.light_sensor = std::isfinite(light) ? std::clamp(light, 0.0f, 1.0f) : 0.0f;
  }
  // Computed after the ignition handling, so a change of ignition takes effect in the same tick.
  // The device flag is read without asking for an update, so the last one received keeps counting.
  scene.started = sm["deviceState"].getDeviceState().getStarted() && scene.ignition;

  if (sm.updated("quarvexConf")) {
    auto conf = sm["quarvexConf"].getQuarvexConf();
    scene.qxUiDisplayMode = conf.getQxUiDisplayMode();
    scene.qxIpAddr = conf.getQxIpAddr();
    scene.qxFollowingProfileCtrl = conf.getQxFollowingProfileCtrl();
    scene.qxFollowingProfile = conf.getQxFollowingProfile();
    scene.qxAccelProfileCtrl = conf.getQxAccelProfileCtrl();
    scene.qxAccelProfile = conf.getQxAccelProfile();
    scene.qxUiBrightness = conf.getQxUiBrightness();
  }
  if (scene.started && sm.updated("carControl")) {
    auto cc = sm["carControl"].getCarControl();
    scene.qxAccel = cc.getLongActive() ? cc.getActuatorsOutput().getAccel() : 0.0f;
  }
  // Recomputed every tick because it depends on two services that arrive independently; either one
  // can switch it off.
  scene.qxAtl = sm["quarvexConf"].getQuarvexConf().getQxAtl() != 0 && sm["carControl"].getCarControl().getLatActive();
}

}  // namespace

// update() does not call this, so a changed setting reaches the scene only when a caller asks for
// it.
void ui_update_params(UIState *s) {
  Params params;
  s->scene.is_metric = params.getBool("IsMetric");
  s->scene.map_on_left = params.getBool("NavSettingLeftSide");
}

// Needs a scene already brought up to date for this tick. Without a new controlsState the status
// stays as it was.
void UIState::updateStatus() {
  if (scene.started && sm->updated("controlsState")) {
    auto controls_state = (*sm)["controlsState"].getControlsState();
    auto alert_status = controls_state.getAlertStatus();
    auto state = controls_state.getState();
    // Alerts are tested first, so a prompt shows as a warning even while engaged. PRE_ENABLED and
    // OVERRIDING come before the enabled flag for the same reason.
    if (alert_status == tavlo::ControlsState::AlertStatus::USER_PROMPT) {
      status = STATUS_WARNING;
    } else if (alert_status == tavlo::ControlsState::AlertStatus::CRITICAL) {
      status = STATUS_ALERT;
    } else if (state == tavlo::ControlsState::LanvikState::PRE_ENABLED ||
               state == tavlo::ControlsState::LanvikState::OVERRIDING) {
      status = STATUS_OVERRIDE;
    } else {
      status = controls_state.getEnabled() ? STATUS_ENGAGED : STATUS_DISENGAGED;
    }
  }

  // Handle onroad/offroad transition; the very first tick always announces.
  if (scene.started != started_prev || sm->frame == 1) {
    if (scene.started) {
      // Runs after the message was evaluated, so it also overrides an engaged status taken from
      // controlsState in this very tick.
      status = STATUS_DISENGAGED;
      scene.started_frame = sm->frame;
      scene.speed_limit_control_enabled = Params().getBool("SpeedLimitControl");
    }
    started_prev = scene.started;
    emit offroadTransition(!scene.started);
  }

  // The previous value starts at -1, so a type of 0 or more is announced and written back on the
  // first tick. After that only a change does so.
  if (kelvo_type != kelvo_type_prev) {
    kelvo_type_prev = kelvo_type;
    emit kelvoTypeChanged(kelvo_type);
    Params().put("KelvoType", std::to_string(kelvo_type));
  }
}

UIState::UIState(QObject *parent) : QObject(parent) {
  sm = std::make_unique<SubMaster>(std::vector<const char *>(std::begin(UI_SERVICES), std::end(UI_SERVICES)));

  Params params;
  std::string kelvo = params.get("KelvoType");
  // Missing, empty or unparsable reads as 0.
  kelvo_type = QString::fromStdString(kelvo).toInt();
  language = QString::fromStdString(params.get("LanguageSetting"));

  // Owned by this object as its QObject parent. The interval is 1000 / 20 = 50 ms, and ticks need
  // a running event loop.
  timer = new QTimer(this);
  QObject::connect(timer, &QTimer::timeout, this, &UIState::update);
  timer->start(1000 / UI_FREQ);
}

// Defined here because the header only forward-declares SubMaster, and the unique_ptr needs the
// full type to delete it.
UIState::~UIState() = default;

void UIState::update() {
  sm->update(0);
  update_state(this);
  updateStatus();

  // True on frames 20, 40 and so on, about once a second. A stalled event loop stops the kicks
  // too.
  if (sm->frame % UI_FREQ == 0) {
    watchdog_kick(nanos_since_boot());
  }
  emit uiUpdate(*this);
}

bool UIState::engaged() const { return scene.started && (*sm)["controlsState"].getControlsState().getEnabled(); }

// Strictly greater: a calibration received in the same frame as the start does not count.
bool UIState::worldObjectsVisible() const { return sm->rcv_frame("liveCalibration") > scene.started_frame; }

UIState *uiState() {
  // Built on the first call, which also starts its timer in the calling thread. Callers share the
  // one object and must not delete it.
  static UIState ui_state;
  return &ui_state;
}
