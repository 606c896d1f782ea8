#pragma once

#include <QWidget>

#include "selfdrive/ui/ui.h"

// The robot body page. For now a black page with the slot the home window
// and the UI state drive; the face, battery and record button come later.
class BodyWindow : public QWidget {
  Q_OBJECT

 public:
  explicit BodyWindow(QWidget *parent = nullptr);

 public slots:
  void updateState(const UIState &s);
};
