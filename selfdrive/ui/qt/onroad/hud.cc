// The heads-up display of the road view and its text and icon helpers.

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/onroad/onroad_constants.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"

namespace {

const QString NO_VALUE = QStringLiteral("–");

// In the default rounding mode halves go to the even neighbour: 62.5 gives "62" and 63.5 gives
// "64".
QString rounded(float value) { return QString::number(std::nearbyint(value)); }

// A rectangle of size w x h centred on c.
QRect centredRect(QPoint c, int w, int h) { return QRect(c.x() - w / 2, c.y() - h / 2, w, h); }

// Draws text centred horizontally in [left, left + width) with its top at y.
void drawTopCentred(QPainter &p, int left, int width, int y, const QString &text) {
  // Measures with the painter's current font, so configFont has to be called first.
  drawFittedText(p, QRect(left, y, width, p.fontMetrics().height() * 2), Qt::AlignTop | Qt::AlignHCenter, text);
}

}  // namespace

// Paints from the members that updateState filled. The save and restore around it keep the font,
// pen and brush, and the opacity that drawIcon leaves changed, from reaching the caller's later
// drawing.
void AnnotatedCameraWidget::drawHud(QPainter &p) {
  p.save();

  // Header shade.
  QLinearGradient bg(0, header_h - (header_h / 2.5), 0, header_h);
  // The colour stays at full strength above the gradient's start and fades out over the last 40
  // percent: for a header 400 high, it is even down to y = 240 and gone at 400.
  bg.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.45));
  bg.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
  p.fillRect(0, 0, width(), header_h, bg);

  const QString speedLimitStr = speedLimitNuvro > 1.0f ? rounded(speedLimitNuvro) : NO_VALUE;
  const QString slcSpeedLimitStr = showSpeedLimit ? rounded(speedLimit) : NO_VALUE;
  const QString speedStr = rounded(speed);
  const QString setSpeedStr = is_cruise_set ? rounded(setSpeed) : NO_VALUE;

  // Set-speed box, centred on x = 146 whatever its width.
  const int default_rect_width = 172;
  int rect_width = (is_metric || has_eu_speed_limit) ? 200 : default_rect_width;
  if (has_us_speed_limit && speedLimitStr.size() >= 3) rect_width = 223;
  const int rect_height = has_us_speed_limit ? 432 : has_eu_speed_limit ? 392 : 204;
  const int top_radius = 32;
  const int bottom_radius = has_eu_speed_limit ? 100 : 32;
  // The left edge moves with the width: 60 for 172, 46 for 200 and 35 for 223.
  const QRect set_speed_rect(60 + default_rect_width / 2 - rect_width / 2, 45, rect_width, rect_height);
  p.setPen(QPen(whiteColor(75), 6));
  p.setBrush(blackColor(166));
  drawRoundedRect(p, set_speed_rect, top_radius, top_radius, bottom_radius, bottom_radius);

  // "MAX" and the set speed, coloured by how far the set speed is above the limit.
  QColor max_color = QColor(0x80, 0xd8, 0xa6);
  QColor set_speed_color = whiteColor();
  // The limit from speed-limit control goes first, then the navigation one; 0 means no limit is
  // known and turns off the colouring by excess speed.
  const float limit = speedLimit > 0.0f ? speedLimit : speedLimitNuvro > 0.0f ? speedLimitNuvro : 0.0f;
  // The points paired with the three colours given to interpColor: a limit of 100 gives 105, 115
  // and 125.
  const std::vector<float> over_limit = {limit + 5, limit + 15, limit + 25};
  // The order matters: an unset speed is grey in any status, and the limit is looked at only when
  // the status is neither disengaged nor override. With no limit known, "MAX" keeps its green.
  if (!is_cruise_set) {
    max_color = QColor(0xa6, 0xa6, 0xa6);
    set_speed_color = QColor(0x72, 0x72, 0x72);
  } else if (status == STATUS_DISENGAGED) {
    max_color = whiteColor();
  } else if (status == STATUS_OVERRIDE) {
    max_color = QColor(0x91, 0x9b, 0x95);
  } else if (limit > 0.0f) {
    max_color = interpColor(setSpeed, over_limit,
                            {QColor(0x80, 0xd8, 0xa6), QColor(0xff, 0xe4, 0xbf), QColor(0xff, 0xbf, 0xbf)});
  }
  // Compares the status by number, so it depends on the order of the status values.
  if (is_cruise_set && status >= STATUS_ENGAGED && limit > 0.0f) {
    set_speed_color =
        interpColor(setSpeed, over_limit, {whiteColor(), QColor(0xff, 0x95, 0x00), QColor(0xff, 0x00, 0x00)});
  }

  configFont(p, "Inter", 40, "SemiBold");
  p.setPen(max_color);
  drawTopCentred(p, set_speed_rect.left(), set_speed_rect.width(), set_speed_rect.top() + 27, tr("MAX"));
  configFont(p, "Inter", 90, "Bold");
  p.setPen(set_speed_color);
  drawTopCentred(p, set_speed_rect.left(), set_speed_rect.width(), set_speed_rect.top() + 77, setSpeedStr);

  if (has_us_speed_limit) {
    // White rectangular sign in the lower part of the box.
    p.setPen(Qt::NoPen);
    p.setPen(QPen(blackColor(), 6));
    p.setBrush(whiteColor());
    // The y positions of the sign and its texts count from rect_height and already allow for the
    // box's top at 45. The sign starts at 432 - 174 = 258 and ends at 456, leaving 21 px to the
    // box's bottom at 477, the same as at the sides. Moving the box means adjusting these offsets
    // too.
    const QRect sign_rect(set_speed_rect.left() + 21, rect_height - 174, rect_width - 42, 198);
    p.drawRoundedRect(sign_rect, 16, 16);

    p.setPen(blackColor());
    configFont(p, "Inter", 28, "SemiBold");
    drawTopCentred(p, set_speed_rect.left(), rect_width, rect_height - 161, tr("SPEED"));
    drawTopCentred(p, set_speed_rect.left(), rect_width, rect_height - 132, tr("LIMIT"));
    configFont(p, "Inter", 70, "Bold");
    drawTopCentred(p, set_speed_rect.left(), rect_width, rect_height - 98, slcSpeedLimitStr);
    configFont(p, "Inter", 32, "Bold");
    drawTopCentred(p, set_speed_rect.left(), rect_width, rect_height - 21, slcSubText);
  }

  if (has_eu_speed_limit) {
    // Round sign: white, red ring, white centre.
    const QPoint center(set_speed_rect.center().x() + 1, 337);
    p.setPen(Qt::NoPen);
    p.setBrush(whiteColor());
    // Each filled circle covers the middle of the one before, which leaves a white rim of 88 - 82
    // = 6 px and a red ring of 82 - 62 = 20 px.
    p.drawEllipse(center, 88, 88);
    p.setBrush(QColor(255, 0, 0, 255));
    p.drawEllipse(center, 82, 82);
    p.setBrush(whiteColor());
    p.drawEllipse(center, 62, 62);

    p.setPen(blackColor());
    configFont(p, "Inter", speedLimitStr.size() >= 3 ? 60 : 70, "Bold");
    drawFittedText(p, centredRect(center, 2 * 88, 2 * 88), Qt::AlignCenter, slcSpeedLimitStr);
    if (!slcSubText.isEmpty()) {
      configFont(p, "Inter", int(slcSubTextSize), "Bold");
      drawTopCentred(p, center.x() - 88, 2 * 88, 364, slcSubText);
    }
  }

  // Current speed and unit.
  if (qxUiSpeed) {
    // Between the set-speed box and its mirror image on the right.
    const QRect room(set_speed_rect.right() + 1, 0, width() - 2 * (set_speed_rect.right() + 1), header_h);
    configFont(p, "Inter", 176, "Bold");
    if (qx_eco_on) {
      drawText(p, rect().center().x(), 210, speedStr, room, 200);
    } else {
      qxDrawText(p, rect().center().x(), 210, speedStr, room);
    }
    configFont(p, "Inter", 66, "Regular");
    drawText(p, rect().center().x(), 290, speedUnit, room, 200);
  }

  if (showTurnSpeedLimit) {
    // A QRect made from two points includes both, so the sign is 184 wide and 202 high.
    drawTurnSpeedSign(p, QRect(QPoint(60, 490), QPoint(243, 691)), turnSpeedLimit, mtscSubText, curveSign, mtscActive);
  }

  // Driver-monitoring face.
  if (qxUiFace && !hideDM) {
    // On the right for right-hand drive, otherwise on the left. The centre is 192 / 2 + 60 = 156
    // px from the edge, which leaves a gap of 60 px beside the circle.
    const int x = rightHandDM ? width() - radius / 2 - 60 : radius / 2 + 60;
    const int y = rect().bottom() - footer_h / 2;
    drawIcon(p, x, y, dm_img, blackColor(70), dmActive ? 1.0 : 0.2);
  }

  p.restore();
}

