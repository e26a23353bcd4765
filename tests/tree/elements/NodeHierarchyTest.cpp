// Parents, children and siblings: adding, inserting, reordering, removing,
// sorting and searching.
#include <gtest/gtest.h>

#include <vector>

#include "ElementsFixture.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

using NodeHierarchyTest = ElementsTest;

// Collects each list item's SimpleText in list order, so orders can be compared as a whole.
std::vector<QString> Texts(const TNodeShapeList& List) {
  std::vector<QString> Result;
  for (int I = 0; I < List.Count(); ++I) Result.push_back(List[I]->SimpleText());
  return Result;
}

// Checks that every child's BrotherIndex equals its position among Parent's children.
void ExpectBrotherIndexesArePositions(const TTreeNodeShape& Parent) {
  for (int I = 0; I < Parent.Count(); ++I) EXPECT_EQ(Parent.Children()[I]->BrotherIndex(), I) << I;
}

TEST_F(NodeHierarchyTest, InsertingAtTheFrontRenumbersTheOthers) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  for (const char* T : {"a", "b", "c"}) Root->AddChild(T);
  // Insert(0, …) places the new node first and shifts a, b and c to indexes 1 to 3.
  TTreeNodeShape* First = Root->Insert(0, "new");
  EXPECT_EQ(First->BrotherIndex(), 0);
  EXPECT_EQ(Texts(Root->Children()), (std::vector<QString>{"new", "a", "b", "c"}));
  ExpectBrotherIndexesArePositions(*Root);
  // Insert(2) lands after "a" in the already shifted list, and AddChildFirst then shifts
  // everything once more.
  Root->Insert(2, "mid");
  Root->AddChildFirst("first");
  EXPECT_EQ(Texts(Root->Children()), (std::vector<QString>{"first", "new", "a", "mid", "b", "c"}));
  ExpectBrotherIndexesArePositions(*Root);
}

TEST_F(NodeHierarchyTest, AChildStartsHiddenUnderACollapsedParentAndConnectedToIt) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Child = Root->AddChild("child");
  // The root starts collapsed, so the new child is hidden. Adding it also creates one connection
  // from root to child and records root as the child's single parent link.
  EXPECT_FALSE(Child->Visible());
  EXPECT_EQ(Child->Parent(), Root);
  EXPECT_EQ(Child->Level(), 1);
  EXPECT_EQ(Child->Root(), Root);
  EXPECT_EQ(Tree->Roots().Count(), 1);
  EXPECT_EQ(Tree->Shapes().Count(), 2);
  ASSERT_EQ(Tree->Connections().Count(), 1);
  EXPECT_EQ(Tree->Connections()[0]->ToShape(), Child);
  EXPECT_EQ(Child->SingleParentLink(), Root);
  // Under an expanded parent, new children start visible.
  Root->SetExpanded(true);
  EXPECT_TRUE(Root->AddChild("second")->Visible());
}

TEST_F(NodeHierarchyTest, BrotherIndexWritesExchangeSiblingsOrAreIgnored) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  for (const char* T : {"a", "b", "c"}) Root->AddChild(T);
  TTreeNodeShape* A = Root->Children()[0];
  // Writing index 2 exchanges a with c rather than shifting b, which gives c, b, a.
  A->SetBrotherIndex(2);
  EXPECT_EQ(Texts(Root->Children()), (std::vector<QString>{"c", "b", "a"}));
  ExpectBrotherIndexesArePositions(*Root);
  // An index past the last sibling, a negative index and any index written on a root are all
  // ignored.
  A->SetBrotherIndex(3);
  A->SetBrotherIndex(-1);
  Root->SetBrotherIndex(0);
  EXPECT_EQ(A->BrotherIndex(), 2);
  // A root has no sibling index and reports -1.
  EXPECT_EQ(Root->BrotherIndex(), -1);
  EXPECT_EQ(A->PreviousBrother()->SimpleText(), "b");
  // The first child has no previous brother.
  EXPECT_EQ(Root->Children()[0]->PreviousBrother(), nullptr);
}

