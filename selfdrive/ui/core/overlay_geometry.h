#pragma once

#include <QRect>
#include <QSize>

// Sizes of the road view's extra overlays. The profile buttons' squares are
// computed here once: the road view draws them and the onroad window
// hit-tests taps against the very same squares.
const int qx_sidebar_width = 160;  // side panel
const int qx_btn_wh = 160;         // profile button side
const int qx_btn_wh_gap = 10;      // between two profile buttons
const int qx_mapd_road_name_bar_height = 60;

// The profile buttons of a road view of the given size, in its coordinates;
// a button that is not shown has a null rectangle. The slots run leftwards
// from next to the side panel, the following button taking the first.
struct ProfileButtonRects {
  QRect following;
  QRect accel;
};

inline ProfileButtonRects profileButtonRects(QSize view, bool following_shown, bool accel_shown) {
  ProfileButtonRects r;
  const int top = view.height() - 240;
  int x = (view.width() - 1) - 210;
  if (following_shown) {
    x -= qx_btn_wh + qx_btn_wh_gap;
    r.following = QRect(x, top, qx_btn_wh, qx_btn_wh);
  }
  if (accel_shown) {
    x -= qx_btn_wh + qx_btn_wh_gap;
    r.accel = QRect(x, top, qx_btn_wh, qx_btn_wh);
  }
  return r;
}
