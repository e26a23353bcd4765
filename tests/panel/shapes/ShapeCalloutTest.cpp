#include <gtest/gtest.h>

#include <QPolygonF>
#include <algorithm>
#include <vector>

#include "canvas/qt/KivCanvas3D.h"
#include "canvas/qt/KivPath.h"
#include "kiv/component/StoredForm.h"
#include "kiv/panel/shapes/KivShape.h"

namespace kiv {
namespace {

using TPoints = std::vector<QPointF>;

// The outline's corners in drawing order, repeated points dropped.
TPoints Outline(const TShapeCallout& Callout, const TRectF& Rect, int RoundSize = 0) {
  TKivCanvas3D Canvas;
  const std::unique_ptr<TKivBasePath> Path = Callout.GetPath(Canvas, Rect, RoundSize);
  const QPolygonF Polygon = dynamic_cast<const TKivPath&>(*Path).Path().toFillPolygon();
  TPoints Points;
  for (const QPointF& P : Polygon)
    if (Points.empty() || Points.back() != P) Points.push_back(P);
  return Points;
}

QPainterPath PathOf(const TShapeCallout& Callout, const TRectF& Rect, int RoundSize) {
  TKivCanvas3D Canvas;
  const std::unique_ptr<TKivBasePath> Path = Callout.GetPath(Canvas, Rect, RoundSize);
  return dynamic_cast<const TKivPath&>(*Path).Path();
}

struct TOutlineCase {
  TShapeCalloutSide Side;
  int Position;
  TPoints Expected;
};

class CalloutOutlineTest : public ::testing::TestWithParam<TOutlineCase> {};

// A 100 x 50 box: the pointer's base is 20 % of the side, its tip 25 % of
// the box's height (top, bottom) or width (left, right) outside.
TEST_P(CalloutOutlineTest, PointerReplacesPartOfTheSide) {
  TShapeCallout Callout;
  Callout.SetSide(GetParam().Side);
  Callout.SetPosition(GetParam().Position);
  EXPECT_EQ(Outline(Callout, RectF(0, 0, 100, 50)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CalloutOutlineTest,
    ::testing::Values(
        TOutlineCase{csNone, 50, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        // Top: measured from the right end.
        TOutlineCase{
            csTop, 25, {{0, 0}, {65, 0}, {75, -12.5}, {85, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        // Bottom: measured from the left end, drawn right to left.
        TOutlineCase{
            csBottom, 25, {{0, 0}, {100, 0}, {100, 50}, {35, 50}, {25, 62.5}, {15, 50}, {0, 50}, {0, 0}}},
        // Right: measured from the bottom.
        TOutlineCase{
            csRight, 20, {{0, 0}, {100, 0}, {100, 35}, {125, 40}, {100, 45}, {100, 50}, {0, 50}, {0, 0}}},
        // Left: measured from the top, drawn upwards.
        TOutlineCase{csLeft, 20, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 15}, {-25, 10}, {0, 5}, {0, 0}}},
        // Clamped: the base stays on the side.
        TOutlineCase{csTop, 0, {{0, 0}, {80, 0}, {90, -12.5}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        TOutlineCase{csBottom, 100, {{0, 0}, {100, 0}, {100, 50}, {90, 62.5}, {80, 50}, {0, 50}, {0, 0}}}));

TEST(CalloutTest, SizeAndWidthScaleThePointer) {
  TShapeCallout Callout;
  Callout.SetSide(csTop);
  Callout.SetSize(50);
  Callout.SetWidth(40);
  EXPECT_EQ(Outline(Callout, RectF(10, 20, 110, 60)),
            (TPoints{{10, 20}, {40, 20}, {60, 0}, {80, 20}, {110, 20}, {110, 60}, {10, 60}, {10, 20}}));
}

TEST(CalloutTest, RoundedCornersAreArcsAndThePointerKeepsClearOfThem) {
  TShapeCallout Callout;
  Callout.SetSide(csTop);
  Callout.SetPosition(100);  // the left end: clamped clear of the 20-pixel corner
  const QPainterPath Path = PathOf(Callout, RectF(0, 0, 100, 50), 20);
  EXPECT_FALSE(Path.contains(QPointF(1, 1)));    // cut off by the top-left arc
  EXPECT_FALSE(Path.contains(QPointF(99, 49)));  // and by the bottom-right one
  EXPECT_TRUE(Path.contains(QPointF(50, 25)));
  const TPoints Points = Outline(Callout, RectF(0, 0, 100, 50), 20);
  EXPECT_NE(std::find(Points.begin(), Points.end(), QPointF(30, -12.5)), Points.end());
  EXPECT_NE(std::find(Points.begin(), Points.end(), QPointF(20, 0)), Points.end());
}

TEST(CalloutTest, DefaultsAssignAndStoredForm) {
  TKivShape Shape;
  TShapeCallout& Callout = Shape.ShapeCallout();
  EXPECT_EQ(Callout.Side(), csNone);
  EXPECT_EQ(Callout.Position(), 50);
  EXPECT_EQ(Callout.Size(), 25);
  EXPECT_EQ(Callout.Width(), 20);
  EXPECT_EQ(Callout.PointPosition(), 50);
  TShapeCallout Copy;
  Callout.SetSide(csRight);
  Callout.SetPointPosition(7);
  Copy.Assign(Callout);
  EXPECT_EQ(Copy.Side(), csRight);
  EXPECT_EQ(Copy.PointPosition(), 7);
  EXPECT_EQ(WritePersistentToString(Copy), "PointPosition = 7\nSide = csRight\n");
}

}  // namespace
}  // namespace kiv
