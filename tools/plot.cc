// plot: draws fields of a recorded drive over time into a PNG or SVG file.
//
//   plot DIR FIELD... -o FILE.png|FILE.svg [--from S] [--to S] [--size WxH]
//
// A FIELD is a service and a path of members, for example carState.vEgo or
// radarState.leadOne.dRel. Each field gets a band of its own with its own
// scale and colour; the time axis (s from the drive's start) is shared.
// Needs no display.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/drive/series.h"

namespace {

// Checks the whole command line, reads the samples, settles the time range and renders once, as
// vector or raster. Bad options, fields or ranges end with status 2 before the drive is opened; an
// unreadable drive, a stretch without values or a failed write ends with 1. Both formats go
// through the same draw, which maps times linearly between t0 and t1, so main must pass it t1
// above t0. The application object has to exist before anything is drawn, because text needs its
// font system.
int usage(bool asked = false) {
  std::fprintf(asked ? stdout : stderr,
               "usage: plot DIR FIELD... -o FILE.png|FILE.svg [--from S] [--to S] [--size WxH]\n"
               "  FIELD: a service and its members, e.g. carState.vEgo radarState.leadOne.dRel\n"
               "  --from, --to: the stretch to draw, in seconds from the drive's start\n"
               "  --size: the picture in pixels (default 1200x300 per field)\n");
  return asked ? 0 : 2;
}

// Tick spacing of about `count` steps over span: 1, 2 or 5 times a power of ten.
double nice_step(double span, int count) {
  // p is the power of ten at or below raw, so raw / p lies from 1 up to 10. A span of 37 in 10
  // steps gives raw 3.7 and p 1, hence a step of 5. The span must be above 0 for the logarithm.
  const double raw = span / count, p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (raw <= m * p) return m * p;
  }
  return 10 * p;
}

// Ticks are reached by repeated addition, so the one at zero may come out as something like
// -5e-17; it is printed as 0.
QString number(double v) { return QString::number(std::abs(v) < 1e-12 ? 0.0 : v, 'g', 6); }

const QColor COLOURS[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                          QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};

// Stacks one band per series, each with its own vertical scale, over a common x_of. Needs at least
// one series, since the band height is divided by their number.
void draw(QPainter &p, const QSize &size, const std::vector<Series> &series, double t0, double t1,
          const QString &title) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  QFont font("Inter");
  font.setPixelSize(14);
  p.setFont(font);
  const int left = 90, right = 30, top = 40, bottom = 50, gap = 30;
  const int n = int(series.size());
  // What the margins and the gaps leave, shared equally: two fields at the default height of 690
  // get (690 - 40 - 50 - 30) / 2 = 285 pixels each.
  const int band = (size.height() - top - bottom - gap * (n - 1)) / n;
  const int width = size.width() - left - right;
  auto x_of = [&](double t) { return left + (t - t0) / (t1 - t0) * width; };
  p.setPen(Qt::black);
  p.drawText(QRect(left, 0, width, top), Qt::AlignVCenter | Qt::AlignLeft, title);
  const double xstep = nice_step(t1 - t0, 10);
  for (int i = 0; i < n; i++) {
    const Series &s = series[i];
    const QColor colour = COLOURS[i % std::size(COLOURS)];
    const int y0 = top + i * (band + gap);
    // A series without samples keeps the scale 0 to 1, so its band is still drawn, with a note in
    // its label.
    double lo = 0, hi = 1;
    if (!s.v.empty()) {
      lo = *std::min_element(s.v.begin(), s.v.end());
      hi = *std::max_element(s.v.begin(), s.v.end());
    }
    // A constant series has no span, which would break nice_step and the division in y_of. A
    // constant 5 is shown on a scale from 4 to 6.
    if (hi - lo < 1e-9) {
      lo -= 1;
      hi += 1;
    }
    const double ystep = nice_step(hi - lo, 4);
    // Widened outwards to whole steps, so the band's edges are ticks: samples from 0.3 to 9.1 give
    // a step of 5 and a scale from 0 to 10.
    lo = std::floor(lo / ystep) * ystep;
    hi = std::ceil(hi / ystep) * ystep;
    // Pixels count downwards: lo lands on the band's lower edge, hi on its upper one.
    auto y_of = [&](double v) { return y0 + band - (v - lo) / (hi - lo) * band; };
    // Grid and scales.
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1));
    // The half step of tolerance keeps the line at hi when rounding errors have pushed v slightly
    // above it, without letting in another line.
    for (double v = lo; v <= hi + ystep / 2; v += ystep)
      p.drawLine(QPointF(left, y_of(v)), QPointF(left + width, y_of(v)));
    // Starts at the first multiple of xstep not before t0: from 12 to 49 s the step is 5 and the
    // first line is at 15.
    for (double t = std::ceil(t0 / xstep) * xstep; t <= t1 + 1e-9; t += xstep) {
      p.drawLine(QPointF(x_of(t), y0), QPointF(x_of(t), y0 + band));
    }
    p.setPen(Qt::black);
    for (double v = lo; v <= hi + ystep / 2; v += ystep) {
      p.drawText(QRectF(0, y_of(v) - 10, left - 8, 20), Qt::AlignRight | Qt::AlignVCenter, number(v));
    }
    p.drawRect(QRectF(left, y0, width, band));
    // The curve: straight lines between the samples.
    QPainterPath path;
    for (size_t k = 0; k < s.t.size(); k++) {
      const QPointF pt(x_of(s.t[k]), y_of(s.v[k]));
      if (k == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QString label = QString::fromStdString(s.field) +
                          (s.unit.empty() ? "" : " (" + QString::fromStdString(s.unit) + ")") +
                          (s.t.empty() ? "  - no values" : "");
    p.setPen(colour);
    p.drawText(QRectF(left + 8, y0 + 4, width - 16, 20), Qt::AlignLeft | Qt::AlignTop, label);
  }
  // The time axis, under the last band.
  p.setPen(Qt::black);
  // Measured from the bottom of the picture, not from the last band: the band height is rounded
  // down, so with four fields at the default size the axis lies 2 pixels below it.
  const int ybase = size.height() - bottom;
  for (double t = std::ceil(t0 / xstep) * xstep; t <= t1 + 1e-9; t += xstep) {
    p.drawLine(QPointF(x_of(t), ybase), QPointF(x_of(t), ybase + 5));
    p.drawText(QRectF(x_of(t) - 40, ybase + 6, 80, 18), Qt::AlignHCenter | Qt::AlignTop, number(t));
  }
  p.drawText(QRectF(left, ybase + 24, width, 20), Qt::AlignHCenter | Qt::AlignTop, "time (s)");
}

}  // namespace

