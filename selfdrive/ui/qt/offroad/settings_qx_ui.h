#pragma once

#include <QWidget>

// The UI, cars and maps tuning panels. Being built: empty until their rows are added.
class QXUIPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXUIPanel(QWidget *parent);
};

class QXCarPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXCarPanel(QWidget *parent);
};

class QXMapsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXMapsPanel(QWidget *parent);
};
