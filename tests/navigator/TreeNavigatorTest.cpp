// The navigator against a real tree: map sizes, binding, the frame placed
// from the view and the view moved by the frame, clicks, clamping.
#include <QTest>

#include "NavigatorFixture.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/StoredForm.h"

namespace kiv {
namespace {

// The longer side of the diagram gets the quality's length (512 low, 1024 normal, 2048 high, 4096
// highest) and the shorter side is scaled and rounded: 16000 / 20000 * 512 = 409.6 gives 410. The
// two extreme cases show the shorter side never drops below one pixel.
TEST(NavigatorMapSize, FollowsTheDiagramAndTheQuality) {
  struct Case {
    float W, H;
    TNavigatorQuality Quality;
    QSize Expected;
  };
  for (const Case& C : {Case{16000, 20000, nqNormal, {819, 1024}}, Case{16000, 20000, nqLow, {410, 512}},
                        Case{20000, 10000, nqHigh, {2048, 1024}}, Case{5000, 5000, nqHighest, {4096, 4096}},
                        Case{1e7f, 1, nqNormal, {1024, 1}}, Case{1, 1e7f, nqNormal, {1, 1024}}}) {
    EXPECT_EQ(MapSize(C.W, C.H, C.Quality), C.Expected) << C.W << " x " << C.H;
  }
}

using TreeNavigator = NavigatorFixture;

TEST_F(TreeNavigator, BindingRendersTheMapOnceAndPlacesTheFrame) {
  int Rendered = 0;
  Navigator->OnMapRendered = [&](TTreeNavigator*) { ++Rendered; };
  Bind();
  // Binding the same tree a second time must not draw the map again.
  Bind();
  EXPECT_EQ(Rendered, 1);
  EXPECT_EQ(Navigator->TotalSize(), (TKivSize{1600, 2000}));
  EXPECT_EQ(Navigator->BackImage().Width(), 819);
  EXPECT_EQ(Navigator->BackImage().Height(), 1024);
  // 400 x 300 of 1600 x 2000 on a 300 x 240 map.
  EXPECT_EQ(Frame().Left(), 0);
  EXPECT_EQ(Frame().Top(), 0);
  // 400 * 300 / 1600 = 75 wide and 300 * 240 / 2000 = 36 high.
  EXPECT_EQ(Frame().Width(), 75);
  EXPECT_EQ(Frame().Height(), 36);
  // Setting the quality the navigator already has does not redraw, so normal is the default.
  // Changing it to low redraws at 512 high.
  Navigator->SetQuality(nqNormal);
  EXPECT_EQ(Rendered, 1);
  Navigator->SetQuality(nqLow);
  EXPECT_EQ(Rendered, 2);
  EXPECT_EQ(Navigator->BackImage().Height(), 512);
}

TEST_F(TreeNavigator, TheMapShowsTheDiagramAndLeavesTheTreesViewAlone) {
  View().SetZoomFloat(150);
  View().SetHorizOffsetFloat(-12.25);
  int Scrolls = 0;
  Tree->OnScroll = [&](TCustomKivPanel*) { ++Scrolls; };
  Bind();
  // Drawing the map must not change the tree's zoom or offsets, and must not fire its scroll
  // event.
  EXPECT_EQ(View().ZoomFloat(), 150);
  EXPECT_EQ(View().HorizOffsetFloat(), -12.25);
  EXPECT_EQ(Scrolls, 0);
  // The first shape's fill at the map's top-left, background between shapes.
  const QImage& Map = Navigator->BackImage().Image();
  EXPECT_NE(Map.pixel(10, 10), Map.pixel(400, 500));
  EXPECT_EQ(Map.pixel(10, 10), Map.pixel(812, 1017));
}

TEST_F(TreeNavigator, FrameWidthFollowsTheFrameSize) {
  Bind();
  // The pen grows with the frame but stops at 5, as the 48 and 400 cases show.
  for (auto [Width, Pen] : {std::pair{7, 1}, {16, 2}, {39, 4}, {48, 5}, {400, 5}}) {
    // The extra pixel keeps the width exact after truncation: 7 * 1600 / 300 = 37, plus 1 is 38,
    // and 38 * 300 / 1600 = 7.125 gives 7.
    Tree->Widget()->resize(Width * 1600 / 300 + 1, 300);
    Navigator->Reposition();
    EXPECT_EQ(Frame().Width(), Width);
    EXPECT_EQ(Frame().Shape().Pen().Width(), Pen) << "width " << Width;
  }
}

TEST_F(TreeNavigator, ClickCentresTheFrameInsideTheMap) {
  Bind();
  Frame().SetWidth(40);
  Frame().SetHeight(30);
  // The click centres the 40 x 30 frame: 150 - 20 = 130 and 120 - 15 = 105. Near the corners it is
  // clamped to 0, 0 and to 300 - 40 = 260, 240 - 30 = 210.
  for (auto [At, Left, Top] :
       {std::tuple{QPoint(150, 120), 130, 105}, {QPoint(5, 5), 0, 0}, {QPoint(299, 239), 260, 210}}) {
    QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, At);
    EXPECT_EQ(Frame().Left(), Left) << At.x();
    EXPECT_EQ(Frame().Top(), Top) << At.y();
  }
  // The view shows what the frame covers: 130 map pixels are 130 * 1600 / 300.
  QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
  EXPECT_NEAR(View().HorizOffsetFloat(), -130.0 * 1600 / 300, 1e-3);
  // With click-to-navigate off, the frame stays where the last click left it.
  Navigator->SetClickToNavigate(false);
  QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Frame().Left(), 130);
}

