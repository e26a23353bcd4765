// Polygon nodes: their points, area, centroid, bounding box and point handles.
#include <gtest/gtest.h>

#include <cmath>

#include "ElementsFixture.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/ShapeAutoPosition.h"

namespace kiv::test {
namespace {

class PolygonShapeTest : public ElementsTest {
 protected:
  // Makes a polygon at (0, 0) with empty text and no parent. The static_cast relies on the class
  // info making a TPolygonShape.
  TPolygonShape* NewPolygon() {
    return static_cast<TPolygonShape*>(
        Tree->AddShapeClass(0, 0, {}, nullptr, TPolygonShape::StaticClassInfo()));
  }
};

TEST_F(PolygonShapeTest, TheSamplePolygonHasItsKnownAreaAndCentroid) {
  TPolygonShape* Polygon = NewPolygon();
  Polygon->FillSample();
  ASSERT_EQ(Polygon->Points().Count(), 7);
  // For the seven sample points the expected area is 193.5, and the centroid is checked to two
  // decimals.
  EXPECT_DOUBLE_EQ(Polygon->Area(), 193.5);
  const TPointF C = Polygon->Centroid();
  EXPECT_NEAR(C.X, 11.70, 0.005);
  EXPECT_NEAR(C.Y, 11.52, 0.005);
  // A second FillSample still leaves seven points, so the sample replaces the points instead of
  // appending to them.
  Polygon->FillSample();
  EXPECT_EQ(Polygon->Points().Count(), 7);
}

TEST_F(PolygonShapeTest, TheCentroidOfFewOrFlatPointsIsStillDefined) {
  TPolygonShape* Polygon = NewPolygon();
  // With no points the centroid is (0, 0), and with one point it is that point.
  EXPECT_EQ(Polygon->Centroid(), (TPointF{0, 0}));
  Polygon->Add(4, 8);
  EXPECT_EQ(Polygon->Centroid(), (TPointF{4, 8}));
  Polygon->Add(10, 2);
  // Two points give their midpoint: ((4 + 10) / 2, (8 + 2) / 2) = (7, 5).
  EXPECT_EQ(Polygon->Centroid(), (TPointF{7, 5}));
  // Three points on a line: no area, the divisor falls back to 6.
  TPolygonShape* Flat = NewPolygon();
  for (int I = 0; I < 3; ++I) Flat->Add(I, I);
  EXPECT_DOUBLE_EQ(Flat->Area(), 0);
  const TPointF C = Flat->Centroid();
  EXPECT_TRUE(std::isfinite(C.X) && std::isfinite(C.Y));
}

TEST_F(PolygonShapeTest, TheRectangleIsTheBoundingBoxOfThePoints) {
  TPolygonShape* Polygon = NewPolygon();
  // A new polygon is never placed by the layout, and with no points its X1 is 0.
  EXPECT_FALSE(Polygon->AutoPosition().Left());
  EXPECT_FALSE(Polygon->AutoPosition().Top());
  EXPECT_EQ(Polygon->X1(), 0);
  Polygon->FillSample();
  // The sample's points span x 2 to 21 and y 4 to 21, and X0..Y1 are exactly that box.
  EXPECT_EQ(Polygon->X0(), 2);
  EXPECT_EQ(Polygon->Y0(), 4);
  EXPECT_EQ(Polygon->X1(), 21);
  EXPECT_EQ(Polygon->Y1(), 21);
  Polygon->Points().Item(0).SetX(40);
  // Moving point 0 to x = 40 raises X1 at once, with no separate update call.
  EXPECT_EQ(Polygon->X1(), 40);
}

TEST_F(PolygonShapeTest, OnlyTheFirstHundredPointsMakeTheOutline) {
  TPolygonShape* Polygon = NewPolygon();
  // 150 points are added, (I, 2I) each, but the outline takes only the first 100, the last being
  // point 99 = (99, 198).
  for (int I = 0; I < 150; ++I) Polygon->Add(I, 2 * I);
  TShapePoints Points;
  EXPECT_EQ(Polygon->GetShapePoints({}, Points), 100);
  EXPECT_EQ(Points[99], (TPointF{99, 198}));
}

TEST_F(PolygonShapeTest, APointIsHitWithinTheHandleSize) {
  TPolygonShape* Polygon = NewPolygon();
  Polygon->Add(10, 10);
  Polygon->Add(50, 10);
  // Under the default handle size, a click 3 pixels from (50, 10) on each axis hits point 1, while
  // (54, 10), 4 pixels off, misses.
  EXPECT_EQ(Polygon->ClickedPoint(53, 7), 1);
  EXPECT_EQ(Polygon->ClickedPoint(54, 10), -1);
  EXPECT_EQ(Polygon->ClickedPoint(10, 13), 0);
  Tree->Selected().SetHandleSize(5);
  // Raising the handle size to 5 makes the same 4-pixel click a hit.
  EXPECT_EQ(Polygon->ClickedPoint(54, 10), 1);
}

TEST_F(PolygonShapeTest, DraggingAPointHandleMovesThatPointOnly) {
  TPolygonShape* Polygon = NewPolygon();
  Polygon->Add(10, 10);
  Polygon->Add(50, 10);
  Polygon->Add(30, 40);
  // A click next to point 2 (30, 40) finds the rcCustom handle, meaning that single point.
  ASSERT_EQ(Polygon->GetResizingHandle(30, 41), rcCustom);
  // Dragging rcCustom by (5, 10) moves point 2 from (30, 40) to (35, 50), and the box's Y1 follows
  // to 50.
  Polygon->Resize(rcCustom, 5, 10);
  EXPECT_EQ(Polygon->Points().GetPoint(2), (TPoint{35, 50}));
  EXPECT_EQ(Polygon->Y1(), 50);
  // An ordinary side handle does not move any point of a polygon.
  Polygon->Resize(rcRight, 5, 10);
  EXPECT_EQ(Polygon->Points().GetPoint(2), (TPoint{35, 50}));
  EXPECT_EQ(Polygon->GetResizingHandle(0, 0), rcNone);
}

TEST_F(PolygonShapeTest, MovingMovesEveryPointAndStopsAtZero) {
  TPolygonShape* Polygon = NewPolygon();
  Polygon->Add(10, 20);
  Polygon->Add(30, 25);
  // The move is cut so that the leftmost point stops at 0. That gives dx = -10, not -15, so point
  // 0 goes from (10, 20) to (0, 25) and point 1 from (30, 25) to (20, 30). Y is moved by the full
  // +5.
  Polygon->MoveRelative(-15, 5, false);
  EXPECT_EQ(Polygon->Points().GetPoint(0), (TPoint{0, 25}));
  EXPECT_EQ(Polygon->Points().GetPoint(1), (TPoint{20, 30}));
  EXPECT_EQ(Polygon->X0(), 0);
  EXPECT_EQ(Polygon->Y1(), 30);
}

TEST_F(PolygonShapeTest, InsertingAndDeletingPointsKeepsTheOrder) {
  TPolygonShape* Polygon = NewPolygon();
  Polygon->Add(1, 1);
  Polygon->Add(3, 3);
  Polygon->Insert(1, 2, 2);
  EXPECT_EQ(Polygon->Points().GetPoint(1), (TPoint{2, 2}));
  Polygon->Points().Delete(0);
  EXPECT_EQ(Polygon->Points().GetPoint(0), (TPoint{2, 2}));
  // Reading past the last point throws EKivError, and each point keeps a link back to its polygon.
  EXPECT_THROW(Polygon->Points().GetPoint(5), EKivError);
  EXPECT_EQ(Polygon->Points().Item(0).Shape(), Polygon);
}

}  // namespace
}  // namespace kiv::test
