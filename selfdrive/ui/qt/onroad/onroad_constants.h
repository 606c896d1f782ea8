#pragma once

#include <QColor>

// Geometry of the onroad view, pixels of the 1080-pixel-high panel.
const int bdr_s = 30;  // border and layout margin
const int header_h = 420;
const int footer_h = 280;
const int btn_size = 192;
const int img_size = (btn_size / 4) * 3;  // 144

// controlsState's cruise speed when cruise is not set.
const int SET_SPEED_NA = 255;

// Unit factors.
const double KM_TO_MILE = 0.621371192237334;
const double MS_TO_KPH = 3.6;
const double MS_TO_MPH = 2.2369362920544025;

inline QColor whiteColor(int alpha = 255) { return QColor(255, 255, 255, alpha); }
inline QColor blackColor(int alpha = 255) { return QColor(0, 0, 0, alpha); }
