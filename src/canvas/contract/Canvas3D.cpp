/*
 * Implements the depth-aware canvas base, where the 3D helpers project chart-space points through
 * Calculate3DPosition and hand the results to the inherited 2D operations (MoveTo, LineTo,
 * Polygon, RoundRect). Transform groups keep a stack of TActiveMatrix entries: BeginGroup pushes
 * one per call and, for an enabled transform, saves the painter state and sets a composed world
 * matrix, which EndGroup restores in reverse order. InitWindowState clears transparency, the group
 * stack and the front-plane counter at the start of a pass, and
 * BeginTransformGroup/EndTransformGroup bracket the pass with the attached transform. Several
 * virtuals here are empty or simple fallbacks.
 */
#include "kiv/canvas/contract/Canvas3D.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/contract/RoundRectOutline.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

TCanvas3D::TCanvas3D() = default;
TCanvas3D::~TCanvas3D() = default;

// ---- transform groups ----

QTransform GroupMatrix(const TKivTransform& Transform, const QTransform& Current) {
  const TPoint3D& O = Transform.Origin;
  const QTransform ToOrigin = QTransform::fromTranslate(-O.X, -O.Y);
  const QTransform FromOrigin = QTransform::fromTranslate(O.X, O.Y);
  QTransform M = Current;
  // Qt multiplies row vectors (p' = p × M), so a factor put on the left of M acts before the
  // matrix already in M; the checks only skip factors that would be identity.
  if (Transform.Translate.X != 0 || Transform.Translate.Y != 0)
    M = QTransform::fromTranslate(Transform.Translate.X, Transform.Translate.Y) * M;
  if (Transform.Rotate != 0) {
    // Rotate is in degrees; for 90 the matrix becomes (0, 1, -1, 0), which maps the point (1, 0)
    // to (0, 1).
    const double A = Transform.Rotate * DegToRad;
    const QTransform R(std::cos(A), std::sin(A), -std::sin(A), std::cos(A), 0, 0);
    M = ToOrigin * R * M * FromOrigin;
  }
  // Scales about Origin: with Origin (10, 10) and Scale 2, the point (15, 10) goes to (5, 0), then
  // (10, 0), then back to (20, 10) before the current matrix applies.
  if (Transform.Scale.X != 1 || Transform.Scale.Y != 1)
    M = ToOrigin * QTransform::fromScale(Transform.Scale.X, Transform.Scale.Y) * FromOrigin * M;
  return M;
}

void TCanvas3D::BeginGroup(const QString&, TVisualBlock*, const TKivTransform* Transform) {
  TActiveMatrix Entry;
  // An entry is pushed even for an inactive group, so each EndGroup pops exactly one entry and
  // begin/end pairs stay balanced; Name and Visual are not used here.
  Entry.Active = Transform && Transform->Enabled;
  if (Entry.Active) {
    // The matrix before composing is saved in the entry so that EndGroup can put it back.
    Entry.Matrix = DeviceMatrix();
    PushDeviceMatrix(GroupMatrix(*Transform, Entry.Matrix));
  }
  ITransform.push_back(Entry);
}

void TCanvas3D::EndGroup() {
  // An EndGroup without a matching BeginGroup does nothing.
  if (ITransform.empty()) return;
  const TActiveMatrix Entry = ITransform.back();
  ITransform.pop_back();
  // Only groups that changed the painter restore it.
  if (Entry.Active) PopDeviceMatrix(Entry.Matrix);
}

QTransform TCanvas3D::DeviceMatrix() const {
  // Without a reference painter the identity matrix is reported, and the push and pop below do
  // nothing.
  return ReferenceCanvas() ? ReferenceCanvas()->worldTransform() : QTransform();
}

void TCanvas3D::PushDeviceMatrix(const QTransform& Matrix) {
  if (QPainter* P = ReferenceCanvas()) {
    // save() comes before the new matrix so the later restore() unwinds this group's painter state
    // as a whole.
    P->save();
    P->setWorldTransform(Matrix);
  }
}

void TCanvas3D::PopDeviceMatrix(const QTransform& Saved) {
  if (QPainter* P = ReferenceCanvas()) {
    P->setWorldTransform(Saved);
    P->restore();
  }
}

// ---- drawing pass ----

