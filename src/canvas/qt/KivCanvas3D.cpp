// TKivCanvas3D: device attributes, the 2D shapes, bitmaps and gradient fills.
#include "canvas/qt/KivCanvas3D.h"
#include "canvas/record/RecordableFill.h"

#include <cmath>

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivPath.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

// Applies the pen, the brush and the font to the device stroke, fill and font at once, so the
// first drawing call already finds them matching the canvas attributes.
TKivCanvas3D::TKivCanvas3D() {
  ApplyPen();
  ApplyBrush(Brush());
  ApplyFont();
}

TKivCanvas3D::~TKivCanvas3D() = default;

QString TKivCanvas3D::Description() const { return QStringLiteral("GDI"); }

void TKivCanvas3D::SetMonochrome(bool Value) {
  // Setting the same value returns at once, with no repaint. A real change marks the canvas dirty,
  // so the buffer is drawn again.
  if (FMonochrome == Value) return;
  FMonochrome = Value;
  FDirty = true;
  if (TView3DOptions* Options = View3DOptions()) Options->Repaint();
}

// ---- device attributes ----

void TKivCanvas3D::ApplyBrush(const TKivBrush& ABrush) { CopyBrush(ABrush, FFill); }

void TKivCanvas3D::ApplyFont() {
  // FDeviceFonts returns the same QFont for as long as the family, size and style stay the same.
  // The layouts kept in FText therefore find their font again on each paint. This runs before the
  // base class's ApplyFont.
  FDeviceFont = FDeviceFonts.For(Font());
  TCanvas3D::ApplyFont();
}

void TKivCanvas3D::ApplyPen() { ApplyPenTo(Pen(), FStroke); }

QPainter* TKivCanvas3D::Device(double AOpacity) {
  // Gives null when there is no reference painter or it is not active, and every drawing call then
  // returns without effect. Opacity and antialiasing are set again on each call, so each operation
  // starts from the same painter state.
  QPainter* P = ReferenceCanvas();
  if (!P || !P->isActive()) return nullptr;
  P->setOpacity(AOpacity);
  P->setRenderHint(QPainter::Antialiasing);
  return P;
}

void TKivCanvas3D::PrepareFill() {
  // The gradient is used only when the brush fills and its gradient is visible. Otherwise the
  // device fill is a plain copy of the brush.
  const TKivGradient* Gradient = Brush().GradientIfAny();
  if (Filled() && Gradient && Gradient->Visible()) {
    FFill.Gradient = DeviceGradient(*Gradient);
    FFill.Kind = TBrushKind::Gradient;
  } else {
    CopyBrush(Brush(), FFill);
  }
}

template <class TDraw>
void TKivCanvas3D::FillAndOutline(bool AFill, bool AOutline, TDraw DrawShape) {
  // An outline is drawn only when asked for and the pen is visible. When neither fill nor outline
  // is left, the painter is never touched.
  AOutline = AOutline && Outlined();
  if (!AFill && !AOutline) return;
  QPainter* P = Device();
  if (!P) return;
  if (AFill) PrepareFill();
  // An empty brush or no pen is set explicitly, so a brush or pen left by an earlier shape cannot
  // leak into this one.
  P->setBrush(AFill ? ToQBrush(FFill) : QBrush());
  P->setPen(AOutline ? FStroke.Pen : QPen(Qt::NoPen));
  DrawShape(*P);
  // The fill kind goes back to Solid after each filled shape. Without this, a gradient prepared
  // here would stay in FFill for FillPath calls made later.
  if (AFill) ResetFillKind();
}

void TKivCanvas3D::FillPath(const QPainterPath& Path, double AOpacity) {
  // Fills with FFill as it stands, without PrepareFill, and draws no outline. Callers such as
  // GradientFill set FFill up first.
  if (QPainter* P = Device(AOpacity)) P->fillPath(Path, ToQBrush(FFill));
}

// ---- lines ----

void TKivCanvas3D::MoveTo(float X, float Y) {
  FX = X;
  FY = Y;
}

void TKivCanvas3D::LineTo(float X, float Y) {
  // The line starts at the current position, and the position then moves to its end, so a run of
  // LineTo calls draws a connected path.
  const QLineF Line(FX, FY, X, Y);
  FillAndOutline(false, true, [&](QPainter& P) { P.drawLine(Line); });
  MoveTo(X, Y);
}

