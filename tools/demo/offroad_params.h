#pragma once

#include "common/params.h"

// What the demo writes into the parameter store in place of the updater
// and the device monitor: an updater at rest; before the drive (parked
// without network) an offroad alert asking for connectivity; after it
// (parked at home on Wi-Fi) a downloaded update waiting to be installed. Cleared when the ignition
// comes on, and on exit.
class OffroadParams {
 public:
  // Writes the software version the home screen shows and an idle updater.
  OffroadParams();
  // Brings the store in line with the drive: parked (with after_drive
  // telling whether a drive just ended) or onroad. Writes only on change.
  void update(bool ignition, bool after_drive);
  // Removes everything this writer set.
  void clear();

 private:
  Params params_;
  int state_ = -1;  // 0 onroad, 1 parked, 2 parked after a drive
};
