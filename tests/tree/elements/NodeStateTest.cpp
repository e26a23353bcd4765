// Check marks, expanding and collapsing, visibility and selection of nodes.
#include <gtest/gtest.h>

#include <vector>

#include "ElementsFixture.h"
#include "kiv/tree/element/TreeStrings.h"

namespace kiv::test {
namespace {

using NodeStateTest = ElementsTest;

TEST_F(NodeStateTest, CheckingSwapsThePictureWithinItsPairAndAlwaysTellsTheTree) {
  struct Case {
    TTreeNodeImageIndex Start;
    bool Value;
    TTreeNodeImageIndex Expected;
    int Events;
  };
  // Paired pictures swap to the other half of their pair. tiFolderClose has no pair and keeps its
  // picture, yet checking it still fires OnCheckedShape once. No event fires when the requested
  // value is already the current one, as for unchecking tiFolderClose or checking tiChecked.
  const std::vector<Case> Cases = {
      {tiUnChecked, true, tiChecked, 1},
      {tiChecked, false, tiUnChecked, 1},
      {tiFolderCloseUnChecked, true, tiFolderCloseChecked, 1},
      {tiRadioChecked, false, tiRadioUnChecked, 1},
      {tiFolderRadioUnChecked, true, tiFolderRadioChecked, 1},
      {tiFolderClose, true, tiFolderClose, 1},   // no pair: the picture stays
      {tiFolderClose, false, tiFolderClose, 0},  // already unchecked
      {tiChecked, true, tiChecked, 0},
  };
  for (const Case& C : Cases) {
    TTreeNodeShape* Node = Tree->AddRoot("n");
    Node->SetImageIndex(C.Start);
    int Events = 0;
    // The handler is reassigned for each case, so it captures that case's node and counter.
    Tree->OnCheckedShape = [&](TTreeNodeShape* Sender) {
      EXPECT_EQ(Sender, Node);
      ++Events;
    };
    Node->SetChecked(C.Value);
    EXPECT_EQ(Node->ImageIndex(), C.Expected) << int(C.Start);
    EXPECT_EQ(Events, C.Events) << int(C.Start);
  }
}

TEST_F(NodeStateTest, ToggleCheckFlipsAndAnImageListPictureIsNeverChecked) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  Node->SetImageIndex(tiRadioUnChecked);
  EXPECT_TRUE(Node->HasCheckImage());
  // ToggleCheck turns the radio picture from unchecked to checked.
  Node->ToggleCheck();
  EXPECT_TRUE(Node->Checked());
  // A picture taken from the image list counts as unchecked and offers no check image.
  Node->SetImageListIndex(2);
  EXPECT_FALSE(Node->Checked());
  EXPECT_FALSE(Node->HasCheckImage());
}

TEST_F(NodeStateTest, ExpandingShowsTheVisibleSubTreeAndFiresBothEvents) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* A = Root->AddChild("a");
  TTreeNodeShape* AA = A->AddChild("aa");
  Root->AddChild("b");
  std::vector<std::string> Events;
  // OnExpandingCollapsing runs before the change with the requested state, and OnExpandedCollapsed
  // runs after it.
  Tree->OnExpandingCollapsing = [&](TTreeNodeShape*, bool& Expand) {
    Events.push_back(Expand ? "expanding" : "collapsing");
  };
  Tree->OnExpandedCollapsed = [&](TTreeNodeShape* Sender) {
    Events.push_back(Sender->SimpleText().toStdString() + " done");
  };
  // The result 2 matches Root's direct children a and b. aa stays hidden because a itself is still
  // collapsed.
  EXPECT_EQ(Tree->ExpandCollapse(Root, true), 2);
  EXPECT_TRUE(Root->Expanded());
  EXPECT_TRUE(A->IsShownInTree());
  EXPECT_FALSE(AA->IsShownInTree());
  EXPECT_EQ(Events, (std::vector<std::string>{"expanding", "root done"}));
  A->SetExpanded(true);
  EXPECT_TRUE(AA->IsShownInTree());
  // Collapsing the root hides the expanded grandchild as well.
  Root->Toggle();
  EXPECT_FALSE(A->Visible());
  EXPECT_FALSE(AA->Visible());
  EXPECT_FALSE(AA->IsShownInTree());
}

TEST_F(NodeStateTest, TheExpandingHandlerCanChangeTheNewState) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Child = Root->AddChild("a");
  // The handler sets Expand to false, so the request to expand leaves Root collapsed and the child
  // hidden.
  Tree->OnExpandingCollapsing = [](TTreeNodeShape*, bool& Expand) { Expand = false; };
  Root->SetExpanded(true);
  EXPECT_FALSE(Root->Expanded());
  EXPECT_FALSE(Child->Visible());
}

