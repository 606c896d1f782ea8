#pragma once

#include <map>
#include <set>
#include <string>

#include "common/params.h"
#include "selfdrive/ui/qt/widgets/controls.h"
class SettingsWindow;

// The switches that decide how the car is driven, each bound to its
// parameter. A switch whose key + "Lock" reads true shows its state but
// cannot be flipped. Whether experimental mode can be offered depends on the
// connected car's capabilities (CarParamsPersistent) and is decided again
// on every show and on every flip of the longitudinal switch.
class TogglesPanel : public ListWidget {
  Q_OBJECT

 public:
  explicit TogglesPanel(SettingsWindow *parent);

 public slots:
  // Opens the description of the row bound to `param`; an unknown key is
  // logged and ignored.
  void expandToggleDescription(const QString &param);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void updateToggles();

  Params params;
  std::map<std::string, ParamControl *> toggles;
  // Keys whose switch is locked: nothing here may enable them again.
  std::set<std::string> locked;
  // The undecodable CarParamsPersistent last logged.
  std::string bad_car_params;
};
