#include "selfdrive/ui/qt/offroad/settings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(50, 50, 50, 50);

  auto *close_btn = new QPushButton(tr("← Back"));
  close_btn->setObjectName("close_btn");
  close_btn->setFixedSize(300, 110);
  QObject::connect(close_btn, &QPushButton::clicked, this, &SettingsWindow::closeSettings);
  layout->addWidget(close_btn, 0, Qt::AlignLeft | Qt::AlignTop);

  auto *title = new QLabel(tr("Settings"));
  title->setStyleSheet("font-size: 70px; color: white;");
  layout->addWidget(title, 0, Qt::AlignLeft);
  layout->addStretch(1);

  setStyleSheet(R"(
    SettingsWindow { background-color: black; }
    #close_btn { font-size: 50px; border-radius: 20px; background-color: #292929; color: #dddddd; }
    #close_btn:pressed { background-color: #3B3B3B; }
  )");
  setAttribute(Qt::WA_StyledBackground);
}

void SettingsWindow::setCurrentPanel(int index, const QString &param) {
  (void)index;
  (void)param;
}
