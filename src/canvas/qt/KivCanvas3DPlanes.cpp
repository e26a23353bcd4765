// TKivCanvas3D: planes, ellipses, polygons, triangles, text and pictures at a depth.
#include <cmath>

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

// Draws the four points last stored in IPoints, so each caller must fill IPoints first;
// RectangleWithZ and PlaneWithZ both use it as shared scratch.
void TKivCanvas3D::DrawPlanePoints() { DrawFourPoints(IPoints); }

void TKivCanvas3D::RectangleWithZ(const TRectF& Rect, int Z) {
  FourPointsFromRect(Rect, Z, IPoints);
  DrawPlanePoints();
}

void TKivCanvas3D::PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4,
                              int Z) {
  // Each corner is projected at the same depth Z in the given order, so the drawn quadrilateral
  // keeps the P1 to P4 winding.
  IPoints = {Calculate3DPosition(P1, Z), Calculate3DPosition(P2, Z), Calculate3DPosition(P3, Z),
             Calculate3DPosition(P4, Z)};
  DrawPlanePoints();
}

void TKivCanvas3D::EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z) {
  // In an orthogonal view the bounding rectangle is projected once at depth Z and drawn as an
  // ordinary ellipse, so no sampling is needed.
  if (ProjectionState().IsOrthogonal) {
    const TRectF R = CalcRect3D(TRectF{X1, Y1, X2, Y2}, Z);
    Ellipse(R.Left, R.Top, R.Right, R.Bottom);
  } else if (ProjectionState().Is3D) {
    // 180 points, the last one on the first.
    constexpr int Count = 180;
    const double XRadius = (X2 - X1) * 0.5, YRadius = (Y2 - Y1) * 0.5;
    const double XCentre = X1 + XRadius, YCentre = Y1 + YRadius;
    TPointArray Points;
    Points.reserve(Count);
    for (int I = 0; I < Count; ++I) {
      // The angle step is 360 / (Count - 1) degrees: I = 0 gives 0 and I = 179 gives 360, so the
      // last sample lands on the first and the outline closes.
      const TPointF P =
          PointFromCircle(XRadius, YRadius, I * 360.0 / (Count - 1) * DegToRad, XCentre, YCentre);
      Points.push_back(Calculate3DPosition(P, Z));
    }
    // With no fill but an outline, a polyline is enough because the points already close;
    // otherwise a polygon, so the brush fills it.
    if (!Filled() && Outlined())
      Polyline(Points);
    else
      Polygon(Points);
  } else {
    // In flat 2D the right and bottom are passed one unit further out, so (0, 0, 10, 10) is drawn
    // as (0, 0, 11, 11).
    Ellipse(X1, Y1, X2 + 1, Y2 + 1);
  }
}

void TKivCanvas3D::TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML) {
  const TPointF P = Calculate3DPosition(X, Y, Z);
  // Qualified with TKivCanvas because this class declares its own TextOut, which hides the base
  // overloads, including the one taking AllowHTML.
  TKivCanvas::TextOut(P.X, P.Y, Text, AllowHTML);
}

void TKivCanvas3D::RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree) {
  const TPointF P = Calculate3DPosition(X, Y, Z);
  // The projected point is rounded to whole units, since RotateLabel takes ints.
  RotateLabel(Round(P.X), Round(P.Y), St, RotDegree);
}

void TKivCanvas3D::Polygon3D(const std::vector<TPoint3D>& Points) {
  TPointArray Projected;
  Projected.reserve(Points.size());
  for (const TPoint3D& P : Points)
    Projected.push_back(Calculate3DPosition(Round(P.X), Round(P.Y), Round(P.Z)));
  Polygon(Projected);
}

void TKivCanvas3D::TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z) {
  Polygon(Calc3DPoints({P1, P2, P3}, Z));
}

void TKivCanvas3D::Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) {
  // Only the first of the three colours is used, so the whole face gets one brush colour.
  Brush().SetColor(Colors[0]);
  DrawFace({Points.begin(), Points.end()});
}

