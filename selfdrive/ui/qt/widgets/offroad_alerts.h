#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <set>
#include <string>

#include "common/params.h"

// The offroad home's two full-screen panels: the offroad alerts and the
// notice of a downloaded update. Both scroll their content above a footer
// with a close button.
class AbstractAlert : public QFrame {
  Q_OBJECT

 protected:
  AbstractAlert(bool hasRebootBtn, QWidget *parent = nullptr);

  QPushButton *snooze_btn;
  QVBoxLayout *scrollable_layout;
  Params params;

 signals:
  void dismiss();
};

class UpdateAlert : public AbstractAlert {
  Q_OBJECT

 public:
  explicit UpdateAlert(QWidget *parent = nullptr);
  // Whether a downloaded update is ready ("UpdateAvailable"); when it is,
  // shows its release notes. Otherwise the notes shown stay as they are.
  bool refresh();

 private:
  QLabel *releaseNotes;
};

class OffroadAlert : public AbstractAlert {
  Q_OBJECT

 public:
  explicit OffroadAlert(QWidget *parent = nullptr);
  // Shows the active alerts, most severe first, and returns their number.
  // The alerts are those of the definition file, read on the first call
  // that finds it valid.
  int refresh();

 private:
  void loadDefinitions();

  std::map<std::string, QLabel *> alerts;
  // What has been logged already, so a bad file or value is reported once.
  std::string logged_file_problem;
  std::set<std::string> logged_problems;
  std::map<std::string, std::string> logged_bad_values;
};