TEST_F(NodeHierarchyTest, ReparentingMovesANodeBetweenTheRootsAndAParent) {
  TTreeNodeShape* A = Tree->AddRoot("a");
  TTreeNodeShape* B = Tree->AddRoot("b");
  A->SetExpanded(true);
  // Reparenting removes B from the roots and makes it A's child at index 0, visible because A is
  // expanded.
  B->SetParent(A);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"a"}));
  EXPECT_EQ(B->BrotherIndex(), 0);
  EXPECT_TRUE(B->Visible());
  A->SetExpanded(false);
  EXPECT_FALSE(B->Visible());
  // A null parent returns B to the end of the roots, visible again with index -1, and leaves A
  // with no children.
  B->SetParent(nullptr);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(B->BrotherIndex(), -1);
  EXPECT_TRUE(B->Visible());
  EXPECT_EQ(A->Count(), 0);
}

TEST_F(NodeHierarchyTest, ANodeCannotBecomeTheChildOfItselfOrOfItsOwnChild) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Child = Root->AddChild("child");
  // Both writes are ignored: the first would make Root its own parent, and the second would make
  // it a child of its own child.
  Root->SetParent(Root);
  Root->SetParent(Child);
  EXPECT_EQ(Root->Parent(), nullptr);
  EXPECT_EQ(Child->Parent(), Root);
  EXPECT_EQ(Tree->Roots().Count(), 1);
}

TEST_F(NodeHierarchyTest, DestroyingAChildUnlinksItEverywhere) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  for (const char* T : {"a", "b", "c"}) Root->AddChild(T);
  TTreeNodeShape* B = Root->Children()[1];
  B->SetSelected(true);
  B->AddChild("grandchild");
  ASSERT_EQ(Tree->Shapes().Count(), 5);
  ASSERT_EQ(Tree->Connections().Count(), 4);
  // Deleting B takes its grandchild with it (5 shapes become 3), drops B's selection and removes
  // both connections ending at B or the grandchild (4 become 2). It then renumbers a and c.
  Tree->DeleteShape(B);
  EXPECT_EQ(Texts(Root->Children()), (std::vector<QString>{"a", "c"}));
  ExpectBrotherIndexesArePositions(*Root);
  EXPECT_EQ(Tree->Shapes().Count(), 3);
  EXPECT_EQ(Tree->Selected().Count(), 0);
  EXPECT_EQ(Tree->Connections().Count(), 2);
  EXPECT_EQ(Root->Connections().Count(), 2);
}

TEST_F(NodeHierarchyTest, ClearDestroysTheChildrenAndTheOwnConnections) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Other = Tree->AddRoot("other");
  Root->AddChild("a")->AddChild("aa");
  Root->AddConnection(Other);
  // Clear deletes a and aa and Root's own connection to Other, but not Other itself, which is left
  // without a parent link.
  Root->Clear();
  EXPECT_EQ(Root->Count(), 0);
  EXPECT_EQ(Root->Connections().Count(), 0);
  EXPECT_EQ(Tree->Shapes().Count(), 2);
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Other->SingleParentLink(), nullptr);
}

TEST_F(NodeHierarchyTest, ASecondConnectedNodeStartsTheParentsList) {
  TTreeNodeShape* Target = Tree->AddRoot("target");
  TTreeNodeShape* A = Tree->AddRoot("a");
  TTreeNodeShape* B = Tree->AddRoot("b");
  // One incoming connection is kept as a single link, without a parents list.
  A->AddConnection(Target);
  EXPECT_EQ(Target->SingleParentLink(), A);
  EXPECT_EQ(Target->ParentsIfAny(), nullptr);
  // A second incoming connection creates the list, which holds both sources.
  B->AddConnection(Target);
  ASSERT_NE(Target->ParentsIfAny(), nullptr);
  EXPECT_EQ(Target->Parents().Count(), 2);
  // Deleting the target also removes the connection it had in each source.
  Tree->DeleteShape(Target);
  EXPECT_EQ(A->Connections().Count(), 0);
  EXPECT_EQ(B->Connections().Count(), 0);
}

TEST_F(NodeHierarchyTest, FindMatchesWholeOrPartTextsCaseSensitively) {
  Tree->AddRoot("AB");
  TTreeNodeShape* Cabd = Tree->AddRoot("cabd");
  // With the second argument true, part of a text is enough, so "ab" finds "cabd" and not "AB",
  // since case counts. With false, only an equal whole text matches.
  EXPECT_EQ(Tree->Shapes().Find("ab", true), Cabd);
  EXPECT_EQ(Tree->Shapes().Find("ab", false), nullptr);
  EXPECT_EQ(Tree->Shapes().Find("AB", false)->SimpleText(), "AB");
  int Data = 0;
  Cabd->SetData(&Data);
  // FindObject matches the pointer set with SetData.
  EXPECT_EQ(Tree->Shapes().FindObject(&Data), Cabd);
}

