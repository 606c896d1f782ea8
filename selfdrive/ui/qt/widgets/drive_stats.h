#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <nlohmann/json.hpp>
#include <optional>

class RequestRepeater;

// Drive totals of the offroad home: drives, distance and hours, all time and
// past week. From the backend's statistics of this device (polled every
// 30 s, cached), or, on a device without a dongle id or one that does not
// upload its drives, from the local trip counters.
class DriveStats : public QFrame {
  Q_OBJECT

 public:
  explicit DriveStats(QWidget *parent = nullptr);

 public slots:
  void parseResponse(const QString &response, bool success);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct StatsLabels {
    QLabel *routes, *distance, *distance_unit, *hours;
  };
  QGridLayout *buildBlock(const QString &title, StatsLabels &labels);
  void updateStats();
  void updateBlock(const nlohmann::json &obj, StatsLabels &labels, std::optional<double> meters);
  void loadLocalStats();
  QString getDistanceUnit() const { return metric_ ? tr("KM") : tr("Miles"); }

  bool metric_;
  nlohmann::json stats_ = nlohmann::json::object();
  // The local counters keep metres: kilometres come from them directly,
  // not back from rounded miles.
  std::optional<double> local_meters_;
  StatsLabels all_, week_;
  RequestRepeater *repeater_ = nullptr;
};
