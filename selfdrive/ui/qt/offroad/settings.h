#pragma once

#include <QWidget>

// The settings page. For now only its frame: a close button; the panels
// come later.
class SettingsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsWindow(QWidget *parent = nullptr);
  void setCurrentPanel(int index, const QString &param = "");

 signals:
  void closeSettings();
  void reviewTrainingGuide();
  void showDriverView();
};
