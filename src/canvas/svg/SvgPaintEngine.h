#pragma once
// The paint engine of TSvgPaintDevice: writes each shape, text and picture
// as an SVG element the moment it is drawn. The painter's state is written
// only when it changes: clip and transform as enclosing groups, pen, brush
// and font as the attributes of a group that a run of shapes shares.
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <memory>

namespace kiv {

class TSvgPaintDevice;
class TSvgDocument;

class TSvgPaintEngine : public QPaintEngine {
 public:
  explicit TSvgPaintEngine(const TSvgPaintDevice& Device);
  ~TSvgPaintEngine() override;
  TSvgPaintEngine(const TSvgPaintEngine&) = delete;
  TSvgPaintEngine& operator=(const TSvgPaintEngine&) = delete;

  bool begin(QPaintDevice* Device) override;
  // False when the device refused any part of the document.
  bool end() override;
  // A vector device: the tree draws onto it in full, whatever the scale.
  Type type() const override { return QPaintEngine::SVG; }
  void updateState(const QPaintEngineState& State) override;

  void drawPath(const QPainterPath& Path) override;
  void drawRects(const QRectF* Rects, int Count) override;
  void drawLines(const QLineF* Lines, int Count) override;
  void drawEllipse(const QRectF& Rect) override;
  void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override;
  void drawPixmap(const QRectF& Target, const QPixmap& Pixmap, const QRectF& Source) override;
  void drawImage(const QRectF& Target, const QImage& Image, const QRectF& Source,
                 Qt::ImageConversionFlags Flags) override;
  void drawTextItem(const QPointF& Position, const QTextItem& Item) override;

  // The base class's overloads of the same names stay callable.
  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;

 private:
  void WriteHeader();
  // The clip and transform groups of the current state, opened unless open.
  void UseFrame();
  void CloseFrame();
  // The group of shapes with the current pen and brush, or of texts in
  // Font's attributes, opened unless the open one has them.
  void UseShapeStyle();
  void UseFont(const QByteArray& Font);
  void OpenStyle(QByteArray Shape, QByteArray Font);
  void CloseStyle();
  // The current clip in device coordinates: the id of its definition, or
  // empty when nothing is clipped.
  QByteArray DeviceClip();
  // Placement of a picture of Size into Target.
  void WriteImageUse(const QByteArray& Id, const QSizeF& Size, const QRectF& Target);
  void WritePoints(const QPointF* Points, int Count);

  const TSvgPaintDevice& FDevice;
  std::unique_ptr<TSvgDocument> FDocument;

  // The painter's state as last reported.
  QPen FPen;
  QBrush FBrush;
  QPointF FBrushOrigin;
  double FOpacity = 1;
  QTransform FTransform;
  QByteArray FClip;
  bool FShapeStyleStale = true;
  QByteArray FShapeStyle;
  QByteArray FFill;
  QFont FLastFont;
  QByteArray FLastFontStyle;

  // What the open groups say.
  bool FFrameOpen = false;
  int FFrameDepth = 0;
  QByteArray FOpenClip;
  QTransform FOpenTransform;
  bool FStyleOpen = false;
  QByteArray FOpenShape;
  QByteArray FOpenFont;
  QByteArray FOpenFill;
  bool FOpenStroked = false;
};

}  // namespace kiv
