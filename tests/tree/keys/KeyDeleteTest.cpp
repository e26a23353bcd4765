// Deleting the selection with the Delete key: the switches that forbid it,
// the shape selected afterwards, and what goes with a deleted shape.
#include "KeysFixture.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

struct TSwitchCase {
  const char* Name;
  bool ReadOnly;
  bool AllowDelete;
  bool Deleted;
};

class DeleteSwitches : public KeysTest, public ::testing::WithParamInterface<TSwitchCase> {};

// Only the Allowed case deletes. A read-only tree blocks deletion even when AllowDelete is set.
TEST_P(DeleteSwitches, DeleteOnlyWhenAllowedAndWritable) {
  const TSwitchCase& C = GetParam();
  Tree.AddRoot("A");
  Tree.AddRoot("B");
  Tree.SetReadOnly(C.ReadOnly);
  Tree.SetAllowDelete(C.AllowDelete);
  Select({"A"});
  Press(Qt::Key_Delete);
  const std::vector<std::string> Left =
      C.Deleted ? std::vector<std::string>{"B"} : std::vector<std::string>{"A", "B"};
  EXPECT_EQ(Texts(Tree.Shapes()), Left);
}

INSTANTIATE_TEST_SUITE_P(Switches, DeleteSwitches,
                         ::testing::Values(TSwitchCase{"Allowed", false, true, true},
                                           TSwitchCase{"ReadOnly", true, true, false},
                                           TSwitchCase{"NotAllowed", false, false, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TAfterCase {
  const char* Name;
  std::vector<const char*> Selected;  // the first one decides
  const char* After;                  // none when null
};

// P (P1, P2, P3 (Q)), R1, R2, R3, R4; every shape is shown.
class DeleteSelects : public KeysTest, public ::testing::WithParamInterface<TAfterCase> {
 protected:
  // P3 is expanded after Q is added, so Q is shown along with P's children.
  DeleteSelects() {
    TTreeNodeShape* P = Tree.AddRoot("P");
    for (const char* Text : {"P1", "P2", "P3"}) P->AddChild(Text);
    Find("P3")->AddChild("Q");
    for (const char* Text : {"R1", "R2", "R3", "R4"}) Tree.AddRoot(Text);
    P->SetExpanded(true);
    Find("P3")->SetExpanded(true);
  }
};

TEST_P(DeleteSelects, TheNeighbourOfTheFirstSelectedShape) {
  const TAfterCase& C = GetParam();
  // Multi-selection allows several shapes to be selected. One key press must raise OnDeletedShapes
  // exactly once, however many shapes it removes.
  Tree.SetSingleSelection(false);
  Tree.Selected().Clear();
  for (const char* Text : C.Selected) Find(Text)->SetSelected(true);
  int Deleted = 0;
  Tree.OnDeletedShapes = [&](TCustomTree*) { ++Deleted; };
  Press(Qt::Key_Delete);
  for (const char* Text : C.Selected) EXPECT_EQ(Find(Text), nullptr) << Text;
  EXPECT_EQ(SelectedTexts(), C.After ? std::vector<std::string>{C.After} : std::vector<std::string>{});
  EXPECT_EQ(Deleted, 1);
}

// R3 is selected first, and R2 before it is deleted too, so R1 is chosen. P has no previous root,
// and the next root R1 also goes, so R2 is chosen. P2's next brother P3 goes along with P, so
// nothing is selected.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteSelects,
                         ::testing::Values(TAfterCase{"NextBrother", {"P2"}, "P3"},
                                           TAfterCase{"LastChildTakesThePrevious", {"P3"}, "P2"},
                                           TAfterCase{"OnlyChildTakesTheParent", {"Q"}, "P3"},
                                           TAfterCase{"RootTakesThePreviousRoot", {"R2"}, "R1"},
                                           TAfterCase{"SelectedRootsAreSkipped", {"R3", "R2"}, "R1"},
                                           TAfterCase{"ThenTheNextRoot", {"P", "R1"}, "R2"},
                                           TAfterCase{"AChosenShapeThatGoesToo", {"P2", "P"}, nullptr}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KeysTest, ARefusalLeavesEverything) {
  Tree.AddRoot("A");
  Select({"A"});
  // Refusing in OnDeletingShapes keeps the shapes and the selection, and OnDeletedShapes is never
  // raised.
  Tree.OnDeletingShapes = [](TSelectedShapeList*, bool& Allow) { Allow = false; };
  int Deleted = 0;
  Tree.OnDeletedShapes = [&](TCustomTree*) { ++Deleted; };
  Press(Qt::Key_Delete);
  EXPECT_EQ(Texts(Tree.Shapes()), std::vector<std::string>{"A"});
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"A"});
  EXPECT_EQ(Deleted, 0);
}

TEST_F(KeysTest, TypedCharactersAreNoKeys) {
  Tree.AddRoot("A");
  Select({"A"});
  // Typed characters must neither delete the shape nor open the text editor.
  QTest::keyClicks(Widget(), ".q");  // "." has code 46 (Delete), "q" 113 (F2)
  EXPECT_EQ(Texts(Tree.Shapes()), std::vector<std::string>{"A"});
  EXPECT_FALSE(Tree.Editing());
}

TEST_F(KeysTest, ASelectedShapeInsideASelectedSubTreeGoesOnce) {
  Tree.SetSingleSelection(false);
  TTreeNodeShape* Top = Tree.AddRoot("Top");
  TTreeNodeShape* Kept = Tree.AddRoot("Kept");
  TTreeNodeShape* Child = Top->AddChild("Child");
  Child->AddChild("Grandchild");
  // Links run both ways between Kept and Child, so deleting Child must clear them on both sides.
  Kept->AddConnection(Child);
  Child->AddConnection(Kept);
  // Child lies inside Top's subtree, so Top, Child and Grandchild must each be removed once,
  // leaving only Kept.
  Select({"Child", "Top"});
  Press(Qt::Key_Delete);
  EXPECT_EQ(Texts(Tree.Shapes()), std::vector<std::string>{"Kept"});
  EXPECT_EQ(Texts(Tree.Roots()), std::vector<std::string>{"Kept"});
  EXPECT_EQ(Tree.Connections().Count(), 0);
  EXPECT_EQ(Kept->Connections().Count(), 0);
  EXPECT_EQ(Kept->ParentsIfAny() ? Kept->ParentsIfAny()->Count() : 0, 0);
  EXPECT_EQ(Kept->SingleParentLink(), nullptr);
  // What is left still works: a new child is linked as usual.
  Kept->AddChild("New");
  EXPECT_EQ(Tree.Connections().Count(), 1);
}

TEST_F(KeysTest, DeletingChildrenRenumbersTheOnesThatStay) {
  Tree.SetSingleSelection(false);
  TTreeNodeShape* Parent = Tree.AddRoot("Parent");
  for (const char* Text : {"C0", "C1", "C2", "C3", "C4"}) Parent->AddChild(Text);
  Select({"C1", "C3"});
  // Deleting directly, without a key, still renumbers C0, C2 and C4 as 0, 1 and 2. It keeps their
  // three parent links and selects C2, the brother after C1.
  Tree.Selected().Delete();
  EXPECT_EQ(Texts(Parent->Children()), (std::vector<std::string>{"C0", "C2", "C4"}));
  for (int I = 0; I < Parent->Count(); ++I) EXPECT_EQ(Parent->Children()[I]->BrotherIndex(), I);
  EXPECT_EQ(Parent->Connections().Count(), 3);
  EXPECT_EQ(Tree.Connections().Count(), 3);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"C2"});
}

}  // namespace
}  // namespace kiv::test
