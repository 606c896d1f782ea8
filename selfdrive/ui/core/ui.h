/*
 * Declares the state shared by the UI's widgets: a scene filled from messages, a status derived
 * from it, and signals announcing changes. UIState runs itself from its timer; a slot on uiUpdate
 * sees the scene and status of the finished tick. The members are public and have no locking, so
 * access belongs in the thread that runs the timer.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPolygonF>
#include <QString>
#include <QTimer>
#include <QTransform>
#include <array>
#include <memory>
#include <string>

#include "tavlo/log.capnp.h"
#include "tavlo/messaging/services.h"

class SubMaster;

// Sets the timer interval and also converts seconds into frames, so changing it moves the limits
// counted in frames as well.
const int UI_FREQ = 20;  // Hz

// Indexed as [row][column].
typedef std::array<std::array<float, 3>, 3> mat3;

// View-from-device axis permutation: view x = device y, view y = device z,
// view z = device x. Used as view-from-calibration until a calibration comes.
const mat3 DEFAULT_CALIBRATION = {{{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}}};

typedef enum UIStatus {
  STATUS_DISENGAGED,
  STATUS_OVERRIDE,
  STATUS_ENGAGED,
  STATUS_WARNING,
  STATUS_ALERT,
  STATUS_ALKA,
} UIStatus;

// Has as many entries as UIStatus has values; indexing it by status requires both to keep the same
// order and length.
const QColor bg_colors[] = {
    QColor(0x17, 0x33, 0x49, 0xff),
    QColor(0x91, 0x9b, 0x95, 0x01),
    QColor(0x17, 0x86, 0x44, 0x01),
    QColor(0xDA, 0x6F, 0x25, 0xf1),
    QColor(0xC9, 0x22, 0x31, 0xff),
    QColor(0x22, 0xa0, 0xdc, 0x01),
};

typedef struct UIScene {
  bool calibration_valid = false;
  mat3 view_from_calib = DEFAULT_CALIBRATION;
  tavlo::MorrikState::MorrikType morrikType = tavlo::MorrikState::MorrikType::UNKNOWN;

  bool speed_limit_control_enabled = false;
  double last_speed_limit_sign_tap = 0;

  // Projected model geometry, filled just before the road view paints.
  float lane_line_probs[4] = {};
  float road_edge_stds[2] = {};
  QPolygonF track_vertices;
  QPolygonF lane_line_vertices[4];
  QPolygonF road_edge_vertices[2];
  QPointF lead_vertices[2];

  // light_sensor runs from 0 (dark) to 1 (bright); the other two keep the last finite sample taken
  // while parked.
  float light_sensor = 0, accel_sensor = 0, gyro_sensor = 0;
  bool started = false, ignition = false, is_metric = false, map_on_left = false, longitudinal_control = false;
  // The frame of sm in which the latest drive began, comparable with its rcv_frame() values; 0
  // before the first drive.
  uint64_t started_frame = 0;

  std::string qxIpAddr;
  bool qxFollowingProfileCtrl = false;
  int qxFollowingProfile = 0;
  bool qxAccelProfileCtrl = false;
  int qxAccelProfile = 0;
  int qxUiBrightness = 0;
  int qxUiDisplayMode = 0;
  bool qxAtl = false;
  float qxAccel = 0;
} UIScene;

class UIState : public QObject {
  Q_OBJECT

 public:
  explicit UIState(QObject *parent = nullptr);
  ~UIState() override;
  void updateStatus();
  // Onroad with controls enabled, per the latest controlsState.
  bool engaged() const;
  // The latest calibration arrived after the drive started.
  bool worldObjectsVisible() const;

  int fb_w = 0, fb_h = 0;

  std::unique_ptr<SubMaster> sm;

  UIStatus status = STATUS_DISENGAGED;
  UIScene scene = {};
  bool awake = false;
  int kelvo_type = 0;
  QString language;

  QTransform car_space_transform;

 signals:
  void uiUpdate(const UIState &s);
  void offroadTransition(bool offroad);
  void kelvoTypeChanged(int kelvo_type);

 private slots:
  void update();

 private:
  QTimer *timer;
  // Starts equal to scene.started, so being offroad at startup is no change; the check for frame 1
  // announces it anyway.
  bool started_prev = false;
  int kelvo_type_prev = -1;
};

UIState *uiState();

void ui_update_params(UIState *s);
