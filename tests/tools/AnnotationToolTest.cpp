// The annotation tool: automatic and custom places, sizes, hover highlight,
// clicks, text, callout and activity.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>

#include "ChartToolFixture.h"
#include "kiv/platform/KivMath.h"

namespace kiv::test {
namespace {

// One automatic place and the top-left corner the box of 100 x 20 is expected to take there.
struct TPlaceCase {
  TAnnotationPosition Position;
  TPointF TopLeft;
};

// Names each generated test case after its place, so a failure shows which place went wrong.
void PrintTo(const TPlaceCase& C, std::ostream* Os) { *Os << EnumName(C.Position); }

class PlacementTest : public ::testing::TestWithParam<TPlaceCase> {};

// A box of 100 x 20 on a drawing area (0, 0, 399, 299): w = 400, h = 300.
TEST_P(PlacementTest, AutomaticPlaces) {
  TChart Chart;
  auto* Tool = new TAnnotationTool(&Chart);
  Chart.Tools().Add(Tool);
  Tool->SetWidth(100);
  Tool->SetHeight(20);
  Tool->SetPosition(GetParam().Position);
  const TRectF R = Tool->CalcBounds(&Chart, TRectF{0, 0, 399, 299});
  const TPointF& P = GetParam().TopLeft;
  // The expected box is the corner plus the fixed size; ppLeftTop, for instance, gives (10, 10,
  // 110, 30).
  EXPECT_EQ(R, (TRectF{P.X, P.Y, P.X + 100, P.Y + 20}));
  // The computed place becomes the box's.
  EXPECT_EQ(Tool->Shape().ShapeBounds(), R);
}

// Every place but ppCenter keeps 10 pixels from the edges of the area.
INSTANTIATE_TEST_SUITE_P(AnnotationTool, PlacementTest,
                         ::testing::Values(TPlaceCase{ppLeftTop, {10, 10}},
                                           TPlaceCase{ppLeftBottom, {10, 270}},
                                           TPlaceCase{ppRightTop, {290, 10}},
                                           // rx = 400 - 100 = 300, then 290; by = 280, then 270.
                                           TPlaceCase{ppRightBottom, {290, 270}},
                                           // (399 - 100) div 2, (299 - 20) div 2.
                                           TPlaceCase{ppCenter, {149, 139}}));

TEST(AnnotationPlace, ACustomPlaceIsMeasuredFromTheDrawingArea) {
  TChart Chart;
  auto* Tool = new TAnnotationTool(&Chart);
  Chart.Tools().Add(Tool);
  Tool->SetWidth(100);
  Tool->SetHeight(20);
  Tool->SetLeft(30);
  // Setting Left or Top makes the place custom, as the next check shows.
  Tool->SetTop(40);
  EXPECT_TRUE(Tool->Shape().CustomPosition());
  const TRectF Area{10, 20, 209, 119};
  // Pixel units add the offsets to the area's corner: 10 + 30 = 40 and 20 + 40 = 60, then 100 x 20
  // gives 140 and 80.
  EXPECT_EQ(Tool->CalcBounds(&Chart, Area), (TRectF{40, 60, 140, 80}));
  // In percent of 200 x 100.
  Tool->SetPositionUnits(muPercent);
  // 30% of width 200 is 60, plus 10 gives 70; 40% of height 100 is 40, plus 20 gives 60.
  EXPECT_EQ(Tool->CalcBounds(&Chart, Area), (TRectF{70, 60, 170, 80}));
  // Back to an automatic place.
  Tool->SetPosition(ppRightTop);
  EXPECT_FALSE(Tool->Shape().CustomPosition());
  // Here an automatic place asked for with no chart gives the empty rectangle.
  EXPECT_EQ(Tool->CalcBounds(nullptr, Area), TRectF{});
}

TEST(AnnotationPlace, LeftAndTopMoveTheBoxWidthAndHeightSizeIt) {
  TAnnotationTool Tool;
  // No chart here: the box is placed directly at 50 x 20.
  Tool.SetBounds(TRectF{10, 10, 60, 30});
  Tool.SetLeft(100);
  Tool.SetTop(50);
  // Left and Top move the box without changing its size: 100 + 50 and 50 + 20.
  EXPECT_EQ(Tool.Shape().ShapeBounds(), (TRectF{100, 50, 150, 70}));
  EXPECT_TRUE(Tool.AutoSize());
  Tool.SetWidth(50);
  // Setting the width it already has (50) keeps the automatic size; only a different width, 80,
  // turns it off.
  EXPECT_TRUE(Tool.AutoSize());
  Tool.SetWidth(80);
  EXPECT_FALSE(Tool.AutoSize());
  EXPECT_EQ(Tool.Width(), 80);
  EXPECT_EQ(Tool.Shape().ShapeBounds().Right, 180);
}

// The default frame, one pixel wide on a pixel border, covers two columns by half.
bool Dark(QRgb Pixel) { return qGray(Pixel) < 160; }

class AnnotationToolTest : public ChartToolFixture {
 protected:
  void SetUp() override {
    ChartToolFixture::SetUp();
    // The fixture's own tool is switched off, so only Note is drawn and reacts to the mouse.
    Tool->SetActive(false);
    // A white chart makes a frame pixel that is not drawn read exactly 0xFFFFFFFF.
    Chart->SetColor(0xFFFFFFFF);
    Note = new TAnnotationTool(Chart.get());
    Note->SetText(QStringLiteral("Note"));
    Note->Shape().SetShadow(nullptr);
    Chart->Tools().Add(Note);
  }

