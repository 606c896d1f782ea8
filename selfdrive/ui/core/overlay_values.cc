#include "selfdrive/ui/core/overlay_values.h"

#include <algorithm>
#include <cmath>

QString steeringAngleText(float angle) {
  return std::isfinite(angle) ? QString::number(angle, 'f', 1) : QStringLiteral("–");
}

OverlayWarning steeringAngleWarning(float angle) {
  const float a = std::fabs(angle);
  if (!std::isfinite(a)) return OverlayWarning::NONE;
  return a > 50 ? OverlayWarning::RED : a > 30 ? OverlayWarning::YELLOW : OverlayWarning::NONE;
}

std::optional<int> engineRpmShown(float rpm) {
  if (!std::isfinite(rpm) || rpm <= 0) return std::nullopt;
  return int(std::min(rpm, RPM_DISPLAY_MAX));
}

OverlayWarning engineRpmWarning(int rpm) {
  return rpm >= 6000 ? OverlayWarning::RED : rpm >= 4000 ? OverlayWarning::YELLOW : OverlayWarning::NONE;
}