void TCanvas3D::InitWindowState(TView3DOptions* A3DOptions, bool Is3D, const TRectF& UserRect) {
  ResetTransparency();
  ITransform.clear();
  ITransformGroupOpen = false;
  IDisabledRotation = 0;
  SetBounds(UserRect);
  F3DOptions = A3DOptions;
  // Without view options, font zoom and zoom-text keep the values of the previous pass.
  if (A3DOptions) {
    SetFontZoom(A3DOptions->FontZoom());
    SetZoomText(A3DOptions->ZoomText() != ztNo);
  }
  IProjection.Init(A3DOptions, Is3D);
}

void TCanvas3D::BeginTransformGroup() {
  // The flag records whether this pass opened a group, so EndTransformGroup closes only that one
  // and a second call is harmless.
  ITransformGroupOpen = FTransform && FTransform->Enabled;
  if (ITransformGroupOpen) BeginGroup(QString(), nullptr, FTransform);
}

void TCanvas3D::EndTransformGroup() {
  if (!ITransformGroupOpen) return;
  ITransformGroupOpen = false;
  EndGroup();
}

// ---- virtual operations ----

TAlphaColor TCanvas3D::GetPixel3D(int X, int Y, int Z) {
  // The projected point is rounded to the nearest device pixel.
  const TPointF P = Calculate3DPosition(X, Y, Z);
  return GetPixel(Round(P.X), Round(P.Y));
}

void TCanvas3D::SetPixel3D(int X, int Y, int Z, TAlphaColor Value) {
  const TPointF P = Calculate3DPosition(X, Y, Z);
  SetPixel(Round(P.X), Round(P.Y), Value);
}

void TCanvas3D::DrawShadowShape(const TKivShadow& Shadow, const TRectF& Rect, double StartAngle,
                                double EndAngle, int DonutPercent, const TPointArray& Points, int RoundSize,
                                bool IsEllipse) {
  // Only pen style and colour are restored afterwards; the brush stays solid in the shadow colour.
  const TPenStyle OldStyle = Pen().Style();
  const TAlphaColor OldColor = Pen().Color();
  Pen().SetStyle(psClear);
  Brush().SetStyle(TBrushKind::Solid);
  Brush().SetColor(Shadow.Color());
  // Points win over every other shape. For an ellipse, DonutPercent 0 with StartAngle 0 and
  // EndAngle 360 gives a full Ellipse, while EndAngle 180 or any DonutPercent gives a Donut.
  if (!Points.empty())
    Polygon(Points);
  else if (IsEllipse && (DonutPercent != 0 || std::abs(EndAngle - StartAngle) != 360))
    Donut(Rect, StartAngle, EndAngle, DonutPercent);
  else if (IsEllipse)
    TKivCanvas::Ellipse(Rect);
  else if (RoundSize != 0)
    RoundRect(Round(Rect.Left), Round(Rect.Top), Round(Rect.Right), Round(Rect.Bottom), RoundSize, RoundSize);
  else
    TKivCanvas::Rectangle(Rect);
  Pen().SetStyle(OldStyle);
  Pen().SetColor(OldColor);
}

QString TCanvas3D::Description() const { return QString(); }
QString TCanvas3D::EditorClass() const { return QString(); }
bool TCanvas3D::IsAvailable() const { return true; }

// Only Monochrome and the view options pointer are copied; both canvases then point at the same
// options object.
void TCanvas3D::Assign(TCanvas3D& Source) {
  SetMonochrome(Source.Monochrome());
  F3DOptions = Source.F3DOptions;
}

// This base canvas cannot render to a bitmap and reports false.
bool TCanvas3D::RenderToBitmap(QImage&, const TRectF&) { return false; }
// Empty hooks that FrontPlaneBegin and FrontPlaneEnd call on the outermost level.
void TCanvas3D::DisableRotation() {}
void TCanvas3D::EnableRotation() {}

void TCanvas3D::HorizLine3D(int Left, int Right, int Y, int Z) {
  MoveTo3D(Left, Y, Z);
  LineTo3D(Right, Y, Z);
}

// With full rotation support the rectangle is drawn flat at Z0 without rounded corners; otherwise
// its two corners are projected and a 2D rounded rectangle is drawn. Z1 is unused in both cases.
void TCanvas3D::RoundRect(const TRectF& R, int X, int Y, int Z0, int) {
  if (SupportsFullRotation()) {
    RectangleWithZ(R, Z0);
    return;
  }
  const TRectF D = CalcRect3D(R, Z0);
  RoundRect(Round(D.Left), Round(D.Top), Round(D.Right), Round(D.Bottom), X, Y);
}

