// Where a connection meets a node of each style.
#include <gtest/gtest.h>

#include "tree/connection/ShapeConnectionPoint.h"

namespace kiv {
namespace {

// One case: the node style, the node's own rectangle, the other end's rectangle and the point
// expected on the node.
struct TCase {
  TTreeShapeStyle Style;
  TRectF Own, Other;
  TPointF Expected;
};

// For each style, ShapeConnectionPoint gives the point on the node's own rectangle where a
// connection toward the other rectangle meets it.
TEST(ShapeConnectionPoint, FacingSidesCornersAndTips) {
  const TRectF A = RectF(0, 0, 40, 20);
  const TCase Cases[] = {
      // rectangles: middle of facing sides, of top and bottom, facing corners
      {tssRectangle, A, RectF(100, 0, 140, 20), {40, 10}},
      {tssRectangle, RectF(100, 0, 140, 20), A, {100, 10}},
      {tssRectangle, A, RectF(0, 100, 40, 120), {20, 20}},
      {tssRectangle, RectF(0, 100, 40, 120), A, {20, 100}},
      {tssRectangle, A, RectF(100, 100, 140, 120), {40, 20}},
      {tssRectangle, RectF(100, 100, 140, 120), A, {100, 100}},
      {tssChamfer, A, RectF(-100, 0, -60, 20), {0, 10}},
      // circles and diamonds: the extreme point toward the other end
      {tssCircle, RectF(0, 0, 40, 40), RectF(100, 0, 140, 40), {40, 20}},
      {tssCircle, RectF(0, 0, 40, 40), RectF(0, 100, 40, 140), {20, 40}},
      {tssDiamond, RectF(0, 0, 40, 40), RectF(10, -100, 30, -60), {20, 0}},
      {tssDiamond, RectF(0, 0, 40, 40), RectF(-100, 0, -60, 40), {0, 20}},
      // lines
      {tssVertLine, A, RectF(0, 100, 40, 120), {20, 20}},
      {tssVertLine, A, RectF(0, -100, 40, -80), {20, 0}},
      {tssHorizLine, A, RectF(-100, 0, -60, 20), {0, 10}},
      {tssLine, A, RectF(100, 100, 140, 120), {40, 20}},
      {tssInvertLine, A, RectF(-100, 0, -60, 20), {0, 0}},
      // triangles: their corners or tips
      {tssTriangleTop, A, RectF(0, -100, 40, -80), {20, 0}},
      {tssTriangleTop, A, RectF(100, 100, 140, 120), {40, 20}},
      {tssTriangleBottom, A, RectF(0, 100, 40, 120), {20, 20}},
      {tssTriangleBottom, A, RectF(-100, -100, -60, -80), {0, 0}},
      {tssTriangleLeft, A, RectF(-100, 0, -60, 20), {0, 10}},
      {tssTriangleLeft, A, RectF(100, 100, 140, 120), {40, 20}},
      {tssTriangleRight, A, RectF(100, 0, 140, 20), {40, 10}},
      {tssTriangleRight, A, RectF(-100, -100, -60, -80), {0, 0}},
  };
  for (const TCase& C : Cases) {
    // Points must match exactly. On failure the message gives the style, the other rectangle's
    // corner and the point returned.
    const TPointF P = ShapeConnectionPoint(C.Style, C.Own, C.Other);
    EXPECT_EQ(P, C.Expected) << "style " << int(C.Style) << " other " << C.Other.Left << "," << C.Other.Top
                             << " got " << P.X << "," << P.Y;
  }
}

// A box directly above another meets it at the middle of its bottom edge, so X is the halved
// width, which exposes the rounding.
TEST(ShapeConnectionPoint, CentreRoundsHalfToEven) {
  // (0 + 41) / 2 = 20.5 rounds to 20, (0 + 43) / 2 = 21.5 to 22.
  EXPECT_EQ(ShapeConnectionPoint(tssRectangle, RectF(0, 0, 41, 20), RectF(0, 100, 41, 120)).X, 20);
  EXPECT_EQ(ShapeConnectionPoint(tssRectangle, RectF(0, 0, 43, 20), RectF(0, 100, 43, 120)).X, 22);
}

}  // namespace
}  // namespace kiv
