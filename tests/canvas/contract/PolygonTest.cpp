/*
 * Checks the static geometry helpers of TKivCanvas and the Arrow drawing built on them.
 * IsConvexPolygon classifies a point list, ConvexHull replaces a list by its outer points in
 * place, and GetArrowPoints builds the seven-point outline of an arrow. Arrow draws that outline
 * as a filled Polygon or as a Polyline closed by repeating its first point, projected first when a
 * depth is given.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv {
namespace {

struct ConvexCase {
  const char* Name;
  TPointArray Points;
  bool Convex;
};

class ConvexPolygons : public ::testing::TestWithParam<ConvexCase> {};

TEST_P(ConvexPolygons, Classify) {
  EXPECT_EQ(TKivCanvas::IsConvexPolygon(GetParam().Points), GetParam().Convex);
}

// Fewer than three points and collinear points are not convex; both windings are; a point in the
// middle of an edge is allowed; a crossing bow-tie is not.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvexPolygons,
    ::testing::Values(ConvexCase{"Empty", {}, false}, ConvexCase{"TwoPoints", {{0, 0}, {5, 5}}, false},
                      ConvexCase{"Triangle", {{0, 0}, {10, 0}, {5, 8}}, true},
                      ConvexCase{"SquareClockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
                      ConvexCase{"SquareCounterClockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
                      ConvexCase{"SquareWithMidpoint", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
                      ConvexCase{"Concave", {{0, 0}, {10, 0}, {5, 3}, {10, 10}, {0, 10}}, false},
                      ConvexCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
                      ConvexCase{"Collinear", {{0, 0}, {5, 5}, {10, 10}}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ConvexHull, KeepsTheOuterPointsOnly) {
  // The interior points (5, 5) and (3, 2) and the edge midpoint (5, 0) are dropped; the hull
  // starts at (0, 0) and runs (10, 0), (10, 10), (0, 10).
  TPointArray P{{5, 5}, {0, 0}, {10, 0}, {3, 2}, {10, 10}, {0, 10}, {5, 0}};
  ASSERT_TRUE(TKivCanvas::ConvexHull(P));
  EXPECT_EQ(P, (TPointArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  EXPECT_TRUE(TKivCanvas::IsConvexPolygon(P));
}

TEST(ConvexHull, NeedsThreePoints) {
  TPointArray P{{1, 2}, {3, 4}};
  // With two points it returns false and leaves the array as it was.
  EXPECT_FALSE(TKivCanvas::ConvexHull(P));
  EXPECT_EQ(P, (TPointArray{{1, 2}, {3, 4}}));
}

TEST(Arrows, OutlineHasShaftHeadAndTip) {
  // With 20, 30 and 50 the head spans ±10 at x 70, which is the tip at 100 minus 30, and the shaft
  // spans ±5.
  const TPointArray P = TKivCanvas::GetArrowPoints({0, 0}, {100, 0}, 20, 30, 50);
  EXPECT_EQ(P, (TPointArray{{0, 5}, {70, 5}, {70, 10}, {100, 0}, {70, -10}, {70, -5}, {0, -5}}));
  const TPointArray Down = TKivCanvas::GetArrowPoints({0, 0}, {0, 100}, 20, 30, 100);
  EXPECT_EQ(Down[3], (TPointF{0, 100}));
  // Pointing down, the third point lies on the −x side of the shaft, at (−10, 70).
  EXPECT_EQ(Down[2], (TPointF{-10, 70}));
}

TEST(Arrows, DegenerateArrowCollapsesToTheTip) {
  const TPointArray P = TKivCanvas::GetArrowPoints({4, 4}, {4, 4}, 20, 30, 50);
  // A zero-length arrow puts all seven points on the tip.
  EXPECT_EQ(P, TPointArray(7, TPointF{4, 4}));
}

TEST(Arrows, FilledIsAPolygonOtherwiseAClosedOutline) {
  test::TRecordingCanvas C;
  C.Arrow(true, 50, {0, 0}, {100, 0}, 20, 30);
  C.Arrow(false, 50, {0, 0}, {100, 0}, 20, 30);
  ASSERT_EQ(C.Calls.size(), 2u);
  EXPECT_EQ(C.Calls[0].Name, "Polygon");
  EXPECT_EQ(C.Calls[0].Points.size(), 7u);
  EXPECT_EQ(C.Calls[1].Name, "Polyline");
  ASSERT_EQ(C.Calls[1].Points.size(), 8u);
  // The outline is the same seven points plus the first repeated at the end.
  EXPECT_EQ(C.Calls[1].Points.front(), C.Calls[1].Points.back());
}

TEST(Arrows, ThreeDArrowIsProjected) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetZoom(200);
  C.InitWindow(nullptr, &O, 0, true, RectF(0, 0, 400, 300));
  C.Projection(100, C.Bounds(), C.Bounds());
  C.Arrow(true, 50, {200, 150}, {250, 150}, 20, 30, 0);
  ASSERT_EQ(C.Calls.size(), 1u);
  // The shaft's first corner, 5 below the centre line, becomes 10 below after doubling: (200,
  // 160).
  EXPECT_EQ(C.Calls[0].Points[3], (TPointF{300, 150}));  // tip, 50 right of centre doubled
  EXPECT_EQ(C.Calls[0].Points[0], (TPointF{200, 160}));
}

TEST(Arrows, ThreeDArrowOutlineIsAClosedProjectedLine) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetZoom(200);
  C.InitWindow(nullptr, &O, 0, true, RectF(0, 0, 400, 300));
  C.Projection(100, C.Bounds(), C.Bounds());
  C.Arrow(false, 50, {200, 150}, {250, 150}, 20, 30, 0);
  ASSERT_EQ(C.Calls.size(), 1u);
  EXPECT_EQ(C.Calls[0].Name, "Polyline");
  // Eight points: the seven-point outline projected, plus the first repeated to close it.
  ASSERT_EQ(C.Calls[0].Points.size(), 8u);
  EXPECT_EQ(C.Calls[0].Points[3], (TPointF{300, 150}));
  EXPECT_EQ(C.Calls[0].Points.front(), C.Calls[0].Points.back());
}

}  // namespace
}  // namespace kiv
