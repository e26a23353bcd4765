// The streaming SVG paint engine: the painter's state as groups written when
// it changes, each drawing call as elements written at once.
#include "canvas/svg/SvgPaintEngine.h"

#include <QPainter>
#include <QTextItem>

#include "canvas/svg/SvgGeometry.h"
#include "canvas/svg/SvgImages.h"
#include "canvas/svg/SvgOutput.h"
#include "canvas/svg/SvgPaint.h"
#include "canvas/svg/SvgPaintDevice.h"

namespace kiv {

// What one document being written needs: its output, the pictures and
// paint definitions already written, and the clips already defined.
class TSvgDocument {
 public:
  // Members are built in declaration order, so Out exists before Images and Paint take references
  // to it.
  explicit TSvgDocument(QIODevice& Device) : Out(Device), Images(Out), Paint(Out, Images) {}
  TSvgOutput Out;
  TSvgImages Images;
  TSvgPaint Paint;
  // The key is a clip's whole path element after its id and the value is that id, so equal clips
  // share one definition.
  QHash<QByteArray, QByteArray> Clips;
};

namespace {

// What the painter may ask of this engine; the rest Qt draws as pictures
// first (hatches, conical gradients) or leaves out (composition modes).
QPaintEngine::PaintEngineFeatures SvgFeatures() {
  // The engine starts from every feature and clears the listed ones. QPainter then emulates or
  // drops those features before they reach this engine.
  QPaintEngine::PaintEngineFeatures Features(QPaintEngine::AllFeatures);
  for (const QPaintEngine::PaintEngineFeature Left :
       {QPaintEngine::PatternBrush, QPaintEngine::PerspectiveTransform, QPaintEngine::ConicalGradientFill,
        QPaintEngine::PorterDuff, QPaintEngine::BlendModes, QPaintEngine::RasterOpModes})
    Features.setFlag(Left, false);
  return Features;
}

// A change in any of these three recomputes the clip at once in updateState.
constexpr QPaintEngine::DirtyFlags ClipFlags =
    QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled;

}  // namespace

TSvgPaintEngine::TSvgPaintEngine(const TSvgPaintDevice& Device)
    : QPaintEngine(SvgFeatures()), FDevice(Device) {}

TSvgPaintEngine::~TSvgPaintEngine() = default;

// On failure no document is made. On success all state is reset, and a fresh TSvgDocument restarts
// the clip and definition ids, so the engine can write another document. FShapeStyleStale makes
// the first shape compute its attributes.
bool TSvgPaintEngine::begin(QPaintDevice* /*Device*/) {
  QIODevice& Output = FDevice.Output();
  if (!Output.isOpen() && !Output.open(QIODevice::WriteOnly)) return false;
  if (!Output.isWritable()) return false;
  FDocument = std::make_unique<TSvgDocument>(Output);
  FPen = QPen();
  FBrush = QBrush();
  FBrushOrigin = QPointF();
  FOpacity = 1;
  FTransform = QTransform();
  FClip.clear();
  FShapeStyleStale = true;
  FLastFont = QFont();
  FLastFontStyle.clear();
  FFrameOpen = FStyleOpen = false;
  FFrameDepth = 0;
  WriteHeader();
  return true;
}

// CloseFrame closes the style group and then the frame groups, so they nest correctly inside the
// root element. Flush's result is what QPainter::end() reports.
bool TSvgPaintEngine::end() {
  CloseFrame();
  FDocument->Out << "</svg>\n";
  const bool Written = FDocument->Out.Flush();
  FDocument.reset();
  return Written;
}

// Width and height are the device's pixel Size, while viewBox is the user space mapped onto it.
// SvgRootPaintDefaults is written inside the root tag itself.
void TSvgPaintEngine::WriteHeader() {
  TSvgOutput& Out = FDocument->Out;
  const QRectF Box = FDevice.ViewBox();
  Out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "version=\"1.1\""
      << " width=\"" << FDevice.Size().width() << "\" height=\"" << FDevice.Size().height() << "\" viewBox=\""
      << Box.x() << ' ' << Box.y() << ' ' << Box.width() << ' ' << Box.height() << "\" xml:space=\"preserve\""
      << SvgRootPaintDefaults << ">\n";
  if (!FDevice.Title().isEmpty()) {
    Out << "<title>";
    Out.Escaped(FDevice.Title());
    Out << "</title>\n";
  }
}

// Only pen, brush, origin and opacity make the shape style stale. Transform and clip are just
// stored and compared in UseFrame. The clip is resolved right away, so its definition is written
// before any group that refers to it.
void TSvgPaintEngine::updateState(const QPaintEngineState& State) {
  const DirtyFlags Dirty = State.state();
  if (Dirty & DirtyPen) FPen = State.pen();
  if (Dirty & DirtyBrush) FBrush = State.brush();
  if (Dirty & DirtyBrushOrigin) FBrushOrigin = State.brushOrigin();
  if (Dirty & DirtyOpacity) FOpacity = State.opacity();
  if (Dirty & (DirtyPen | DirtyBrush | DirtyBrushOrigin | DirtyOpacity)) FShapeStyleStale = true;
  if (Dirty & DirtyTransform) FTransform = State.transform();
  if (Dirty & ClipFlags) FClip = DeviceClip();
}

// The clip path is mapped through the combined transform, which is why UseFrame puts the clip
// group outside the transform group. A new id counts the known clips: with two already defined,
// the next one is "c3".
QByteArray TSvgPaintEngine::DeviceClip() {
  const QPainter* Painter = painter();
  if (!Painter->hasClipping()) return QByteArray();
  const QPainterPath Clip = Painter->combinedTransform().map(Painter->clipPath());
  // The clip's element after its id, which also tells clips apart.
  const QByteArray Key = "<path d=\"" + SvgPathData(Clip) + '"' +
                         (Clip.fillRule() == Qt::OddEvenFill ? " clip-rule=\"evenodd\"" : "") + "/>";
  if (const auto Found = FDocument->Clips.constFind(Key); Found != FDocument->Clips.cend()) return *Found;
  QByteArray Id = 'c' + QByteArray::number(FDocument->Clips.size() + 1);
  FDocument->Out << "<defs><clipPath id=\"" << Id << "\">" << Key << "</clipPath></defs>\n";
  FDocument->Clips.insert(Key, Id);
  return Id;
}

// When the open clip and transform still match, nothing is written. Otherwise every group is
// closed and up to two reopened: a clip "c1" plus a translation gives two nested groups and
// FFrameDepth 2.
void TSvgPaintEngine::UseFrame() {
  if (FFrameOpen && FOpenClip == FClip && FOpenTransform == FTransform) return;
  CloseFrame();
  TSvgOutput& Out = FDocument->Out;
  // The clip is in device coordinates: outside the transform.
  if (!FClip.isEmpty()) {
    Out << "<g clip-path=\"url(#" << FClip << ")\">\n";
    ++FFrameDepth;
  }
  if (!FTransform.isIdentity()) {
    Out << "<g transform=\"" << SvgMatrix(FTransform) << "\">\n";
    ++FFrameDepth;
  }
  FFrameOpen = true;
  FOpenClip = FClip;
  FOpenTransform = FTransform;
}

// The style group sits inside the frame groups, so it must close first.
void TSvgPaintEngine::CloseFrame() {
  CloseStyle();
  for (; FFrameDepth > 0; --FFrameDepth) FDocument->Out << "</g>\n";
  FFrameOpen = false;
}

// Fill and Stroke run only when the style is stale, because they may write definitions. UseFrame
// may then close the style group. The open group's font is carried over, so texts drawn after
// shapes keep their font. The stroke is present exactly when FShapeStyle is longer than FFill.
void TSvgPaintEngine::UseShapeStyle() {
  if (FShapeStyleStale) {
    // Definitions a style refers to are written before the group opens.
    FFill = FDocument->Paint.Fill(FBrush, FOpacity, FBrushOrigin);
    FShapeStyle = FFill + FDocument->Paint.Stroke(FPen, FOpacity);
    FShapeStyleStale = false;
  }
  UseFrame();
  if (FStyleOpen && FOpenShape == FShapeStyle) return;
  OpenStyle(FShapeStyle, FStyleOpen ? FOpenFont : QByteArray());
  FOpenFill = FFill;
  FOpenStroked = FShapeStyle.size() > FFill.size();
}

// Switching font keeps the open group's shape attributes. A new font-only group has no fill or
// stroke, so drawTextItem must write its own fill.
void TSvgPaintEngine::UseFont(const QByteArray& Font) {
  UseFrame();
  if (FStyleOpen && FOpenFont == Font) return;
  if (FStyleOpen)
    OpenStyle(FOpenShape, Font);
  else {
    OpenStyle(QByteArray(), Font);
    FOpenFill.clear();
    FOpenStroked = false;
  }
}

// By value: either may be the open group's own, which is assigned here.
void TSvgPaintEngine::OpenStyle(QByteArray Shape, QByteArray Font) {
  // The previous style group is closed first, so at most one style group is ever open inside the
  // frame.
  CloseStyle();
  FDocument->Out << "<g" << Shape << Font << ">\n";
  FStyleOpen = true;
  FOpenShape = std::move(Shape);
  FOpenFont = std::move(Font);
}

void TSvgPaintEngine::CloseStyle() {
  if (!FStyleOpen) return;
  FDocument->Out << "</g>\n";
  FStyleOpen = false;
}

// Only winding paths carry a fill-rule; odd-even paths take the rule inherited from the enclosing
// groups and the root.
void TSvgPaintEngine::drawPath(const QPainterPath& Path) {
  UseShapeStyle();
  FDocument->Out << "<path d=\"" << SvgPathData(Path) << '"';
  if (Path.fillRule() == Qt::WindingFill) FDocument->Out << " fill-rule=\"nonzero\"";
  FDocument->Out << "/>\n";
}

// Normalizing removes negative sizes: x 10, y 10, width -4, height -6 becomes x 6, y 4, width 4,
// height 6.
void TSvgPaintEngine::drawRects(const QRectF* Rects, int Count) {
  UseShapeStyle();
  TSvgOutput& Out = FDocument->Out;
  for (int I = 0; I < Count; ++I) {
    const QRectF R = Rects[I].normalized();
    Out << "<rect x=\"" << R.x() << "\" y=\"" << R.y() << "\" width=\"" << R.width() << "\" height=\""
        << R.height() << "\"/>\n";
  }
}

void TSvgPaintEngine::drawLines(const QLineF* Lines, int Count) {
  UseShapeStyle();
  TSvgOutput& Out = FDocument->Out;
  for (int I = 0; I < Count; ++I)
    Out << "<line x1=\"" << Lines[I].x1() << "\" y1=\"" << Lines[I].y1() << "\" x2=\"" << Lines[I].x2()
        << "\" y2=\"" << Lines[I].y2() << "\"/>\n";
}

// The rectangle's centre and half its size give the ellipse: rect (0, 0, 20, 10) gives cx 10, cy
// 5, rx 10 and ry 5.
void TSvgPaintEngine::drawEllipse(const QRectF& Rect) {
  UseShapeStyle();
  const QRectF R = Rect.normalized();
  FDocument->Out << "<ellipse cx=\"" << R.center().x() << "\" cy=\"" << R.center().y() << "\" rx=\""
                 << R.width() / 2 << "\" ry=\"" << R.height() / 2 << "\"/>\n";
}

void TSvgPaintEngine::drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) {
  UseShapeStyle();
  TSvgOutput& Out = FDocument->Out;
  // A polyline overrides the fill only when the open group has one.
  if (Mode == PolylineMode) {
    Out << "<polyline points=\"" << SvgPoints(Points, Count) << '"';
    // A polyline is a line: it fills nothing.
    if (!FOpenFill.isEmpty()) Out << " fill=\"none\"";
  } else {
    Out << "<polygon points=\"" << SvgPoints(Points, Count) << '"';
    if (Mode == WindingMode) Out << " fill-rule=\"nonzero\"";
  }
  Out << "/>\n";
}