void TCanvas3D::VertLine3D(int X, int Top, int Bottom, int Z) {
  MoveTo3D(X, Top, Z);
  LineTo3D(X, Bottom, Z);
}

void TCanvas3D::ZLine3D(int X, int Y, int Z0, int Z1) {
  MoveTo3D(X, Y, Z0);
  LineTo3D(X, Y, Z1);
}

// The counter lets front-plane sections nest: Begin, Begin, End, End calls DisableRotation once
// and EnableRotation once.
void TCanvas3D::FrontPlaneBegin() {
  if (IDisabledRotation == 0) DisableRotation();
  ++IDisabledRotation;
}

void TCanvas3D::FrontPlaneEnd() {
  if (IDisabledRotation == 0) return;  // unbalanced: nothing to re-enable
  if (--IDisabledRotation == 0) EnableRotation();
}

void TCanvas3D::LineWithZ(int X0, int Y0, int X1, int Y1, int Z) {
  MoveTo3D(X0, Y0, Z);
  LineTo3D(X1, Y1, Z);
}

void TCanvas3D::MoveTo3D(int X, int Y, int Z) { TKivCanvas::MoveTo(Calculate3DPosition(X, Y, Z)); }
void TCanvas3D::LineTo3D(int X, int Y, int Z) { TKivCanvas::LineTo(Calculate3DPosition(X, Y, Z)); }

// Invert is ignored, and the points are drawn as an ordinary 3D polygon.
void TCanvas3D::Polygon3DConcave(const std::vector<TPoint3D>& Points, bool) { Polygon3D(Points); }
void TCanvas3D::PolygonWithZ(const TPointArray& Points, int Z) { Polygon(Calc3DPoints(Points, Z)); }
void TCanvas3D::PolygonConcave(const TPointArray& Points, int Z) { PolygonWithZ(Points, Z); }
void TCanvas3D::Polyline(const TPointArray& Points, int Z) { Polyline(Calc3DPoints(Points, Z)); }
// The corner sizes are ignored, and a plain rectangle is drawn at Z.
void TCanvas3D::RoundRectWithZ(const TRectF& R, int, int, int Z) { RectangleWithZ(R, Z); }
// The base draws nothing and leaves Cached untouched.
void TCanvas3D::Triangles(const std::vector<TTrianglePoints3D>&, bool, TKivCachedMesh*&) {}

void TCanvas3D::TriSurface(int NumTriangles, bool, bool, bool, TKivTransparency,
                           const TTriangleCalcPoints& CalcPoints, TKivCachedMesh*&) {
  // Points and Colors are reused across iterations, so CalcPoints must fill all of them each time;
  // a NumTriangles of zero or less draws nothing, and the flags, transparency and cache are
  // ignored.
  TTrianglePoints3D Points;
  TTriangleColors3D Colors;
  for (int I = 0; I < NumTriangles; ++I) {
    CalcPoints(I, Points, Colors);
    Triangle3D(Points, Colors);
  }
}

// ---- non-virtual operations ----

bool TCanvas3D::ZoomsFonts() const {
  // The font is zoomed only when the canvas cannot draw 3D text, options are set, zoom-text is not
  // ztNo and the zoom differs from 100.
  return !Supports3DText() && F3DOptions && F3DOptions->ZoomText() != ztNo && F3DOptions->Zoom() != 100;
}

void TCanvas3D::AssignFont3D(const TKivFont& AFont) {
  if (ZoomsFonts())
    AssignFontSized(AFont, FontSize3D(AFont));
  else
    AssignFont(AFont);
}

float TCanvas3D::FontSize3D(const TKivFont& AFont) const {
  // Example: a font of size 10 at zoom 150 gives 10 × 0.01 × 150 = 15.
  return ZoomsFonts() ? float(AFont.Size() * 0.01 * F3DOptions->Zoom()) : AFont.Size();
}

// Only the two corners are projected, so under rotation the result can be narrower than the drawn
// shape; RectFromRectZ bounds all four corners.
TRectF TCanvas3D::CalcRect3D(const TRectF& R, int Z) {
  const TPointF A = Calculate3DPosition(R.Left, R.Top, float(Z));
  const TPointF B = Calculate3DPosition(R.Right, R.Bottom, float(Z));
  return {A.X, A.Y, B.X, B.Y};
}