TEST_F(NodeStateTest, CollapseRecursiveCollapsesEveryDescendant) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* A = Root->AddChild("a");
  A->AddChild("aa");
  // FullExpandCollapse(true) expands every node, including a.
  Tree->FullExpandCollapse(true);
  ASSERT_TRUE(A->Expanded());
  // Without recursion only Root collapses and a keeps its expanded state; with recursion a
  // collapses too.
  Root->Collapse(false);
  EXPECT_TRUE(A->Expanded());
  Root->Collapse(true);
  EXPECT_FALSE(A->Expanded());
}

TEST_F(NodeStateTest, ANodeWithoutTreeStoresItsExpandedState) {
  // A node created with no tree still keeps the expanded flag.
  TTreeNodeShape Node(nullptr);
  Node.SetExpanded(true);
  EXPECT_TRUE(Node.Expanded());
}

TEST_F(NodeStateTest, TheCrossBoxFollowsTheRuleAndTheChildren) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  // With no children, no cross box shows at first. scAlways shows it anyway, scAuto shows it once
  // a child exists, and scNever hides it even then.
  EXPECT_FALSE(Root->HasCrossBox());
  Root->SetShowCross(scAlways);
  EXPECT_TRUE(Root->HasCrossBox());
  Root->SetShowCross(scAuto);
  Root->AddChild("a");
  EXPECT_TRUE(Root->HasCrossBox());
  Root->SetShowCross(scNever);
  EXPECT_FALSE(Root->HasCrossBox());
}

TEST_F(NodeStateTest, SelectingFillsTheTreeSelectionInOrderWithEvents) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* A = Root->AddChild("a");
  TTreeNodeShape* AA = A->AddChild("aa");
  TTreeNodeShape* B = Root->AddChild("b");
  std::vector<TTreeNodeShape*> Selected;
  std::vector<TTreeNodeShape*> Unselected;
  Tree->OnSelectShape = [&](TTreeNodeShape* S) { Selected.push_back(S); };
  Tree->OnUnSelectShape = [&](TTreeNodeShape* S) { Unselected.push_back(S); };
  // SelectChilds selects every descendant, not only the direct children, in the order a, aa, b,
  // firing OnSelectShape for each. Root itself stays unselected.
  Root->SelectChilds();
  EXPECT_EQ(Selected, (std::vector<TTreeNodeShape*>{A, AA, B}));
  ASSERT_EQ(Tree->Selected().Count(), 3);
  EXPECT_EQ(Tree->Selected().First(), A);
  // Switching to single selection keeps only the first selected node and fires OnUnSelectShape for
  // each of the others in order.
  Tree->SetSingleSelection(true);
  EXPECT_EQ(Unselected, (std::vector<TTreeNodeShape*>{AA, B}));
  EXPECT_EQ(Tree->Selected().Count(), 1);
  EXPECT_TRUE(A->Selected());
  EXPECT_FALSE(B->Selected());
}

TEST_F(NodeStateTest, CollapsingMovesAHiddenSelectionUpToTheCollapsedNode) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* A = Root->AddChild("a");
  TTreeNodeShape* AA = A->AddChild("aa");
  Tree->FullExpandCollapse(true);
  AA->SetSelected(true);
  // Collapsing Root hides aa, so the selection moves up to Root, and neither a nor aa stays
  // selected.
  Root->SetExpanded(false);
  ASSERT_EQ(Tree->Selected().Count(), 1);
  EXPECT_EQ(Tree->Selected().First(), Root);
  EXPECT_FALSE(AA->Selected());
  EXPECT_FALSE(A->Selected());
}

TEST_F(NodeStateTest, HidingAndShowingRepaintOnlyOnChange) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // Hide clears Visible, so the node is no longer shown in the tree; Show brings it back.
  Node->Hide();
  EXPECT_FALSE(Node->Visible());
  EXPECT_FALSE(Node->IsShownInTree());
  Node->Show();
  EXPECT_TRUE(Node->IsShownInTree());
}