void TKivCanvas3D::Plane3D(const TPoint& A, const TPoint& B, int Z0, int Z1) {
  const float AX = float(A.X), AY = float(A.Y), BX = float(B.X), BY = float(B.Y);
  // A wall standing on the line from A to B, running from depth Z0 back to depth Z1.
  DrawFace({{AX, AY, float(Z0)}, {BX, BY, float(Z0)}, {BX, BY, float(Z1)}, {AX, AY, float(Z1)}});
}

void TKivCanvas3D::PlaneFour3D(TFourPoints& Points, int Z0, int Z1) {
  // Points is overwritten with its projections, the first two at Z0 and the last two at Z1, so the
  // caller gets the screen coordinates back.
  Points = {Calculate3DPosition(Points[0], Z0), Calculate3DPosition(Points[1], Z0),
            Calculate3DPosition(Points[2], Z1), Calculate3DPosition(Points[3], Z1)};
  DrawFourPoints(Points);
}

void TKivCanvas3D::RectangleY(int Left, int Top, int Right, int Z0, int Z1) {
  const float L = float(Left), T = float(Top), R = float(Right);
  // A horizontal face at height Top, spanning Left to Right across and Z0 to Z1 in depth.
  DrawFace({{L, T, float(Z0)}, {R, T, float(Z0)}, {R, T, float(Z1)}, {L, T, float(Z1)}});
}

void TKivCanvas3D::RectangleZ(int Left, int Top, int Bottom, int Z0, int Z1) {
  const float L = float(Left), T = float(Top), B = float(Bottom);
  // A vertical face at X = Left, spanning Top to Bottom and Z0 to Z1 in depth.
  DrawFace({{L, T, float(Z0)}, {L, T, float(Z1)}, {L, B, float(Z1)}, {L, B, float(Z0)}});
}

void TKivCanvas3D::StretchDraw(const TRectF& Rect, const QImage& Graphic, int Pos, TCanvas3DPlane Plane) {
  QPainter* P = Device();
  if (!P || Graphic.isNull()) return;
  // Pos is the fixed coordinate of the chosen plane (X for cpX, Y for cpY, Z for cpZ); the
  // rectangle supplies the other two.
  const float D = float(Pos), L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom;
  std::array<TPoint3D, 4> Corners;
  switch (Plane) {
    case cpX:
      // On the X plane, the rectangle's Left and Right become depths and Top and Bottom stay
      // heights.
      Corners = {{{D, T, L}, {D, T, R}, {D, B, R}, {D, B, L}}};
      break;
    case cpY:
      Corners = {{{L, D, T}, {R, D, T}, {R, D, B}, {L, D, B}}};
      break;
    case cpZ:
      Corners = {{{L, T, D}, {R, T, D}, {R, B, D}, {L, B, D}}};
      break;
  }
  QPolygonF Target;
  for (const TPoint3D& C : Corners) Target.append(ToQPointF(Calculate3DPosition(C)));
  QTransform Map;
  const double W = Graphic.width(), H = Graphic.height();
  const QPolygonF Source{QPointF(0, 0), QPointF(W, 0), QPointF(W, H), QPointF(0, H)};
  // quadToQuad finds the projective map from the image's corners to the projected quad; when no
  // such map exists, for example for a quad collapsed to a line, nothing is drawn.
  if (!QTransform::quadToQuad(Source, Target, Map)) return;
  const QTransform Saved = P->worldTransform();
  // The map comes before the painter's transform, so the image is warped in canvas units and then
  // placed by the pass's own transform, which is restored afterwards.
  P->setWorldTransform(Map * Saved);
  P->setRenderHint(QPainter::SmoothPixmapTransform, StretchDrawQuality() != sqLow);
  P->drawImage(QPointF(0, 0), Graphic);
  P->setWorldTransform(Saved);
}

}  // namespace kiv
