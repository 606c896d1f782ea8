#include "selfdrive/ui/qt/widgets/offroad_alerts.h"

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>

AbstractAlert::AbstractAlert(bool hasRebootBtn, QWidget *parent) : QFrame(parent) {
  (void)hasRebootBtn;
  QVBoxLayout *main_layout = new QVBoxLayout(this);
  main_layout->setMargin(50);
  main_layout->setSpacing(30);

  scrollable_layout = new QVBoxLayout();
  main_layout->addLayout(scrollable_layout, 1);

  QHBoxLayout *footer_layout = new QHBoxLayout();
  main_layout->addLayout(footer_layout);

  QPushButton *dismiss_btn = new QPushButton(tr("Close"));
  dismiss_btn->setFixedSize(400, 125);
  footer_layout->addWidget(dismiss_btn, 0, Qt::AlignBottom | Qt::AlignLeft);
  QObject::connect(dismiss_btn, &QPushButton::clicked, this, &AbstractAlert::dismiss);

  snooze_btn = new QPushButton(tr("Snooze Update"));
  snooze_btn->setVisible(false);
  snooze_btn->setFixedSize(550, 125);
  footer_layout->addWidget(snooze_btn, 0, Qt::AlignBottom | Qt::AlignRight);
  snooze_btn->setStyleSheet("color: white; background-color: #4F4F4F;");

  setStyleSheet(R"(
    * {
      font-size: 48px;
      color: white;
    }
    QFrame {
      border-radius: 30px;
      background-color: #393939;
    }
    QPushButton {
      color: black;
      font-weight: 500;
      border-radius: 30px;
      background-color: white;
    }
  )");
}

UpdateAlert::UpdateAlert(QWidget *parent) : AbstractAlert(true, parent) {}

bool UpdateAlert::refresh() { return params.getBool("UpdateAvailable"); }

OffroadAlert::OffroadAlert(QWidget *parent) : AbstractAlert(false, parent) {}

int OffroadAlert::refresh() {
  int alerts = 0;
  for (const std::string &key : params.allKeys()) {
    if (key.rfind("Offroad_", 0) != 0) continue;
    const std::string value = params.get(key);
    if (value.empty()) continue;
    const QJsonObject obj = QJsonDocument::fromJson(QByteArray::fromStdString(value)).object();
    if (!obj.value("text").toString().isEmpty()) alerts++;
  }
  return alerts;
}
