// Outline points of every node style over one rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "tree/shape/ShapeOutline.h"

namespace kiv {
namespace {

// StylePoints fills a fixed buffer and returns how many points it wrote. Only that many are
// copied, so stale buffer entries never reach a comparison. RoundSize defaults to 3.
std::vector<TPointF> Outline(TTreeShapeStyle Style, const TRectF& R, int RoundSize = 3) {
  TShapePoints Buffer;
  const int Count = StylePoints(Style, R, RoundSize, Buffer);
  return {Buffer.begin(), Buffer.begin() + Count};
}

// A style and the exact points it must yield, in order.
struct TOutlineCase {
  TTreeShapeStyle Style;
  std::vector<TPointF> Expected;
};

class StyleOutline : public ::testing::TestWithParam<TOutlineCase> {};

// L 10, T 20, R 50, B 40: cx 30, cy 30.
TEST_P(StyleOutline, PointsInOrder) {
  const TOutlineCase& Case = GetParam();
  EXPECT_EQ(Outline(Case.Style, RectF(10, 20, 50, 40)), Case.Expected);
}

// A circle yields just its box, with the far corner one past R and B at (51, 41). The diamond
// starts at the left tip and runs through top, right and bottom. Triangles start at a base corner.
// Rectangles, every line style and custom shapes yield no points at all.
INSTANTIATE_TEST_SUITE_P(Styles, StyleOutline,
                         ::testing::Values(TOutlineCase{tssCircle, {{10, 20}, {51, 41}}},
                                           TOutlineCase{tssDiamond, {{10, 30}, {30, 20}, {50, 30}, {30, 40}}},
                                           TOutlineCase{tssTriangleTop, {{10, 40}, {30, 20}, {50, 40}}},
                                           TOutlineCase{tssTriangleBottom, {{10, 20}, {30, 40}, {50, 20}}},
                                           TOutlineCase{tssTriangleLeft, {{10, 30}, {50, 20}, {50, 40}}},
                                           TOutlineCase{tssTriangleRight, {{10, 20}, {50, 30}, {10, 40}}},
                                           TOutlineCase{tssRectangle, {}}, TOutlineCase{tssVertLine, {}},
                                           TOutlineCase{tssHorizLine, {}}, TOutlineCase{tssLine, {}},
                                           TOutlineCase{tssInvertLine, {}}, TOutlineCase{tssCustom, {}}));

// With RoundSize 5, each corner runs from 5 along one edge to 5 along the next, through one-pixel
// steps (10, 25), (11, 24), (12, 23) and then to (15, 20). Four points per corner gives 16, and
// round rectangles and chamfers produce the same list.
TEST(ShapeOutline, CornerCutsCarryTwoExtraPointsEach) {
  const std::vector<TPointF> Expected = {{10, 35}, {10, 25}, {11, 24}, {12, 23}, {15, 20}, {45, 20},
                                         {46, 21}, {47, 22}, {50, 25}, {50, 35}, {49, 36}, {48, 37},
                                         {45, 40}, {15, 40}, {14, 39}, {13, 38}};
  EXPECT_EQ(Outline(tssRoundRectangle, RectF(10, 20, 50, 40), 5), Expected);
  EXPECT_EQ(Outline(tssChamfer, RectF(10, 20, 50, 40), 5), Expected);
}

// Swapping both corners, or only the x edges, gives the same triangle as the ordered rectangle.
TEST(ShapeOutline, TrianglesNormaliseAReversedRectangle) {
  EXPECT_EQ(Outline(tssTriangleTop, RectF(50, 40, 10, 20)), Outline(tssTriangleTop, RectF(10, 20, 50, 40)));
  EXPECT_EQ(Outline(tssTriangleLeft, RectF(50, 20, 10, 40)),
            (std::vector<TPointF>{{10, 30}, {50, 20}, {50, 40}}));
}

// Centres of odd sizes stay fractional: a 5 x 3 box gives 2.5 and 1.5, not rounded values.
TEST(ShapeOutline, HalfPixelCentresAreKept) {
  EXPECT_EQ(Outline(tssDiamond, RectF(0, 0, 5, 3)),
            (std::vector<TPointF>{{0, 1.5f}, {2.5f, 0}, {5, 1.5f}, {2.5f, 3}}));
}

}  // namespace
}  // namespace kiv
