#pragma once

#include <QLabel>
#include <QWidget>

#include "selfdrive/ui/ui.h"

// The home page: for now a plain page that names the drive state and opens
// the settings; the sidebar, offroad home and onroad view come later.
class HomeWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HomeWindow(QWidget *parent = nullptr);

 signals:
  void openSettings(int index = 0, const QString &param = "");
  void closeSettings();

 public slots:
  void offroadTransition(bool offroad);
  void showDriverView(bool show);
  void showSidebar(bool show);
  void updateState(const UIState &s);

 private:
  QLabel *state_label;
  bool sidebar_visible = true;
};
