// The recording engine: follows the painter's state as the engine receives
// it and keeps each primitive with the device pixels it may touch.
#include "canvas/record/PaintRecorder.h"

#include <QPaintEngine>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

// Device pixels antialiasing and rounding may add around a primitive.
constexpr qreal EdgeRoom = 2;

// How much longer a unit gets through Matrix, at most.
qreal LargestScale(const QTransform& Matrix) {
  return std::max(std::hypot(Matrix.m11(), Matrix.m12()), std::hypot(Matrix.m21(), Matrix.m22()));
}

// How far an outline in Pen may reach outside its geometry, in device
// pixels: half its width, more at mitred corners and square caps.
qreal OutlineReach(const QPen& Pen, const QTransform& Matrix) {
  if (Pen.style() == Qt::NoPen) return 0;
  const qreal Width = Pen.widthF();
  const qreal Pixels =
      Pen.isCosmetic() || Width == 0 ? std::max<qreal>(Width, 1) : Width * LargestScale(Matrix);
  return Pixels * std::max<qreal>(Pen.miterLimit(), 1);
}

template <class TPoint>
QRectF BoundsOf(const TPoint* Points, int Count) {
  if (Count == 0) return {};
  qreal Left = Points[0].x(), Right = Left, Top = Points[0].y(), Bottom = Top;
  for (int I = 1; I < Count; ++I) {
    Left = std::min<qreal>(Left, Points[I].x());
    Right = std::max<qreal>(Right, Points[I].x());
    Top = std::min<qreal>(Top, Points[I].y());
    Bottom = std::max<qreal>(Bottom, Points[I].y());
  }
  return QRectF(QPointF(Left, Top), QPointF(Right, Bottom));
}

template <class TRect>
QRectF BoundsOfRects(const TRect* Rects, int Count) {
  QRectF Bounds;
  for (int I = 0; I < Count; ++I) Bounds |= QRectF(Rects[I]).normalized();
  return Bounds;
}

}  // namespace

