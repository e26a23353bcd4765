// Resize handles of a node: drawn positions, the handle under a point and its cursor.
#include <gtest/gtest.h>

#include "tree/shape/SelectionHandles.h"

namespace kiv {
namespace {

// With a visible border the far corners sit two pixels beyond R and B (50 becomes 52, 40 becomes
// 42), and the middles use the midpoints of the widened box: (10 + 52) / 2 = 31 and (20 + 42) / 2
// = 31.
TEST(SelectionHandles, DrawnPositionsWithAVisibleBorder) {
  const TShapeHandlePoints Handles = DrawnHandlePoints(RectF(10, 20, 50, 40), true);
  // R' = 52, B' = 42, mx = 31, my = 31.
  const TShapeHandlePoints Expected = {{{rcLeftTop, {10, 20}},
                                        {rcLeftBottom, {10, 42}},
                                        {rcRightTop, {52, 20}},
                                        {rcRightBottom, {52, 42}},
                                        {rcLeft, {10, 31}},
                                        {rcRight, {52, 31}},
                                        {rcTop, {31, 20}},
                                        {rcBottom, {31, 42}}}};
  // The check goes index by index, so the order corners, then left, right, top and bottom is part
  // of what is tested; the streamed index names the failing entry.
  for (int I = 0; I < 8; ++I) {
    EXPECT_EQ(Handles[I].Handle, Expected[I].Handle) << I;
    EXPECT_EQ(Handles[I].Position, Expected[I].Position) << I;
  }
}

// A half-pixel left edge of 10.5 rounds to 10, and the far edges move out by only one pixel: 50
// becomes 51 and 41 becomes 42.
TEST(SelectionHandles, WithoutBorderTheFarEdgesSitOnePixelOut) {
  const TShapeHandlePoints Handles = DrawnHandlePoints(RectF(10.5f, 20, 50, 41), false);
  // Bounds are rounded half to even first: L 10, R' 51, B' 42, mx 30, my 31.
  EXPECT_EQ(Handles[0].Position, (TPoint{10, 20}));
  EXPECT_EQ(Handles[3].Position, (TPoint{51, 42}));
  EXPECT_EQ(Handles[5].Position, (TPoint{51, 31}));
  EXPECT_EQ(Handles[7].Position, (TPoint{30, 42}));
}

// One probe point and the handle expected under it, or rcNone.
struct THandleCase {
  float X, Y;
  TTreeShapeHandle Handle;
};

class HandleUnderPoint : public ::testing::TestWithParam<THandleCase> {};

// A node over (10, 20, 50, 40) with handles of half size 3: mx = 31, my = 31.
TEST_P(HandleUnderPoint, FirstMatchInHitOrder) {
  const THandleCase& Case = GetParam();
  EXPECT_EQ(HandleAt(RectF(10, 20, 50, 40), Case.X, Case.Y, 3).Handle, Case.Handle);
}

// A point hits a handle when it is at most 3 away on each axis. (13, 23) still hits the corner at
// (10, 20), but (14, 20) misses it by 4. The right-hand handles are hit around the box's own edges
// 50 and 40, not the drawn 52 and 42. For example, (47, 17) is 3 off the corner (50, 20).
INSTANTIATE_TEST_SUITE_P(Points, HandleUnderPoint,
                         ::testing::Values(THandleCase{10, 20, rcLeftTop}, THandleCase{13, 23, rcLeftTop},
                                           THandleCase{14, 20, rcNone}, THandleCase{50, 40, rcRightBottom},
                                           THandleCase{47, 17, rcRightTop}, THandleCase{7, 43, rcLeftBottom},
                                           THandleCase{10, 34, rcLeft}, THandleCase{10, 35, rcNone},
                                           THandleCase{53, 28, rcRight}, THandleCase{34, 20, rcTop},
                                           THandleCase{27, 20, rcNone}, THandleCase{31, 43, rcBottom},
                                           THandleCase{30, 30, rcNone}));

// The middle handles sit at y = 2, within 3 of both corners on each side, so these points prove
// that corners are tried before middles.
TEST(SelectionHandles, CornersWinOverMiddlesOnASmallNode) {
  // On a node 4 pixels high every middle handle overlaps a corner.
  EXPECT_EQ(HandleAt(RectF(0, 0, 40, 4), 0, 3, 3).Handle, rcLeftTop);
  EXPECT_EQ(HandleAt(RectF(0, 0, 40, 4), 40, 4, 3).Handle, rcRightBottom);
}

// The result carries the handle's own point (31, 20), not the probed point (33, 21).
TEST(SelectionHandles, TheHitHandleReportsItsOwnPoint) {
  const TShapeHandlePoint Hit = HandleAt(RectF(10, 20, 50, 40), 33, 21, 3);
  EXPECT_EQ(Hit.Handle, rcTop);
  EXPECT_EQ(Hit.Position, (TPoint{31, 20}));
}

// Opposite corners share a value, and so do left and right, and top and bottom; rcNone and
// rcCustom both give 0.
TEST(SelectionHandles, CursorsOfTheHandles) {
  EXPECT_EQ(HandleCursor(rcLeftTop), -8);
  EXPECT_EQ(HandleCursor(rcRightBottom), -8);
  EXPECT_EQ(HandleCursor(rcLeftBottom), -6);
  EXPECT_EQ(HandleCursor(rcRightTop), -6);
  EXPECT_EQ(HandleCursor(rcLeft), -9);
  EXPECT_EQ(HandleCursor(rcRight), -9);
  EXPECT_EQ(HandleCursor(rcTop), -7);
  EXPECT_EQ(HandleCursor(rcBottom), -7);
  EXPECT_EQ(HandleCursor(rcNone), 0);
  EXPECT_EQ(HandleCursor(rcCustom), 0);
}

}  // namespace
}  // namespace kiv
