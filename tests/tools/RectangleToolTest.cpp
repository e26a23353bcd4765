// The rectangle tool on a real chart: hit zones of its edges and corners,
// dragging, resizing, limits, switches, events, cursors and its bitmap.
#include <gtest/gtest.h>

#include "ChartToolFixture.h"
#include "kiv/panel/control/BackImage.h"

namespace kiv::test {
namespace {

using Strings = std::vector<std::string>;

using RectangleToolTest = ChartToolFixture;

// Tool comes from the fixture, and these are the starting values that the numbers in every other
// case build on: a 50 x 50 box from (10, 10) to (60, 60) with transparency 75.
TEST_F(RectangleToolTest, ANewToolIsIdleAt10_10_60_60) {
  EXPECT_EQ(Tool->Bounds(), (TRectF{10, 10, 60, 60}));
  EXPECT_FALSE(Tool->Dragging());
  EXPECT_FALSE(Tool->Resizing());
  EXPECT_EQ(Tool->Cursor(), crHandPoint);
  EXPECT_FALSE(Tool->AutoSize());
  EXPECT_EQ(Tool->Shape().Transparency(), 75);
}

// One row of the hit-zone table. It gives the press point, the edge ClickedEdge must report there,
// whether the press starts a drag, where the mouse then moves, and the bounds expected after that
// move but before the release.
struct THitCase {
  QPoint Press;
  int Edge;
  bool Drags;
  QPoint MoveTo;
  TRectF After;
};

// gtest prints a failing parameter through PrintTo, so only the press point is shown to identify
// the row.
void PrintTo(const THitCase& C, std::ostream* Os) {
  *Os << "press at " << C.Press.x() << ", " << C.Press.y();
}

class HitZoneTest : public ChartToolFixture, public ::testing::WithParamInterface<THitCase> {};

TEST_P(HitZoneTest, APressStartsWhatItsZoneSays) {
  const THitCase& C = GetParam();
  // ClickedEdge is asked before anything is pressed, so the zone comes from the position alone and
  // not from any drag state.
  EXPECT_EQ(Tool->ClickedEdge(C.Press.x(), C.Press.y()), C.Edge);
  Press(C.Press.x(), C.Press.y());
  EXPECT_EQ(Tool->Dragging(), C.Drags);
  // A resize starts exactly when the press lands on an edge or a corner. A beNone press either
  // drags (inside) or starts nothing (outside), which the Drags column tells apart.
  EXPECT_EQ(Tool->Resizing(), C.Edge != beNone);
  Move(C.MoveTo.x(), C.MoveTo.y());
  EXPECT_EQ(Tool->Bounds(), C.After);
  Release(C.MoveTo.x(), C.MoveTo.y());
  EXPECT_FALSE(Tool->Dragging());
  EXPECT_FALSE(Tool->Resizing());
}

// The edges sit at x 10 and 60 and at y 10 and 60, and a press counts as an edge when it is less
// than 4 away. A drag shifts the whole box by the mouse's travel: (30, 30) to (40, 45) adds (10,
// 15) to give (20, 25)-(70, 75). A resize moves only the grabbed sides: (59, 30) to (69, 30) takes
// Right from 60 to 70.
INSTANTIATE_TEST_SUITE_P(RectangleTool, HitZoneTest,
                         ::testing::Values(
                             // 12 - 10 = 2 is below 4: the left edge, which follows the mouse.
                             THitCase{{12, 30}, beLeft, false, {22, 30}, {20, 10, 60, 60}},
                             // 13 - 10 = 3 and 12 - 10 = 2: the left-top corner.
                             THitCase{{13, 12}, beLeftTop, false, {23, 22}, {20, 20, 60, 60}},
                             // 14 - 10 = 4 is not below 4: a drag.
                             THitCase{{14, 30}, beNone, true, {24, 40}, {20, 20, 70, 70}},
                             THitCase{{30, 30}, beNone, true, {40, 45}, {20, 25, 70, 75}},
                             THitCase{{30, 11}, beTop, false, {30, 21}, {10, 20, 60, 60}},
                             THitCase{{59, 30}, beRight, false, {69, 30}, {10, 10, 70, 60}},
                             THitCase{{30, 58}, beBottom, false, {30, 68}, {10, 10, 60, 70}},
                             THitCase{{11, 58}, beLeftBottom, false, {21, 68}, {20, 10, 60, 70}},
                             THitCase{{58, 11}, beRightTop, false, {68, 21}, {10, 20, 70, 60}},
                             THitCase{{58, 59}, beRightBottom, false, {68, 69}, {10, 10, 70, 70}},
                             // Outside: nothing moves.
                             THitCase{{61, 30}, beNone, false, {71, 30}, {10, 10, 60, 60}}));

// The move to x 100 carries the left edge past the right edge at 60. It stops at 57, keeping a
// width of 60 - 57 = 3, and the box does not flip.
TEST_F(RectangleToolTest, DraggingTheLeftEdgeStopsAtAWidthOf3) {
  Press(12, 30);
  Move(100, 30);
  EXPECT_EQ(Tool->Bounds(), (TRectF{57, 10, 60, 60}));
  Release(100, 30);
  EXPECT_EQ(Tool->Width(), 3);
}

// Each Move during a drag logs one "Dragging", and the release logs one "Dragged"; two moves
// therefore give two entries before the end.
TEST_F(RectangleToolTest, EventsOfADragAndOfAResize) {
  Press(30, 30);
  Move(35, 35);
  Move(40, 40);
  Release(40, 40);
  // The release ends the drag and is no click on the chart.
  EXPECT_EQ(Log, (Strings{"Dragging", "Dragging", "Dragged"}));
  Log.clear();
  // The bottom edge of the box, now at (20, 20)-(70, 70).
  Press(40, 69);
  Move(40, 80);
  Release(40, 80);
  // One Move gives one "Resizing", and the release gives "Resized".
  EXPECT_EQ(Log, (Strings{"Resizing", "Resized"}));
}

// The press at (200, 200) misses the box, so passing over the box afterwards neither moves it nor
// logs drag events. The release reaches the chart as a plain "Click".
TEST_F(RectangleToolTest, AReleaseWithoutAPressOnTheBoxFiresNothing) {
  Press(200, 200);
  Move(30, 30);
  Release(30, 30);
  EXPECT_EQ(Log, (Strings{"Click"}));
  EXPECT_EQ(Tool->Bounds(), (TRectF{10, 10, 60, 60}));
}

// Moving by (-10, -10) brings Left and Top to exactly 0, so a box touching the origin is allowed.
TEST_F(RectangleToolTest, TheBoxCanBeDraggedIntoTheCorner) {
  Press(30, 30);
  Move(20, 20);
  EXPECT_EQ(Tool->Bounds(), (TRectF{0, 0, 50, 50}));
  EXPECT_EQ(Log, (Strings{"Dragging"}));
  Release(20, 20);
}

// With resizing off, hovering an edge sets the chart back to its original cursor rather than
// keeping crCross. ClickedEdge still names the edge, but a press there drags: the move by (10, 10)
// shifts all four sides.
TEST_F(RectangleToolTest, WithoutResizingEdgesDragAndSetNoCursor) {
  Tool->SetAllowResize(false);
  Chart->SetCursor(crCross);
  Move(12, 30);
  // The chart's own hover handling: back to its original cursor.
  EXPECT_EQ(Chart->Cursor(), Chart->OriginalCursor());
  EXPECT_EQ(Tool->ClickedEdge(12, 30), beLeft);
  Press(12, 30);
  EXPECT_TRUE(Tool->Dragging());
  Move(22, 40);
  EXPECT_EQ(Tool->Bounds(), (TRectF{20, 20, 70, 70}));
  Release(22, 40);
}

// Turning dragging off does not turn resizing off; the two switches are independent.
TEST_F(RectangleToolTest, WithoutDraggingAPressInsideStartsNothing) {
  Tool->SetAllowDrag(false);
  Press(30, 30);
  EXPECT_FALSE(Tool->Dragging());
  EXPECT_FALSE(Tool->Resizing());
  Move(40, 40);
  Release(40, 40);
  EXPECT_EQ(Tool->Bounds(), (TRectF{10, 10, 60, 60}));
  // Edges still resize.
  Press(12, 30);
  EXPECT_TRUE(Tool->Resizing());
  Release(12, 30);
}

// Each point is less than 4 from its edge or corner, and the loop only moves without pressing, so
// the cursor comes from hovering alone. Left/right give WE, top/bottom give NS, the left-top and
// right-bottom corners give NWSE, the other two corners give NESW, the inside gives the hand, and
// outside gives the default.
TEST_F(RectangleToolTest, HoverCursors) {
  const struct {
    QPoint At;
    TCursor Expected;
  } Cases[] = {{{12, 30}, crSizeWE},   {{59, 30}, crSizeWE},   {{30, 11}, crSizeNS},
               {{30, 58}, crSizeNS},   {{13, 12}, crSizeNWSE}, {{58, 58}, crSizeNWSE},
               {{12, 58}, crSizeNESW}, {{58, 12}, crSizeNESW}, {{30, 30}, crHandPoint},
               {{100, 100}, crDefault}};
  for (const auto& C : Cases) {
    Move(C.At.x(), C.At.y());
    EXPECT_EQ(Chart->Cursor(), C.Expected) << C.At.x() << ", " << C.At.y();
  }
}

// The second box (30, 30)-(80, 80) overlaps the first at (40, 40). Only the tool added first takes
// the press, and the other keeps its bounds.
TEST_F(RectangleToolTest, OfTwoToolsClaimingAPressOnlyTheFirstDrags) {
  auto* Second = new TRectangleTool(Chart.get());
  Second->SetBounds(TRectF{30, 30, 80, 80});
  Chart->Tools().Add(Second);
  Press(40, 40);
  EXPECT_TRUE(Tool->Dragging());
  EXPECT_FALSE(Second->Dragging());
  Move(50, 50);
  Release(50, 50);
  EXPECT_EQ(Tool->Bounds(), (TRectF{20, 20, 70, 70}));
  EXPECT_EQ(Second->Bounds(), (TRectF{30, 30, 80, 80}));
}

// With the tool list inactive, a press inside the box is an ordinary chart click and the box stays
// put.
TEST_F(RectangleToolTest, InactiveToolsNeitherDragNorDraw) {
  Chart->Tools().SetActive(false);
  Press(30, 30);
  Move(40, 40);
  Release(40, 40);
  EXPECT_EQ(Tool->Bounds(), (TRectF{10, 10, 60, 60}));
  EXPECT_EQ(Log, (Strings{"Click"}));
  // Two pixels wide, the frame covers the columns 9 and 10 fully.
  Tool->Shape().Pen().SetColor(0xFFFF0000);
  Tool->Shape().Pen().SetWidth(2);
  Tool->Shape().SetTransparency(0);
  // Grab renders the chart. While the tools are inactive, the frame is not painted, so column 10
  // is not red; once they are active again, it is.
  EXPECT_NE(Grab().pixel(10, 30), 0xFFFF0000u);
  Chart->Tools().SetActive(true);
  EXPECT_EQ(Grab().pixel(10, 30), 0xFFFF0000u);
}

// Positions in percent of the drawing area (401 x 301 here): 10 % is (40, 30).
class PercentTest : public ChartToolFixture {
 protected:
  // Only the position switches to percent units. 10 % of 401 and of 301 gives (40, 30), while the
  // 50 x 50 size stays in pixels, so Right and Bottom become 90 and 80.
  void SetUp() override {
    ChartToolFixture::SetUp();
    Tool->SetPositionUnits(muPercent);
  }
};

TEST_F(PercentTest, TheHitTestUsesTheBoxAsDrawn) {
  EXPECT_EQ(Tool->Bounds(), (TRectF{40, 30, 90, 80}));
  // (15, 15) lies inside the pixel box (10, 10)-(60, 60) but outside the box as drawn, so the hit
  // test must use the drawn place.
  EXPECT_TRUE(Tool->Clicked(85, 75));
  EXPECT_FALSE(Tool->Clicked(15, 15));
  // 88 is 2 left of the drawn right edge at 90.
  EXPECT_EQ(Tool->ClickedEdge(88, 55), beRight);
}

TEST_F(PercentTest, ADraggedBoxFollowsTheMouse) {
  // Moving by (100, 100) takes the drawn box from (40, 30) to about (140, 130). Rounding the
  // position to whole percent is why Left and Top get a tolerance of 2 while the width stays
  // exactly 50.
  Press(60, 50);
  Move(160, 150);
  const TRectF R = Tool->Bounds();
  // The place is kept in whole percent.
  EXPECT_NEAR(R.Left, 140, 2);
  EXPECT_NEAR(R.Top, 130, 2);
  EXPECT_FLOAT_EQ(R.Width(), 50);
  Release(160, 150);
}

TEST_F(PercentTest, AResizeChangesTheSize) {
  // The right edge at 90 is pressed at 89 and moved by 30, giving Right 120. Then the left edge at
  // 40 is pressed at 42 and moved by 20; Left lands near 60 after percent rounding, and Right does
  // not move.
  Press(89, 55);
  Move(119, 55);
  EXPECT_EQ(Tool->Bounds(), (TRectF{40, 30, 120, 80}));
  Release(119, 55);
  Press(42, 55);
  Move(62, 55);
  EXPECT_NEAR(Tool->Bounds().Left, 60, 2);
  EXPECT_FLOAT_EQ(Tool->Bounds().Right, 120);
  Release(62, 55);
}

TEST_F(RectangleToolTest, TheBitmapHoldsTheChartUnderTheBox) {
  Chart->SetColor(0xFF00C000);
  Tool->Shape().Pen().SetColor(0xFFFF0000);
  Tool->Shape().Pen().SetWidth(2);
  Tool->Shape().SetTransparency(0);
  const QImage Without = Tool->Bitmap(true);
  // Taking the bitmap without the tool does not leave the tool inactive.
  EXPECT_TRUE(Tool->Active());
  ASSERT_EQ(Without.size(), QSize(50, 50));
  for (const QPoint P : {QPoint(0, 0), QPoint(0, 25), QPoint(25, 25), QPoint(49, 49)})
    EXPECT_EQ(Without.pixel(P), 0xFF00C000u) << P.x() << ", " << P.y();
  const QImage With = Tool->Bitmap(false);
  // With the tool included, column 0 of the 50 x 50 bitmap is the red pen, and the middle shows
  // the box's opaque white fill instead of the green chart.
  EXPECT_EQ(With.pixel(0, 25), 0xFFFF0000u);
  EXPECT_EQ(With.pixel(25, 25), 0xFFFFFFFFu);
}

TEST_F(RectangleToolTest, AsANavigatorFrameOverAMap) {
  // A chart with everything hidden, its map stretched over it, and a red
  // frame without fill, 20 % transparent.
  Chart->Axes().Hide();
  Chart->Walls().Hide();
  Chart->Title().SetVisible(false);
  Chart->SetView3D(false);
  QImage Map(8, 6, QImage::Format_ARGB32_Premultiplied);
  Map.fill(QColor::fromRgba(0xFF0000FF));
  Chart->BackImage().SetImage(Map);
  Chart->BackImage().SetMode(pbmStretch);
  Tool->Selected().Hover().SetVisible(false);
  Tool->Shape().Pen().SetColor(0xFFFF0000);
  Tool->Shape().Pen().SetWidth(2);
  Tool->Shape().Brush().SetStyle(TBrushKind::None);
  Tool->Shape().SetTransparency(20);
  const QImage Drawn = Grab();
  // (10, 30) lies on the left edge of the frame, where the pen is mixed with the map.
  const QColor Frame = Drawn.pixelColor(10, 30);
  // 80 % red over the blue map.
  EXPECT_NEAR(Frame.red(), 204, 2);
  EXPECT_NEAR(Frame.blue(), 51, 2);
  // With no brush, the inside of the frame shows the map's blue unmixed. Because the stretched 8 x
  // 6 map covers the whole area, a point far outside the box is blue too.
  EXPECT_EQ(Drawn.pixel(30, 30), 0xFF0000FFu);
  EXPECT_EQ(Drawn.pixel(200, 150), 0xFF0000FFu);
}

}  // namespace
}  // namespace kiv::test