TEST_F(NodeHierarchyTest, SortingOrdersTextsAndCarriesBrotherIndexes) {
  struct Case {
    bool Ascending;
    bool IgnoreCase;
    std::vector<QString> Expected;
  };
  // Case-sensitive ascending order puts "Banana" first because the uppercase letter sorts before
  // the lowercase ones. Ignoring case puts it between apple and cherry, and descending order
  // reverses that.
  const std::vector<Case> Cases = {
      {true, false, {"Banana", "apple", "cherry", "date"}},
      {true, true, {"apple", "Banana", "cherry", "date"}},
      {false, true, {"date", "cherry", "Banana", "apple"}},
  };
  for (const Case& C : Cases) {
    // Each case sorts a fresh root holding the same four children in the same unsorted order.
    TTreeNodeShape* Root = Tree->AddRoot("root");
    for (const char* T : {"cherry", "apple", "date", "Banana"}) Root->AddChild(T);
    Root->SortChildsText(C.Ascending, C.IgnoreCase);
    EXPECT_EQ(Texts(Root->Children()), C.Expected);
    ExpectBrotherIndexesArePositions(*Root);
  }
}

TEST_F(NodeHierarchyTest, ASortCompareHandlerDecidesAloneEvenIfInconsistent) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  for (const char* T : {"1", "22", "333", "4444"}) Root->AddChild(T);
  // Longest first, whatever the order flag says.
  Tree->OnSortCompare = [](TTreeNodeShape* A, TTreeNodeShape* B, int& Compare) {
    // Compare is positive when B is longer, so longer texts come first; the ascending flag passed
    // below has no effect on it.
    Compare = int(B->SimpleText().size() - A->SimpleText().size());
  };
  Root->SortChildsText(true, false);
  EXPECT_EQ(Texts(Root->Children()), (std::vector<QString>{"4444", "333", "22", "1"}));
  ExpectBrotherIndexesArePositions(*Root);
  // A handler that leaves the preset answer must not run off the list.
  Tree->OnSortCompare = [](TTreeNodeShape*, TTreeNodeShape*, int&) {};
  Root->SortChildsText(true, false);
  // Only the count and the renumbering are checked here, not an order.
  EXPECT_EQ(Root->Count(), 4);
  ExpectBrotherIndexesArePositions(*Root);
}

TEST_F(NodeHierarchyTest, BringToFrontAndSendToBackReorderSiblingsAndShapes) {
  TTreeNodeShape* A = Tree->AddRoot("a");
  Tree->AddRoot("b");
  TTreeNodeShape* C = Tree->AddRoot("c");
  // BringToFront moves A to the end of both the roots list and the shape list; SendToBack below
  // moves C to the start of both.
  A->BringToFront();
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"b", "c", "a"}));
  EXPECT_EQ(Texts(Tree->Shapes()), (std::vector<QString>{"b", "c", "a"}));
  C->SendToBack();
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"c", "b", "a"}));
  EXPECT_EQ(Texts(Tree->Shapes()), (std::vector<QString>{"c", "b", "a"}));
}

TEST_F(NodeHierarchyTest, TheBottomOfAnExpandedSubTreeFollowsTheLastChildren) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Last = Root->AddChild("a");
  Root->AddChild("b");
  Root->SetAdjustedRectangle({0, 0, 10, 10});
  TTreeNodeShape* B = Root->Children()[1];
  B->SetAdjustedRectangle({0, 20, 10, 30});
  Last->SetAdjustedRectangle({0, 11, 10, 19});
  // While Root is collapsed, only its own bottom counts: 10.
  EXPECT_FLOAT_EQ(Root->MaxHeightExpandedChilds(), 10);
  Root->SetExpanded(true);
  // Once Root is expanded, both values come from B, the last child, whose rectangle runs from 20
  // to 30: its bottom is 30 and its top is 20. Child a's rectangle, 11 to 19, plays no part.
  EXPECT_FLOAT_EQ(Root->MaxHeightExpandedChilds(), 30);
  EXPECT_FLOAT_EQ(Root->MinHeightExpandedChilds(), 20);
}

}  // namespace
}  // namespace kiv::test
