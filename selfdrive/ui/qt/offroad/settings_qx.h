#pragma once

// The tuning panels of the settings window.
#include "selfdrive/ui/qt/offroad/settings_qx_general.h"
#include "selfdrive/ui/qt/offroad/settings_qx_ui.h"
