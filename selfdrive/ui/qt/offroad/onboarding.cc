#include "selfdrive/ui/qt/offroad/onboarding.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OnboardingWindow::OnboardingWindow(QWidget *parent) : QStackedWidget(parent) {
  terms_version = params.get("TermsVersion");
  training_version = params.get("TrainingVersion");
  accepted_terms = params.get("HasAcceptedTerms") == terms_version;
  training_done = params.get("CompletedTrainingVersion") == training_version;

  auto *page = new QWidget(this);
  auto *layout = new QVBoxLayout(page);
  layout->setContentsMargins(80, 80, 80, 80);
  auto *text = new QLabel(tr("Welcome. Accept the terms and complete the training to continue."));
  text->setWordWrap(true);
  text->setStyleSheet("font-size: 60px; color: white;");
  layout->addWidget(text);
  layout->addStretch(1);
  auto *accept = new QPushButton(tr("Agree"));
  accept->setFixedSize(400, 140);
  accept->setStyleSheet("font-size: 50px; border-radius: 20px; background-color: #465BEA; color: white;");
  QObject::connect(accept, &QPushButton::clicked, [this] {
    params.put("HasAcceptedTerms", terms_version);
    params.put("CompletedTrainingVersion", training_version);
    accepted_terms = training_done = true;
    updateActiveScreen();
  });
  layout->addWidget(accept, 0, Qt::AlignRight);
  addWidget(page);
  setStyleSheet("background-color: black;");
  updateActiveScreen();
}

void OnboardingWindow::showTrainingGuide() { setCurrentIndex(0); }

void OnboardingWindow::updateActiveScreen() {
  if (completed()) emit onboardingDone();
}
