// A node's rectangle: writing corners, resizing by handles, moving.
#include <gtest/gtest.h>

#include <vector>

#include "ElementsFixture.h"
#include "kiv/tree/node/ShapeAutoPosition.h"

namespace kiv::test {
namespace {

// The four corners of a node's rectangle are compared as a whole, so a failure prints all four
// through the operator<< below.
struct Corners {
  int X0, Y0, X1, Y1;
  friend bool operator==(const Corners&, const Corners&) = default;
};

// Reads a node's corners in its own units: X0/Y0 is the top-left and X1/Y1 the bottom-right.
Corners Of(const TTreeNodeShape& Node) { return {Node.X0(), Node.Y0(), Node.X1(), Node.Y1()}; }

std::ostream& operator<<(std::ostream& Out, const Corners& C) {
  return Out << '(' << C.X0 << ", " << C.Y0 << ", " << C.X1 << ", " << C.Y1 << ')';
}

using NodeGeometryTest = ElementsTest;

TEST_F(NodeGeometryTest, WritingX0KeepsTheWidthAndStopsAutomaticPlacement) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->SetX1(50);
  ASSERT_TRUE(Node->AutoPositionLeft());
  // X0 moves from 0 to 10 and X1 follows from 50 to 60, so the width stays 50. Only the left flag
  // is cleared; automatic top placement stays on.
  Node->SetX0(10);
  EXPECT_EQ(Node->X1(), 60);
  EXPECT_FALSE(Node->AutoPosition().Left());
  EXPECT_TRUE(Node->AutoPosition().Top());
  // Writing the same X0 a second time changes nothing further.
  Node->SetX0(10);
  EXPECT_EQ(Node->X1(), 60);
  EXPECT_FALSE(Node->AutoPosition().Left());
}

// The flags live on the node: what it shows before the object exists, the
// object read from it and an ownerless object given to it all agree, and one
// node's flags never show on another.
TEST_F(NodeGeometryTest, AutoPositionFlagsReadAlikeWithAndWithoutTheObject) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  TTreeNodeShape* Other = Tree->AddRoot("b");
  // Both nodes switch horizontal placement off, so each node holds flags of its own.
  Node->SetX0(5);
  Other->SetX0(7);
  // SetX0 has already created the object, so AutoPositionIfAny returns it here.
  const TTreeShapeAutoPosition* Shown = Node->AutoPositionIfAny();
  ASSERT_NE(Shown, nullptr);
  EXPECT_FALSE(Shown->Left());
  EXPECT_TRUE(Shown->Top());

  // AutoPosition returns the same object that AutoPositionIfAny showed, so writes through it reach
  // the node's flag readers and leave Other untouched.
  TTreeShapeAutoPosition& Object = Node->AutoPosition();
  EXPECT_EQ(Node->AutoPositionIfAny(), &Object);
  Object.SetTop(false);
  EXPECT_FALSE(Node->AutoPositionTop());
  EXPECT_TRUE(Other->AutoPositionIfAny()->Top());
  EXPECT_TRUE(Other->AutoPositionTop());

  // This object belongs to no node. After SetAutoPosition, Other reads its values (left on, top
  // off), and Assign copies the same values into Node's object.
  TTreeShapeAutoPosition Loose;
  Loose.SetTop(false);
  Other->SetAutoPosition(&Loose);
  EXPECT_TRUE(Other->AutoPositionLeft());
  EXPECT_FALSE(Other->AutoPositionTop());
  Object.Assign(Loose);
  EXPECT_TRUE(Node->AutoPositionLeft());
  EXPECT_FALSE(Node->AutoPositionTop());

  // Passing null drops the object, and the readers then report both flags on.
  Other->SetAutoPosition(nullptr);
  EXPECT_EQ(Other->AutoPositionIfAny(), nullptr);
  EXPECT_TRUE(Other->AutoPositionLeft());
  EXPECT_TRUE(Other->AutoPositionTop());
}

TEST_F(NodeGeometryTest, EvenAnUnchangedY0SwitchesTheVerticalPlacementOff) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  // Writing Y0 with its current value still clears the top flag and leaves left on.
  Node->SetY0(Node->Y0());
  EXPECT_FALSE(Node->AutoPositionTop());
  EXPECT_TRUE(Node->AutoPositionLeft());
}

TEST_F(NodeGeometryTest, WritingTheFarEdgesSwitchesAutoSizeOff) {
  TTreeNodeShape* Node = Fixed(10, 20, "text");
  ASSERT_TRUE(Node->AutoSize());
  // SetWidth and SetHeight place X1 and Y1 relative to X0 and Y0: 10 + 30 = 40 and 20 + 15 = 35.
  Node->SetWidth(30);
  EXPECT_FALSE(Node->AutoSize());
  EXPECT_EQ(Node->X1(), 40);
  Node->SetHeight(15);
  EXPECT_EQ(Node->Y1(), 35);
  // A new text no longer changes the size.
  Node->SetSimpleText("a much longer text than before");
  EXPECT_EQ(Of(*Node), (Corners{10, 20, 40, 35}));
}

