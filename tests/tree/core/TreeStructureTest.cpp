// Adding, cloning, sorting, expanding and collapsing, and update locking.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv::test {
namespace {

using TreeStructureTest = CoreTest;

// Parent is a new root that has not been expanded; the handlers record the order in which adding a
// child notifies them.
TEST_F(TreeStructureTest, AChildOfACollapsedParentIsHiddenAndConnectedOnce) {
  TTreeNodeShape* Parent = Tree->AddRoot("p");
  std::vector<std::string> Events;
  Tree->OnAddingConnection = [&](TTreeNodeShape*, TTreeNodeShape*, bool&) { Events.push_back("adding"); };
  Tree->OnNewConnection = [&](TCustomTree*, TTreeConnection*) { Events.push_back("connection"); };
  Tree->OnNewShape = [&](TCustomTree*, TTreeNodeShape*) { Events.push_back("shape"); };
  TTreeNodeShape* Child = Tree->Add("c", Parent);
  // The order is: the connection is offered for approval, then it is created, and only then is the
  // new shape announced.
  EXPECT_EQ(Events, (std::vector<std::string>{"adding", "connection", "shape"}));
  // The child stays hidden because Parent was never expanded.
  EXPECT_FALSE(Child->Visible());
  EXPECT_EQ(Child->BrotherIndex(), 0);
  // The single connection is the one from Parent to Child, and Child did not become a root.
  EXPECT_EQ(Tree->Connections().Count(), 1);
  EXPECT_EQ(Texts(Tree->Roots()), std::vector<QString>{"p"});
  // With connection creation off, children are still linked and numbered, so the next one gets
  // brother index 1, but no second connection appears.
  Tree->SetCreateConnections(false);
  EXPECT_EQ(Tree->Add("d", Parent)->BrotherIndex(), 1);
  EXPECT_EQ(Tree->Connections().Count(), 1);
}

TEST_F(TreeStructureTest, AddingAtAPlaceKeepsTheShapeThere) {
  // Giving coordinates fixes the shape at (40, 50) and turns off automatic placement on both axes.
  TTreeNodeShape* Shape = Tree->Add(40, 50, "here", nullptr);
  EXPECT_FALSE(Shape->AutoPositionLeft());
  EXPECT_FALSE(Shape->AutoPositionTop());
  EXPECT_EQ(Shape->X0(), 40);
  EXPECT_EQ(Shape->Y0(), 50);
  int Data = 0;
  // The pointer passed in is kept as the shape's Data.
  EXPECT_EQ(Tree->AddRootObject("object", &Data)->Data(), &Data);
}

TEST_F(TreeStructureTest, BulkAddingBetweenUpdatesRepaintsOnlyAtTheEnd) {
  // The counter is reset so that only repaints caused from here on are counted.
  Tree->Repaints = 0;
  // The update lock is nested twice, so it takes two EndUpdate calls to release it fully.
  Tree->BeginUpdate();
  Tree->BeginUpdate();
  TTreeNodeShape* Root = Tree->AddRoot("r");
  for (int I = 0; I < 20; ++I) Root->AddChild("c");
  // Adding one root and twenty children while locked causes no repaint at all.
  EXPECT_EQ(Tree->Repaints, 0);
  Tree->EndUpdate();
  EXPECT_EQ(Tree->Repaints, 1) << "the inner end already repaints";
  Tree->EndUpdate();
  // The control's own update count reaching zero asks once more.
  EXPECT_EQ(Tree->Repaints, 2);
  // Once the last lock is released, automatic repainting is on again.
  EXPECT_TRUE(Tree->AutoRepaint());
}

TEST_F(TreeStructureTest, CloningCopiesTheSubTreeInvisibleAndTheConnectionFormats) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  // The top byte is alpha, so this is an opaque colour, and the clone must carry it unchanged.
  Root->SetColor(0xFF123456);
  TTreeNodeShape* A = Root->AddChild("a");
  A->AddChild("aa");
  Root->AddChild("b");
  // The two connections get different formats so the test can check that each one reaches its own
  // copy.
  Root->Connections()[0]->SetStyle(csCurve);
  Root->Connections()[1]->Border().SetColor(0xFFFF0000);
  // Cloning Root copies four shapes: Root, a, aa and b.
  TTreeNodeShape* Clone = Tree->CloneShape(Root);
  EXPECT_FALSE(Clone->Visible());
  // The name is not copied; text, colour and children are.
  EXPECT_EQ(Clone->Name(), "");
  EXPECT_EQ(Clone->Color(), 0xFF123456u);
  EXPECT_EQ(Texts(Clone->Children()), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(Texts(Clone->Children()[0]->Children()), std::vector<QString>{"aa"});
  ASSERT_EQ(Clone->Connections().Count(), 2);
  // The cloned connections lead to the cloned children, not back to the originals.
  EXPECT_EQ(Clone->Connections()[0]->ToShape(), Clone->Children()[0]);
  EXPECT_EQ(Clone->Connections()[0]->Style(), csCurve);
  EXPECT_EQ(Clone->Connections()[1]->Border().Color(), 0xFFFF0000u);
  // The four originals plus the four copies make 8 shapes, and the clone becomes a second root.
  EXPECT_EQ(Tree->Shapes().Count(), 8);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"root", "root"}));
}