void TKivCanvas3D::Polyline(const TPointArray& Points) {
  if (Points.empty()) return;
  const QPolygonF Line = ToQPolygonF(Points);
  FillAndOutline(false, true, [&](QPainter& P) { P.drawPolyline(Line); });
}

void TKivCanvas3D::Arc(int Left, int Top, int Right, int Bottom, int StartX, int StartY, int EndX, int EndY) {
  // Angles run from the centre to the two radial points. With Top < Bottom the start is the
  // negated end angle and the sweep goes from start to end; a rectangle given upside down takes
  // the sweep the other way round.
  if (!Outlined()) return;
  const TPointF Centre{(Left + Right) * 0.5f, (Top + Bottom) * 0.5f};
  const double StartAngle = PointAngle(Centre, StartX, StartY);
  const double EndAngle = PointAngle(Centre, EndX, EndY);
  const bool TopDown = Top < Bottom;
  const double Start = TopDown ? -EndAngle : EndAngle;
  const double Sweep = TopDown ? ArcSweep(StartAngle, EndAngle) : ArcSweep(EndAngle, StartAngle);
  OutlinePath(ClockwiseArc(ToQPointF(Centre), (Right - Left) * 0.5, (Bottom - Top) * 0.5, Start, Sweep));
}

// ---- filled shapes ----

void TKivCanvas3D::Rectangle(float X0, float Y0, float X1, float Y1) {
  // normalized makes swapped corners equivalent: (10, 10)–(0, 0) gives the rectangle 0, 0, 10, 10.
  const QRectF R = QRectF(QPointF(X0, Y0), QPointF(X1, Y1)).normalized();
  FillAndOutline(Filled(), true, [&](QPainter& P) { P.drawRect(R); });
}

void TKivCanvas3D::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  const QRectF R = QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized();
  // As a path: the painter's own rounded rectangle reaches its engine as a
  // path only on some engines, so recorded and direct drawing would differ.
  // Radii are whole halves of the corner sizes.
  const int XRadius = X3 / 2, YRadius = Y3 / 2;
  QPainterPath Path;
  Path.addRoundedRect(R, XRadius, YRadius);
  FillAndOutline(Filled(), true, [&](QPainter& P) { P.drawPath(Path); });
}

void TKivCanvas3D::FillRect(const TRectF& Rect) {
  // The rectangle is filled even when the brush style is none, and it is never outlined.
  // EraseBackground relies on this.
  const QRectF R = ToQRectF(Rect).normalized();
  FillAndOutline(true, false, [&](QPainter& P) { P.drawRect(R); });
}

void TKivCanvas3D::EraseBackground(const TRectF& Rect) { FillRect(Rect); }

void TKivCanvas3D::Ellipse(float X1, float Y1, float X2, float Y2) {
  const QRectF R = QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized();
  FillAndOutline(Filled(), true, [&](QPainter& P) { P.drawEllipse(R); });
}

void TKivCanvas3D::Polygon(const TPointArray& Points) {
  // An empty point array draws nothing.
  if (Points.empty()) return;
  const QPolygonF Shape = ToQPolygonF(Points);
  FillAndOutline(Filled(), true, [&](QPainter& P) { P.drawPolygon(Shape); });
}

void TKivCanvas3D::DrawFourPoints(const TFourPoints& P) {
  // 2D and orthogonal views keep a rectangle upright: it reaches the painter
  // as a rectangle, the same pixels as its polygon for less work.
  if (const std::optional<QRectF> R = UprightRectangle(P))
    FillAndOutline(Filled(), true, [&](QPainter& Painter) { Painter.drawRect(*R); });
  else
    Polygon(TPointArray(P.begin(), P.end()));
}

void TKivCanvas3D::Pie(const TRectF& R, double StartAngle, double EndAngle) {
  Donut(R, StartAngle, EndAngle, 0);
}

void TKivCanvas3D::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  const TRectF R{float(X1), float(Y1), float(X2), float(Y2)};
  const TPointF Centre{(R.Left + R.Right) * 0.5f, (R.Top + R.Bottom) * 0.5f};
  double StartAngle = PointAngle(Centre, X3, Y3), EndAngle = PointAngle(Centre, X4, Y4);
  // An end angle of 0 becomes 360 and a start of 360 becomes 0, so a slice from 270 ending at 0
  // sweeps 270–360 instead of wrapping backwards.
  if (EndAngle == 0) EndAngle = 360;
  if (StartAngle == 360) StartAngle = 0;
  Pie(R, StartAngle, EndAngle);
}

