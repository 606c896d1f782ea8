/*
 * Shows the driving mode as a round wheel button and lets a tap change it. updateState copies the
 * mode from controlsState into the checked state, which selects the picture in paintEvent, and
 * decides whether the button is visible and can be pressed. A tap runs the other way: Qt flips the
 * checked state and changeMode stores it as a parameter, until the next updateState sets it from
 * controlsState again.
 */
#include "selfdrive/ui/qt/onroad/experimental_button.h"

#include <QPainter>
#include <QSignalBlocker>

#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "selfdrive/ui/qt/onroad/wheel_icon.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

ExperimentalButton::ExperimentalButton(QWidget *parent) : QPushButton(parent) {
  setVisible(false);
  setFixedSize(btn_size, btn_size);
  setCheckable(true);

  engage_img = loadBased64Image(WHEEL_ICON_PNG_BASE64, {img_size, img_size});
  experimental_img = loadPixmap(assetPath("img_experimental.svg"), {img_size, img_size});
  // clicked, not toggled: following the bus state must never write back.
  QObject::connect(this, &QPushButton::clicked, this, &ExperimentalButton::changeMode);
}

void ExperimentalButton::changeMode(bool checked) { params.putBool("ExperimentalMode", checked); }

void ExperimentalButton::updateState(const UIState &s) {
  const SubMaster &sm = *s.sm;
  const auto cs = sm["controlsState"].getControlsState();
  setVisible(cs.getEngageable() || cs.getEnabled());
  {
    // Keeps setChecked from emitting toggled; the braces end the blocking right after it.
    const QSignalBlocker blocker(this);
    setChecked(cs.getExperimentalMode());
  }

  const auto cp = sm["carParams"].getCarParams();
  // Where the car offers experimental longitudinal control, the parameter decides; otherwise
  // carParams does.
  const bool available = cp.getExperimentalLongitudinalAvailable() ? params.getBool("ExperimentalLongitudinalEnabled")
                                                                   : cp.getLanvikLongitudinalControl();
  setEnabled(params.getBool("ExperimentalModeConfirmed") && available);
}

void ExperimentalButton::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 166));
  p.drawEllipse(rect());

  p.setOpacity(isDown() ? 0.8 : 1.0);
  const QPixmap &img = isChecked() ? experimental_img : engage_img;
  p.drawPixmap((btn_size - img_size) / 2, (btn_size - img_size) / 2, img);
}
