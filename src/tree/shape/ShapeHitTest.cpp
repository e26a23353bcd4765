/*
 * Tests whether a canvas point falls on a node's shape. StyleContains picks the test by style: the
 * line styles measure the distance to their segment, diamonds and triangles use the even-odd
 * polygon test over their corners (triangles through TrianglePoints), circles the inscribed
 * ellipse, and all others the normalised rectangle.
 */
#include "tree/shape/ShapeHitTest.h"

#include <algorithm>
#include <cmath>

#include "tree/shape/ShapeOutline.h"

namespace kiv {

bool PointInPolygon(const TPointF& P, const TPointF* Points, int Count) {
  bool Inside = false;
  // J trails I, so each pass tests the edge from Points[J] to Points[I], and the first pass closes
  // the polygon from the last point to the first; a Count of 0 gives false.
  for (int I = 0, J = Count - 1; I < Count; J = I++) {
    const TPointF& A = Points[I];
    const TPointF& B = Points[J];
    // The half-open test counts a vertex on the ray only once and never accepts a horizontal edge,
    // so the division below never divides by zero.
    const bool Crosses = (A.Y <= P.Y && P.Y < B.Y) || (B.Y <= P.Y && P.Y < A.Y);
    // The edge's X at the ray's height; the state flips only when that crossing lies right of P.
    if (Crosses && P.X < (B.X - A.X) * (P.Y - A.Y) / (B.Y - A.Y) + A.X) Inside = !Inside;
  }
  return Inside;
}

bool PointInRect(const TPointF& P, const TRectF& R) {
  const TRectF N = NormalizedRect(R);
  return P.X >= N.Left && P.X <= N.Right && P.Y >= N.Top && P.Y <= N.Bottom;
}

bool PointInEllipse(const TPointF& P, const TRectF& R) {
  const TRectF N = NormalizedRect(R);
  const double RX = (double(N.Right) - N.Left) / 2;
  const double RY = (double(N.Bottom) - N.Top) / 2;
  // A rectangle of zero width or height holds no point, not even on its line.
  if (RX <= 0 || RY <= 0) return false;
  const double DX = (P.X - (double(N.Left) + RX)) / RX;
  const double DY = (P.Y - (double(N.Top) + RY)) / RY;
  // Example: R (0, 0, 10, 4) has radii 5 and 2 around (5, 2); P (9, 2) gives DX 0.8, DY 0, and a
  // sum of 0.64, so it is inside.
  return DX * DX + DY * DY <= 1;
}

bool PointNearSegment(const TPointF& P, const TPointF& A, const TPointF& B, float Tolerance) {
  if (P == A || P == B) return true;
  const double DX = double(B.X) - A.X;
  const double DY = double(B.Y) - A.Y;
  const double Length2 = DX * DX + DY * DY;
  // T is where P projects onto the line, clamped so the nearest point stays on the segment; a
  // zero-length segment measures from A. Example: A (0, 0), B (10, 0), P (15, 3) gives T 1.5,
  // clamped to 1, and a distance of about 5.83.
  double T = Length2 > 0 ? ((double(P.X) - A.X) * DX + (double(P.Y) - A.Y) * DY) / Length2 : 0;
  T = std::clamp(T, 0.0, 1.0);
  return std::hypot(A.X + T * DX - P.X, A.Y + T * DY - P.Y) <= Tolerance;
}

bool StyleContains(TTreeShapeStyle Style, const TRectF& Bounds, const TPointF& P) {
  const float L = Bounds.Left, T = Bounds.Top, R = Bounds.Right, B = Bounds.Bottom;
  const float CX = (L + R) / 2;
  const float CY = (T + B) / 2;
  constexpr float LineTolerance = ShapeLineTolerance + 1;
  switch (Style) {
    case tssVertLine:
      return PointNearSegment(P, {CX, T}, {CX, B}, LineTolerance);
    case tssHorizLine:
      return PointNearSegment(P, {L, CY}, {R, CY}, LineTolerance);
    case tssLine:
      // The line runs from the left-top to the right-bottom corner of Bounds as given, not
      // normalised.
      return PointNearSegment(P, {L, T}, {R, B}, LineTolerance);
    case tssDiamond: {
      const TPointF Diamond[4] = {{CX, T}, {R, CY}, {CX, B}, {L, CY}};
      // The diamond's corners come from Bounds unnormalised.
      return PointInPolygon(P, Diamond, 4);
    }
    case tssCircle:
      return PointInEllipse(P, Bounds);
    case tssTriangleTop:
    case tssTriangleBottom:
    case tssTriangleLeft:
    case tssTriangleRight: {
      TShapePoints Triangle;
      // TrianglePoints answers 3 for each of these styles and works over the normalised Bounds.
      return PointInPolygon(P, Triangle.data(), TrianglePoints(Style, Bounds, Triangle));
    }
    default:
      return PointInRect(P, Bounds);
  }
}

}  // namespace kiv
