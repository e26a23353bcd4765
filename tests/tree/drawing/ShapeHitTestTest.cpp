// Point-in-shape tests of the node styles as tables of points inside and outside.
#include <gtest/gtest.h>

#include "tree/shape/ShapeHitTest.h"

namespace kiv {
namespace {

struct THitCase {
  TTreeShapeStyle Style;
  TPointF Point;
  bool Hit;
};

void PrintTo(const THitCase& C, std::ostream* Os) {
  *Os << "style " << int(C.Style) << " at (" << C.Point.X << ", " << C.Point.Y << ")";
}

class StyleHit : public ::testing::TestWithParam<THitCase> {};

// Every case tests a node over L 0, T 0, R 100, B 60: cx 50, cy 30.
TEST_P(StyleHit, InsideOrOutside) {
  const THitCase& Case = GetParam();
  EXPECT_EQ(StyleContains(Case.Style, RectF(0, 0, 100, 60), Case.Point), Case.Hit);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StyleHit,
    ::testing::Values(
        // Rectangles and the styles that hit like one: edges included.
        THitCase{tssRectangle, {0, 0}, true}, THitCase{tssRectangle, {100, 60}, true},
        THitCase{tssRectangle, {101, 30}, false}, THitCase{tssRectangle, {50, -1}, false},
        THitCase{tssRoundRectangle, {0, 0}, true}, THitCase{tssChamfer, {1, 59}, true},
        THitCase{tssInvertLine, {90, 10}, true}, THitCase{tssInvertLine, {10, 10}, true},
        THitCase{tssCustom, {99, 1}, true}, THitCase{tssCustom, {-1, 1}, false},
        // Circle: the inscribed ellipse, its outline included.
        THitCase{tssCircle, {50, 30}, true}, THitCase{tssCircle, {0, 30}, true},
        THitCase{tssCircle, {50, 0}, true}, THitCase{tssCircle, {3, 3}, false},
        THitCase{tssCircle, {97, 57}, false},
        // Lines: within 4 units of the segment.
        THitCase{tssVertLine, {54, 10}, true}, THitCase{tssVertLine, {55, 10}, false},
        THitCase{tssVertLine, {50, 64}, true}, THitCase{tssVertLine, {50, 65}, false},
        THitCase{tssHorizLine, {10, 26}, true}, THitCase{tssHorizLine, {10, 25}, false},
        THitCase{tssHorizLine, {-4, 30}, true}, THitCase{tssHorizLine, {-5, 30}, false},
        THitCase{tssLine, {50, 30}, true}, THitCase{tssLine, {90, 10}, false},
        // Diamond: inside the four tips.
        THitCase{tssDiamond, {50, 30}, true}, THitCase{tssDiamond, {25, 20}, true},
        THitCase{tssDiamond, {10, 5}, false}, THitCase{tssDiamond, {90, 55}, false},
        // Triangles.
        THitCase{tssTriangleTop, {50, 5}, true}, THitCase{tssTriangleTop, {10, 5}, false},
        THitCase{tssTriangleTop, {10, 55}, true}, THitCase{tssTriangleBottom, {50, 55}, true},
        THitCase{tssTriangleBottom, {10, 55}, false}, THitCase{tssTriangleLeft, {5, 30}, true},
        THitCase{tssTriangleLeft, {5, 5}, false}, THitCase{tssTriangleRight, {95, 30}, true},
        THitCase{tssTriangleRight, {95, 5}, false}));

TEST(ShapeHitTest, LineDistanceIsMeasuredAcrossTheSlantedSegment) {
  // The segment (0, 0)-(100, 100); (53, 47) lies about 4.24 away, (52, 48) about 2.83.
  const TRectF Square = RectF(0, 0, 100, 100);
  EXPECT_TRUE(StyleContains(tssLine, Square, {52, 48}));
  EXPECT_FALSE(StyleContains(tssLine, Square, {53, 47}));
  // Beyond an end the distance is to that end.
  EXPECT_TRUE(StyleContains(tssLine, Square, {102, 103}));
  EXPECT_FALSE(StyleContains(tssLine, Square, {104, 104}));
}

TEST(ShapeHitTest, ReversedBoundsHitLikeNormalOnes) {
  const TRectF Reversed = RectF(100, 60, 0, 0);
  EXPECT_TRUE(StyleContains(tssCircle, Reversed, {50, 30}));
  EXPECT_TRUE(StyleContains(tssRectangle, Reversed, {1, 1}));
  EXPECT_TRUE(StyleContains(tssTriangleTop, Reversed, {50, 5}));
}

TEST(ShapeHitTest, AnEllipseWithAZeroRadiusHoldsNothing) {
  EXPECT_FALSE(PointInEllipse({5, 5}, RectF(5, 0, 5, 10)));
  EXPECT_FALSE(PointInEllipse({5, 5}, RectF(0, 5, 10, 5)));
}

TEST(ShapeHitTest, PolygonsUseTheEvenOddRule) {
  // A five-pointed star drawn in one stroke: its centre crosses twice.
  const TPointF Star[5] = {{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}};
  EXPECT_FALSE(PointInPolygon({50, 50}, Star, 5));
  EXPECT_TRUE(PointInPolygon({50, 10}, Star, 5));
  EXPECT_FALSE(PointInPolygon({0, 0}, Star, 5));
  EXPECT_FALSE(PointInPolygon({50, 10}, Star, 0));
}

TEST(ShapeHitTest, ADegenerateSegmentIsHitNearItsPoint) {
  EXPECT_TRUE(PointNearSegment({3, 4}, {0, 0}, {0, 0}, 5));
  EXPECT_FALSE(PointNearSegment({3, 5}, {0, 0}, {0, 0}, 5));
}

}  // namespace
}  // namespace kiv
