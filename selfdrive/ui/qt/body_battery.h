#pragma once

#include <algorithm>
#include <cmath>

#include "common/util.h"

// The body page's readings of carState as it arrives, whatever it holds.

// Feeds one fuel-gauge reading to the battery filter: a reading that is not
// finite is skipped, the level is clamped to 0..1, and a filter that holds
// NaN (it never should) starts again from the reading.
inline void feedFuelGauge(FirstOrderFilter *filter, float gauge) {
  if (!std::isfinite(gauge)) return;
  const float level = std::clamp(gauge, 0.0f, 1.0f);
  if (!std::isfinite(filter->x())) filter->reset(level);
  filter->update(level);
}

// Standing still: below 1 cm/s either way, or a speed that is not a number.
inline bool bodyStandstill(float v_ego) { return !std::isfinite(v_ego) || std::fabs(v_ego) < 0.01f; }