void TKivCanvas3D::Donut(const TRectF& R, double StartAngle, double EndAngle, double HolePercent) {
  // PiePath gets the pen width only when the outline will be drawn, and 0 otherwise.
  const QPainterPath Path =
      PiePath(R, StartAngle, EndAngle, HolePercent, Outlined() ? FStroke.Pen.widthF() : 0);
  DrawPath(Path);
}

void TKivCanvas3D::Donut(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle,
                         double EndAngle, double HolePercent) {
  // With centre (50, 40) and radii 20 and 10, the rectangle is 30, 30, 70, 50. The angles are
  // turned from radians into degrees for the rectangle form.
  const TRectF R{float(XCenter - XRadius), float(YCenter - YRadius), float(XCenter + XRadius),
                 float(YCenter + YRadius)};
  Donut(R, StartAngle / DegToRad, EndAngle / DegToRad, HolePercent);
}

// The path is bound to this canvas, and the caller owns it.
std::unique_ptr<TKivBasePath> TKivCanvas3D::CreatePath() { return std::make_unique<TKivPath>(*this); }

void TKivCanvas3D::DrawPath(const QPainterPath& Path) {
  FillAndOutline(Filled(), true, [&](QPainter& P) { P.drawPath(Path); });
}

void TKivCanvas3D::OutlinePath(const QPainterPath& Path) {
  FillAndOutline(false, true, [&](QPainter& P) { P.drawPath(Path); });
}

// ---- bitmaps ----

void TKivCanvas3D::DrawImage(const QRectF& Target, const QImage& Graphic) {
  QPainter* P = Device();
  if (!P || Graphic.isNull()) return;
  // Smoothing is off only at low stretch quality.
  P->setRenderHint(QPainter::SmoothPixmapTransform, StretchDrawQuality() != sqLow);
  P->drawImage(Target, Graphic);
}

void TKivCanvas3D::Draw(int X, int Y, const QImage& Graphic) {
  // Draws at the image's own size.
  DrawImage(QRectF(X, Y, Graphic.width(), Graphic.height()), Graphic);
}

void TKivCanvas3D::StretchDraw(const TRectF& Rect, const QImage& Graphic) {
  DrawImage(ToQRectF(Rect), Graphic);
}

void TKivCanvas3D::TileDraw(int X, int Y, int Width, int Height, const QImage& Graphic) {
  QPainter* P = Device();
  if (!P || Graphic.isNull() || Width <= 0 || Height <= 0) return;
  // One fill with the picture as its texture, over the whole tiles the
  // tile-by-tile drawing would cover.
  const int Across = (Width + Graphic.width() - 1) / Graphic.width();
  const int Down = (Height + Graphic.height() - 1) / Graphic.height();
  const QPointF OldOrigin = P->brushOrigin();
  // The brush origin is moved to (X, Y) so the first tile starts at the corner. It is restored
  // afterwards so later textured fills are not shifted.
  P->setBrushOrigin(X, Y);
  P->fillRect(QRectF(X, Y, Across * Graphic.width(), Down * Graphic.height()), QBrush(Graphic));
  P->setBrushOrigin(OldOrigin);
}

// ---- bevelled frames ----

void TKivCanvas3D::Frame3D(TRectF& Rect, TAlphaColor TopColor, TAlphaColor BottomColor, int Width) {
  PrepareFramePen();
  // The colours as the pen draws them (toned for a monochrome canvas).
  Pen().SetColor(TopColor);
  const QColor Top = FStroke.Pen.color();
  Pen().SetColor(BottomColor);
  const QColor Bottom = FStroke.Pen.color();
  QPainter* P = Outlined() ? Device() : nullptr;
  // Each ring is four one-pixel bands, unantialiased: the pixels of the
  // ring's four lines, where the bottom-right colour wins the two corners
  // it shares with the top-left one.
  if (P) {
    P->save();
    P->setRenderHint(QPainter::Antialiasing, false);
  }
  for (int I = 0; I < Width; ++I) {
    // For Rect 0, 0, 10, 10: the left band is x 0 with height 9, the top band is y 0 with width 9,
    // the right band is x 9 with height 10, and the bottom band is y 9 with width 9. Both shared
    // corners (9, 0) and (0, 9) end up in the bottom colour.
    const float L = Rect.Left, T = Rect.Top, R = Rect.Right - 1, B = Rect.Bottom - 1;
    if (P) {
      FillRecordable(*P, QRectF(L, T, 1, B - T), Top);
      FillRecordable(*P, QRectF(L, T, R - L, 1), Top);
      FillRecordable(*P, QRectF(R, T, 1, B - T + 1), Bottom);
      FillRecordable(*P, QRectF(L, B, R - L, 1), Bottom);
    }
    // The rectangle shrinks by one pixel per ring even without a painter, so the caller always
    // gets the inner rectangle back: 1, 1, 9, 9 in that example.
    Rect = TRectF{L + 1, T + 1, Rect.Right - 1, Rect.Bottom - 1};
  }
  if (P) P->restore();
}