// A whole pixmap is defined directly. A part is converted to an image and handed to drawImage,
// which cuts that part out.
void TSvgPaintEngine::drawPixmap(const QRectF& Target, const QPixmap& Pixmap, const QRectF& Source) {
  UseFrame();
  if (Pixmap.isNull()) return;
  if (Source == QRectF(Pixmap.rect()))
    WriteImageUse(FDocument->Images.Define(Pixmap), Pixmap.size(), Target);
  else
    drawImage(Target, Pixmap.toImage(), Source, Qt::AutoColor);
}

// Pictures need no pen or brush, so only the frame is opened. toAlignedRect widens Source to whole
// pixels. An empty part writes nothing.
void TSvgPaintEngine::drawImage(const QRectF& Target, const QImage& Image, const QRectF& Source,
                                Qt::ImageConversionFlags /*Flags*/) {
  UseFrame();
  // A part of a picture is a picture of its own.
  const QImage Part = Source == QRectF(Image.rect()) ? Image : Image.copy(Source.toAlignedRect());
  if (Part.isNull()) return;
  WriteImageUse(FDocument->Images.Define(Part), Part.size(), Target);
}

// At scale 1 the picture is placed with x and y. Otherwise one matrix scales and then offsets it:
// a 100x50 picture into a 200x100 target at (10, 20) gets scale 2, 2 and offset 10, 20. Opacity
// goes on the element because the style group's attributes do not apply to it.
void TSvgPaintEngine::WriteImageUse(const QByteArray& Id, const QSizeF& Size, const QRectF& Target) {
  TSvgOutput& Out = FDocument->Out;
  Out << "<use xlink:href=\"#" << Id << '"';
  const double ScaleX = Target.width() / Size.width(), ScaleY = Target.height() / Size.height();
  if (ScaleX == 1 && ScaleY == 1) {
    Out << " x=\"" << Target.x() << "\" y=\"" << Target.y() << '"';
  } else {
    Out << " transform=\"" << SvgMatrix(QTransform(ScaleX, 0, 0, ScaleY, Target.x(), Target.y())) << '"';
  }
  if (FOpacity < 1) Out << " opacity=\"" << FOpacity << '"';
  Out << "/>\n";
}

