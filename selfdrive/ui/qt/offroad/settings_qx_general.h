#pragma once

#include <QWidget>

// The general and controls tuning panels. Being built: empty until their rows are added.
class QXGeneralPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXGeneralPanel(QWidget *parent);
};

class QXControlPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXControlPanel(QWidget *parent);
};
