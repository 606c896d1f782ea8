#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/params.h"

// The training guide: one picture per step, advanced by touching what the
// picture shows. A touch less than 250 ms after the last accepted one (or
// the show) is ignored, so a bouncing finger never skips a step.
class TrainingGuide : public QFrame {
  Q_OBJECT

 public:
  explicit TrainingGuide(QWidget *parent = nullptr);
  int step() const { return currentIndex; }
  // Milliseconds from an arbitrary start, for the debounce; tests give
  // their own clock (the debounce then counts from the change).
  void setClock(std::function<qint64()> clock);

 signals:
  void completedTraining();

 protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  void loadStep();
  qint64 now() const;

  QImage image;
  int currentIndex = 0;
  QString img_path;
  std::vector<QRect> boundingRect;
  QElapsedTimer click_timer;
  std::function<qint64()> clock;
  qint64 last_click = 0;
  // Set once completedTraining is sent: later touches do nothing until the
  // guide is shown again.
  bool finished = false;
};

// The terms and conditions in a scrolling view; "Agree" is offered once
// the user has seen the end of the text.
// A larger terms text is refused (shown as missing): the installed one is
// a few kB.
constexpr qint64 TERMS_MAX_BYTES = 1 << 20;

class TermsPage : public QFrame {
  Q_OBJECT

 public:
  explicit TermsPage(QWidget *parent = nullptr);

 public slots:
  void enableAccept();

 signals:
  void acceptedTerms();
  void declinedTerms();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QPushButton *accept_btn = nullptr;
};

// Shown after the terms are declined: back to them, or uninstall.
class DeclinePage : public QFrame {
  Q_OBJECT

 public:
  explicit DeclinePage(QWidget *parent = nullptr) : QFrame(parent) {}

 signals:
  void getBack();

 protected:
  void showEvent(QShowEvent *event) override;
};

// First-run terms and training, shown instead of the home screen until
// the installed versions of both are accepted and completed (a passive
// device skips the training).
class OnboardingWindow : public QStackedWidget {
  Q_OBJECT

 public:
  explicit OnboardingWindow(QWidget *parent = nullptr);
  bool completed() const;
  void showTrainingGuide();

 signals:
  void onboardingDone();

 private:
  void updateActiveScreen();
  bool passive() const;

  Params params;
  std::string terms_version, training_version;
  bool accepted_terms = false, training_done = false;
};
