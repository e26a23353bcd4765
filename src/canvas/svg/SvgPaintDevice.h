#pragma once
// A paint device that writes what a QPainter draws on it as an SVG document
// onto a QIODevice, while it is drawn: each shape, text and picture goes out
// as it comes, so memory stays small whatever the size of the picture.
// QPainter::end() reports false when the device refused a write.
#include <QIODevice>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

namespace kiv {

class TSvgPaintEngine;

class TSvgPaintDevice : public QPaintDevice {
 public:
  // A picture of Size pixels, written onto Output (opened for writing when
  // it is not open yet).
  TSvgPaintDevice(QIODevice& Output, const QSize& Size);
  ~TSvgPaintDevice() override;
  TSvgPaintDevice(const TSvgPaintDevice&) = delete;
  TSvgPaintDevice& operator=(const TSvgPaintDevice&) = delete;

  QIODevice& Output() const { return FOutput; }
  QSize Size() const { return FSize; }
  // The user coordinates the picture shows: by default its own pixels.
  QRectF ViewBox() const { return FViewBox; }
  void SetViewBox(const QRectF& Value) { FViewBox = Value; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }
  // Dots per inch: a font of N points is N * Resolution / 72 pixels high.
  int Resolution() const { return FResolution; }
  void SetResolution(int Value) { FResolution = Value; }

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric Metric) const override;

 private:
  QIODevice& FOutput;
  QSize FSize;
  QRectF FViewBox;
  QString FTitle;
  int FResolution = 96;
  std::unique_ptr<TSvgPaintEngine> FEngine;
};

}  // namespace kiv
