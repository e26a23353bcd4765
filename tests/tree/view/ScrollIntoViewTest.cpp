// Scrolling to shapes: CenterInView with and without animation, a selected
// shape brought into the drawing area or centred, and edge scrolling while
// dragging.
#include "ViewFixture.h"
#include "kiv/panel/zoom/KivZoom.h"

namespace kiv::test {
namespace {

TEST_F(ViewTest, CenterInViewPutsTheShapeMidWayAcrossAtTheTop) {
  TTreeNodeShape* Shape = AddBox(600, 400, 640, 420);
  Paint();
  Log.clear();
  Tree.CenterInView(Shape, false);
  EXPECT_EQ(Offsets(), (TPoint{-420, -400}));
  EXPECT_EQ(Log, (std::vector<std::string>{"scroll", "scroll"}));
  const QImage Image = Paint();
  for (auto [X, Y] : {std::pair{181, 1}, {219, 19}}) EXPECT_EQ(PixelAt(Image, X, Y), clRed) << X << "," << Y;
  for (auto [X, Y] : {std::pair{178, 10}, {222, 10}, {200, 22}})
    EXPECT_EQ(PixelAt(Image, X, Y), clWhite) << X << "," << Y;
}

TEST_F(ViewTest, AnimatedCenterInViewMovesInEqualSteps) {
  TTreeNodeShape* Shape = AddBox(600, 400, 640, 420);
  Paint();
  Log.clear();
  Tree.CenterInView(Shape, true);
  // 420 / 8 rounds to 52 (halves to even), 400 / 8 is 50.
  EXPECT_EQ(Offsets(), (TPoint{-416, -400}));
  EXPECT_EQ(Log.size(), 16u);
}

TEST_F(ViewTest, AnimatedCenterInViewStaysForLessThanHalfAPixelAStep) {
  TTreeNodeShape* Shape = AddBox(190, 400, 214, 420);
  Paint();
  Tree.CenterInView(Shape, true);
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
  Tree.SetDesigning(true);
  Tree.CenterInView(Shape, false);
  EXPECT_EQ(Offsets(), (TPoint{0, 0})) << "not while designing";
}

struct TIntoViewCase {
  const char* Name;
  bool Bevels;
  int Zoom;
  TRect Box;
  TPoint Offsets;
  // A pixel just inside the shape's right (bottom) edge, and one outside
  // its left (top) edge.
  int InsideX, InsideY, OutsideX, OutsideY;
};

class IntoViewTest : public ViewTest, public ::testing::WithParamInterface<TIntoViewCase> {};

TEST_P(IntoViewTest, ASelectedShapeOutsideTheViewIsScrolledIn) {
  const TIntoViewCase& C = GetParam();
  if (C.Bevels) {
    Tree.SetBevelInner(bvLowered);
    Tree.SetBevelOuter(bvLowered);
  }
  TTreeNodeShape* Shape = AddBox(C.Box.Left, C.Box.Top, C.Box.Right, C.Box.Bottom);
  Paint();
  View().SetZoom(C.Zoom);
  const TPoint Before = Offsets();
  Shape->SetSelected(true);
  EXPECT_EQ(Offsets(), (TPoint{Before.X + C.Offsets.X, Before.Y + C.Offsets.Y}));
  const QImage Image = Paint();
  // Selected, and without the focus: the unfocused selection fill.
  EXPECT_EQ(PixelAt(Image, C.InsideX, C.InsideY), Tree.Selected().ColorUnFocused());
  EXPECT_EQ(PixelAt(Image, C.OutsideX, C.OutsideY), clWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, IntoViewTest,
    ::testing::Values(
        // The right edge comes to the right edge of the drawing area.
        TIntoViewCase{"Right", false, 100, {500, 50, 560, 80}, {-160, 0}, 399, 60, 338, 60},
        // The bevels (1 + 1 pixels) narrow the drawing area; their lines
        // blend into the pixel next to them.
        TIntoViewCase{"RightWithBevels", true, 100, {500, 50, 560, 80}, {-162, 0}, 396, 60, 336, 60},
        // At 200 % the distance of 130 diagram units is 260 pixels.
        TIntoViewCase{"RightAt200", false, 200, {300, 40, 330, 60}, {-260, 0}, 399, 100, 338, 100},
        TIntoViewCase{"Below", false, 100, {50, 400, 80, 450}, {0, -150}, 60, 299, 60, 248},
        TIntoViewCase{"AboveLeft", false, 100, {-80, -60, -50, -40}, {80, 60}, 1, 1, 32, 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, NothingScrollsBeforeTheFirstPaintOrWhenSwitchedOff) {
  TTreeNodeShape* Shape = AddBox(500, 50, 560, 80);
  Shape->SetSelected(true);
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
  Shape->SetSelected(false);
  Paint();
  Tree.Selected().SetScrollToView(false);
  Shape->SetSelected(true);
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
}

TEST_F(ViewTest, ScrollToCenterCentresTheSelectedShape) {
  TTreeNodeShape* Shape = AddBox(600, 400, 640, 420);
  Paint();
  Tree.Selected().SetScrollToView(false);
  Tree.Selected().SetScrollToCenter(true);
  Shape->SetSelected(true);
  EXPECT_EQ(Offsets(), (TPoint{-416, -400}));
}

struct TEdgeCase {
  const char* Name;
  float X, Y;
  bool Negative;
  int StartVert;
  TPoint Offsets;
};

class EdgeScrollTest : public ViewTest, public ::testing::WithParamInterface<TEdgeCase> {};

TEST_P(EdgeScrollTest, TheViewFollowsADragPastAnEdge) {
  const TEdgeCase& C = GetParam();
  AddBox(10, 10, 900, 700);
  Paint();
  Tree.SetNegativeCoordinates(C.Negative);
  View().SetVertOffset(C.StartVert);
  Log.clear();
  const TPoint Expected{C.Offsets.X, C.StartVert + C.Offsets.Y};
  const bool Moved = Tree.EdgeScroll(C.X, C.Y);
  EXPECT_EQ(Offsets(), Expected);
  EXPECT_EQ(Moved, C.Offsets != TPoint{});
  // One OnScroll per offset written, then one more.
  const std::size_t Written = (C.Offsets.X != 0) + (C.Offsets.Y != 0);
  EXPECT_EQ(Log.size(), Written ? Written + 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Points, EdgeScrollTest,
                         ::testing::Values(TEdgeCase{"Inside", 200, 150, false, 0, {0, 0}},
                                           TEdgeCase{"BelowBottom", 200, 310, false, 0, {0, -10}},
                                           TEdgeCase{"PastRight", 412, 150, false, 0, {-12, 0}},
                                           TEdgeCase{"PastBottomRight", 405, 303, false, 0, {-5, -3}},
                                           // Not back beyond the origin...
                                           TEdgeCase{"AboveTopAtOrigin", 200, -10, false, 0, {0, 0}},
                                           TEdgeCase{"AboveTopScrolled", 200, -10, false, -30, {0, 10}},
                                           // ...unless negative coordinates are allowed.
                                           TEdgeCase{"AboveTopNegative", 200, -10, true, 0, {0, 10}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, EdgeScrollingCanBeSwitchedOff) {
  Paint();
  Tree.DragAndDrop().SetAutoScroll(false);
  EXPECT_FALSE(Tree.EdgeScroll(200, 400));
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
}

}  // namespace
}  // namespace kiv::test
