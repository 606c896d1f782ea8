// The model's geometry over the camera frame: lane lines, road edges, the
// driving path with the acceleration bar, and the lead chevrons.

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "selfdrive/ui/core/ui.h"
#include "selfdrive/ui/qt/onroad/annotated_camera.h"
#include "selfdrive/ui/qt/widgets/fitted_text.h"
#include "selfdrive/ui/qt/widgets/util.h"
#include "tavlo/messaging/socketmaster.h"

namespace {

// A value from the bus clamped for use as a colour component; not a number
// counts as the low end, the infinities as the end they lie beyond.
qreal clampValue(qreal v, qreal lo, qreal hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

// Hue of an own-lane line by its distance from the car's centre: red within
// 1 m, through yellow to green at 1.4 m and beyond.
QColor ownLaneColor(const tavlo::ModelDataV2::Reader &model, int i, qreal alpha) {
  qreal d = 1.4;
  const auto lines = model.getLaneLines();
  if (uint(i) < lines.size() && lines[i].getY().size() > 0) d = std::fabs(lines[i].getY()[0]);
  const qreal hue = clampValue(332.5 * d - 332.5, 0, 133);
  return QColor::fromHslF(hue / 360.0, 1.0, 0.5, alpha);
}

}  // namespace

void AnnotatedCameraWidget::drawLaneLines(QPainter &painter, const UIState *s) {
  painter.save();
  const UIScene &scene = s->scene;
  const SubMaster &sm = *s->sm;
  const auto model = sm["modelV2"].getModelV2();

  for (int i = 0; i < 4; i++) {
    const qreal prob = scene.lane_line_probs[i];
    QColor color;
    if (qxUseLanelines) {
      const qreal alpha = clampValue(2.0 * prob, 0.5, 1.0);
      color = (i == 1 || i == 2) ? ownLaneColor(model, i, alpha) : QColor::fromRgbF(1.0, 1.0, 1.0, alpha);
    } else {
      color = QColor::fromRgbF(1.0, 1.0, 1.0, clampValue(prob, 0.0, 0.7));
    }
    painter.setBrush(color);
    painter.drawPolygon(scene.lane_line_vertices[i]);
  }

  for (int i = 0; i < 2; i++) {
    painter.setBrush(QColor::fromRgbF(1.0, 0, 0, clampValue(1.0 - scene.road_edge_stds[i], 0, 1)));
    painter.drawPolygon(scene.road_edge_vertices[i]);
  }

  // The path fades out towards the horizon; fainter while the driver steers.
  const qreal start_alpha = steerOverride ? 0.2 : 0.4;
  const qreal mid_alpha = steerOverride ? 0.175 : 0.35;
  QLinearGradient bg(0, height(), 0, height() / 4);
  if (qxUiRainbow) {
    bg.setSpread(QGradient::RepeatSpread);
    // The colours drift faster with speed, by at most one step a paint. An
    // odd speed must not leave the rotation stuck (not a number) or far
    // below zero: it stays within one turn.
    const float v_ego = sm["carState"].getCarState().getVEgo();
    rotation -= (std::isfinite(v_ego) ? std::max(v_ego, 0.01f) : 0.01f) / 20.0;
    if (!std::isfinite(rotation)) rotation = 0;
    if (rotation < 0) {
      rotation -= std::floor(rotation);
      colorList.append(colorList.takeFirst());
    }
    for (int k = 0; k < NUM_COLORS; k++) {
      QColor c = colorList[k];
      if (steerOverride) c.setAlpha(c.alpha() / 2);
      bg.setColorAt(k / qreal(NUM_COLORS - 1), c);
    }
  } else if (sm["controlsState"].getControlsState().getExperimentalMode()) {
    // Far end green when accelerating, red when braking.
    const auto accel = model.getAcceleration().getX();
    qreal hue = accel.size() > 16 ? 60 + 45 * qreal(accel[16]) : 60;
    hue = clampValue(hue, 0, 148);
    hue = int(hue * 100 + 0.5) / 100;
    bg.setColorAt(0.0, QColor::fromHslF(60 / 360.0, 0.97, 0.56, start_alpha));
    bg.setColorAt(0.5, QColor::fromHslF(hue / 360.0, 1.0, 0.68, mid_alpha));
    bg.setColorAt(1.0, QColor::fromHslF(hue / 360.0, 1.0, 0.68, 0.0));
  } else {
    bg.setColorAt(0.0, QColor::fromHslF(148 / 360.0, 0.94, 0.51, start_alpha));
    bg.setColorAt(0.5, QColor::fromHslF(112 / 360.0, 1.0, 0.68, mid_alpha));
    bg.setColorAt(1.0, QColor::fromHslF(112 / 360.0, 1.0, 0.68, 0.0));
  }
  painter.setBrush(bg);
  painter.drawPolygon(scene.track_vertices);

  knightScanner(painter, scene.qxAccel);
  painter.restore();
}

// The planned acceleration as a bar at the right edge, from the middle up
// (green) or down (red): 1 m/s² fills half of that half.
void AnnotatedCameraWidget::knightScanner(QPainter &p, float accel) {
  const qreal h = std::isfinite(accel) ? std::fabs(accel) * height() : 0;
  const qreal mid = height() / 2;
  const int x = width() - 35;
  if (accel > 0) {
    p.setBrush(QColor(0, 245, 0, 200));
    p.drawRect(QRectF(x, mid - h / 2, 35, h / 2));
  } else {
    p.setBrush(QColor(245, 0, 0, 200));
    p.drawRect(QRectF(x, mid, 35, h / 2));
  }
}

void AnnotatedCameraWidget::drawLead(QPainter &painter, const tavlo::RadarState::LeadData::Reader &lead_data,
                                     const QPointF &vd, int num, float radar_d_rel, float v_ego, float radar_v_rel,
                                     bool isMetric, bool displayLeadStats) {
  Q_UNUSED(num);
  Q_UNUSED(radar_d_rel);
  painter.save();
  const float speed_buff = 10.0f, lead_buff = 40.0f;
  const float d_rel = lead_data.getDRel();
  const float v_rel = lead_data.getVRel();

  // Opaque when close or closing in.
  float fill_alpha = 0;
  if (d_rel < lead_buff) {
    fill_alpha = 255 * (1.0f - d_rel / lead_buff);
    if (v_rel < 0) fill_alpha += 255 * (-1 * (v_rel / speed_buff));
    fill_alpha = float(int(std::min(fill_alpha, 255.0f)));
  }

  const float sz = std::clamp((25 * 30) / (d_rel / 3 + 30), 15.0f, 30.0f) * 2.35f;
  const float x = std::clamp(float(vd.x()), 0.0f, width() - sz / 2);
  const float y = std::min(height() - sz * 0.6f, float(vd.y()));
  const float g_xo = sz / 5;
  const float g_yo = sz / 10;

  const QPointF glow[] = {{x + (sz * 1.35) + g_xo, y + sz + g_yo + 12},
                          {x + (sz * 1.35) + g_xo, y + sz + g_yo},
                          {x, y - g_yo},
                          {x - (sz * 1.35) - g_xo, y + sz + g_yo},
                          {x - (sz * 1.35) - g_xo, y + sz + g_yo + 12}};
  painter.setBrush(QColor(218, 202, 37, 255));
  painter.drawPolygon(glow, std::size(glow));

  const QPointF chevron[] = {{x + (sz * 1.25), y + sz + 12},
                             {x + (sz * 1.25), y + sz},
                             {x, y},
                             {x - (sz * 1.25), y + sz},
                             {x - (sz * 1.25), y + sz + 12}};
  painter.setBrush(QColor(201, 34, 49, std::isfinite(fill_alpha) ? std::clamp(int(fill_alpha), 0, 255) : 0));
  painter.drawPolygon(chevron, std::size(chevron));

  if (displayLeadStats) {
    const float lead_speed = v_ego + radar_v_rel;
    const QString text =
        isMetric ? QString::number(lead_speed * 3.6, 'f', 0) + "kmh | " + QString::number(d_rel, 'f', 1) + "m"
                 : QString::number(lead_speed * 2.236936, 'f', 0) + "mph | " + QString::number(d_rel * 3.2808, 'f', 1) +
                       "ft";
    configFont(painter, "Inter", 42, "SemiBold");
    painter.setPen(QColor(0, 0, 0, 200));
    // 52 px high, centred where a 50 px box was: the bar of "|" reaches
    // a pixel past a 42 px line.
    painter.drawText(QRectF(x - 171, y + 61, 350, 52), Qt::AlignCenter, text);
    painter.setPen(Qt::white);
    drawFittedText(painter, QRectF(x - 173, y + 59, 350, 52), Qt::AlignCenter, text);
    painter.setPen(Qt::NoPen);
  }
  painter.restore();
}
