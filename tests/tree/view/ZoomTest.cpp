// Zooming the tree: what the offsets do when the zoom changes, keeping a
// point in place, the zoom rectangle dragged with the mouse, the home view,
// and zooms of 1 % and 10 000 %.
#include <QTest>
#include <cmath>

#include "ViewFixture.h"
#include "kiv/panel/zoom/KivZoom.h"

namespace kiv::test {
namespace {

struct TZoomChangeCase {
  const char* Name;
  bool Centered;
  TPoint Offsets;
  std::vector<std::string> Log;
  // A box that stays put on the screen, and a pixel inside it afterwards.
  TRect Box;
  int InsideX, InsideY;
};

class ZoomChangeTest : public ViewTest, public ::testing::WithParamInterface<TZoomChangeCase> {};

TEST_P(ZoomChangeTest, OffsetsMoveBeforeOnZoomSeesTheOldZoom) {
  const TZoomChangeCase& C = GetParam();
  AddBox(C.Box.Left, C.Box.Top, C.Box.Right, C.Box.Bottom);
  Paint();
  Tree.SetZoomCentered(C.Centered);
  Log.clear();
  View().SetZoom(200);
  EXPECT_EQ(Offsets(), C.Offsets);
  EXPECT_EQ(Log, C.Log);
  EXPECT_EQ(View().Zoom(), 200);
  const QImage Image = Paint();
  EXPECT_EQ(PixelAt(Image, C.InsideX, C.InsideY), clRed);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ZoomChangeTest,
    ::testing::Values(
        // The diagram origin stays in the top-left corner.
        TZoomChangeCase{
            "Origin", false, {200, 150}, {"scroll", "scroll", "zoom 100"}, {0, 0, 20, 20}, 36, 36},
        // The chart centre keeps its diagram point.
        TZoomChangeCase{"Centre", true, {0, 0}, {"zoom 100"}, {196, 146, 204, 154}, 207, 157}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, ZoomFromCenterKeepsThePointUnderTheCursorAwayFromTheCentre) {
  AddBox(40, 30, 60, 50);
  Paint();
  Tree.ZoomFromCenter(300, 50, 40);
  // Only the zoom changes now.
  View().OnChangedZoom = nullptr;
  View().SetZoom(300);
  const QImage Image = Paint();
  // The box, three times as large, still has its centre at (50, 40).
  for (auto [X, Y] : {std::pair{22, 12}, {78, 68}, {50, 40}})
    EXPECT_EQ(PixelAt(Image, X, Y), clRed) << X << "," << Y;
  for (auto [X, Y] : {std::pair{18, 40}, {82, 40}, {50, 8}})
    EXPECT_EQ(PixelAt(Image, X, Y), clWhite) << X << "," << Y;
}

// A left drag on the background, as the user makes it.
void DragZoom(QWidget* Widget, QPoint From, QPoint To) {
  QTest::mousePress(Widget, Qt::LeftButton, {}, From);
  QTest::mouseMove(Widget, To);
  QTest::mouseRelease(Widget, Qt::LeftButton, {}, To);
}

struct TZoomDragCase {
  const char* Name;
  QPoint From, To;
  int Zoom;
  TPoint Offsets;
  std::vector<std::string> Log;
};

class ZoomDragTest : public ViewTest, public ::testing::WithParamInterface<TZoomDragCase> {};

TEST_P(ZoomDragTest, TheReleasedRectangleDecides) {
  const TZoomDragCase& C = GetParam();
  Tree.OnUndoZoom = [this](TCustomKivPanel*) { Log.push_back("undo"); };
  AddBox(140, 100, 160, 120);
  Paint();
  Log.clear();
  DragZoom(Widget(), C.From, C.To);
  EXPECT_FALSE(Tree.Zoom().Active());
  EXPECT_EQ(View().Zoom(), C.Zoom);
  EXPECT_EQ(Offsets(), C.Offsets);
  EXPECT_EQ(Log, C.Log);
}

INSTANTIATE_TEST_SUITE_P(Drags, ZoomDragTest,
                         ::testing::Values(
                             // The rectangle fills the drawing area: 100 x 500 / 141.4 = 354 %,
                             // its centre (150, 110) at the chart centre (200, 150).
                             TZoomDragCase{"Zooms", {100, 60}, {200, 160}, 354, {177, 142}, {"zoom 354"}},
                             TZoomDragCase{
                                 "DraggedDownLeft", {200, 60}, {100, 160}, 354, {177, 142}, {"zoom 354"}},
                             TZoomDragCase{"Thin", {100, 100}, {103, 200}, 100, {0, 0}, {"zoom 100"}},
                             TZoomDragCase{"UpLeftToHome", {100, 100}, {90, 90}, 100, {0, 0}, {"undo"}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, TheZoomedRectangleIsCentred) {
  AddBox(140, 100, 160, 120);
  Paint();
  DragZoom(Widget(), {100, 60}, {200, 160});
  const QImage Image = Paint();
  for (int X : {170, 200, 230}) EXPECT_EQ(PixelAt(Image, X, 150), clRed) << X;
  for (int X : {160, 240}) EXPECT_EQ(PixelAt(Image, X, 150), clWhite) << X;
}

TEST_F(ViewTest, TheRubberBandShowsWhileDragging) {
  Paint();
  QTest::mousePress(Widget(), Qt::LeftButton, {}, QPoint(100, 60));
  QTest::mouseMove(Widget(), QPoint(200, 160));
  const QImage Dragging = Paint();
  EXPECT_EQ(PixelAt(Dragging, 150, 60), 0xFF000000u);
  EXPECT_EQ(PixelAt(Dragging, 200, 110), 0xFF000000u);
  EXPECT_EQ(PixelAt(Dragging, 150, 110), clWhite) << "no fill";
  QTest::mouseRelease(Widget(), Qt::LeftButton, {}, QPoint(200, 160));
  EXPECT_EQ(PixelAt(Paint(), 150, 60), clWhite);
}

TEST_F(ViewTest, AnUpLeftDragReturnsHomeFromAnyView) {
  Tree.OnUndoZoom = [this](TCustomKivPanel*) { Log.push_back("undo"); };
  AddBox(140, 100, 160, 120);
  Paint();
  View().SetZoom(300);
  View().SetHorizOffset(-77);
  Log.clear();
  DragZoom(Widget(), {100, 100}, {90, 90});
  EXPECT_EQ(View().Zoom(), 100);
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
  ASSERT_FALSE(Log.empty());
  EXPECT_EQ(Log.back(), "undo");
}

TEST_F(ViewTest, TheZoomedAreaIsReportedInDiagramUnitsAndCanStopTheZoom) {
  AddBox(140, 100, 160, 120);
  Paint();
  View().SetZoom(200);
  Log.clear();
  std::vector<TRectF> Areas;
  Tree.OnZoomedArea = [&](const TRectF& R) {
    Areas.push_back(R);
    Tree.SetCancelMouse(true);
  };
  DragZoom(Widget(), {100, 60}, {200, 160});
  // At 200 % with the origin kept in place a pixel is half a diagram unit.
  ASSERT_EQ(Areas.size(), 1u);
  EXPECT_EQ(Areas[0], (TRectF{50, 30, 100, 80}));
  EXPECT_EQ(View().Zoom(), 200);
  EXPECT_TRUE(Log.empty());
}

TEST_F(ViewTest, WhileDesigningTheRectangleSelects) {
  TTreeNodeShape* Inside = AddBox(140, 100, 160, 120);
  TTreeNodeShape* Outside = AddBox(300, 200, 320, 220);
  Tree.SetDesigning(true);
  Outside->SetSelected(true);
  Paint();
  Log.clear();
  DragZoom(Widget(), {100, 60}, {200, 160});
  EXPECT_TRUE(Inside->Selected());
  EXPECT_FALSE(Outside->Selected());
  EXPECT_EQ(View().Zoom(), 100);
  EXPECT_TRUE(Log.empty());
}

TEST_F(ViewTest, TheHomeViewOfATreeMadeInCodeIsTheDefaultView) {
  Tree.OnUndoZoom = [this](TCustomKivPanel*) { Log.push_back("undo"); };
  EXPECT_EQ(Tree.ZoomDefault().ZoomPercent, 100);
  View().SetZoom(250);
  View().SetVertOffset(40);
  Tree.ZoomReset();
  EXPECT_EQ(View().Zoom(), 100);
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
  EXPECT_EQ(Log.back(), "undo");
  // No recorded view sets a zoom below 1.
  Tree.ZoomSetHome(TTreeZoomDefault{0, 5, 6});
  Tree.ZoomReset();
  EXPECT_EQ(View().Zoom(), 1);
  EXPECT_EQ(Offsets(), (TPoint{5, 6}));
}

TEST_F(ViewTest, AZoomOfOnePercentDrawsTheDiagramSmallAtTheOrigin) {
  AddBox(0, 0, 1000, 1000);
  Paint();
  View().SetZoom(1);
  const QImage Image = Paint();
  EXPECT_EQ(PixelAt(Image, 5, 5), clRed);
  EXPECT_EQ(PixelAt(Image, 15, 15), clWhite);
  EXPECT_FALSE(Tree.HorzScrollBar().Visible());
}

TEST_F(ViewTest, AZoomOfTenThousandPercentDrawsAndConverts) {
  AddBox(0, 0, 1000, 1000);
  AddBox(199, 149, 201, 151, clBlue);
  Paint();
  Tree.SetZoomCentered(true);
  View().SetZoom(10000);
  const QImage Image = Paint();
  // The blue square of 2 x 2 units now measures 200 x 200 pixels.
  EXPECT_EQ(PixelAt(Image, 110, 60), clBlue);
  EXPECT_EQ(PixelAt(Image, 290, 240), clBlue);
  EXPECT_EQ(PixelAt(Image, 90, 40), clRed);
  int X = 0, Y = 0;
  Tree.Canvas().Calculate2DPosition(X, Y, 0);
  EXPECT_EQ(X, 198);
  EXPECT_EQ(Y, 148);
  // A rectangle smaller than a diagram unit still gives a finite zoom.
  Tree.ZoomRectangle(TRectF{100, 100, 140, 130});
  EXPECT_GT(View().ZoomFloat(), 10000);
  EXPECT_TRUE(std::isfinite(View().HorizOffsetFloat()));
  EXPECT_EQ(PixelAt(Paint(), 200, 150), clBlue);
}

}  // namespace
}  // namespace kiv::test
