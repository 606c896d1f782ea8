#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "selfdrive/ui/qt/widgets/controls.h"

// Building blocks of the tuning panels: rows carrying the blank icon (so all
// titles line up), a separator after each row, and sub-groups of rows that
// belong to a switch or selector above them.

// The transparent row icon.
QString qxRowIcon();
// Sub-row titles start with one ideographic space per level of nesting.
QString qxIndent(int depth);

ParamControl *qxSwitch(const QString &key, const QString &title, const QString &desc);
ParamSpinBoxControl *qxInt(const QString &key, const QString &title, const QString &desc, int min, int max, int step,
                           const QString &suffix, const QString &minText);
ParamDoubleSpinBoxControl *qxDecimal(const QString &key, const QString &title, const QString &desc, double min,
                                     double max, double step, const QString &suffix, const QString &minText);

// Appends `row` to `layout`, followed by a separator line unless told not to.
void addRow(QVBoxLayout *layout, QWidget *row, bool separator = true);

// A widget with a zero-margin vertical layout, appended to `layout`: rows
// added to `layout` of the result appear (and disappear) together, their
// separators with them, so a hidden group leaves neither a gap nor a line.
struct RowGroup {
  QWidget *widget;
  QVBoxLayout *layout;
};
RowGroup addGroup(QVBoxLayout *layout);

// Shows `group` only while the switch bound to `key` is on: hidden from the
// start unless the key reads exactly "1"; after each flip of `sw`, shown or
// hidden as the store then holds the key (a write that failed leaves the
// switch, and so the group, as before).
void followSwitch(QWidget *group, ParamControl *sw, const std::string &key);

// After a setting that takes effect at the next start: asks "Reboot
// recommended. Reboot?" (confirm text "Reboot", untranslated) and reboots
// through the hardware layer when accepted. The dialog opens once the tap
// that asked has been delivered.
void askReboot(QWidget *parent);
