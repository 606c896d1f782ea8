// The road view's extra information overlays: the clock bar, the side panel,
// the profile buttons, the road-name bar, the blinker and blind-spot bars
// along the edges, and the turn-speed sign of the heads-up display.

#include <QPainterPath>
#include <cmath>

#include "selfdrive/ui/core/overlay_geometry.h"
#include "selfdrive/ui/core/overlay_values.h"
#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

const QColor kWhite200(255, 255, 255, 200);
const QColor kWarningRed(245, 65, 29, 255);
const QColor kWarningYellow(245, 212, 29, 255);
const QColor kBarGreen(0, 255, 0, 255);
const QColor kBarYellow(255, 255, 0, 255);

QColor warningColor(OverlayWarning w) {
  return w == OverlayWarning::RED ? kWarningRed : w == OverlayWarning::YELLOW ? kWarningYellow : whiteColor();
}

// Default-constructed and so invalid, which clockTime takes to mean the live clock; pinning an
// invalid time goes back to it.
QDateTime pinned_clock;

}  // namespace

void AnnotatedCameraWidget::pinClock(const QDateTime &time) { pinned_clock = time; }

QDateTime AnnotatedCameraWidget::clockTime() {
  return pinned_clock.isValid() ? pinned_clock : QDateTime::currentDateTime();
}

void AnnotatedCameraWidget::drawTopbar(QPainter &p, const tavlo::CarState::Reader &car_state) {
  p.setPen(Qt::NoPen);
  // The brake flag changes only the bar's colour, so the clock stays readable in the same place.
  p.setBrush(car_state.getBrakeLightsDEPRECATED() ? QColor(255, 0, 0, 200) : blackColor(200));
  p.drawRect(0, 0, width(), 40);

  configFont(p, "Inter", 32, "Bold");
  drawColoredText(p, (width() - 1) / 2, 34, clockTime().toString("yyyy-MM-dd HH:mm:ss"), kWhite200,
                  QRect(0, 0, width(), 40));
}

void AnnotatedCameraWidget::drawSidebar(QPainter &p, const tavlo::CarState::Reader &car_state) {
  const int left = width() - 221;
  p.setPen(Qt::NoPen);
  p.setBrush(blackColor(100));
  // The height follows the view: 1020 px high gives a panel of 303 px, from 257 to 560, which
  // still holds the last caption at 537. A lower view shrinks the panel but does not move the
  // rows.
  const QRect panel(left, 257, qx_sidebar_width, height() - 717);
  p.drawRoundedRect(panel, 20, 20);

  // All rows share this x. Each caption sits 30 px below its value and rows are 95 px apart:
  // 317/347, 412/442, 507/537.
  const int x = left + 79;
  configFont(p, "Inter", 54, "SemiBold");
  drawColoredText(p, x, 317, steeringAngleText(angleSteers), warningColor(steeringAngleWarning(angleSteers)), panel);
  configFont(p, "Inter", 24, "Bold");
  drawColoredText(p, x, 347, tr("REAL STEER"), kWhite200, panel);

  configFont(p, "Inter", 54, "SemiBold");
  drawColoredText(p, x, 412, qxUiLatController, kWhite200, panel);
  configFont(p, "Inter", 24, "Bold");
  drawColoredText(p, x, 442, tr("Lat Ctrl"), kWhite200, panel);

  // A speed that is not a number counts as the engine being off.
  const std::optional<int> rpm = engineRpmShown(car_state.getEngineRPM());
  // The same optional decides text and colour, so OFF is always plain white and never gets a
  // warning colour.
  const QString rpm_text = rpm ? QString::number(*rpm) : tr("OFF");
  const QColor rpm_color = rpm ? warningColor(engineRpmWarning(*rpm)) : whiteColor();
  configFont(p, "Inter", 52, "SemiBold");
  drawColoredText(p, x, 507, rpm_text, rpm_color, panel);
  configFont(p, "Inter", 24, "Bold");
  drawColoredText(p, x, 537, tr("ENG RPM"), kWhite200, panel);
}

