// Moving and resizing shapes with the mouse while designing: grid snapping,
// each resize handle, the diagram's origin, a release that never comes, and
// selecting by a rectangle.
#include "InputFixture.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/tree/format/TreeGrid.h"

namespace kiv::test {
namespace {

// The fixture puts the tree in designing mode with one 60 x 40 shape at (100, 100)-(160, 140), so
// a press at (130, 120) lands inside it.
class MoveResizeTest : public InputTest {
 protected:
  MoveResizeTest() {
    Tree->SetDesigning(true);
    Shape = AddBox(100, 100, 160, 140);
    Paint();
  }
  TTreeNodeShape* Shape;
};

TEST_F(MoveResizeTest, GridStepsCarryTheRest) {
  Tree->Grid().SetStep(10);
  Mouse.Press({130, 120});
  Mouse.Move({137, 120});
  EXPECT_EQ(Shape->X0(), 100) << "7 pixels are less than a step";
  Mouse.Move({142, 120});
  EXPECT_EQ(Shape->X0(), 110) << "12 pixels move one step";
  Mouse.Move({150, 120});
  EXPECT_EQ(Shape->X0(), 120) << "the 2 left over count towards the next step";
  Mouse.Release({150, 120});
  // Only X changes: the 20-pixel drag moves the whole box and keeps its 60 x 40 size.
  EXPECT_EQ(Box(Shape), (TRectF{120, 100, 180, 140}));
}

TEST_F(MoveResizeTest, CtrlMovesWithoutTheGrid) {
  Tree->Grid().SetStep(10);
  Mouse.Press({130, 120});
  Mouse.Move({137, 123}, Qt::ControlModifier);
  Mouse.Release({137, 123});
  // With Ctrl held, the exact offset of (+7, +3) is applied, with no rounding to the 10-pixel
  // grid.
  EXPECT_EQ(Box(Shape), (TRectF{107, 103, 167, 143}));
}

TEST_F(MoveResizeTest, SelectedShapesMoveTogetherWithTheirChildren) {
  TTreeNodeShape* Other = AddBox(200, 100, 240, 140);
  TTreeNodeShape* Child = AddBox(200, 200, 240, 220, Other);
  Paint();
  Other->SetSelected(true);
  // Shift adds Shape to the selection alongside Other, so one drag of (+20, +10) moves both.
  Mouse.Press({130, 120}, Qt::LeftButton, Qt::ShiftModifier);
  Mouse.Move({150, 130}, Qt::ShiftModifier);
  Mouse.Release({150, 130});
  EXPECT_EQ(Box(Shape).Left, 120);
  EXPECT_EQ(Box(Other), (TRectF{220, 110, 260, 150}));
  // Child is not selected, but it moves with its parent Other.
  EXPECT_EQ(Box(Child), (TRectF{220, 210, 260, 230}));
}

TEST_F(MoveResizeTest, TheOriginStopsAShapeUnlessNegativeCoordinates) {
  Tree->SetSnapToGrid(false);
  // The drag asks for (-110, -110), which would put the box at (-10, -10); the origin stops it at
  // (0, 0) and the size stays 60 x 40.
  Mouse.Drag({130, 120}, {20, 10});
  EXPECT_EQ(Box(Shape), (TRectF{0, 0, 60, 40}));
  Tree->SetNegativeCoordinates(true);
  Paint();
  Mouse.Drag({30, 20}, {10, 5});
  // Once negative coordinates are allowed, the drag's (-20, -15) is applied in full.
  EXPECT_EQ(Box(Shape), (TRectF{-20, -15, 40, 25}));
}

// Each case names a resize handle, the pixel where it is pressed, and the box that a drag of (+20,
// +10) from there must leave.
struct THandleCase {
  const char* Name;
  QPoint Handle;  // where the handle is pressed
  TRectF After;   // the box after a drag by (+20, +10)
};

class ResizeHandleTest : public MoveResizeTest, public ::testing::WithParamInterface<THandleCase> {};

TEST_P(ResizeHandleTest, DragsItsEdges) {
  const THandleCase& C = GetParam();
  Tree->SetSnapToGrid(false);
  Shape->SetSelected(true);
  std::vector<TTreeShapeHandle> Corners;
  // The callback records which handle each resize reports; a single-step drag must report it once.
  Tree->OnResizingShape = [&](TTreeNodeShape*, TTreeShapeHandle H, int&, int&) { Corners.push_back(H); };
  Mouse.Drag(C.Handle, C.Handle + QPoint(20, 10));
  EXPECT_EQ(Box(Shape), C.After);
  EXPECT_EQ(Corners.size(), 1u);
}

// The shape spans (100, 100)-(160, 140); its right and bottom handles sit
// 2 pixels out because its border is visible.
INSTANTIATE_TEST_SUITE_P(Handles, ResizeHandleTest,
                         ::testing::Values(THandleCase{"LeftTop", {100, 100}, {120, 110, 160, 140}},
                                           THandleCase{"RightBottom", {162, 142}, {100, 100, 180, 150}},
                                           THandleCase{"LeftBottom", {100, 142}, {120, 100, 160, 150}},
                                           THandleCase{"RightTop", {162, 100}, {100, 110, 180, 140}},
                                           THandleCase{"Left", {100, 121}, {120, 100, 160, 140}},
                                           THandleCase{"Right", {162, 121}, {100, 100, 180, 140}},
                                           THandleCase{"Top", {131, 100}, {100, 110, 160, 140}},
                                           THandleCase{"Bottom", {131, 142}, {100, 100, 160, 150}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A move that reports no button while a drag is under way is taken as the release that never came:
// OnMouseUp fires once and the drag ends.
TEST_F(MoveResizeTest, AMoveWithNoButtonEndsTheDragWithItsRelease) {
  Tree->SetSnapToGrid(false);
  int Ups = 0;
  Tree->OnMouseUp = [&](TKivControl*, TMouseButton, TShiftState, float, float) { ++Ups; };
  Mouse.Press({130, 120});
  Mouse.Move({140, 120});
  Mouse.MoveWithoutButtons({170, 120});
  EXPECT_EQ(Ups, 1);
  EXPECT_EQ(Tree->Dragged(), nullptr);
  Mouse.MoveWithoutButtons({200, 150});
  // The one 10-pixel move with the button held put X0 at 110; later moves without a button leave
  // it there.
  EXPECT_EQ(Box(Shape).Left, 110) << "the shape stays where the drag left it";
}

// A focus-out in the middle of a drag also delivers one OnMouseUp and clears the dragged shape.
TEST_F(MoveResizeTest, LosingTheFocusEndsTheDrag) {
  Tree->SetSnapToGrid(false);
  int Ups = 0;
  Tree->OnMouseUp = [&](TKivControl*, TMouseButton, TShiftState, float, float) { ++Ups; };
  Mouse.Press({130, 120});
  QFocusEvent Out(QEvent::FocusOut);
  QApplication::sendEvent(Tree->Widget(), &Out);
  EXPECT_EQ(Ups, 1);
  EXPECT_EQ(Tree->Dragged(), nullptr);
}

TEST_F(MoveResizeTest, ARectangleSelectsTheShapesItMeets) {
  TTreeNodeShape* Near = AddBox(200, 100, 240, 140);
  TTreeNodeShape* Far = AddBox(300, 220, 340, 260);
  Paint();
  // The press at (90, 90) is on the background. The rectangle up to (210, 150) covers Shape and
  // reaches x = 210 inside Near, but stays well short of Far.
  Mouse.Drag({90, 90}, {210, 150});
  EXPECT_TRUE(Shape->Selected());
  EXPECT_TRUE(Near->Selected());
  EXPECT_FALSE(Far->Selected());
  // The rectangle only selects; the zoom does not become active.
  EXPECT_FALSE(Tree->Zoom().Active());
}

}  // namespace
}  // namespace kiv::test
