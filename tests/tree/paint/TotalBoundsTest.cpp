// Total bounds after a paint: the laid-out shapes and the connections of the
// visible shapes, in diagram coordinates.
#include "PaintFixture.h"

namespace kiv::test {
namespace {

TEST_F(PaintTest, BeforeTheFirstPaintTotalBoundsAreZero) {
  AddBox(Tree, 10, 10, 50, 40, clRed);
  // A shape exists but no paint has run, so the bounds are still all zero; they are gathered while
  // painting.
  EXPECT_EQ(Tree.TotalBounds(), (TRectF{0, 0, 0, 0}));
}

TEST_F(PaintTest, EmptyTreeKeepsTheFarStartCornerAsFloats) {
  Render(Tree);
  const TRectF& R = Tree.TotalBounds();
  // With nothing laid out, Left and Top keep their large starting value instead of being reset,
  // while Right and Bottom keep their start of 0.
  EXPECT_EQ(R.Left, 2147483648.0f);
  EXPECT_EQ(R.Top, 2147483648.0f);
  EXPECT_EQ(R.Right, 0.0f);
  EXPECT_EQ(R.Bottom, 0.0f);
}

TEST_F(PaintTest, KnownDiagramIsTheUnionOfShapesAndConnections) {
  TTreeNodeShape* A = AddBox(Tree, 10, 20, 50, 40, clRed);
  TTreeNodeShape* B = AddBox(Tree, 100, 60, 140, 90, clBlue);
  A->AddConnection(B)->SetStyle(csLine);
  Render(Tree);
  // The shapes span 10..140 by 20..90, and the line joining them lies within that span, so the
  // union equals the shapes' outer corners.
  EXPECT_EQ(Tree.TotalBounds(), (TRectF{10, 20, 140, 90}));
}

TEST_F(PaintTest, ShapesAtNegativeCoordinatesStillReportRightAndBottomZero) {
  AddBox(Tree, -100, -50, -60, -20, clRed);
  Render(Tree);
  // Right and Bottom start at 0 and only grow. Shapes wholly left of and above the origin
  // therefore lower Left and Top but leave Right and Bottom at 0.
  EXPECT_EQ(Tree.TotalBounds(), (TRectF{-100, -50, 0, 0}));
}

TEST_F(PaintTest, ScrollingDoesNotChangeTotalBounds) {
  AddBox(Tree, 10, 20, 50, 40, clRed);
  AddBox(Tree, 300, 200, 340, 260, clBlue);
  Render(Tree);
  const TRectF Before = Tree.TotalBounds();
  Tree.View3DOptions().SetHorizOffset(-150);
  Tree.View3DOptions().SetVertOffset(-90);
  Render(Tree);
  // Bounds are in diagram coordinates, so moving the view between paints leaves them as they were.
  EXPECT_EQ(Tree.TotalBounds(), Before);
}

TEST_F(PaintTest, CollapsedChildrenLeaveButTheirConnectionsKeepLastBounds) {
  TTreeNodeShape* Parent = AddBox(Tree, 10, 10, 40, 30, clRed);
  TTreeNodeShape* Child = AddBox(Tree, 300, 10, 340, 30, clBlue, Parent);
  Parent->Connections().GetConnection(0)->SetStyle(csLine);
  Parent->SetExpanded(true);
  Render(Tree);
  // While the parent is expanded, the child at 300..340 sets the right edge; the connection's own
  // right edge is kept for the later check.
  EXPECT_EQ(Tree.TotalBounds().Right, 340);
  const float ConnectionRight = Parent->Connections().GetConnection(0)->GetBounds().Right;
  ASSERT_GE(ConnectionRight, 290);
  Parent->SetExpanded(false);
  Render(Tree);
  EXPECT_FALSE(Child->Visible());
  // Collapsed, the child is hidden and its 340 drops out. The connection still adds the bounds
  // from its last drawing, so Right equals that earlier value.
  EXPECT_EQ(Tree.TotalBounds().Right, ConnectionRight);
}

TEST_F(PaintTest, ConnectionNeverDrawnPullsLeftAndTopToZero) {
  TTreeNodeShape* Parent = AddBox(Tree, 100, 100, 140, 130, clRed);
  AddBox(Tree, 200, 150, 240, 180, clBlue, Parent);
  Parent->SetExpanded(false);
  Render(Tree);
  // The child was collapsed before the first paint, so its connection was never drawn. It is still
  // counted, and its unset bounds pull Left and Top down to 0, though both shapes start at 100.
  EXPECT_EQ(Tree.TotalBounds().Left, 0);
  EXPECT_EQ(Tree.TotalBounds().Top, 0);
}

}  // namespace
}  // namespace kiv::test