void AnnotatedCameraWidget::drawText(QPainter &p, int x, int y, const QString &text, const QRect &room, int alpha) {
  drawColoredText(p, x, y, text, whiteColor(alpha), room);
}

void AnnotatedCameraWidget::qxDrawText(QPainter &p, int x, int y, const QString &text, const QRect &room) {
  drawColoredText(p, x, y, text, QColor(0, 245, 0, 200), room);
}

void AnnotatedCameraWidget::drawColoredText(QPainter &p, int x, int y, const QString &text, const QColor &color,
                                            const QRect &room) {
  // Measured with the font set on the painter, so callers choose the font before the text. Half
  // the width is taken off x, while y stays the baseline.
  const QRect real_rect = getTextRect(p, 0, text);
  p.setPen(color);
  drawFittedText(p, QPointF(x - real_rect.width() / 2, y), room, text);
}

void AnnotatedCameraWidget::drawCenteredText(QPainter &p, int x, int y, const QString &text, const QColor &color,
                                             const QRect &room) {
  // Centred by the line's advance and height, as drawText(rect, AlignCenter)
  // centres it in a rectangle of the text's own size.
  const QFontMetrics fm = p.fontMetrics();
  // Goes from the middle of the line up to its top, then down by the ascent to the baseline. With
  // a height of 40 and an ascent of 30, y = 100 gives a baseline at 110.
  const QPointF baseline(x - fm.horizontalAdvance(text) / 2.0, y - fm.height() / 2.0 + fm.ascent());
  p.setPen(color);
  drawFittedText(p, baseline, room, text);
}

void AnnotatedCameraWidget::drawIcon(QPainter &p, int x, int y, const QPixmap &img, const QBrush &bg, float opacity) {
  // An earlier call may have left a lower opacity, which would fade the circle; the one passed in
  // is meant for the image alone.
  p.setOpacity(1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawEllipse(x - radius / 2, y - radius / 2, radius, radius);
  p.setOpacity(opacity);
  p.drawPixmap(x - img.size().width() / 2, y - img.size().height() / 2, img);
}

void AnnotatedCameraWidget::drawCircle(QPainter &p, int x, int y, int r, const QBrush &bg) {
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  // drawEllipse takes the bounding box, so r = 10 around (50, 50) becomes a square of 20 starting
  // at (40, 40).
  p.drawEllipse(x - r, y - r, 2 * r, 2 * r);
}
