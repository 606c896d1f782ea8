#include "selfdrive/ui/qt/offroad/driverview.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "selfdrive/ui/qt/util.h"
#include "tavlo/messaging/socketmaster.h"

DriverViewWindow::DriverViewWindow(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  layout = new QStackedLayout(this);
  layout->setStackingMode(QStackedLayout::StackAll);

  cameraView = new CameraWidget("camerad", VISION_STREAM_DRIVER, true, this);
  layout->addWidget(cameraView);

  scene = new DriverViewScene(this);
  // Emitted on the vision thread: queued to the scene on the GUI thread.
  connect(cameraView, &CameraWidget::vipcThreadFrameReceived, scene, &DriverViewScene::frameUpdated);
  layout->addWidget(scene);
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
  sm->update(0);
  update();
}

QRect DriverViewScene::cameraArea(int w, int h) {
  const int width = 4 * h / 3;
  return QRect((w - 1) / 2 - 4 * h / 6, 0, width, h);
}

QRect DriverViewScene::driverStrip(const QRect &area, bool rhd) {
  const int h = area.height();
  return QRect(rhd ? area.right() - h / 2 : area.left(), 0, h / 2, h);
}

int DriverViewScene::faceAlpha(float face_std) {
  return face_std > 0.08f ? int(255 * std::max(0.0f, 0.7f - 7 * (face_std - 0.08f))) : 178;
}

std::optional<DriverViewScene::FaceBox> DriverViewScene::faceBox(float face_prob, const std::vector<float> &position,
                                                                 const std::vector<float> &orientation_std, bool rhd,
                                                                 int h, const QRect &strip, const QRect &bounds) {
  if (!(face_prob > 0.5f) || position.size() < 2 || orientation_std.size() < 2) return std::nullopt;
  const float face_x = position[0], face_y = position[1];
  const float face_std = std::max(orientation_std[0], orientation_std[1]);
  if (!std::isfinite(face_x) || !std::isfinite(face_y) || !std::isfinite(orientation_std[0]) ||
      !std::isfinite(orientation_std[1])) {
    return std::nullopt;
  }
  // The centre is clamped to the scene before it becomes an integer: a
  // far-off estimate puts the box at the edge, never beyond int's range.
  const double cx = double(rhd ? face_x + 0.05f : -face_x) * (h / 2) + strip.center().x();
  const double cy = double(face_y) * h + (h - 1) / 2;
  const int x = int(std::clamp(cx, double(bounds.left()), double(bounds.right())));
  const int y = int(std::clamp(cy, double(bounds.top()), double(bounds.bottom())));
  const int box_size = int(h * 0.6 * 0.5);
  return FaceBox{QRect(x - box_size / 2, y - box_size / 2, box_size, box_size), faceAlpha(face_std)};
}

void DriverViewScene::paintEvent(QPaintEvent *event) {
  Q_UNUSED(event);
  QPainter p(this);
  const int w = width(), h = height();

  if (!frame_updated) {
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    configFont(p, "Inter", 100, "Bold");
    p.drawText(geometry(), Qt::AlignCenter, tr("camera starting"));
    return;
  }

  const QRect area = cameraArea(w, h);
  const QRect strip = driverStrip(area, is_rhd);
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
  p.drawPixmap(is_rhd ? area.right() - 160 : area.left() + 30, h - 161, face_img);
}