TEST_F(NodeGeometryTest, ResizeMovesTheEdgesNamedByTheHandle) {
  struct Case {
    TTreeShapeHandle Handle;
    int DX, DY;
    Corners Expected;
  };
  // Each case starts from the box (10, 10, 50, 40). Corner handles move both named edges by DX and
  // DY. Edge handles move one edge but stop it one unit short of the opposite edge: rcLeft by 100
  // would give X0 110 but stops at 49 (X1 - 1). rcNone and rcCustom leave the box untouched.
  const std::vector<Case> Cases = {
      {rcLeftTop, 5, 5, {15, 15, 50, 40}},    {rcRightBottom, 5, 5, {10, 10, 55, 45}},
      {rcLeftBottom, -5, 5, {5, 10, 50, 45}}, {rcRightTop, 5, -5, {10, 5, 55, 40}},
      {rcLeft, 100, 0, {49, 10, 50, 40}},     {rcRight, -100, 0, {10, 10, 11, 40}},
      {rcTop, 0, 100, {10, 39, 50, 40}},      {rcBottom, 0, -100, {10, 10, 50, 11}},
      {rcNone, 7, 7, {10, 10, 50, 40}},       {rcCustom, 7, 7, {10, 10, 50, 40}},
  };
  for (const Case& C : Cases) {
    TTreeNodeShape* Node = Box(10, 10, 50, 40);
    Node->Resize(C.Handle, C.DX, C.DY);
    EXPECT_EQ(Of(*Node), C.Expected) << int(C.Handle);
  }
}

TEST_F(NodeGeometryTest, ResizeOnAnAutoSizedNodeSwitchesAutoSizeOff) {
  TTreeNodeShape* Node = Fixed(0, 0, "abc");
  const int Width = Node->Width();
  // Resizing an auto-sized node freezes it at its measured width plus the 10 moved.
  Node->Resize(rcRight, 10, 0);
  EXPECT_FALSE(Node->AutoSize());
  EXPECT_EQ(Node->Width(), Width + 10);
}

TEST_F(NodeGeometryTest, AResizingHandlerCanCancelTheResize) {
  TTreeNodeShape* Node = Fixed(0, 0, "abc");
  int Calls = 0;
  // The handler sees the node and the handle and may change DX and DY in place. Zeroing both
  // leaves the rectangle and AutoSize as they were.
  Tree->OnResizingShape = [&](TTreeNodeShape* Sender, TTreeShapeHandle Corner, int& DX, int& DY) {
    ++Calls;
    EXPECT_EQ(Sender, Node);
    EXPECT_EQ(Corner, rcRight);
    DX = 0;
    DY = 0;
  };
  const Corners Before = Of(*Node);
  Node->Resize(rcRight, 10, 3);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Of(*Node), Before);
  EXPECT_TRUE(Node->AutoSize());
}

TEST_F(NodeGeometryTest, MovingStopsAtZeroUnlessNegativeCoordinatesAreAllowed) {
  TTreeNodeShape* Node = Box(5, 8, 25, 18);
  // Without negative coordinates, the X offset is reduced from -10 to -5 so X0 stops at 0, and the
  // whole box moves by that amount (X1 goes from 25 to 20). Y moves freely from 8 to 5.
  Node->MoveRelative(-10, -3, false);
  EXPECT_EQ(Of(*Node), (Corners{0, 5, 20, 15}));
  // Once negative coordinates are allowed, the same move goes below zero.
  Tree->SetNegativeCoordinates(true);
  Node->MoveRelative(-10, -3, false);
  EXPECT_EQ(Of(*Node), (Corners{-10, 2, 10, 12}));
}

TEST_F(NodeGeometryTest, ChildrenMoveByTheReducedOffsets) {
  TTreeNodeShape* Parent = Box(5, 5, 20, 20);
  TTreeNodeShape* Child = Parent->AddChild("c");
  Child->SetX0(30);
  Child->SetY0(40);
  Child->SetX1(50);
  Child->SetY1(60);
  // The parent's X offset is reduced from -8 to -5. With the last argument true, the child moves
  // by those reduced offsets: 30 to 25 and 40 to 42.
  Parent->MoveRelative(-8, 2, true);
  EXPECT_EQ(Of(*Parent), (Corners{0, 7, 15, 22}));
  EXPECT_EQ(Of(*Child), (Corners{25, 42, 45, 62}));
  // With false, the child stays put.
  Parent->MoveRelative(1, 1, false);
  EXPECT_EQ(Child->X0(), 25);
}

TEST_F(NodeGeometryTest, MoveByDeltaAsksTheTreeAndFreezesOnlyTheMovedAxis) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->SetX1(40);
  // The handler rewrites the offsets before the move: DX 3 becomes 6 and DY becomes 0.
  Tree->OnMovingShape = [](TTreeNodeShape*, int& DX, int& DY) {
    DX *= 2;
    DY = 0;
  };
  Node->MoveByDelta(3, 9, false);
  EXPECT_EQ(Node->X0(), 6);
  EXPECT_EQ(Node->Y0(), 0);
  // Only the axis that actually moved loses automatic placement; Y, with a zero offset, keeps it.
  EXPECT_FALSE(Node->AutoPosition().Left());
  EXPECT_TRUE(Node->AutoPosition().Top());
}

TEST_F(NodeGeometryTest, BoundsAndCentreAreTheRectangleInCanvasCoordinates) {
  TTreeNodeShape* Node = Box(10, 20, 31, 40);
  const TRectF B = Node->Bounds();
  const TRectF& CB = Tree->ChartBounds();
  // Bounds adds the chart's top-left to each corner. The centre is the mean of the edges: (10 +
  // 31) / 2 = 20.5 across and (20 + 40) / 2 = 30 down.
  EXPECT_EQ(B, (TRectF{10 + CB.Left, 20 + CB.Top, 31 + CB.Left, 40 + CB.Top}));
  EXPECT_FLOAT_EQ(Node->XCenter(), 20.5f + CB.Left);
  EXPECT_FLOAT_EQ(Node->YCenter(), 30.0f + CB.Top);
}

}  // namespace
}  // namespace kiv::test
