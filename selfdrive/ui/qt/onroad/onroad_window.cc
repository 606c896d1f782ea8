/*
 * Fills the window with a border colour, stacks the road view and the alert overlay inside it, and
 * handles taps. Each uiUpdate signal runs updateState, which picks the colour from the engagement
 * status, lets an unresponsive-controls alert override it, passes the alert and the state on to
 * the two layers and repaints if the colour changed. Taps try the profile buttons first, then the
 * speed-limit sign, and go to QWidget otherwise. Profile taps write only to Params, while the sign
 * also flips its flag in the scene.
 */
#include "selfdrive/ui/qt/onroad/onroad_window.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/params.h"
#include "common/timing.h"
#include "selfdrive/ui/core/overlay_geometry.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// The speed-limit sign, in window coordinates.
const QRect speed_limit_sign_rect(QPoint(10, 227), QPoint(293, 510));

}  // namespace

OnroadWindow::OnroadWindow(QWidget *parent, UIState *state) : QWidget(parent), state(state) {
  // The road as the camera sees it: never mirrored, whatever the language.
  setLayoutDirection(Qt::LeftToRight);
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(bdr_s);
  QStackedLayout *stacked_layout = new QStackedLayout;
  // StackAll keeps both layers visible at once; the default mode would show only the current one.
  stacked_layout->setStackingMode(QStackedLayout::StackAll);
  main_layout->addLayout(stacked_layout);

  nvg = new AnnotatedCameraWidget(VISION_STREAM_ROAD, this);

  QWidget *split_wrapper = new QWidget;
  split = new QHBoxLayout(split_wrapper);
  split->setContentsMargins(0, 0, 0, 0);
  split->setSpacing(0);
  split->addWidget(nvg);
  stacked_layout->addWidget(split_wrapper);

  alerts = new OnroadAlerts(this);
  // The overlay lies over the road view, so without this it would take the taps meant for what is
  // below.
  alerts->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  stacked_layout->addWidget(alerts);

  // setup stacking order
  alerts->raise();

  // Qt skips clearing the background, which holds only while paintEvent covers the whole rectangle
  // with an opaque colour.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QObject::connect(state, &UIState::uiUpdate, this, &OnroadWindow::updateState);
  QObject::connect(state, &UIState::offroadTransition, this, &OnroadWindow::offroadTransition);
}

void OnroadWindow::updateState(const UIState &s) {
  const SubMaster &sm = *s.sm;
  // Always-on lane keeping shows while disengaged.
  QColor bgColor = (s.status == STATUS_DISENGAGED && s.scene.qxAtl) ? bg_colors[STATUS_ALKA] : bg_colors[s.status];

  const Alert alert = Alert::get(sm, s.scene.started_frame);
  // A non-empty alert gets through even when no new controlsState came, so an alert about silent
  // controls can still appear and recolour the border.
  if (sm.updated("controlsState") || !alert.equal({})) {
    if (alert.type == "controlsUnresponsive") {
      bgColor = bg_colors[STATUS_ALERT];
    } else if (alert.type == "controlsUnresponsivePermanent") {
      bgColor = bg_colors[STATUS_DISENGAGED];
    }
    alerts->updateAlert(alert, bgColor);
  }

  split->setDirection(s.scene.map_on_left ? QBoxLayout::LeftToRight : QBoxLayout::RightToLeft);

  nvg->updateState(s);

  if (bg != bgColor) {
    bg = bgColor;
    update();
  }
}

void OnroadWindow::offroadTransition(bool offroad) {
  Q_UNUSED(offroad);
  // Entering and leaving offroad both clear the alert; the border keeps its last colour until the
  // next update.
  alerts->updateAlert({}, bg);
}

void OnroadWindow::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  p.fillRect(rect(), QColor(bg.red(), bg.green(), bg.blue(), 255));
}

void OnroadWindow::mousePressEvent(QMouseEvent *e) {
  UIScene &scene = state->scene;
  // The buttons are drawn by the road view inside the border, with the world
  // objects: test the tap in its coordinates against the squares it draws,
  // and only while it draws them.
  const QPoint p = nvg->mapFrom(this, e->pos());
  const ProfileButtonRects btns =
      profileButtonRects(nvg->size(), scene.qxFollowingProfileCtrl, scene.qxAccelProfileCtrl);
  const bool btns_drawn = state->worldObjectsVisible();
  if (btns_drawn && btns.following.contains(p)) {
    btnTriggered("qx_following_profile", scene.qxFollowingProfile, 0, 2);
    return;
  }
  if (btns_drawn && btns.accel.contains(p)) {
    btnTriggered("qx_accel_profile", scene.qxAccelProfile, 0, 2);
    return;
  }
  const SubMaster &sm = *state->sm;
  // Unlike the buttons, the sign is tested in window coordinates, so the unmapped position is
  // used. Without a positive speed limit the tap falls through.
  if (sm["longitudinalPlan"].getLongitudinalPlan().getSpeedLimit() > 0 && speed_limit_sign_rect.contains(e->pos())) {
    scene.last_speed_limit_sign_tap = seconds_since_boot();
    scene.speed_limit_control_enabled = !scene.speed_limit_control_enabled;
    Params().putBool("SpeedLimitControl", scene.speed_limit_control_enabled);
    return;
  }
  QWidget::mousePressEvent(e);
}

void OnroadWindow::btnTriggered(const std::string &param, int val, int min, int max) {
  Params params;
  // With 0 and 2 as limits the value runs 0, 1, 2, 0; anything above max also returns to min.
  params.put(param, std::to_string(val < max ? val + 1 : min));
  params.put("qx_last_modified", std::to_string(QDateTime::currentMSecsSinceEpoch()));
}
