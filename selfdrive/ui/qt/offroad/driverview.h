#pragma once

#include <QPixmap>
#include <QStackedLayout>
#include <QWidget>
#include <memory>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/cameraview.h"

class SubMaster;

// The overlay of the driver camera preview: it shades the picture outside
// the strip on the driver's side, boxes the detected face (fading as the
// estimate gets less certain) and shows a face icon, bright while a face is
// seen. "IsDriverViewEnabled" is "1" exactly while it is shown.
class DriverViewScene : public QWidget {
  Q_OBJECT

 public:
  explicit DriverViewScene(QWidget *parent = nullptr);
  ~DriverViewScene() override;

 public slots:
  void frameUpdated();

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void setEnabledParam(bool on);

  Params params;
  std::unique_ptr<SubMaster> sm;
  QPixmap face_img;
  bool is_rhd = false;
  bool frame_updated = false;
  bool param_set = false;  // this scene wrote "IsDriverViewEnabled" = "1"
};

// The full-screen driver camera preview: the live driver stream under the
// scene. A tap anywhere closes it (done).
class DriverViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DriverViewWindow(QWidget *parent = nullptr);

  CameraWidget *cameraView;
  DriverViewScene *scene;

 signals:
  void done();

 protected:
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  QStackedLayout *layout;
};
