#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class ButtonControl;

// The address of the distribution's default alternative backend, named in
// the custom API switch's description: LANVIK_QX_API_URL, else a placeholder.
QString qxDefaultApiUrl();

// "QX - General": services, power behaviour, driver monitoring and the
// maintenance actions.
class QXGeneralPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXGeneralPanel(QWidget *parent);

 private:
  void regWidget(QVBoxLayout *parent);
  void autoShutdownWidget(QVBoxLayout *parent);
  // Asks to reboot after a setting that needs one was flipped.
  void offerReboot();
  // Removes every stored qx_ key; reboots only when all of them went.
  void resetQxParams();
  // Empties the driving log folders on a worker thread; `btn` stays
  // disabled until that is done.
  void deleteDrivingLogs(ButtonControl *btn);

  QVBoxLayout *main_layout;
};

// "QX - Controls": lateral controller choices and offsets, lane change,
// longitudinal options and dynamic end-to-end.
class QXControlPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXControlPanel(QWidget *parent);

 private:
  void lanelinesWidget(QVBoxLayout *parent);
  void lateralAltControllerWidget(QVBoxLayout *parent);
  void laneChangeWidget(QVBoxLayout *parent);
  void longitudinalWidget(QVBoxLayout *parent);
  void e2eWidget(QVBoxLayout *parent);

  QVBoxLayout *main_layout;
};