// Draws one square with its value at 79 px and its caption at 139 px from the top; all offsets are
// relative to x and y, so the caller alone decides the place.
void AnnotatedCameraWidget::paintBtn(QPainter &p, int x, int y, const QString &main, const QString &sub) {
  p.setPen(Qt::NoPen);
  p.setBrush(blackColor(100));
  const QRect button(x, y, qx_btn_wh, qx_btn_wh);
  p.drawRoundedRect(button, 20, 20);

  configFont(p, "Inter", 48, "SemiBold");
  drawColoredText(p, x + 79, y + 79, main, kWhite200, button);
  configFont(p, "Inter", 24, "Bold");
  drawColoredText(p, x + 79, y + 139, sub, kWhite200, button);
}

void AnnotatedCameraWidget::drawBtns(QPainter &p, const UIScene &scene) {
  p.setBrush(Qt::NoBrush);
  // OnroadWindow::mousePressEvent calls the same function with the same size and flags to find the
  // tapped button. Changing the arguments in one place only would move the squares away from their
  // tap areas.
  const ProfileButtonRects r = profileButtonRects(size(), scene.qxFollowingProfileCtrl, scene.qxAccelProfileCtrl);
  if (scene.qxFollowingProfileCtrl) {
    const int v = scene.qxFollowingProfile;
    // Values other than 1 and 2 read as CLOSE, so 0 and unexpected numbers look the same. The
    // three labels match the 0 to 2 cycle a tap steps through.
    paintBtn(p, r.following.x(), r.following.y(),
             v == 1   ? tr("RELAX")
             : v == 2 ? tr("FAR")
                      : tr("CLOSE"),
             tr("FOLLOW"));
  }
  if (scene.qxAccelProfileCtrl) {
    const int v = scene.qxAccelProfile;
    paintBtn(p, r.accel.x(), r.accel.y(), v == 1 ? tr("NOR") : v == 2 ? tr("SPT") : tr("ECO"), tr("ACCEL"));
  }
}

