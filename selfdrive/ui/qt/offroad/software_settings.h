#pragma once

#include "selfdrive/ui/qt/widgets/controls.h"

// Being built: an empty panel until its rows are added.
class SoftwarePanel : public ListWidget {
  Q_OBJECT

 public:
  explicit SoftwarePanel(QWidget *parent);
};
