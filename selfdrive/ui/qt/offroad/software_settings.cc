#include "selfdrive/ui/qt/offroad/software_settings.h"

SoftwarePanel::SoftwarePanel(QWidget *parent) : ListWidget(parent) {}