class TPaintRecorder::TEngine : public QPaintEngine {
 public:
  explicit TEngine(TPaintRecording& Into) : QPaintEngine(AllFeatures), FRecording(Into) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& State) override {
    const DirtyFlags Flags = State.state();
    if (Flags & DirtyTransform) FState.Matrix = State.transform();
    if (Flags & DirtyPen) FState.Pen = State.pen();
    if (Flags & DirtyBrush) FState.Brush = State.brush();
    if (Flags & DirtyBrushOrigin) FState.BrushOrigin = State.brushOrigin();
    if (Flags & DirtyHints) FState.Hints = State.renderHints();
    if (Flags & DirtyOpacity) FState.Opacity = State.opacity();
    if (Flags & DirtyCompositionMode) FState.Composition = State.compositionMode();
    if (Flags & DirtyClipEnabled) FState.ClipEnabled = State.isClipEnabled();
    if (Flags & DirtyClipRegion) AddClip(State.clipOperation(), State.clipRegion());
    if (Flags & DirtyClipPath) AddClip(State.clipOperation(), ClipArea(State.clipPath()));
    // An opaque background under text and patterns is not recorded.
    if ((Flags & DirtyBackgroundMode) && State.backgroundMode() == Qt::OpaqueMode) FRecording.Refuse();
    // Fonts come with each text; the background is not drawn.
    if (Flags & ~(DirtyFont | DirtyBackground | DirtyBackgroundMode)) FStateChanged = true;
  }

  void drawRects(const QRect* Rects, int Count) override {
    Add(TPaintRecording::TWholeRects{{Rects, Rects + Count}}, BoundsOfRects(Rects, Count));
  }
  void drawRects(const QRectF* Rects, int Count) override {
    Add(TPaintRecording::TRects{{Rects, Rects + Count}}, BoundsOfRects(Rects, Count));
  }
  void drawLines(const QLine* Lines, int Count) override {
    QRectF Bounds;
    for (int I = 0; I < Count; ++I)
      Bounds |= QRectF(QPointF(Lines[I].p1()), QPointF(Lines[I].p2())).normalized();
    Add(TPaintRecording::TWholeLines{{Lines, Lines + Count}}, Bounds);
  }
  void drawLines(const QLineF* Lines, int Count) override {
    QRectF Bounds;
    for (int I = 0; I < Count; ++I) Bounds |= QRectF(Lines[I].p1(), Lines[I].p2()).normalized();
    Add(TPaintRecording::TLines{{Lines, Lines + Count}}, Bounds);
  }
  void drawEllipse(const QRectF& Rect) override { Add(TPaintRecording::TEllipse{Rect}, Rect.normalized()); }
  void drawEllipse(const QRect& Rect) override {
    Add(TPaintRecording::TWholeEllipse{Rect}, QRectF(Rect).normalized());
  }
  void drawPath(const QPainterPath& Path) override {
    Add(TPaintRecording::TPath{Path}, Path.controlPointRect());
  }
  void drawPoints(const QPointF* Points, int Count) override {
    Add(TPaintRecording::TPoints{{Points, Points + Count}}, BoundsOf(Points, Count));
  }
  void drawPoints(const QPoint* Points, int Count) override {
    Add(TPaintRecording::TWholePoints{{Points, Points + Count}}, BoundsOf(Points, Count));
  }
  void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
    Add(TPaintRecording::TPolygon{{Points, Points + Count}, Mode}, BoundsOf(Points, Count));
  }
  void drawPolygon(const QPoint* Points, int Count, PolygonDrawMode Mode) override {
    Add(TPaintRecording::TWholePolygon{{Points, Points + Count}, Mode}, BoundsOf(Points, Count));
  }
  void drawImage(const QRectF& Target, const QImage& Image, const QRectF& Source,
                 Qt::ImageConversionFlags Flags) override {
    AddFilled(TPaintRecording::TImage{Target, Image, Source, Flags}, Target.normalized());
  }
  // Pixmaps belong to the GUI thread: the drawing threads get their images.
  void drawPixmap(const QRectF& Target, const QPixmap& Pixmap, const QRectF& Source) override {
    AddFilled(TPaintRecording::TImage{Target, Pixmap.toImage(), Source, Qt::AutoColor}, Target.normalized());
  }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { FRecording.Refuse(); }
  void drawTextItem(const QPointF& Origin, const QTextItem& Item) override {
    // The painter draws an underline and the like itself right after, in
    // a way that differs by engine: such text is not drawn again.
    if (Item.renderFlags() & (QTextItem::Underline | QTextItem::Overline | QTextItem::StrikeOut))
      FRecording.Refuse();
    // Room for the glyphs' overhangs: a line's height on every side.
    const qreal Room = Item.ascent() + Item.descent();
    AddFilled(
        TPaintRecording::TText{Origin, Item.text(), Item.font()},
        QRectF(Origin.x() - Room, Origin.y() - Item.ascent() - Room, Item.width() + 2 * Room, 3 * Room));
  }

 private:
  // A clip path that is an upright rectangle is the rectangle the painter
  // was given: the drawing painter then clips to it the same way.
  static std::variant<QRegion, QRectF, QPainterPath> ClipArea(const QPainterPath& Path) {
    const QRectF Box = Path.boundingRect();
    QPainterPath Rect;
    Rect.addRect(Box);
    if (Path == Rect) return Box;
    return Path;
  }

  void AddClip(Qt::ClipOperation Operation, std::variant<QRegion, QRectF, QPainterPath> Area) {
    auto Steps = std::make_shared<std::vector<TPaintRecording::TClipStep>>();
    if (Operation == Qt::IntersectClip && FState.Clip) *Steps = *FState.Clip;
    if (Operation != Qt::NoClip) Steps->push_back({Operation, FState.Matrix, std::move(Area)});
    FState.Clip = std::move(Steps);
  }

  // Text and pictures: nothing of the pen reaches out.
  void AddFilled(TPaintRecording::TPrimitive Primitive, const QRectF& Area) {
    Record(std::move(Primitive),
           FState.Matrix.mapRect(Area).adjusted(-EdgeRoom, -EdgeRoom, EdgeRoom, EdgeRoom));
  }

  void Add(TPaintRecording::TPrimitive Primitive, const QRectF& Area) {
    const qreal Room = OutlineReach(FState.Pen, FState.Matrix) + EdgeRoom;
    Record(std::move(Primitive), FState.Matrix.mapRect(Area).adjusted(-Room, -Room, Room, Room));
  }

  void Record(TPaintRecording::TPrimitive Primitive, const QRectF& Bounds) {
    if (FState.Matrix.type() == QTransform::TxProject) FRecording.Refuse();
    if (FStateChanged) {
      FRecording.SetState(FState);
      FStateChanged = false;
    }
    FRecording.Add(std::move(Primitive), Bounds);
  }

  TPaintRecording::TState FState;
  bool FStateChanged = true;
  TPaintRecording& FRecording;
};

TPaintRecorder::TPaintRecorder(const QImage& Like, TPaintRecording& Into)
    : FLike(Like), FEngine(std::make_unique<TEngine>(Into)) {}

TPaintRecorder::~TPaintRecorder() = default;

QPaintEngine* TPaintRecorder::paintEngine() const { return FEngine.get(); }

int TPaintRecorder::metric(PaintDeviceMetric Metric) const {
  switch (Metric) {
    case PdmWidth:
      return FLike.width();
    case PdmHeight:
      return FLike.height();
    case PdmWidthMM:
      return FLike.widthMM();
    case PdmHeightMM:
      return FLike.heightMM();
    case PdmNumColors:
      return FLike.colorCount();
    case PdmDepth:
      return FLike.depth();
    case PdmDpiX:
      return FLike.logicalDpiX();
    case PdmDpiY:
      return FLike.logicalDpiY();
    case PdmPhysicalDpiX:
      return FLike.physicalDpiX();
    case PdmPhysicalDpiY:
      return FLike.physicalDpiY();
    case PdmDevicePixelRatio:
      return int(FLike.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
      return int(FLike.devicePixelRatio() * devicePixelRatioFScale());
  }
  return QPaintDevice::metric(Metric);
}

}  // namespace kiv
