#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <string>

class ParamControl;

// Building blocks of the tuning panels: rows followed by their separator,
// and sub-groups of rows that show while a switch is on.

// The blank row icon (transparent), for rows that keep their titles aligned.
QString blankRowIcon();

// Appends `row` to `layout`, followed by a separator line unless `line` is false.
void addRow(QVBoxLayout *layout, QWidget *row, bool line = true);

// A sub-group appended to `layout`: a widget with a zero-margin vertical
// layout for its rows.
struct SubGroup {
  explicit SubGroup(QVBoxLayout *layout);
  QWidget *widget;
  QVBoxLayout *rows;
};

// Shows `group` while `sw` is on: hidden at once unless `key` reads exactly
// "1", then following every flip of the switch.
void followSwitch(QWidget *group, ParamControl *sw, const std::string &key);

// After a setting that takes effect at the next start: asks "Reboot
// recommended. Reboot?" and reboots through the hardware layer when accepted.
void askReboot(QWidget *parent);