// ---- gradient fills ----

void TKivCanvas3D::GradientFill(const TRectF& Rect, TAlphaColor StartColor, TAlphaColor EndColor,
                                TGradientDirection Direction, int, int RadialX, int RadialY) {
  // Colours and line come from the direction; the rotation stays as the device has it.
  const TDeviceGradient Fresh = DeviceGradient(TwoColorStops(StartColor, EndColor), Direction);
  // Only the stops, line and radial flag are replaced. Balance is ignored, and the radial centre
  // changes only for gdRadial. The fill uses opacity 1 whatever the canvas opacity is.
  TDeviceGradient& G = FFill.Gradient;
  G.Stops = Fresh.Stops;
  G.Start = Fresh.Start;
  G.Stop = Fresh.Stop;
  G.Radial = Direction == gdRadial;
  if (G.Radial) G.Position = QPointF(RadialX, RadialY);
  FFill.Kind = TBrushKind::Gradient;
  QPainterPath Path;
  Path.addRect(ToQRectF(Rect).normalized());
  FillPath(Path, 1);
  ResetFillKind();
}

namespace {

// Opaque grey of the colour's average channel.
TAlphaColor Grey(TAlphaColor C) {
  // Integer average: pure red (255, 0, 0) gives grey 85.
  const int Level = (RedOf(C) + GreenOf(C) + BlueOf(C)) / 3;
  return MakeColor(std::uint8_t(Level), std::uint8_t(Level), std::uint8_t(Level));
}

bool IsStraight(TGradientDirection Direction) {
  // The four directions along the axes; diagonal and radial ones are not straight.
  return Direction == gdTopBottom || Direction == gdBottomTop || Direction == gdLeftRight ||
         Direction == gdRightLeft;
}

}  // namespace

void TKivCanvas3D::GradientFill(const TCustomKivGradient& AGradient, const TRectF& Rect) {
  // A zero angle leaves the rotation already held by the device gradient, and the angle stays
  // there for later gradient fills.
  if (AGradient.Angle() != 0) FFill.Gradient.RotationAngle = AGradient.Angle();
  auto Tone = [this](TAlphaColor C) { return FMonochrome ? Grey(C) : C; };
  const TAlphaColor Start = Tone(AGradient.StartColor()), End = Tone(AGradient.EndColor());
  const TAlphaColor Mid = AGradient.MidColor();
  const TGradientDirection Direction = AGradient.Direction();
  // The middle colour is tested before toning. Without it, or for a direction that is not
  // straight, a single fill from start to end is made.
  if (Mid == 0 || !IsStraight(Direction)) {
    GradientFill(Rect, Start, End, Direction, AGradient.Balance(), AGradient.RadialX(), AGradient.RadialY());
    return;
  }
  // Two halves, top and bottom or left and right; the middle colour meets in between.
  const bool Vertical = Direction == gdTopBottom || Direction == gdBottomTop;
  TRectF First = Rect, Second = Rect;
  // Split at the midpoint: top 0 and bottom 100 gives halves 0–50 and 50–100.
  if (Vertical)
    First.Bottom = Second.Top = (Rect.Top + Rect.Bottom) / 2;
  else
    First.Right = Second.Left = (Rect.Left + Rect.Right) / 2;
  const bool EndFirst = Direction == gdTopBottom || Direction == gdLeftRight;
  const TAlphaColor Middle = Tone(Mid);
  // For gdTopBottom and gdLeftRight the first half runs from the middle colour to the end colour
  // and the second from the start colour to the middle. The other two directions pair them the
  // other way round. Balance and the radial point do not matter for these directions.
  if (EndFirst) {
    GradientFill(First, Middle, End, Direction, 50, 0, 0);
    GradientFill(Second, Start, Middle, Direction, 50, 0, 0);
  } else {
    GradientFill(First, Start, Middle, Direction, 50, 0, 0);
    GradientFill(Second, Middle, End, Direction, 50, 0, 0);
  }
}

}  // namespace kiv
