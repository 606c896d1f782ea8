#pragma once

#include <QFrame>

// Drive totals of the offroad home. For now an empty panel; the statistics
// and their backend requests come later.
class DriveStats : public QFrame {
  Q_OBJECT

 public:
  explicit DriveStats(QWidget *parent = nullptr);

 private slots:
  void parseResponse(const QString &response, bool success);
};