int main(int argc, char **argv) {
  std::string dir, out;
  std::vector<std::string> fields;
  // 1e18 stands for no --to given; it is tested again when the drawn range is settled.
  double from = 0, to = 1e18;
  int w = 1200, h = 0;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    char *end = nullptr;
    if (arg == "--help" || arg == "-h") return usage(true);
    if (arg == "-o" && has_value) {
      out = argv[++i];
    } else if ((arg == "--from" || arg == "--to") && has_value) {
      const double v = std::strtod(argv[++i], &end);
      // Written as a negation so that NaN is refused too; the test of end refuses trailing text
      // such as "10s".
      if (*end != '\0' || !(v >= 0)) {
        std::fprintf(stderr, "plot: %s needs seconds (a number, 0 or more)\n", arg.c_str());
        return 2;
      }
      (arg == "--from" ? from : to) = v;
    } else if (arg == "--size" && has_value) {
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 200 || h < 100 || w > 10000 || h > 10000) {
        std::fprintf(stderr, "plot: --size needs WxH, from 200x100 to 10000x10000\n");
        return 2;
      }
    } else if (!arg.empty() && arg[0] != '-') {
      (dir.empty() ? dir : fields.emplace_back()) = arg;
    } else {
      return usage();
    }
  }
  const bool svg = out.size() > 4 && out.substr(out.size() - 4) == ".svg";
  const bool png = out.size() > 4 && out.substr(out.size() - 4) == ".png";
  if (dir.empty() || fields.empty() || (!svg && !png)) return usage();
  if (to <= from) {
    std::fprintf(stderr, "plot: --to must lie after --from\n");
    return 2;
  }
  for (const std::string &f : fields) {
    std::string unit, error;
    if (!series_check_field(f, &unit, &error)) {
      std::fprintf(stderr, "plot: %s\n", error.c_str());
      return 2;
    }
  }
  DriveMeta meta;
  std::string error;
  if (!drive_meta_read(dir, &meta, &error)) {
    std::fprintf(stderr, "plot: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::string> problems;
  // Problems are printed but do not stop the plot; whatever was read is still drawn.
  std::vector<Series> series = series_read(dir, meta, fields, from, to, &problems);
  for (const std::string &p : problems) std::fprintf(stderr, "plot: %s\n", p.c_str());
  // Starts inside out and is narrowed to the samples, taking each series to be in time order. If
  // every series is empty it stays inside out, and the test below catches that, as it does a
  // single instant.
  double t0 = to, t1 = from;
  for (const Series &s : series) {
    if (s.t.empty()) continue;
    t0 = std::min(t0, s.t.front());
    t1 = std::max(t1, s.t.back());
  }
  if (t1 <= t0) {
    std::fprintf(stderr, "plot: no values of these fields in that stretch of the drive\n");
    return 1;
  }
  // A bound given by the user replaces the data's: with --from 10 and a first sample at 10.4, the
  // axis still begins at 10.
  if (from > 0) t0 = from;
  if (to < 1e18) t1 = to;
  // Two fields give 690 pixels; from 34 fields on, the limit that --size also has applies.
  if (h == 0) h = std::min(10000, 90 + 300 * int(fields.size()));

  // Fonts without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString title = QString::fromStdString(dir);
  const QSize size(w, h);
  if (svg) {
    QSvgGenerator gen;
    gen.setFileName(QString::fromStdString(out));
    gen.setSize(size);
    gen.setViewBox(QRect(QPoint(0, 0), size));
    gen.setTitle(title);
    QPainter p;
    if (!p.begin(&gen)) {
      std::fprintf(stderr, "plot: cannot write %s\n", out.c_str());
      return 1;
    }
    draw(p, size, series, t0, t1, title);
    p.end();
  } else {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    draw(p, size, series, t0, t1, title);
    // The painter must let go of the image before it is saved.
    p.end();
    if (!img.save(QString::fromStdString(out))) {
      std::fprintf(stderr, "plot: cannot write %s\n", out.c_str());
      return 1;
    }
  }
  std::fprintf(stderr, "plot: %s\n", out.c_str());
  return 0;
}