void AnnotatedCameraWidget::drawBottomBar(QPainter &p) {
  const QRect bar(0, height() - 61, width(), qx_mapd_road_name_bar_height);
  // Opacity is painter state that earlier drawing may have lowered; resetting it keeps the bar's
  // strength down to the alpha of its colours.
  p.setOpacity(1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(blackColor(200));
  p.drawRect(bar);

  configFont(p, "Inter", 54, "Bold");
  drawCenteredText(p, bar.center().x(), bar.center().y(), roadName, kWhite200, bar);
}

namespace {

// Advances one side's blink state by a paint: a blinker blinks (faster with
// a car in the blind spot), a blind-spot warning alone stays lit.
void stepEdgeBar(bool blinker, bool blind, int *count, bool *show) {
  // Clearing the counter as well makes the next blink start from a full dark period instead of
  // somewhere within one.
  if (!blinker && !blind) {
    *show = false;
    *count = 0;
    return;
  }
  *count += 1;
  if (blinker) {
    const int period = blind ? 4 : 8;
    // With period 8 a fresh blinker stays dark for paints 1 to 7, lights at 8 and goes dark at 16;
    // with period 4 it lights at 4 and goes dark at 8.
    if (*count % period == 0) *show = !*show;
  } else {
    *show = true;
  }
}

}  // namespace

// Counts paints, not time: the counters live in the widget and every call advances both sides, so
// a second call per frame would double the blink rate.
void AnnotatedCameraWidget::drawIndicators(QPainter &p, const tavlo::CarState::Reader &car_state) {
  const int w4 = width() / 4;
  const int right = width() - 1;

  const bool left_blind = car_state.getLeftBlindspot();
  stepEdgeBar(car_state.getLeftBlinker(), left_blind, &indicators_count_left, &indicators_show_left);
  if (indicators_show_left) {
    p.setPen(Qt::NoPen);
    // The blind spot decides the colour even while the blinker is on, so the bar then blinks
    // yellow.
    p.setBrush(left_blind ? kBarYellow : kBarGreen);
    p.drawRect(0, 0, w4, 40);
    // For a height of 1020 this strip covers 40 to 960 and the bottom one starts at 959, so the
    // bracket has no gap.
    p.drawRect(0, 40, 40, height() - 100);
    p.drawRect(0, height() - 61, w4, 60);
  }

  const bool right_blind = car_state.getRightBlindspot();
  stepEdgeBar(car_state.getRightBlinker(), right_blind, &indicators_count_right, &indicators_show_right);
  if (indicators_show_right) {
    p.setPen(Qt::NoPen);
    p.setBrush(right_blind ? kBarYellow : kBarGreen);
    p.drawRect(right - w4, 0, w4, 40);
    // Ends in the same column as the horizontal strips: for a width of 1860, 1819 + 40 and 1394 +
    // 465 are both 1859.
    p.drawRect(width() - 41, 40, 40, height() - 100);
    p.drawRect(right - w4, height() - 61, w4, 60);
  }
}

void AnnotatedCameraWidget::drawTurnSpeedSign(QPainter &p, QRect rc, const QString &turn_speed, const QString &sub_text,
                                              int curv_sign, bool is_active) {
  const QColor border = is_active ? QColor(255, 0, 0, 255) : blackColor(50);
  const QColor fill = whiteColor(is_active ? 255 : 85);
  const QColor text = blackColor(is_active ? 255 : 85);

  const int x = rc.center().x();
  const int y = rc.center().y();
  const float stroke_w = 15;
  // Half the pen's width is taken off because the stroke straddles its path, which keeps the
  // base's lower edge within half of rc's width from the centre.
  const float R = rc.width() * 0.5f - stroke_w * 0.5f;
  const float A = y - R;  // apex
  const float h1 = 2 * R / 1.73205f;
  const double L = 4 * double(R) / std::sqrt(3.0);
  // The terms reduce to y + R. With rc 215 wide, R is 100, h1 about 115.5 and L about 230.9: the
  // triangle is 200 high and equilateral, and its base corners reach past the sides of rc.
  const float B = y + 0.73205f * h1 + h1 - R;  // base, at y + R

  QPainterPath fill_path;
  // The fill is drawn first and pulled in from the outline's path, so it does not show beyond the
  // border.
  fill_path.moveTo(x, A + 12);
  fill_path.lineTo(x - L / 2 + 12, B - stroke_w * 0.5);
  fill_path.lineTo(x + L / 2 - 12, B - stroke_w * 0.5);
  fill_path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(fill_path);

  QPainterPath outline;
  outline.moveTo(x, A);
  outline.lineTo(x - L / 2, B);
  outline.lineTo(x + L / 2, B);
  outline.closeSubpath();
  p.setPen(QPen(border, stroke_w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);

  // Zero means no arrow; a positive sign picks left_img, a negative one right_img.
  if (curv_sign != 0) {
    p.setPen(Qt::NoPen);
    // A pixmap takes no alpha from a brush or pen, so the painter's opacity dims it, close to the
    // 85 of 255 used for the text. It must return to 1.0 or the texts below would be dimmed twice.
    p.setOpacity(is_active ? 1.0 : 0.3);
    p.drawPixmap(x - subsign_img_size / 2, int(A + 45), curv_sign > 0 ? left_img : right_img);
    p.setOpacity(1.0);
  }

  configFont(p, "Inter", 67, "Bold");
  drawCenteredText(p, x, y + 25, turn_speed, text, rc);
  configFont(p, "Inter", 22, "Bold");
  drawCenteredText(p, x, y + 65, sub_text, text, rc);
}