TEST_F(TreeStructureTest, ACloneWhoseConnectionIsRefusedHasNone) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->AddChild("a");
  // This handler refuses every new connection, including those the clone would make.
  Tree->OnAddingConnection = [](TTreeNodeShape*, TTreeNodeShape*, bool& Add) { Add = false; };
  TTreeNodeShape* Clone = Tree->AddCloneShape(Root);
  // The child is still copied under the clone, just without a link to it.
  EXPECT_EQ(Clone->Count(), 1);
  EXPECT_EQ(Clone->ConnectionsIfAny() ? Clone->ConnectionsIfAny()->Count() : 0, 0);
  // Only the connection from Root to a, made before the handler was set, remains.
  EXPECT_EQ(Tree->Connections().Count(), 1);
}

TEST_F(TreeStructureTest, AssigningShapesClonesTheOtherTreesRootsWithTheirSubTrees) {
  TTree Other(nullptr);
  TTreeNodeShape* R1 = Other.AddRoot("r1");
  R1->AddChild("c1")->AddChild("cc1");
  Other.AddRoot("r2");
  TTreeNodeShape* Old = Tree->AddRoot("old");
  Old->SetSelected(true);
  // Assigning replaces everything: the old root is dropped along with its selection.
  Tree->Shapes().Assign(Other.Shapes());
  // The shapes come in depth-first order, each root followed by its whole subtree.
  EXPECT_EQ(Texts(Tree->Shapes()), (std::vector<QString>{"r1", "c1", "cc1", "r2"}));
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"r1", "r2"}));
  // Two connections are rebuilt: r1 to c1 and c1 to cc1; r2 has no children.
  EXPECT_EQ(Tree->Connections().Count(), 2);
  EXPECT_EQ(Tree->Selected().Count(), 0);
  // Assigning the list to itself changes nothing.
  Tree->Shapes().Assign(Tree->Shapes());
  EXPECT_EQ(Tree->Shapes().Count(), 4);
  EXPECT_EQ(Tree->Connections().Count(), 2);
}

TEST_F(TreeStructureTest, SortingOrdersEveryLevelByTextOrByTheHandler) {
  TTreeNodeShape* B = Tree->AddRoot("b");
  Tree->AddRoot("A");
  Tree->AddRoot("c");
  B->AddChild("y");
  B->AddChild("X");
  B->AddChild("a");
  // Each case gives one Sort call's flags and the order then expected for the roots and for B's
  // children.
  struct TCase {
    bool Ascending;
    bool IgnoreCase;
    std::vector<QString> Roots;
    std::vector<QString> Children;
  };
  // In the case-sensitive runs 'X' sorts before 'a' because upper-case code units are smaller;
  // with IgnoreCase it falls between 'a' and 'y'. The roots come out the same either way.
  for (const TCase& Case : {TCase{true, false, {"A", "b", "c"}, {"X", "a", "y"}},
                            TCase{false, false, {"c", "b", "A"}, {"y", "a", "X"}},
                            TCase{true, true, {"A", "b", "c"}, {"a", "X", "y"}}}) {
    Tree->Sort(Case.Ascending, Case.IgnoreCase);
    EXPECT_EQ(Texts(Tree->Roots()), Case.Roots);
    EXPECT_EQ(Texts(B->Children()), Case.Children);
    // Sorting also renumbers the brother indices to match the new positions.
    for (int I = 0; I < B->Count(); ++I) EXPECT_EQ(B->Children()[I]->BrotherIndex(), I);
  }
  // The handler alone decides: here, by text length then reversed text.
  Tree->AddRoot("aa");
  // Compare is the length of N2 minus the length of N1, so longer texts come first; on a tie, N2
  // is compared with N1, which reverses text order. Tracing it: "aa" (length 2) leads, then the
  // length-1 texts descend: "c", "b", "A".
  Tree->OnSortCompare = [](TTreeNodeShape* N1, TTreeNodeShape* N2, int& Compare) {
    Compare = int(N2->SimpleText().size() - N1->SimpleText().size());
    if (Compare == 0) Compare = N2->SimpleText().compare(N1->SimpleText());
  };
  // The flags have no effect while the handler is set.
  Tree->Sort(true, true);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"aa", "c", "b", "A"}));
}

