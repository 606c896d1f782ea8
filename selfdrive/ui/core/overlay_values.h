#pragma once

#include <QString>
#include <optional>

// The side panel's values from carState as it arrives, whatever it holds.

// How loudly a value is shown.
enum class OverlayWarning { NONE, YELLOW, RED };

// The steering angle with one decimal; "–" for a value that is not finite.
QString steeringAngleText(float angle);
// Yellow beyond 30 degrees either way, red beyond 50; none when not finite.
OverlayWarning steeringAngleWarning(float angle);

// Engine speeds above this are shown as this: the panel has room for four
// digits, and the value must fit an int before it is printed.
const float RPM_DISPLAY_MAX = 9999;
// The engine speed to print, or nullopt for "OFF" (zero, negative or not a
// number).
std::optional<int> engineRpmShown(float rpm);
// Yellow from 4000, red from 6000.
OverlayWarning engineRpmWarning(int rpm);
