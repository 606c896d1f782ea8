#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>

// The full-screen settings page: a sidebar with BACK and one button per
// panel, the car button above the panels, and the panels, each in its own
// scroll view, stacked in a fixed order (see PanelIndex).
class SettingsWindow : public QFrame {
  Q_OBJECT

 public:
  // Positions in the panel stack. The sidebar buttons follow the same order
  // up to Software; CarSelection has no sidebar button.
  enum PanelIndex {
    Device = 0,
    Network,
    Toggles,
    Software,
    CarSelection,
    QXGeneral,
    QXControls,
    QXUI,
    QXCars,
    QXMaps,
    PanelCount
  };

  explicit SettingsWindow(QWidget *parent = nullptr);
  // Shows panel `index`; a non-empty `param` opens that toggle's
  // description. An index outside the stack is logged and ignored.
  void setCurrentPanel(int index, const QString &param = "");
  QWidget *panel(int index) const;

 signals:
  void closeSettings();
  void reviewTrainingGuide();
  void showDriverView();
  void expandToggleDescription(const QString &param);

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void updateCarButton();

  QWidget *sidebar_widget;
  QButtonGroup *nav_btns;
  QStackedWidget *panel_widget;
  QPushButton *car_btn;
  QList<QWidget *> panels;
};
