/*
 * Finds the point where a connector meets a node's outline, given the node's shape style, its own
 * rectangle and the rectangle at the other end. Each style compares the two rectangles' edges to
 * pick a side, a tip or a corner. The centre Cx, Cy is passed through Round before use. Styles
 * without a case of their own fall to the rectangle rule.
 */
#include "tree/connection/ShapeConnectionPoint.h"

#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

// Own = (0,0,10,10) and Other = (20,0,30,10): R is not past Other.Right and 10 < 20, so OverlapX
// is false and X = R = 10. Other.Top is not below T and T <= Other.Bottom, so Y = Cy = 5, the
// middle of the right side.
TPointF RectangleLike(const TRectF& Own, const TRectF& Other, float Cx, float Cy) {
  const float L = Own.Left, T = Own.Top, R = Own.Right, B = Own.Bottom;
  TPointF P;
  bool OverlapX;
  // OverlapX is true when the horizontal spans touch. X is then the centre; otherwise it is the
  // side that faces Other.
  if (R > Other.Right) {
    OverlapX = !(Other.Right < L);
    P.X = OverlapX ? Cx : L;
  } else {
    OverlapX = !(R < Other.Left);
    P.X = OverlapX ? Cx : R;
  }
  // Other lower down gives the bottom edge, except when it sits beside Own with its top within
  // Own's height, which gives the side middle. Apart on both axes gives a corner.
  if (Other.Top > T)
    P.Y = (OverlapX || Other.Top > B) ? B : Cy;
  else
    P.Y = (!OverlapX && T <= Other.Bottom) ? Cy : T;
  return P;
}

}  // namespace

TPointF ShapeConnectionPoint(TTreeShapeStyle Style, const TRectF& Own, const TRectF& Other) {
  const float L = Own.Left, T = Own.Top, R = Own.Right, B = Own.Bottom;
  const float OL = Other.Left, OT = Other.Top, OR = Other.Right, OB = Other.Bottom;
  const float Cx = float(Round((L + R) / 2.0)), Cy = float(Round((T + B) / 2.0));
  switch (Style) {
    case tssCircle:
    case tssDiamond:
      // Circles and diamonds use the top or bottom tip when the horizontal spans overlap, and the
      // left or right tip otherwise.
      if (OR >= L && OL <= R) return {Cx, OB >= T ? B : T};
      return {OR < L ? L : R, Cy};
    case tssVertLine:
      return {Cx, OB >= T ? B : T};
    case tssHorizLine:
      return {OR >= L ? R : L, Cy};
    case tssLine:
    case tssInvertLine:
      // Lines attach at their ends: bottom-right unless Other lies wholly to the left.
      return OR >= L ? TPointF{R, B} : TPointF{L, T};
    case tssTriangleTop:
      if (OB >= T) return {(OR >= L && OL >= L) ? R : L, B};
      return {Cx, T};
    case tssTriangleBottom:
      if (B < OT) return {Cx, B};
      return {(L > OR || (R >= OL && OR <= R)) ? L : R, T};
    case tssTriangleLeft:
      if (OR >= L) return {R, OB >= T ? B : T};
      return {L, Cy};
    case tssTriangleRight:
      if (R < OL) return {R, Cy};
      return {L, T <= OB ? B : T};
    default:
      return RectangleLike(Own, Other, Cx, Cy);
  }
}

}  // namespace kiv
