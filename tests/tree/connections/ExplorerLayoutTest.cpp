// The explorer layout: where roots and children go, cross box centres, and
// the lines of automatic connections.
#include "ConnectionFixture.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/layout/ExplorerAlignChild.h"

namespace kiv::test {
namespace {

// The fixture hides the page border and turns images off, then builds one root with three
// children.
class ExplorerLayout : public ConnectionFixture {
 protected:
  ExplorerLayout() {
    // Room left of the first root: 2, the two lowered bevels (1 each), the
    // cross box (5) and its margin (5); no panel or page border.
    Tree.Page().Border().SetVisible(false);
    // With images off, no picture offset enters the indents; the picture test turns them back on.
    Tree.SetShowImages(false);
    Root = Tree.AddRoot("root");
    for (const char* Text : {"one", "two", "three"}) Child.push_back(Root->AddChild(Text));
  }

  TTreeNodeShape* Root;
  std::vector<TTreeNodeShape*> Child;
};

// The collapsed root sits at X0 14 and Y0 2. Once expanded, each child is indented 24 past the
// root and starts 1 below the shape above it. The total bounds run from the origin to the
// rightmost edge and the last child's bottom.
TEST_F(ExplorerLayout, RootLeavesRoomForItsCrossBoxAndChildrenAreIndented) {
  Paint();
  EXPECT_EQ(Root->X0(), 2 + 1 + 1 + 5 + 5);
  EXPECT_EQ(Root->Y0(), 2);
  Root->SetExpanded(true);
  Paint();
  ASSERT_GE(Root->Height(), 10);
  EXPECT_EQ(Child[0]->X0(), Root->X0() + 24);
  EXPECT_EQ(Child[0]->Y0(), Root->Y1() + 1);
  EXPECT_EQ(Child[1]->X0(), Root->X0() + 24);
  EXPECT_EQ(Child[1]->Y0(), Child[0]->Y1() + 1);
  EXPECT_EQ(Child[2]->Y0(), Child[1]->Y1() + 1);
  const TRectF& Total = Tree.TotalBounds();
  EXPECT_EQ(Total.Left, 0);
  EXPECT_EQ(Total.Top, 0);
  EXPECT_EQ(Total.Right, std::max({Root->X1(), Child[0]->X1(), Child[1]->X1(), Child[2]->X1()}));
  EXPECT_EQ(Total.Bottom, Child[2]->Y1());
}

// An expanded sibling pushes the next one 1 below its deepest shown descendant. Collapsing the
// grandchild pulls the next sibling back up to 1 below the grandchild.
TEST_F(ExplorerLayout, AnExpandedSiblingPushesTheNextBelowItsLastDescendant) {
  TTreeNodeShape* Grandchild = Child[0]->AddChild("deep");
  TTreeNodeShape* Deeper = Grandchild->AddChild("deeper");
  Root->SetExpanded(true);
  Child[0]->SetExpanded(true);
  Grandchild->SetExpanded(true);
  Paint();
  EXPECT_EQ(Grandchild->X0(), Child[0]->X0() + 24);
  EXPECT_EQ(Deeper->Y0(), Grandchild->Y1() + 1);
  EXPECT_EQ(Child[1]->Y0(), Deeper->Y1() + 1);
  Grandchild->SetExpanded(false);
  Paint();
  EXPECT_EQ(Child[1]->Y0(), Grandchild->Y1() + 1);
}

// After SetX0(200) the layout keeps that X but still stacks the shape 1 below the previous
// sibling.
TEST_F(ExplorerLayout, AShapeWithoutAutomaticLeftKeepsItsX) {
  Root->SetExpanded(true);
  Child[1]->SetX0(200);
  Paint();
  EXPECT_EQ(Child[1]->X0(), 200);
  EXPECT_EQ(Child[1]->Y0(), Child[0]->Y1() + 1);
}

// A later root stacks 1 below the last shown child of the one before, at the same X, and both
// crosses share one column. With X0 14, the root's cross is at 14 - 5 - 2.5 = 6.5, level with its
// vertical centre.
TEST_F(ExplorerLayout, LaterRootsStackBelowAndShareTheCrossColumn) {
  TTreeNodeShape* Second = Tree.AddRoot("second");
  Root->SetExpanded(true);
  Paint();
  EXPECT_EQ(Second->X0(), Root->X0());
  EXPECT_EQ(Second->Y0(), Child[2]->Y1() + 1);
  EXPECT_EQ(Second->CalcXYCross(nullptr).X, Root->CalcXYCross(nullptr).X);
  // The root's own cross: left of it by the margin and half the box.
  EXPECT_EQ(Root->CalcXYCross(nullptr).X, Root->X0() - 5 - 2.5f);
  EXPECT_EQ(Root->CalcXYCross(nullptr).Y, (Root->Y0() + Root->Y1()) / 2.0f);
}

// With the root at 14, a child's cross lies at 14 + 1 + 6 = 21.
TEST_F(ExplorerLayout, ChildCrossesSitInTheParentsLineColumn) {
  Root->SetExpanded(true);
  Paint();
  // No picture left of the parent: just right of its left edge.
  EXPECT_EQ(Child[0]->CalcXYCross(Root).X, Root->X0() + 1 + 6);
}

// When both parent and child show pictures, the indent stays 24. A parent without a picture adds
// the picture width and gap, 15 + 3, to the child's indent. The child's adjusted rectangle then
// starts 18 left of X0, so it takes in the picture.
TEST_F(ExplorerLayout, PicturesIndentAChildOnlyWhenItsParentHasNone) {
  Tree.SetShowImages(true);
  Root->SetExpanded(true);
  Paint();
  EXPECT_EQ(Child[0]->X0(), Root->X0() + 24);  // both show folders
  Root->SetImageIndex(tiNone);
  Paint();
  EXPECT_EQ(Child[0]->X0(), Root->X0() + 24 + 15 + 3);
  EXPECT_EQ(Child[0]->AdjustedRectangle().Left, Child[0]->X0() - 15 - 3);
}

// The automatic line to the second child has three points: 5 below the first child's cross, the
// second child's cross as the corner, and 2 left of that child's adjusted rectangle. The first
// child's line instead starts 1 below the root's lower edge.
TEST_F(ExplorerLayout, AutomaticConnectionRunsFromThePreviousCrossToTheChild) {
  Child[0]->SetShowCross(scAlways);
  Root->SetExpanded(true);
  Paint();
  TTreeConnection* ToSecond = Root->Connections().ToShape(Child[1]);
  ASSERT_NE(ToSecond, nullptr);
  ASSERT_EQ(ToSecond->Style(), csAuto);
  ASSERT_EQ(ToSecond->Points().Count(), 3);
  const TPointF FirstCross = Child[0]->CalcXYCross(Root);
  const TPointF Corner = Child[1]->CalcXYCross(Root);
  EXPECT_EQ(At(ToSecond, 0), (TPointF{FirstCross.X, FirstCross.Y + 5}));  // below the cross box
  EXPECT_EQ(At(ToSecond, 1), Corner);
  EXPECT_EQ(At(ToSecond, 2), (TPointF{Child[1]->AdjustedRectangle().Left - 2, Corner.Y}));
  // The first child's line starts at the parent's lower edge.
  TTreeConnection* ToFirst = Root->Connections().ToShape(Child[0]);
  EXPECT_EQ(At(ToFirst, 0).Y, Root->YCenter() + Root->Height() / 2.0f + 1);
}

// Here the template pen is red and has no end arrow, so the end touches the child's rectangle.
// Only red MoveTo and LineTo calls are kept, and Text rebuilds them with rounded coordinates in
// the recorded call format.
TEST_F(ExplorerLayout, AutomaticLinesAreDrawnWithTheConnectionPen) {
  Tree.GlobalFormat().Connection().Border().SetColor(0xFFFF0000);
  Tree.GlobalFormat().Connection().ArrowTo().SetStyle(casNone);
  Root->SetExpanded(true);
  auto& Canvas = Paint();
  TTreeConnection* ToSecond = Root->Connections().ToShape(Child[1]);
  const TPointF P0 = At(ToSecond, 0), P1 = At(ToSecond, 1), P2 = At(ToSecond, 2);
  EXPECT_EQ(P2.X, Child[1]->AdjustedRectangle().Left);  // no arrow, no gap
  std::vector<std::string> Lines;
  for (const TRecordedCall& Call : Canvas.Calls)
    if (Call.PenColor == 0xFFFF0000 && (Call.Name == "MoveTo" || Call.Name == "LineTo"))
      Lines.push_back(Call.ToString());
  auto Text = [](const char* Name, float X, float Y) {
    return std::string(Name) + "(" + std::to_string(Round(X)) + "," + std::to_string(Round(Y)) + ")";
  };
  // Vertical leg down the cross column, then into the child.
  EXPECT_NE(std::find(Lines.begin(), Lines.end(), Text("MoveTo", P0.X, P0.Y)), Lines.end());
  EXPECT_NE(std::find(Lines.begin(), Lines.end(), Text("LineTo", P0.X, P1.Y)), Lines.end());
  EXPECT_NE(std::find(Lines.begin(), Lines.end(), Text("LineTo", P2.X, P1.Y)), Lines.end());
}

// Without a layout manager, nothing is moved: the root stays at X0 0 and the first child at Y0 1.
TEST_F(ExplorerLayout, TreeWithoutManagerPlacesNothing) {
  Tree.ChangeManager(nullptr);
  Root->SetExpanded(true);
  Paint();
  EXPECT_EQ(Root->X0(), 0);
  EXPECT_EQ(Child[0]->Y0(), 1);
}

}  // namespace
}  // namespace kiv::test
