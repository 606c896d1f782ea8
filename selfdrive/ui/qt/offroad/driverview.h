#pragma once

#include <QWidget>

// The driver camera preview. For now a black page that closes on a tap; the
// camera stream and the face overlay come later.
class DriverViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DriverViewWindow(QWidget *parent = nullptr);

 signals:
  void done();

 protected:
  void mouseReleaseEvent(QMouseEvent *e) override;
};
