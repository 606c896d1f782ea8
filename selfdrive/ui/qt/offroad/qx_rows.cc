/*
 * Builds the rows of settings panels: parameter controls sharing one icon, the separators between
 * them, and groups that appear and disappear with a switch. Rows that depend on a switch go into
 * the layout returned by addGroup, and followSwitch then ties that group's widget to the switch.
 */
#include "selfdrive/ui/qt/offroad/qx_rows.h"

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/input.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "system/hardware/dovra/hardware.h"

QString qxRowIcon() { return assetPath("offroad/icon_empty.png"); }

QString qxIndent(int depth) { return QString(depth, QChar(0x3000)); }

ParamControl *qxSwitch(const QString &key, const QString &title, const QString &desc) {
  return new ParamControl(key, title, desc, qxRowIcon());
}

ParamSpinBoxControl *qxInt(const QString &key, const QString &title, const QString &desc, int min, int max, int step,
                           const QString &suffix, const QString &minText) {
  return new ParamSpinBoxControl(key, title, desc, qxRowIcon(), min, max, step, suffix, minText);
}

ParamDoubleSpinBoxControl *qxDecimal(const QString &key, const QString &title, const QString &desc, double min,
                                     double max, double step, const QString &suffix, const QString &minText) {
  return new ParamDoubleSpinBoxControl(key, title, desc, qxRowIcon(), min, max, step, suffix, minText);
}

void addRow(QVBoxLayout *layout, QWidget *row, bool separator) {
  layout->addWidget(row);
  if (separator) layout->addWidget(horizontal_line());
}

// The rows get a widget of their own so that one hide covers them all. Zero margins and the outer
// spacing keep them aligned with rows outside the group.
RowGroup addGroup(QVBoxLayout *layout) {
  auto *widget = new QWidget;
  auto *group_layout = new QVBoxLayout(widget);
  group_layout->setContentsMargins(0, 0, 0, 0);
  group_layout->setSpacing(layout->spacing());
  layout->addWidget(widget);
  return {widget, group_layout};
}

void followSwitch(QWidget *group, ParamControl *sw, const std::string &key) {
  if (!Params().getBool(key)) group->hide();
  // The group is the context object, so the connection ends with it. The signal's flag is ignored:
  // visibility follows the stored value.
  QObject::connect(sw, &ParamControl::toggleFlipped, group,
                   [group, key](bool) { group->setVisible(Params().getBool(key)); });
}

void askReboot(QWidget *parent) {
  openAfterClick(parent, [parent] {
    if (ConfirmationDialog::confirm(QObject::tr("Reboot recommended.\nReboot?"), "Reboot", parent)) {
      HardwareDovra::reboot();
    }
  });
}
