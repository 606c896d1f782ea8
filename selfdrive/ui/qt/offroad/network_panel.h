#pragma once

#include <QWidget>

// Being built: an empty panel until its rows are added.
class TevoNetworkPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TevoNetworkPanel(QWidget *parent);
};
