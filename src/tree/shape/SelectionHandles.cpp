/*
 * Places the eight resize handles of a selected node in two ways. DrawnHandlePoints rounds Bounds
 * and pushes the right and bottom edges out by the border, while HandleAt tests a point against
 * the unrounded handle points, with the middles one pixel past the centre. HandleCursor maps each
 * handle to its sizing cursor.
 */
#include "tree/shape/SelectionHandles.h"

#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

TShapeHandlePoints DrawnHandlePoints(const TRectF& Bounds, bool BorderVisible) {
  // Example: Bounds (10.4, 20.6, 50.2, 79.8) with a visible border gives L 10, T 21, R 52, B 82,
  // and the integer middles MX 31 and MY 51.
  const int Edge = BorderVisible ? 2 : 1;
  const int L = Round(Bounds.Left);
  const int T = Round(Bounds.Top);
  const int R = Round(Bounds.Right) + Edge;
  const int B = Round(Bounds.Bottom) + Edge;
  const int MX = (L + R) / 2;
  const int MY = (T + B) / 2;
  return {{{rcLeftTop, {L, T}},
           {rcLeftBottom, {L, B}},
           {rcRightTop, {R, T}},
           {rcRightBottom, {R, B}},
           {rcLeft, {L, MY}},
           {rcRight, {R, MY}},
           {rcTop, {MX, T}},
           {rcBottom, {MX, B}}}};
}

TShapeHandlePoint HandleAt(const TRectF& Bounds, float X, float Y, int HandleSize) {
  const float L = Bounds.Left, T = Bounds.Top, R = Bounds.Right, B = Bounds.Bottom;
  const float MX = (L + R) / 2 + 1;
  const float MY = (T + B) / 2 + 1;
  struct TCandidate {
    TTreeShapeHandle Handle;
    float X, Y;
  };
  const TCandidate Candidates[8] = {{rcLeftTop, L, T},    {rcRightBottom, R, B}, {rcRightTop, R, T},
                                    {rcLeftBottom, L, B}, {rcLeft, L, MY},       {rcRight, R, MY},
                                    {rcTop, MX, T},       {rcBottom, MX, B}};
  // Corners are tested before middles, so where squares overlap on a small node a corner wins;
  // both bounds are inclusive, giving a square 2 * HandleSize across.
  for (const TCandidate& C : Candidates)
    if (std::fabs(X - C.X) <= HandleSize && std::fabs(Y - C.Y) <= HandleSize)
      return {C.Handle, {Round(C.X), Round(C.Y)}};
  return {};
}

TCursor HandleCursor(TTreeShapeHandle Handle) {
  // Opposite corners share a diagonal cursor, and opposite sides share a straight one.
  switch (Handle) {
    case rcLeftTop:
    case rcRightBottom:
      return crSizeNWSE;
    case rcLeftBottom:
    case rcRightTop:
      return crSizeNESW;
    case rcLeft:
    case rcRight:
      return crSizeWE;
    case rcTop:
    case rcBottom:
      return crSizeNS;
    default:
      return crDefault;
  }
}

}  // namespace kiv
