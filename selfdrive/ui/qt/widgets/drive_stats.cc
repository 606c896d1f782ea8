#include "selfdrive/ui/qt/widgets/drive_stats.h"

#include <QGridLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "common/params.h"
#include "common/swaglog.h"
#include "selfdrive/ui/core/api.h"
#include "selfdrive/ui/core/request_repeater.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

const double MILE_TO_KM = 1.609344;

QLabel *newLabel(const QString &text, const QString &type) {
  QLabel *label = new QLabel(text);
  label->setProperty("type", type);
  return label;
}

// A number read from the store; absent, unreadable, negative or non-finite
// counts as zero.
double localCounter(Params &params, const char *key) {
  bool ok = false;
  double v = QString::fromStdString(params.get(key)).trimmed().toDouble(&ok);
  return ok && std::isfinite(v) && v > 0 ? v : 0.0;
}

// Miles as the local statistics document carries them: converted in single
// precision and printed with 6 significant digits, so 51 499 m reads 32.
double localMiles(double meters) {
  const float miles = float(meters * 0.0006213711922373339);
  return QString::number(miles, 'g', 6).toDouble();
}

// The integer part of v, when it fits an int; else 0.
int truncated(double v) {
  if (!std::isfinite(v) || v >= double(std::numeric_limits<int>::max()) + 1.0 ||
      v <= double(std::numeric_limits<int>::min()) - 1.0) {
    return 0;
  }
  return int(std::trunc(v));
}

}  // namespace

DriveStats::DriveStats(QWidget *parent) : QFrame(parent) {
  Params params;
  metric_ = params.getBool("IsMetric");

  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setContentsMargins(50, 50, 50, 60);
  main_layout->addLayout(buildBlock(tr("ALL TIME"), all_));
  main_layout->addStretch();
  main_layout->addLayout(buildBlock(tr("PAST WEEK"), week_));

  std::optional<QString> dongle_id = getDongleId();
  const bool local = !dongle_id || params.getBool("qx_upload_ignored");
  if (local) {
    // A device that does not upload has no backend totals: never let them
    // replace the local ones.
    loadLocalStats();
  } else {
    QString url = BASE_URL + "/v1.1/devices/" + *dongle_id + "/stats";
    repeater_ = new RequestRepeater(this, url, "ApiCache_DriveStats", 30);
    QObject::connect(repeater_, &RequestRepeater::requestDone, this, &DriveStats::parseResponse);
  }

  setStyleSheet(R"(
    DriveStats {
      background-color: #000000;
      border-radius: 10px;
    }
    QLabel[type="title"] { font-size: 51px; font-weight: 500; }
    QLabel[type="number"] { font-size: 78px; font-weight: 500; }
    QLabel[type="unit"] { font-size: 51px; font-weight: 300; color: #A0A0A0; }
  )");
}

QGridLayout *DriveStats::buildBlock(const QString &title, StatsLabels &labels) {
  QGridLayout *grid = new QGridLayout();
  grid->setVerticalSpacing(10);
  grid->setContentsMargins(0, 10, 0, 10);

  grid->addWidget(newLabel(title, "title"), 0, 0, 1, 3);
  // The box is shorter than its rows ask for (738 px of 715 in English);
  // the gap gives way first, not the numbers' line (a CJK or Arabic title
  // and unit are taller, and squeezed the numbers until their commas'
  // tails were cut).
  grid->addItem(new QSpacerItem(0, 50, QSizePolicy::Minimum, QSizePolicy::Preferred), 1, 0, 1, 1);

  grid->addWidget(labels.routes = newLabel("0", "number"), 2, 0, Qt::AlignLeft);
  grid->addWidget(labels.distance = newLabel("0", "number"), 2, 1, Qt::AlignLeft);
  grid->addWidget(labels.hours = newLabel("0", "number"), 2, 2, Qt::AlignLeft);

  grid->addWidget(newLabel(tr("Drives"), "unit"), 3, 0, Qt::AlignLeft);
  grid->addWidget(labels.distance_unit = newLabel(getDistanceUnit(), "unit"), 3, 1, Qt::AlignLeft);
  grid->addWidget(newLabel(tr("Hours"), "unit"), 3, 2, Qt::AlignLeft);
  return grid;
}

void DriveStats::loadLocalStats() {
  Params params;
  const double count = localCounter(params, "local_trip_count_total");
  const double meters = localCounter(params, "local_trip_meter_total");
  const double minutes = localCounter(params, "local_trip_min_total");
  stats_ = {
      {"all", {{"routes", truncated(count)}, {"distance", localMiles(meters)}, {"minutes", truncated(minutes)}}},
      {"week", {{"routes", 0}, {"distance", 0}, {"minutes", 0}}},
  };
  local_meters_ = meters;
  updateStats();
}

void DriveStats::updateBlock(const nlohmann::json &obj, StatsLabels &labels, std::optional<double> meters) {
  auto number = [&](const char *key) { return obj.is_object() ? NuvroApi::numberMember(obj, key).value_or(0.0) : 0.0; };
  double distance = number("distance");
  if (metric_) distance = meters ? *meters / 1000.0 : distance * MILE_TO_KM;
  // Digits and grouping of the interface's language.
  const QLocale locale;
  labels.routes->setText(locale.toString(truncated(number("routes"))));
  labels.distance->setText(locale.toString(truncated(distance)));
  labels.distance_unit->setText(getDistanceUnit());
  labels.hours->setText(locale.toString(truncated(number("minutes") / 60.0)));
}

void DriveStats::updateStats() {
  auto member = [&](const char *key) { return stats_.contains(key) ? stats_[key] : nlohmann::json(); };
  updateBlock(member("all"), all_, local_meters_);
  updateBlock(member("week"), week_, std::nullopt);
}

void DriveStats::parseResponse(const QString &response, bool success) {
  if (!success) return;
  auto obj = NuvroApi::parseObject(response.trimmed());
  if (!obj) {
    LOGD("JSON Parse failed on getting past drives statistics");
    return;
  }
  stats_ = *obj;
  local_meters_.reset();
  updateStats();
}

void DriveStats::showEvent(QShowEvent *event) {
  QFrame::showEvent(event);
  bool metric = Params().getBool("IsMetric");
  if (metric != metric_) {
    metric_ = metric;
    updateStats();
  }
}