TPointF TCanvas3D::Calculate3DPosition(const TPoint3D& P) { return Calculate3DPosition(P.X, P.Y, P.Z); }

TPointF TCanvas3D::Calculate3DPosition(const TPointF& P, int Z) {
  return Calculate3DPosition(P.X, P.Y, float(Z));
}

TPointArray TCanvas3D::Calc3DPoints(const TPointArray& Points, int Z) {
  TPointArray Result;
  Result.reserve(Points.size());
  for (const TPointF& P : Points) Result.push_back(Calculate3DPosition(P, Z));
  return Result;
}

void TCanvas3D::FourPointsFromRect(const TRectF& R, int Z, TFourPoints& P) {
  P = {Calculate3DPosition(R.TopLeft(), Z), Calculate3DPosition(TPointF{R.Right, R.Top}, Z),
       Calculate3DPosition(R.BottomRight(), Z), Calculate3DPosition(TPointF{R.Left, R.Bottom}, Z)};
}

TRectF TCanvas3D::RectFromRectZ(const TRectF& R, int Z) {
  TFourPoints P;
  FourPointsFromRect(R, Z, P);
  TRectF Result = BoundsOf(P);
  Result.Right += 1;
  Result.Bottom += 1;
  return Result;
}

TPointF TCanvas3D::PointFromCircle(double XRadius, double YRadius, double Angle, double XCenter,
                                   double YCenter) {
  // Y is subtracted because device Y grows downward; angle π/2 with YRadius 10 about (0, 0) gives
  // (0, -10), which is above the centre on screen.
  return {float(XCenter + XRadius * std::cos(Angle)), float(YCenter - YRadius * std::sin(Angle))};
}

void TCanvas3D::Arrow(bool Filled, int ArrowPercent, const TPointF& FromPoint, const TPointF& ToPoint,
                      float ArrowWidth, float ArrowHeight, int Z) {
  // The 2D arrow outline is built first and then projected at depth Z; an unfilled arrow is drawn
  // as its closed outline.
  const TPointArray P = GetArrowPoints(FromPoint, ToPoint, ArrowWidth, ArrowHeight, ArrowPercent, Z);
  if (Filled)
    Polygon(P);
  else
    Polyline(ClosedOutline(P));
}

TPointArray TCanvas3D::GetArrowPoints(const TPointF& FromPoint, const TPointF& ToPoint, float ArrowWidth,
                                      float ArrowHeight, int ArrowPercent, int Z) {
  return Calc3DPoints(TKivCanvas::GetArrowPoints(FromPoint, ToPoint, ArrowWidth, ArrowHeight, ArrowPercent),
                      Z);
}

void TCanvas3D::Cube(const TRectF& R, int Z0, int Z1, bool DarkSides, int RoundSize) {
  // The rectangle is rounded and passed in the order Left, Right, Top, Bottom that the integer
  // Cube expects.
  Cube(Round(R.Left), Round(R.Right), Round(R.Top), Round(R.Bottom), Z0, Z1, DarkSides, RoundSize);
}

void TCanvas3D::EllipseWithZ(const TRectF& Rect, int Z) {
  EllipseWithZ(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, Z);
}

void TCanvas3D::LineWithZ(const TPointF& FromPoint, const TPointF& ToPoint, int Z) {
  TKivCanvas::MoveTo(Calculate3DPosition(FromPoint, Z));
  TKivCanvas::LineTo(Calculate3DPosition(ToPoint, Z));
}

// The float coordinates are rounded to integers before projection.
void TCanvas3D::MoveTo3D(const TPoint3D& P) { MoveTo3D(Round(P.X), Round(P.Y), Round(P.Z)); }
void TCanvas3D::LineTo3D(const TPoint3D& P) { LineTo3D(Round(P.X), Round(P.Y), Round(P.Z)); }

void TCanvas3D::PlaneWithZ(const TFourPoints& P, int Z) { PlaneWithZ(P[0], P[1], P[2], P[3], Z); }

void TCanvas3D::Rectangle(float X0, float Y0, float X1, float Y1, int Z) {
  RectangleWithZ(TRectF{X0, Y0, X1, Y1}, Z);
}

std::array<TPointF, 3> TCanvas3D::TrianglePointsTo2D(const TTrianglePoints3D& P) {
  return {Calculate3DPosition(P[0]), Calculate3DPosition(P[1]), Calculate3DPosition(P[2])};
}

}  // namespace kiv
