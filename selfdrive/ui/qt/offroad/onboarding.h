#pragma once

#include <QStackedWidget>
#include <string>

#include "common/params.h"

// First-run terms and training. The completion rule is in place; the terms
// and training pages come later, until then an incomplete onboarding shows
// one page that accepts both.
class OnboardingWindow : public QStackedWidget {
  Q_OBJECT

 public:
  explicit OnboardingWindow(QWidget *parent = nullptr);
  bool completed() const { return accepted_terms && training_done; }
  void showTrainingGuide();

 signals:
  void onboardingDone();

 private:
  void updateActiveScreen();

  Params params;
  std::string terms_version, training_version;
  bool accepted_terms = false, training_done = false;
};
