/*
 * Hit-tests connection routes in canvas coordinates. SegmentHit tests straight legs, and BezierHit
 * tests a cubic piece as ten chords between rounded samples. CurveHit walks a curve route piece by
 * piece. ClickedSegment converts the click to a 2D canvas position, then uses RouteHit for
 * straight styles, or projects curve points the way they are drawn and uses CurveHit. Straight
 * routes report the point index a leg starts from, while curves report the sample number plus one
 * within the piece that was hit.
 */
#include "tree/connection/ConnectionHitTest.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "tree/connection/ConnectionRoute.h"
#include "tree/shape/ShapeHitTest.h"

namespace kiv {

namespace {

// Inclusive, and works whichever of A and B is larger.
bool Between(float Value, float A, float B) { return Value >= std::min(A, B) && Value <= std::max(A, B); }

}  // namespace

bool SegmentHit(const TPointF& A, const TPointF& B, float X, float Y) {
  if (A.X == B.X) return std::fabs(X - A.X) <= ShapeLineTolerance && Between(Y, A.Y, B.Y);
  if (A.Y == B.Y) return std::fabs(Y - A.Y) <= ShapeLineTolerance && Between(X, A.X, B.X);
  if ((X == A.X && Y == A.Y) || (X == B.X && Y == B.Y)) return true;
  return PointNearSegment({X, Y}, A, B, ShapeLineTolerance + 1);
}

TPointF BezierPoint(const TPointF& P0, const TPointF& P1, const TPointF& P2, const TPointF& P3, float T) {
  const float U = 1 - T;
  const float A = U * U * U, B = 3 * U * U * T, C = 3 * U * T * T, D = T * T * T;
  return {A * P0.X + B * P1.X + C * P2.X + D * P3.X, A * P0.Y + B * P1.Y + C * P2.Y + D * P3.Y};
}

int BezierHit(const TPointF& P0, const TPointF& P1, const TPointF& P2, const TPointF& P3, float X, float Y) {
  TPointF Previous = P0;
  for (int Sample = 1; Sample <= 10; ++Sample) {
    const TPointF P = BezierPoint(P0, P1, P2, P3, Sample * 0.1f);
    // Chords join rounded samples; only the first chord starts at the unrounded P0.
    const TPointF Rounded{float(Round(P.X)), float(Round(P.Y))};
    // A hit on the first chord returns 2. The result does not say which piece was hit.
    if (SegmentHit(Previous, Rounded, X, Y)) return Sample + 1;
    Previous = Rounded;
  }
  return -1;
}

int CurveHit(const TPointArray& Points, float X, float Y) {
  const int Count = int(Points.size());
  int N = 0;
  while (N + 1 < Count) {
    const int Remaining = Count - N;
    int Result;
    if (Remaining >= 4) {
      Result = BezierHit(Points[N], Points[N + 1], Points[N + 2], Points[N + 3], X, Y);
      // The next piece starts at this piece's end. With 7 points the pieces are 0-3 and 3-6, then
      // the loop stops. With 5 points, 0-3 is followed by the straight piece 3-4.
      N += 3;
    } else if (Remaining == 3) {
      Result = BezierHit(Points[N], Points[N + 1], Points[N + 2], Points[N + 2], X, Y);
      N += 2;
    } else {
      // A straight piece, sampled like a curve whose controls sit on its ends.
      Result = BezierHit(Points[N], Points[N], Points[N + 1], Points[N + 1], X, Y);
      N += 1;
    }
    if (Result != -1) return Result;
  }
  return -1;
}

int TTreeConnection::ClickedSegment(int X, int Y) {
  if (!Visible() || !Host()) return -1;
  TCanvas3D& Canvas = Host()->Panel().Canvas();
  // X and Y are converted in place and compared with the points' 2D positions.
  Canvas.Calculate2DPosition(X, Y, TreeZ);
  TPointArray Points;
  for (const TConnectionPoint& P : FPoints->Items()) Points.push_back({P.X, P.Y});
  if (FStyle != csCurve) return RouteHit(RouteOf(FStyle, Points), float(X), float(Y));
  // Curves are tested where they are drawn: projected, then back to whole
  // canvas positions.
  for (TPointF& P : Points) {
    // The round trip through screen pixels puts the tested curve on the pixels where it was drawn.
    const TPointF Screen = Canvas.Calculate3DPosition(P, TreeZ);
    int Px = Round(Screen.X), Py = Round(Screen.Y);
    Canvas.Calculate2DPosition(Px, Py, TreeZ);
    P = {float(Px), float(Py)};
  }
  return CurveHit(Points, float(X), float(Y));
}

}  // namespace kiv
