#include "selfdrive/ui/qt/home.h"

#include <QPushButton>
#include <QVBoxLayout>

HomeWindow::HomeWindow(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(80, 80, 80, 80);
  layout->setSpacing(40);

  state_label = new QLabel(tr("Offroad"));
  state_label->setStyleSheet("font-size: 80px; font-weight: 500; color: white;");
  layout->addWidget(state_label, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);

  auto *settings_btn = new QPushButton(tr("Settings"));
  settings_btn->setFixedSize(400, 140);
  settings_btn->setStyleSheet(
      "QPushButton { font-size: 50px; border-radius: 20px; background-color: #393939; color: white; }"
      "QPushButton:pressed { background-color: #4a4a4a; }");
  QObject::connect(settings_btn, &QPushButton::clicked, [this] { emit openSettings(); });
  layout->addWidget(settings_btn, 0, Qt::AlignLeft | Qt::AlignBottom);

  setStyleSheet("HomeWindow { background-color: black; }");
  setAttribute(Qt::WA_StyledBackground);

  QObject::connect(uiState(), &UIState::offroadTransition, this, &HomeWindow::offroadTransition);
  QObject::connect(uiState(), &UIState::uiUpdate, this, &HomeWindow::updateState);
}

void HomeWindow::offroadTransition(bool offroad) {
  state_label->setText(offroad ? tr("Offroad") : tr("Onroad"));
  if (offroad) showSidebar(true);
}

void HomeWindow::showDriverView(bool show) { (void)show; }

void HomeWindow::showSidebar(bool show) { sidebar_visible = show; }

void HomeWindow::updateState(const UIState &s) { (void)s; }
