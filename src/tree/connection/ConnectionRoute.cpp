/*
 * Turns a connection's calculated points into drawn geometry. RouteOf inserts corner vertices for
 * the side styles and records, for each vertex, the point index its leg starts from, so that
 * RouteHit can report point indices. CurvePolyline samples the cubic pieces of curves. The
 * leg-angle functions and TextAngleFor give the angles at which arrows and text are drawn. Both
 * drawing and hit testing use these results.
 */
#include "tree/connection/ConnectionRoute.h"

#include <cmath>

#include "kiv/platform/KivMath.h"
#include "tree/connection/ConnectionHitTest.h"

namespace kiv {

namespace {

// The arguments are deliberately atan2(dx, dy), so 0 points down (+Y). For example, dx 10, dy 0
// gives 90.
int LegAngle(float Dx, float Dy) { return Round(std::atan2(double(Dx), double(Dy)) / DegToRad); }

}  // namespace

TConnectionRoute RouteOf(TTreeConnectionStyle Style, const TPointArray& Points) {
  TConnectionRoute Route;
  if (Points.empty()) return Route;
  Route.Vertices.push_back(Points[0]);
  Route.Segment.push_back(-1);
  auto Add = [&Route](TPointF P, int Segment) {
    Route.Vertices.push_back(P);
    Route.Segment.push_back(Segment);
  };
  for (int I = 1; I < int(Points.size()); ++I) {
    const TPointF& Prev = Points[I - 1];
    const TPointF& Next = Points[I];
    if (Style == csSides) {
      // For (0,0) to (10,20) this adds the corner (0,20), then (10,20), both as segment 0. When
      // the X values are equal the corner is already Next, so the second vertex is skipped.
      Add({Prev.X, Next.Y}, I - 1);
      if (Prev.X != Next.X) Add(Next, I - 1);
    } else if (Style == csInvertedSides) {
      Add({Next.X, Prev.Y}, I - 1);
      if (Prev.Y != Next.Y) Add(Next, I - 1);
    } else {
      Add(Next, I - 1);
    }
  }
  return Route;
}

int RouteHit(const TConnectionRoute& Route, float X, float Y) {
  for (std::size_t K = 1; K < Route.Vertices.size(); ++K)
    if (SegmentHit(Route.Vertices[K - 1], Route.Vertices[K], X, Y)) return Route.Segment[K];
  return -1;
}

TPointArray CurvePolyline(TPointArray Points) {
  constexpr int SamplesPerPiece = 24;
  // Padding example: 5 points grow to 7, which is one piece plus one more. Four or fewer points
  // are kept as they are, and fewer than four yield only point 0.
  if (Points.size() > 4)
    while ((Points.size() - 4) % 3 != 0) Points.push_back(Points.back());
  TPointArray Result;
  if (Points.empty()) return Result;
  Result.push_back(Points[0]);
  for (std::size_t N = 0; N + 3 < Points.size(); N += 3)
    for (int S = 1; S <= SamplesPerPiece; ++S)
      Result.push_back(
          BezierPoint(Points[N], Points[N + 1], Points[N + 2], Points[N + 3], float(S) / SamplesPerPiece));
  return Result;
}

int StartLegAngle(TTreeConnectionStyle Style, const TPointF& From, const TPointF& To) {
  const float Dx = Style == csSides ? 0 : To.X - From.X;
  const float Dy = Style == csInvertedSides ? 0 : To.Y - From.Y;
  return LegAngle(Dx, Dy);
}

int EndLegAngle(TTreeConnectionStyle Style, const TPointF& From, const TPointF& To) {
  const float Dx = Style == csInvertedSides ? 0 : To.X - From.X;
  const float Dy = Style == csSides ? 0 : To.Y - From.Y;
  return LegAngle(Dx, Dy);
}

int TextAngleFor(int EndAngle, int TextAngle) {
  int A = (TextAngle != 0 ? TextAngle : EndAngle) - 90;
  // EndAngle -45 gives A -135, which becomes 45. EndAngle 0 gives -90, which is kept. Exactly -90
  // and -180 are never flipped.
  if ((A > -180 && A < -90) || (A > -270 && A < -180)) A += 180;
  return A;
}

}  // namespace kiv