  TAnnotationTool* Note = nullptr;
};

TEST_F(AnnotationToolTest, TheBoxSizesItselfToItsTextAndIsDrawnWithIt) {
  const TRectF R = Note->Bounds();
  // With no place set, the box sits at (10, 10).
  EXPECT_EQ(R.Left, 10);
  EXPECT_EQ(R.Top, 10);
  EXPECT_GT(R.Width(), 20);
  const QImage Drawn = Grab();
  // The black frame and some black text inside it.
  EXPECT_TRUE(Dark(Drawn.pixel(int(R.Left), int(R.Top + R.Height() / 2))));
  int Ink = 0;
  // Starts two pixels in from the left and top and stops two before the right and bottom, skipping
  // the frame so that only text counts as ink.
  for (int Y = int(R.Top) + 2; Y < int(R.Bottom) - 1; ++Y)
    for (int X = int(R.Left) + 2; X < int(R.Right) - 1; ++X)
      if (qGray(Drawn.pixel(X, Y)) < 128) ++Ink;
  EXPECT_GT(Ink, 10);
  Note->SetText(QStringLiteral("A much longer note"));
  EXPECT_GT(Note->Bounds().Width(), R.Width());
}

TEST_F(AnnotationToolTest, DrawingEventsComeAroundTheBox) {
  std::vector<std::string> Events;
  Note->OnBeforeDraw = [&](TKivCustomTool* Sender) {
    EXPECT_EQ(Sender, Note);
    Events.push_back("Before");
  };
  Note->OnAfterDraw = [&](TKivCustomTool*) { Events.push_back("After"); };
  Chart->OnAfterDraw = [&](TCustomKivPanel*) { Events.push_back("Chart"); };
  Grab();
  // The tool's own events come around its drawing, and the chart's after-draw event comes last.
  EXPECT_EQ(Events, (std::vector<std::string>{"Before", "After", "Chart"}));
}

TEST_F(AnnotationToolTest, TheFrameIsHighlightedWhileTheMouseIsOverIt) {
  const TRectF R = Note->Bounds();
  const QPoint Frame(int(R.Left), int(R.Top + R.Height() / 2));
  // Five pixels inside the box's corner, so the mouse is over it.
  Move(int(R.Left) + 5, int(R.Top) + 5);
  EXPECT_EQ(Note->Selected().HoverIndex(), 0);
  const QColor Hover = Grab().pixelColor(Frame);
  // The frame pixel takes the hover pen's colour.
  EXPECT_EQ(Hover.rgba(), Note->Selected().Hover().Color());
  Move(300, 200);
  EXPECT_EQ(Note->Selected().HoverIndex(), -1);
  EXPECT_TRUE(Dark(Grab().pixel(Frame)));
  // Without a visible hover pen nothing is highlighted.
  Note->Selected().Hover().SetVisible(false);
  Move(int(R.Left) + 5, int(R.Top) + 5);
  EXPECT_EQ(Note->Selected().HoverIndex(), -1);
  EXPECT_TRUE(Dark(Grab().pixel(Frame)));
}

TEST_F(AnnotationToolTest, ClicksAndDoubleClicksOnTheBox) {
  std::vector<std::string> Clicks;
  Note->OnClick = [&](TAnnotationTool* Sender, TMouseButton, TShiftState, int X, int Y) {
    EXPECT_EQ(Sender, Note);
    Clicks.push_back("Click " + std::to_string(X) + "," + std::to_string(Y));
  };
  Note->OnDblClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
    Clicks.push_back("Double");
  };
  // A click outside the box raises neither event.
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_TRUE(Clicks.empty());
  // (15, 15) lies inside the box, whose corner is at (10, 10).
  QTest::mouseDClick(W, Qt::LeftButton, {}, QPoint(15, 15));
  // Every press on the box is a click; the press that makes a double
  // click is a double click too.
  ASSERT_GE(Clicks.size(), 2u);
  EXPECT_EQ(Clicks.front(), "Click 15,15");
  EXPECT_EQ(Clicks.back(), "Double");
  // The double-click event comes after the click event of the second press.
  EXPECT_EQ(Clicks[Clicks.size() - 2], "Click 15,15");
  EXPECT_EQ(std::count(Clicks.begin(), Clicks.end(), "Double"), 1);
}

TEST_F(AnnotationToolTest, ACursorOfItsOwnShowsOverTheBox) {
  Note->SetCursor(crHelp);
  Move(15, 15);
  EXPECT_EQ(Chart->Cursor(), crHelp);
  Move(300, 200);
  EXPECT_EQ(Chart->Cursor(), crDefault);
}

TEST_F(AnnotationToolTest, AnInactiveAnnotationIsNotDrawn) {
  const TRectF R = Note->Bounds();
  const QPoint Frame(int(R.Left), int(R.Top + R.Height() / 2));
  Note->SetActive(false);
  EXPECT_FALSE(Note->Shape().Visible());
  // Hidden, the box leaves the chart's white at its frame pixel.
  EXPECT_EQ(Grab().pixel(Frame), 0xFFFFFFFFu);
  Note->SetActive(true);
  EXPECT_TRUE(Dark(Grab().pixel(Frame)));
}

// Whether a pixel at (X, Y +- 1) shows the red line.
bool RedNear(const QImage& Image, int X, int Y) {
  // One row above and below as well, since an anti-aliased line can spread its colour across rows.
  for (int DY = -1; DY <= 1; ++DY) {
    const QColor C = Image.pixelColor(X, Y + DY);
    // Red must exceed green by more than 60, so neither white, grey nor black counts.
    if (C.red() > C.green() + 60) return true;
  }
  return false;
}

TEST_F(AnnotationToolTest, TheCalloutLeadsFromTheFacingSideToItsPoint) {
  TAnnotationCallout& Callout = Note->Callout();
  // The callout and its arrow start hidden.
  EXPECT_FALSE(Callout.Visible());
  EXPECT_FALSE(Callout.Arrow().Visible());
  Callout.Arrow().SetVisible(true);
  Callout.Arrow().SetColor(0xFFFF0000);
  const TRectF R = Note->Bounds();
  const int Middle = Round((R.Top + R.Bottom) / 2);
  // Beside the box: from the middle of its right side.
  Callout.SetXPosition(300);
  // A point level with the box's middle makes the line horizontal.
  Callout.SetYPosition(Middle);
  QImage Drawn = Grab();
  // Checks 20 pixels right of the box and 10 before the point, both on the middle row.
  EXPECT_TRUE(RedNear(Drawn, Round(R.Right) + 20, Middle));
  EXPECT_TRUE(RedNear(Drawn, 290, Middle));
  // Below and to the right: from the corner, with the black pointer at the point.
  Callout.SetYPosition(200);
  Callout.SetVisible(true);
  Drawn = Grab();
  // The halfway point between the box's lower right corner and (300, 200) shows the line leaves
  // from that corner.
  EXPECT_TRUE(RedNear(Drawn, Round((R.Right + 300) / 2), Round((R.Bottom + 200) / 2)));
  EXPECT_EQ(Drawn.pixel(300, 200), 0xFF000000u);
  // The horizontal line from the right side is gone once the point moves below.
  EXPECT_FALSE(RedNear(Drawn, Round(R.Right) + 20, Middle));
}

TEST(AnnotationCopy, ARectangleToolCopiesEverySetting) {
  TRectangleTool Source;
  Source.SetAllowDrag(false);
  Source.SetAllowResize(false);
  Source.SetPositionUnits(muPercent);
  Source.SetZ(7);
  Source.SetText(QStringLiteral("copied"));
  Source.SetBounds(TRectF{1, 2, 3, 4});
  Source.Callout().SetXPosition(40);
  Source.Selected().Hover().SetColor(0xFF00FF00);
  Source.SetActive(false);
  TRectangleTool Copy;
  Copy.Assign(Source);
  EXPECT_FALSE(Copy.AllowDrag());
  EXPECT_FALSE(Copy.AllowResize());
  EXPECT_EQ(Copy.PositionUnits(), muPercent);
  EXPECT_EQ(Copy.Z(), 7);
  EXPECT_EQ(Copy.Text(), QStringLiteral("copied"));
  EXPECT_EQ(Copy.Shape().ShapeBounds(), (TRectF{1, 2, 3, 4}));
  EXPECT_EQ(Copy.Callout().XPosition(), 40);
  EXPECT_EQ(Copy.Selected().Hover().Color(), 0xFF00FF00u);
  EXPECT_FALSE(Copy.Active());
  // Copying Active as false hides the copy's shape too, as it does on the tool itself.
  EXPECT_FALSE(Copy.Shape().Visible());
}

}  // namespace
}  // namespace kiv::test
