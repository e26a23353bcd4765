/*
 * Writes the outline points of node styles into the caller's TShapePoints and returns how many it
 * wrote; StylePoints chooses by style between its own circle and diamond points, TrianglePoints
 * and CornerPoints. EllipseOutline samples an ellipse into a new array instead. Triangles are
 * built over the normalised rectangle; every other outline uses R as given.
 */
#include "tree/shape/ShapeOutline.h"

#include <algorithm>
#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

TRectF NormalizedRect(const TRectF& R) {
  return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
          std::max(R.Top, R.Bottom)};
}

int TrianglePoints(TTreeShapeStyle Style, const TRectF& R, TShapePoints& Points) {
  // Normalising keeps the apex and the base in place when R's edges come reversed.
  const TRectF N = NormalizedRect(R);
  const float CX = (N.Left + N.Right) / 2;
  const float CY = (N.Top + N.Bottom) / 2;
  switch (Style) {
    case tssTriangleTop:
      // Example: tssTriangleTop over (0, 0, 10, 8) gives (0, 8), (5, 0), (10, 8).
      Points[0] = {N.Left, N.Bottom};
      Points[1] = {CX, N.Top};
      Points[2] = {N.Right, N.Bottom};
      return 3;
    case tssTriangleBottom:
      Points[0] = {N.Left, N.Top};
      Points[1] = {CX, N.Bottom};
      Points[2] = {N.Right, N.Top};
      return 3;
    case tssTriangleLeft:
      Points[0] = {N.Left, CY};
      Points[1] = {N.Right, N.Top};
      Points[2] = {N.Right, N.Bottom};
      return 3;
    case tssTriangleRight:
      Points[0] = {N.Left, N.Top};
      Points[1] = {N.Right, CY};
      Points[2] = {N.Left, N.Bottom};
      return 3;
    default:
      return 0;
  }
}

int CornerPoints(const TRectF& R, int RoundSize, TShapePoints& Points) {
  const float L = R.Left, T = R.Top, Ri = R.Right, B = R.Bottom;
  const float S = float(RoundSize);
  // The points run up the left edge, then clockwise on screen around the rectangle, each cut going
  // from its first end through its two points one and two pixels along. Example: R (0, 0, 20, 10)
  // with RoundSize 3 starts (0, 7), (0, 3), (1, 2), (2, 1), (3, 0), (17, 0). With RoundSize below
  // 2, the extra points fall past the cut's ends.
  const TPointF Corners[16] = {{L, B - S},  {L, T + S},  {L + 1, T + S - 1},  {L + 2, T + S - 2},
                               {L + S, T},  {Ri - S, T}, {Ri - S + 1, T + 1}, {Ri - S + 2, T + 2},
                               {Ri, T + S}, {Ri, B - S}, {Ri - 1, B - S + 1}, {Ri - 2, B - S + 2},
                               {Ri - S, B}, {L + S, B},  {L + S - 1, B - 1},  {L + S - 2, B - 2}};
  // Points needs room for all 16 points.
  std::copy(std::begin(Corners), std::end(Corners), Points.begin());
  return 16;
}

int StylePoints(TTreeShapeStyle Style, const TRectF& R, int RoundSize, TShapePoints& Points) {
  const float CX = (R.Left + R.Right) / 2;
  const float CY = (R.Top + R.Bottom) / 2;
  switch (Style) {
    case tssCircle:
      Points[0] = {R.Left, R.Top};
      // The circle's corners are taken from R unnormalised.
      Points[1] = {R.Right + 1, R.Bottom + 1};
      return 2;
    case tssDiamond:
      Points[0] = {R.Left, CY};
      Points[1] = {CX, R.Top};
      Points[2] = {R.Right, CY};
      Points[3] = {CX, R.Bottom};
      return 4;
    case tssTriangleTop:
    case tssTriangleBottom:
    case tssTriangleLeft:
    case tssTriangleRight:
      return TrianglePoints(Style, R, Points);
    case tssRoundRectangle:
    case tssChamfer:
      return CornerPoints(R, RoundSize, Points);
    default:
      // Nothing is written for a style without an outline here.
      return 0;
  }
}

TPointArray EllipseOutline(const TRectF& R, int Count) {
  const double CX = (double(R.Left) + R.Right) / 2, CY = (double(R.Top) + R.Bottom) / 2;
  const double RX = (double(R.Right) - R.Left) / 2, RY = (double(R.Bottom) - R.Top) / 2;
  TPointArray Points(Count);
  for (int I = 0; I < Count; ++I) {
    // Points sit at equal steps of 360 / Count degrees from angle 0; with Y growing downward, a
    // rising sine moves down the screen, so they go clockwise. A Count of 0 skips the loop and
    // returns an empty array. Example: Count 4 over (0, 0, 10, 6) gives about (10, 3), (5, 6), (0,
    // 3), (5, 0).
    const double Angle = 360.0 * I / Count * DegToRad;
    Points[I] = {float(CX + RX * std::cos(Angle)), float(CY + RY * std::sin(Angle))};
  }
  return Points;
}

}  // namespace kiv
