#pragma once

#include <QImage>
#include <QSize>

#include "tools/gallery/screens.h"

// The UI, cars and maps tuning panels (in the settings window) and the SSH
// rows, each with the store its screen needs.
bool is_qx_ui_screen(const Screen &screen);
QImage render_qx_ui(const Screen &screen, QSize size);
