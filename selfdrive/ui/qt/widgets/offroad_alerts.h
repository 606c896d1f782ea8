#pragma once

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/params.h"

// The offroad alert and update notice panels. For now each is an empty
// frame with its close button; refresh() already reports from the store
// what the offroad home needs to pick its page. The alert boxes, release
// notes and snooze/reboot buttons come later.
class AbstractAlert : public QFrame {
  Q_OBJECT

 protected:
  AbstractAlert(bool hasRebootBtn, QWidget *parent = nullptr);

  QPushButton *snooze_btn;
  QVBoxLayout *scrollable_layout;
  Params params;

 signals:
  void dismiss();
};

class UpdateAlert : public AbstractAlert {
  Q_OBJECT

 public:
  explicit UpdateAlert(QWidget *parent = nullptr);
  // Whether a downloaded update is ready ("UpdateAvailable").
  bool refresh();
};

class OffroadAlert : public AbstractAlert {
  Q_OBJECT

 public:
  explicit OffroadAlert(QWidget *parent = nullptr);
  // The number of active alerts: "Offroad_" keys whose value is a JSON
  // object with a non-empty "text".
  int refresh();
};