TEST_F(TreeStructureTest, CollapsingMovesASingleSelectionUpToTheCollapsedShape) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Child = Root->AddChild("child");
  TTreeNodeShape* Grandchild = Child->AddChild("grandchild");
  // Everything is expanded first so the grandchild is visible when it is selected.
  Tree->FullExpandCollapse(true);
  Grandchild->SetSelected(true);
  // With single selection, collapsing Root hands the hidden grandchild's selection to Root.
  Root->SetExpanded(false);
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), std::vector<QString>{"root"});
  EXPECT_FALSE(Child->Visible());
  EXPECT_FALSE(Grandchild->Visible());
}

TEST_F(TreeStructureTest, CollapsingWithoutSingleSelectionAddsTheAncestors) {
  // Multiple selection is switched on, so collapsing adds to the selection instead of moving it.
  Tree->SetSingleSelection(false);
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Child = Root->AddChild("child");
  Child->AddChild("grandchild")->SetSelected(true);
  Tree->FullExpandCollapse(true);
  Root->SetExpanded(false);
  // The hidden selected shape stays selected, and its ancestors are appended from the nearest up
  // to the collapsed one.
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), (std::vector<QString>{"grandchild", "child", "root"}));
}

TEST_F(TreeStructureTest, TheExpandingHandlerCanChangeTheNewStateAndEventsComeInOrder) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->AddChild("a");
  Root->AddChild("b")->AddChild("hidden");
  std::vector<std::string> Events;
  bool Refuse = false;
  // When Refuse is set, the handler turns the requested state into its opposite.
  Tree->OnExpandingCollapsing = [&](TTreeNodeShape* S, bool& Expand) {
    Events.push_back((Expand ? "expanding " : "collapsing ") + S->SimpleText().toStdString());
    if (Refuse) Expand = !Expand;
  };
  Tree->OnExpandedCollapsed = [&](TTreeNodeShape* S) {
    Events.push_back("done " + S->SimpleText().toStdString());
  };
  // Expanding returns 2 here, as many as Root has direct children.
  EXPECT_EQ(Tree->ExpandCollapse(Root, true), 2);
  EXPECT_TRUE(Root->Expanded());
  Refuse = true;
  // The collapse is turned back into an expand, so nothing changes and 0 is returned; the event
  // log shows the done notification still follows.
  EXPECT_EQ(Tree->ExpandCollapse(Root, false), 0);
  EXPECT_TRUE(Root->Expanded());
  EXPECT_EQ(Events,
            (std::vector<std::string>{"expanding root", "done root", "collapsing root", "done root"}));
}

TEST_F(TreeStructureTest, FullExpandCollapseReachesEveryLevel) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* Leaf = Root->AddChild("a")->AddChild("b");
  // A full expand opens every level, so the leaf two levels down becomes visible.
  Tree->FullExpandCollapse(true);
  EXPECT_TRUE(Leaf->Visible());
  EXPECT_TRUE(Leaf->Parent()->Expanded());
  // A full collapse closes Root as well, which hides the leaf again.
  Tree->FullExpandCollapse(false);
  EXPECT_FALSE(Leaf->Visible());
  EXPECT_FALSE(Root->Expanded());
}

TEST_F(TreeStructureTest, CollapsingHidesTheSelectedConnectionAndDeselectsIt) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->AddChild("a");
  Root->SetExpanded(true);
  // The selected connection is the only one, from Root to a.
  Tree->SelectConnection(Tree->Connections()[0]);
  Root->SetExpanded(false);
  // Collapsing Root hides that connection, and the tree no longer reports it as selected.
  EXPECT_EQ(Tree->Connections().Selected(), nullptr);
}

}  // namespace
}  // namespace kiv::test
