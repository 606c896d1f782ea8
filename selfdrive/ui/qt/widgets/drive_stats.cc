#include "selfdrive/ui/qt/widgets/drive_stats.h"

DriveStats::DriveStats(QWidget *parent) : QFrame(parent) {
  setStyleSheet("DriveStats { border-radius: 10px; background-color: #1c1c1c; }");
}

void DriveStats::parseResponse(const QString &response, bool success) {
  (void)response;
  (void)success;
}
