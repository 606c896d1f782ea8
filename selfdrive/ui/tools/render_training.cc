// Draws the training guide's pictures from the step table the guide reads
// its tap regions from, so every target is drawn exactly where the guide
// listens for it:
//   render_training OUT_DIR
// writes OUT_DIR/training/step0..18.png (1920x1080) and
// OUT_DIR/training_wide/step0..18.png (2160x1080). Runs in the build.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "selfdrive/ui/qt/offroad/training_steps.h"

namespace {

const QColor BACKGROUND_TOP("#10151C");
const QColor BACKGROUND_BOTTOM("#1D2631");
const QColor TARGET("#465BEA");
const QColor TARGET_BORDER("#A9B6FF");
const QColor SECONDARY("#4F4F4F");
const QColor CONTINUE_FILL("#22304F");

QFont font(int px, int weight) {
  QFont f("Inter");
  f.setPixelSize(px);
  f.setWeight(weight);
  return f;
}

// A road in perspective behind the lesson: where the driving happens.
void drawRoad(QPainter &p, int width) {
  const double horizon = 430, bottom = 1080;
  const double cx = width * 0.72;
  QPainterPath road;
  road.moveTo(cx - 40, horizon);
  road.lineTo(cx + 40, horizon);
  road.lineTo(cx + 760, bottom);
  road.lineTo(cx - 760, bottom);
  road.closeSubpath();
  p.fillPath(road, QColor("#262E38"));
  p.setPen(QPen(QColor("#59626E"), 8));
  p.drawLine(QPointF(cx - 40, horizon), QPointF(cx - 760, bottom));
  p.drawLine(QPointF(cx + 40, horizon), QPointF(cx + 760, bottom));
  // The centre line, dashed the way it gets closer.
  p.setPen(QPen(QColor("#8A929C"), 6));
  for (double t = 0.05; t < 1.0; t += 0.16) {
    const double y0 = horizon + (bottom - horizon) * t, y1 = horizon + (bottom - horizon) * (t + 0.07);
    p.drawLine(QPointF(cx, y0), QPointF(cx, y1));
  }
}

// Every target is filled exactly on its rectangle, with a border inside
// its edges: what can be touched is what is drawn.
void drawFrame(QPainter &p, const QRect &r, const QColor &fill) {
  p.fillRect(r, fill);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 6), TARGET_BORDER);
  p.fillRect(QRect(r.left(), r.bottom() - 5, r.width(), 6), TARGET_BORDER);
  p.fillRect(QRect(r.left(), r.top(), 6, r.height()), TARGET_BORDER);
  p.fillRect(QRect(r.right() - 5, r.top(), 6, r.height()), TARGET_BORDER);
}

void drawTarget(QPainter &p, const QRect &r, const QColor &fill, const QString &label) {
  drawFrame(p, r, fill);
  p.setPen(Qt::white);
  p.setFont(font(r.height() < 130 ? 40 : 52, QFont::DemiBold));
  p.drawText(r.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, label);
}

// The continue strip: a band with an arrow pointing on.
void drawContinue(QPainter &p, const QRect &r) {
  drawFrame(p, r, CONTINUE_FILL);
  const QPointF c = r.center();
  QPainterPath arrow;
  arrow.moveTo(c.x() - 50, c.y() - 90);
  arrow.lineTo(c.x() + 60, c.y());
  arrow.lineTo(c.x() - 50, c.y() + 90);
  p.setPen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arrow);
  p.setFont(font(40, QFont::DemiBold));
  p.drawText(QRect(r.left(), int(c.y()) + 130, r.width(), 60), Qt::AlignCenter, QString("Continue"));
}

QImage drawStep(int step, bool wide) {
  const int width = wide ? 2160 : 1920;
  const std::vector<QRect> &rects = wide ? trainingRectsWide() : trainingRectsStandard();
  const TrainingContent &c = trainingContent(step);

  QImage image(width, 1080, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient bg(0, 0, 0, 1080);
  bg.setColorAt(0, BACKGROUND_TOP);
  bg.setColorAt(1, BACKGROUND_BOTTOM);
  p.fillRect(image.rect(), bg);
  if (step > 0 && step < TRAINING_PICTURES - 1) drawRoad(p, width);

  // The lesson, left, above the bottom row where the buttons are.
  p.setPen(QColor("#8A929C"));
  p.setFont(font(36, QFont::Medium));
  p.drawText(QRect(112, 60, 1000, 50), Qt::AlignLeft | Qt::AlignVCenter,
             step == 0 ? QString() : QString("%1 / %2").arg(step).arg(TRAINING_PICTURES - 1));
  p.setPen(Qt::white);
  p.setFont(font(80, QFont::DemiBold));
  p.drawText(QRect(112, 120, 1050, 110), Qt::AlignLeft | Qt::AlignVCenter, c.title);
  p.setPen(QColor("#D4D8DE"));
  p.setFont(font(46, QFont::Normal));
  p.drawText(QRect(112, 260, 1050, 480), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.body);

  const QRect target = rects[step];
  const QString label = c.target ? QString(c.target) : QString();
  if (!c.target) {
    drawContinue(p, target);
  } else if (step == TRAINING_RECORD_STEP) {
    // "No" left of the "yes" half, "Yes" on the part of that half the region covers.
    const QRect yes = TRAINING_RECORD_YES.intersected(target);
    drawTarget(p, QRect(target.left(), target.top(), yes.left() - target.left(), target.height()), SECONDARY,
               label.section('|', 0, 0));
    drawTarget(p, QRect(yes.left(), target.top(), target.right() - yes.left() + 1, target.height()), TARGET,
               label.section('|', 1, 1));
  } else if (step == TRAINING_PICTURES - 1) {
    drawTarget(p, rects[step + 1], SECONDARY, label.section('|', 0, 0));
    drawTarget(p, target, TARGET, label.section('|', 1, 1));
  } else {
    drawTarget(p, target, TARGET, label);
  }
  return image;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_training OUT_DIR\n");
    return 2;
  }
  const QString out = argv[1];
  for (bool wide : {false, true}) {
    const QString dir = out + (wide ? "/training_wide" : "/training");
    if (!QDir().mkpath(dir)) {
      std::fprintf(stderr, "render_training: cannot create %s\n", qPrintable(dir));
      return 1;
    }
    for (int step = 0; step < TRAINING_PICTURES; step++) {
      const QString path = QString("%1/step%2.png").arg(dir).arg(step);
      if (!drawStep(step, wide).save(path, "PNG")) {
        std::fprintf(stderr, "render_training: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
