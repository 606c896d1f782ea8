/*
 * Shows the live driver camera with an overlay painted on top. A frame arriving on the vision
 * thread is queued to the scene, which takes the newest driver state and schedules a repaint;
 * painting then uses only what was last taken. Until the first frame after a show, just a waiting
 * text is painted. A released touch emits done, and closing the window is left to whoever is
 * connected to it.
 */
#include "selfdrive/ui/qt/offroad/driverview.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "selfdrive/ui/core/driver_view_geometry.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

DriverViewWindow::DriverViewWindow(QWidget *parent) : QWidget(parent) {
  // The cabin as the camera sees it: never mirrored, whatever the language.
  setLayoutDirection(Qt::LeftToRight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  layout = new QStackedLayout(this);
  // The default mode shows only the current widget, which would hide the camera under the scene.
  layout->setStackingMode(QStackedLayout::StackAll);

  cameraView = new CameraWidget("camerad", VISION_STREAM_DRIVER, true, this);
  layout->addWidget(cameraView);

  scene = new DriverViewScene(this);
  // Emitted on the vision thread: queued to the scene on the GUI thread.
  connect(cameraView, &CameraWidget::vipcThreadFrameReceived, scene, &DriverViewScene::frameUpdated);
  layout->addWidget(scene);
  // With StackAll the current widget is raised above the others, so this puts the overlay over the
  // picture.
  layout->setCurrentWidget(scene);
}

void DriverViewWindow::mouseReleaseEvent(QMouseEvent *e) {
  Q_UNUSED(e);
  emit done();
}

DriverViewScene::DriverViewScene(QWidget *parent) : QWidget(parent) {
  sm = std::make_unique<SubMaster>(std::vector<const char *>{"driverState"});
  face_img = loadPixmap(assetPath("img_driver_face.png"), {130, 130});
}

// A preview destroyed while shown never gets its hide event: the parameter
// must not stay "1", or the device keeps the driver camera running.
DriverViewScene::~DriverViewScene() {
  if (param_set) setEnabledParam(false);
}

void DriverViewScene::setEnabledParam(bool on) {
  params.putBool("IsDriverViewEnabled", on);
  param_set = on;
}

void DriverViewScene::showEvent(QShowEvent *event) {
  Q_UNUSED(event);
  // Frames of an earlier show do not count: the waiting text returns until a new one arrives.
  frame_updated = false;
  is_rhd = params.getBool("IsRhdDetected");
  setEnabledParam(true);
}

void DriverViewScene::hideEvent(QHideEvent *event) {
  Q_UNUSED(event);
  setEnabledParam(false);
}

void DriverViewScene::frameUpdated() {
  frame_updated = true;
  // A timeout of 0 takes what has already arrived without blocking the interface thread.
  sm->update(0);
  update();
}

void DriverViewScene::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  const int w = width(), h = height();

  if (!frame_updated) {
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    configFont(p, "Inter", 100, "Bold");
    drawFittedText(p, rect(), Qt::AlignCenter, tr("camera starting"));
    return;
  }

  const QRect area = driverCameraArea(w, h);
  const QRect strip = driverStrip(area, is_rhd);
  // A QRect built from two points includes both corners, hence h - 1: with h = 1080 the shade
  // covers rows 0 to 1079.
  p.fillRect(QRect(QPoint(area.left(), 0), QPoint(strip.left(), h - 1)), QColor(0, 0, 0, 140));
  p.fillRect(QRect(QPoint(strip.right(), 0), QPoint(area.right(), h - 1)), QColor(0, 0, 0, 140));

  const auto ds = (*sm)["driverState"].getDriverState();
  std::vector<float> position, orientation_std;
  for (float v : ds.getFacePosition()) position.push_back(v);
  for (float v : ds.getFaceOrientationStd()) orientation_std.push_back(v);
  const auto box = faceBox(ds.getFaceProb(), position, orientation_std, is_rhd, h, strip, rect());
  if (box) {
    p.setPen(QPen(QColor(255, 255, 255, box->alpha), 10, Qt::SolidLine));
    p.drawRoundedRect(box->rect, 35, 35);
  }

  p.setOpacity(box ? 1.0 : 0.3);
  // On the right, 160 is the icon's 130 px plus the same 30 px margin as on the left.
  p.drawPixmap(is_rhd ? area.right() - 160 : area.left() + 30, h - 161, face_img);
}