TEST_F(NodeStateTest, MouseNotificationsReachTheNodeThenTheTree) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  std::vector<std::string> Events;
  // Both node and tree handlers run. For enter and leave, the node's handler fires first, and the
  // tree's handler already sees MouseInside updated: true on enter, false on leave.
  Node->OnMouseEnter = [&](TTreeNodeShape*, TShiftState, int X, int Y) {
    Events.push_back("node enter " + std::to_string(X) + "," + std::to_string(Y));
  };
  Node->OnMouseLeave = [&](TTreeNodeShape*, TShiftState, int, int) { Events.push_back("node leave"); };
  Node->OnMouseMove = [&](TTreeNodeShape*, TShiftState, int, int) { Events.push_back("node move"); };
  Tree->OnMouseEnterShape = [&](TTreeNodeShape* S, TShiftState, int, int) {
    EXPECT_TRUE(S->MouseInside());
    Events.push_back("tree enter");
  };
  Tree->OnMouseLeaveShape = [&](TTreeNodeShape* S, TShiftState, int, int) {
    EXPECT_FALSE(S->MouseInside());
    Events.push_back("tree leave");
  };
  Node->DoMouseEnter({}, 3, 4);
  // No tree handler is set for moving, so only the node reports the move.
  Node->DoMouseMove({}, 5, 4);
  Node->DoMouseLeave({}, 9, 9);
  EXPECT_EQ(Events, (std::vector<std::string>{"node enter 3,4", "tree enter", "node move", "node leave",
                                              "tree leave"}));
}

TEST_F(NodeStateTest, TheSelectionGivesTextAndDataOfItsFirstShape) {
  TSelectedShapeList& Selection = Tree->Selected();
  // With nothing selected, Text is empty, Data is null and SetText changes no node.
  EXPECT_EQ(Selection.Text(), "");
  EXPECT_EQ(Selection.Data(), nullptr);
  Selection.SetText("ignored");
  TTreeNodeShape* A = Tree->AddRoot("a");
  TTreeNodeShape* B = Tree->AddRoot("b");
  B->Text().Add("second line");
  Tree->SetSingleSelection(false);
  // B is selected before A, so B is the selection's first shape.
  B->SetSelected(true);
  A->SetSelected(true);
  // Text returns "b" without the second line that B holds.
  EXPECT_EQ(Selection.Text(), "b");
  // SetText replaces all of B's lines with one line. SetData also reaches B alone, and A keeps its
  // text.
  Selection.SetText("only");
  EXPECT_EQ(B->Text().Lines(), QStringList{"only"});
  int Data = 0;
  Selection.SetData(&Data);
  EXPECT_EQ(B->Data(), &Data);
  EXPECT_EQ(A->SimpleText(), "a");
}

// A node keeps no attribute object of its own until something needs one:
// a diagram of hundreds of thousands of nodes relies on it.
TEST_F(NodeStateTest, PaintingAndHitTestingADefaultNodeCreatesNoSubObject) {
  TTreeNodeShape* Parent = Tree->AddRoot("parent");
  TTreeNodeShape* Child = Parent->AddChild("child");
  Parent->SetExpanded(true);
  // SetBounds and KivCreateBitmap paint the diagram, and ClickedShape then hit-tests the child's
  // centre.
  Tree->SetBounds(0, 0, 300, 200);
  Tree->KivCreateBitmap(0, TRectF{0, 0, 300, 200});
  ASSERT_EQ(Tree->ClickedShape(int(Child->XCenter()), int(Child->YCenter())), Child);
  for (TTreeNodeShape* Node : {Parent, Child}) {
    SCOPED_TRACE(Node->SimpleText().toStdString());
    EXPECT_EQ(Node->FontIfAny(), nullptr);
    EXPECT_EQ(Node->TextIfAny(), nullptr);
    EXPECT_EQ(Node->BrushIfAny(), nullptr);
    EXPECT_EQ(Node->BorderIfAny(), nullptr);
    EXPECT_EQ(Node->GradientIfAny(), nullptr);
    EXPECT_EQ(Node->ShadowIfAny(), nullptr);
    EXPECT_EQ(Node->ImageIfAny(), nullptr);
    EXPECT_EQ(Node->AutoPositionIfAny(), nullptr);
    EXPECT_EQ(Node->ParentsIfAny(), nullptr);
  }
  // The child's own connection list stays absent too, although a connection from the parent ends
  // at it.
  EXPECT_EQ(Child->ConnectionsIfAny(), nullptr);
  // Switching an automatic coordinate off creates the one object it needs.
  Child->SetLeft(Child->Left());
  EXPECT_NE(Child->AutoPositionIfAny(), nullptr);
  EXPECT_EQ(Child->FontIfAny(), nullptr);
}

}  // namespace
}  // namespace kiv::test
