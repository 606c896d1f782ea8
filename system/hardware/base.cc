/*
 * Converts percent to a backlight level, rounding down: 50 gives 127.
 */
#include "system/hardware/base.h"

#include <algorithm>

int backlight_level(int percent) {
  percent = std::clamp(percent, 0, 100);
  return percent * 255 / 100;
}