TEST_F(TreeNavigator, DraggingPastTheEdgeStopsUnlessScrollingOutside) {
  Bind();
  // Both settings drag the frame 260 map pixels right from 0. Only scroll-outside lets it pass the
  // map's right edge.
  for (bool Outside : {false, true}) {
    Navigator->SetScrollOutside(Outside);
    View().SetHorizOffsetFloat(0);
    Navigator->Reposition();
    QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(Navigator->Widget(), QPoint(200, 20));
    QTest::mouseMove(Navigator->Widget(), QPoint(290, 20));
    QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, QPoint(290, 20));
    if (Outside) {
      EXPECT_EQ(Frame().Left(), 260);
      EXPECT_NEAR(View().HorizOffsetFloat(), -260.0 * 1600 / 300, 1e-3);
    } else {
      EXPECT_EQ(Frame().Left(), 225);                       // 300 - 75
      EXPECT_NEAR(View().HorizOffsetFloat(), -1200, 1e-3);  // the view ends at the diagram's edge
    }
  }
}

// Every step of a drag is a move the user made, even one that leaves the
// frame and the view where they were (at the map's edge); a click is one too.
TEST_F(TreeNavigator, EveryMoveOfTheFrameByTheUserIsReported) {
  Bind();
  std::vector<int> Lefts;
  Navigator->OnSelectionMoved = [&](TTreeNavigator*) { Lefts.push_back(Frame().Left()); };
  QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, QPoint(30, 20));
  QTest::mouseMove(Navigator->Widget(), QPoint(290, 20));
  // The first move has already pinned the frame to the edge. The second must leave the view
  // unchanged and still be reported.
  const double AtTheEdge = View().HorizOffsetFloat();
  QTest::mouseMove(Navigator->Widget(), QPoint(295, 20));
  QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, QPoint(295, 20));
  EXPECT_EQ(View().HorizOffsetFloat(), AtTheEdge);
  ASSERT_GE(Lefts.size(), 2u);
  EXPECT_EQ(Lefts[0], 225);  // 300 - 75
  EXPECT_EQ(Lefts[1], 225);
  const size_t AfterDrag = Lefts.size();
  QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
  ASSERT_EQ(Lefts.size(), AfterDrag + 1);
  EXPECT_EQ(Lefts.back(), 112);  // centred on the click: 150 - 37.5, halves to even
}

// A map drawn again over the old one at the same size shows the diagram as
// a first map of it does.
TEST_F(TreeNavigator, TheMapDrawnAgainShowsTheDiagramAsItIsNow) {
  Bind();
  const QImage Before = Navigator->BackImage().Image().copy();
  // The second colour is the one the shape had when bound. The map equals the first map only then,
  // so the red leaves no trace.
  for (const TAlphaColor Color : {0xFFC02020u, 0xFF2060C0u}) {
    Tree->Shapes()[0]->SetColor(Color);
    Navigator->RefreshTreeMap();
    // A navigator bound fresh to the tree gives the picture a first render makes.
    TTreeNavigator Fresh(nullptr);
    Fresh.SetTree(Tree.get());
    EXPECT_TRUE(Navigator->BackImage().Image() == Fresh.BackImage().Image()) << std::hex << Color;
    EXPECT_EQ(Navigator->BackImage().Image() == Before, Color == 0xFF2060C0u) << std::hex << Color;
  }
}

// Rendering the map draws the diagram elsewhere; the tree's own pass keeps
// its bounds, centre and visible area.
TEST_F(TreeNavigator, RenderingTheMapLeavesTheTreesPassAsItWas) {
  View().SetZoomFloat(150);
  View().SetHorizOffsetFloat(-40);
  Tree->Widget()->grab();  // one pass of the tree's own
  const TRectF Bounds = Tree->ChartBounds(), Visible = Tree->VisibleBounds();
  // A visible area wider than zero shows that the grab ran a pass whose state the map must not
  // overwrite.
  ASSERT_GT(Visible.Width(), 0);
  const int XCentre = Tree->ChartXCenter(), YCentre = Tree->ChartYCenter();
  Bind();
  Navigator->RefreshTreeMap();
  EXPECT_EQ(Tree->ChartBounds(), Bounds);
  EXPECT_EQ(Tree->VisibleBounds(), Visible);
  EXPECT_EQ(Tree->ChartXCenter(), XCentre);
  EXPECT_EQ(Tree->ChartYCenter(), YCentre);
}

