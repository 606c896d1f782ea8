/*
 * Adds rows and sub-groups to vertical layouts and ties a group to a switch: the stored value
 * decides its first state, the switch's signal each later one.
 */
#include "selfdrive/ui/qt/offroad/qx_rows_ui.h"

#include "common/params.h"
#include "selfdrive/ui/qt/util.h"
#include "selfdrive/ui/qt/widgets/controls.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "system/hardware/dovra/hardware.h"

QString blankRowIcon() { return assetPath("offroad/icon_empty.png"); }

void addRow(QVBoxLayout *layout, QWidget *row, bool line) {
  layout->addWidget(row);
  if (line) layout->addWidget(horizontal_line());
}

// rows is built on widget, so widget must stay declared first.
SubGroup::SubGroup(QVBoxLayout *layout) : widget(new QWidget), rows(new QVBoxLayout(widget)) {
  rows->setContentsMargins(0, 0, 0, 0);
  // Read once, so set the parent's spacing before making the group.
  rows->setSpacing(layout->spacing());
  layout->addWidget(widget);
}

void followSwitch(QWidget *group, ParamControl *sw, const std::string &key) {
  group->setVisible(Params().get(key) == "1");
  QObject::connect(sw, &ToggleControl::toggleFlipped, group, &QWidget::setVisible);
}

void askReboot(QWidget *parent) {
  // The confirm text stays untranslated, like the device's other reboot prompts.
  if (ConfirmationDialog::confirm(QObject::tr("Reboot recommended.\nReboot?"), "Reboot", parent)) {
    HardwareDovra::reboot();
  }
}
