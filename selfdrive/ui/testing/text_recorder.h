#pragma once

// A paint device that records every text item drawn on it (text, baseline
// origin, pen colour, font) and drops everything else, so tests can check
// texts exactly.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <climits>
#include <vector>

struct DrawnText {
  QString text;
  QPointF origin;  // left end of the baseline
  QColor color;
  int pixel_size;
  QFont font;
};

// Records the text items a painter draws; everything else is dropped.
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(int width = 2160, int height = 1080) : w_(width), h_(height) {}
  std::vector<DrawnText> texts;

  QPaintEngine *paintEngine() const override { return &engine; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return w_;
      case PdmHeight:
        return h_;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      case PdmWidthMM:
        return w_ * 254 / 960;
      case PdmHeightMM:
        return h_ * 254 / 960;
      default:
        return 96;  // dpi
    }
  }

 private:
  int w_, h_;
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TextRecorder *owner) : QPaintEngine(QPaintEngine::AllFeatures), owner(owner) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override {
      owner->texts.push_back({item.text(), p, painter()->pen().color(), item.font().pixelSize(), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

   private:
    TextRecorder *owner;
  };
  mutable Engine engine{this};
};