TEST_F(TreeNavigator, ReleaseAfterADragIsNoClick) {
  Bind();
  QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, QPoint(30, 20));
  QTest::mouseMove(Navigator->Widget(), QPoint(60, 60));
  QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, QPoint(60, 60));
  // The frame moved with the drag by (30, 40) from (0, 0). A click at (60, 60) would have centred
  // it at 22, 42 instead.
  EXPECT_EQ(Frame().Left(), 30);
  EXPECT_EQ(Frame().Top(), 40);
}

TEST_F(TreeNavigator, TurningScrollOutsideOffBringsTheViewBack) {
  Bind();
  Navigator->SetScrollOutside(true);
  // Both offsets lie beyond the diagram, which is only allowed while scroll-outside is on.
  View().SetHorizOffsetFloat(250);
  View().SetVertOffsetFloat(-5000);
  Navigator->Reposition();
  Navigator->SetScrollOutside(false);
  // Switching it off clamps the view into the diagram: the vertical offset becomes -(2000 - 300) =
  // -1700, which is 1700 * 240 / 2000 = 204 on the map.
  EXPECT_EQ(View().HorizOffsetFloat(), 0);
  EXPECT_EQ(View().VertOffsetFloat(), -1700);
  EXPECT_EQ(Frame().Left(), 0);
  EXPECT_EQ(Frame().Top(), 204);
}

TEST_F(TreeNavigator, DiagramSmallerThanTheViewSettles) {
  Tree->Widget()->resize(2000, 2500);
  int Scrolls = 0;
  // The scroll handler repositions the navigator, which may scroll again. At most two scrolls
  // shows the two settle rather than loop.
  Tree->OnScroll = [&](TCustomKivPanel*) {
    ++Scrolls;
    Navigator->Reposition();
  };
  Bind();
  View().SetHorizOffsetFloat(-30);
  Navigator->Reposition();
  Navigator->Reposition();
  // The view is larger than the 1600 x 2000 diagram, so the offset of -30 goes back to 0.
  EXPECT_EQ(View().HorizOffsetFloat(), 0);
  EXPECT_EQ(View().VertOffsetFloat(), 0);
  EXPECT_LE(Scrolls, 2);
}

TEST_F(TreeNavigator, FrameToViewToFrameIsExactAtEveryZoom) {
  // Scrolling outside is on so that no left edge is clamped and only the rounding of frame to view
  // and back is tested.
  Navigator->SetScrollOutside(true);
  Bind();
  for (double Zoom : {50.0, 100.0, 137.0, 200.0, 400.0}) {
    View().SetZoomFloat(Zoom);
    Navigator->Reposition();
    for (int Left : {0, 17, 120, 250}) {
      // Grab the frame by its middle and drag it so that it starts at Left.
      const int DX = Frame().Width() / 2, Y = Frame().Top() + Frame().Height() / 2;
      QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, QPoint(Frame().Left() + DX, Y));
      QTest::mouseMove(Navigator->Widget(), QPoint(Left + DX, Y));
      QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, QPoint(Left + DX, Y));
      Navigator->Reposition();
      EXPECT_EQ(Frame().Left(), Left) << "zoom " << Zoom;
    }
  }
}

TEST_F(TreeNavigator, AStoredNavigatorReadsBackWithOneSelector) {
  Navigator->SetQuality(nqHigh);
  Navigator->SetScrollOutside(true);
  const std::string Form = WriteComponentToString(*Navigator);
  TTreeNavigator Copy;
  ReadComponentInto(Copy, Form);
  EXPECT_EQ(Copy.Quality(), nqHigh);
  EXPECT_TRUE(Copy.ScrollOutside());
  // Reading the stored form must leave the copy with exactly one tool.
  EXPECT_EQ(Copy.Tools().Count(), 1);
}

TEST_F(TreeNavigator, DestroyingTheTreeUnbinds) {
  Bind();
  Tree.reset();
  EXPECT_EQ(Navigator->Tree(), nullptr);
  // Without a tree, repositioning and redrawing still run. The total size drops to zero while the
  // last map keeps its 819 width.
  Navigator->Reposition();
  Navigator->RefreshTreeMap();
  EXPECT_EQ(Navigator->TotalSize(), (TKivSize{0, 0}));
  EXPECT_EQ(Navigator->BackImage().Width(), 819);
}

}  // namespace
}  // namespace kiv