// The font attributes are rebuilt only when the QFont differs from the last one. The fill comes
// from the pen's brush, or none for NoPen. It is computed before UseFont because it may write a
// definition. The text repeats the fill only when it differs from the group's, and cancels any
// stroke the group gives shapes.
void TSvgPaintEngine::drawTextItem(const QPointF& Position, const QTextItem& Item) {
  const QString Text = Item.text();
  if (Text.isEmpty()) return;
  const QFont Font = Item.font();
  if (FLastFontStyle.isEmpty() || !(Font == FLastFont)) {
    FLastFont = Font;
    FLastFontStyle = TSvgPaint::Font(Font, FDevice.Resolution());
  }
  // Texts are filled with the pen.
  const QByteArray Fill =
      FDocument->Paint.Fill(FPen.style() == Qt::NoPen ? QBrush() : FPen.brush(), FOpacity, FBrushOrigin);
  UseFont(FLastFontStyle);
  TSvgOutput& Out = FDocument->Out;
  Out << "<text x=\"" << Position.x() << "\" y=\"" << Position.y() << '"';
  if (Fill != FOpenFill) Out << (Fill.isEmpty() ? QByteArray(" fill=\"none\"") : Fill);
  if (FOpenStroked) Out << " stroke=\"none\"";
  Out << '>';
  Out.Escaped(Text);
  Out << "</text>\n";
}

}  // namespace kiv
