// The selection list: a shape is listed exactly when its Selected flag is
// set, in selection order, with one event per change.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

// Four roots, a to d, with every select or deselect event logged as "+" or "-" followed by the
// shape's text.
class TreeSelectionTest : public CoreTest {
 protected:
  TreeSelectionTest() {
    for (const char* Text : {"a", "b", "c", "d"}) Shapes.push_back(Tree->AddRoot(Text));
    Tree->OnSelectShape = [this](TTreeNodeShape* S) { Events.push_back("+" + S->SimpleText()); };
    Tree->OnUnSelectShape = [this](TTreeNodeShape* S) { Events.push_back("-" + S->SimpleText()); };
  }

  // Events is cleared after the flags are set, so each test sees only the events of the step it
  // checks.
  void Select(std::initializer_list<int> Indexes) {
    for (int I : Indexes) Shapes[std::size_t(I)]->SetSelected(true);
    Events.clear();
  }

  // Every shape of the tree is listed exactly when flagged.
  void ExpectListMatchesFlags() const {
    const TSelectedShapeList& Selection = Tree->Selected();
    int Flagged = 0;
    for (int I = 0; I < Tree->Shapes().Count(); ++I) {
      TTreeNodeShape* Shape = Tree->Shapes()[I];
      EXPECT_EQ(Shape->Selected(), Selection.Shapes().IndexOf(Shape) >= 0)
          << Shape->SimpleText().toStdString();
      Flagged += Shape->Selected() ? 1 : 0;
    }
    EXPECT_EQ(Flagged, Selection.Count());
  }

  std::vector<TTreeNodeShape*> Shapes;
  std::vector<QString> Events;
};

// Designing is already false, so setting it false again, directly or through Assign, changes
// nothing and keeps both selected shapes without events.
TEST_F(TreeSelectionTest, OnlyLeavingDesignModeClearsTheSelection) {
  Tree->SetSingleSelection(false);
  Select({1, 2});
  // Already false: an Assign from another tree sets it false again.
  Tree->SetDesigning(false);
  TTree Other(nullptr);
  Other.SetSingleSelection(false);
  Tree->Assign(Other);
  EXPECT_EQ(Tree->Selected().Count(), 2);
  EXPECT_TRUE(Events.empty());
  // Only a true-to-false change clears the selection, with one event for each of the two shapes.
  Tree->SetDesigning(true);
  Tree->SetDesigning(false);
  EXPECT_EQ(Tree->Selected().Count(), 0);
  EXPECT_EQ(Events.size(), 2u);
}

// Deselecting a twice gives only one event; the list keeps selection order minus a, and First is
// c, the earliest still selected.
TEST_F(TreeSelectionTest, SelectingAppendsInOrderAndDeselectingRemoves) {
  Tree->SetSingleSelection(false);
  Shapes[2]->SetSelected(true);
  Shapes[0]->SetSelected(true);
  Shapes[1]->SetSelected(true);
  Shapes[0]->SetSelected(false);
  Shapes[0]->SetSelected(false);
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), (std::vector<QString>{"c", "b"}));
  EXPECT_EQ(Events, (std::vector<QString>{"+c", "+a", "+b", "-a"}));
  EXPECT_EQ(Tree->Selected().First(), Shapes[2]);
  ExpectListMatchesFlags();
}

// Even with single selection on by default, all three set flags stay listed, and Clear deselects
// them in list order: d, b, c.
TEST_F(TreeSelectionTest, ClearDeselectsInListOrderWithOneEventEach) {
  Select({3, 1, 2});
  Tree->Selected().Clear();
  EXPECT_EQ(Events, (std::vector<QString>{"-d", "-b", "-c"}));
  EXPECT_EQ(Tree->Selected().Count(), 0);
  ExpectListMatchesFlags();
}

// Switching single selection on keeps the first listed shape, c, and deselects the rest in list
// order.
TEST_F(TreeSelectionTest, SingleSelectionKeepsTheFirstSelectedShape) {
  Tree->SetSingleSelection(false);
  Select({2, 0, 3});
  Tree->SetSingleSelection(true);
  EXPECT_EQ(Events, (std::vector<QString>{"-a", "-d"}));
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), (std::vector<QString>{"c"}));
  ExpectListMatchesFlags();
}

// Only the first event acts: deselecting b logs "-b", deleting c removes it without an event, and
// selecting d logs "+d".
TEST_F(TreeSelectionTest, HandlersThatChangeTheSelectionDuringAClearAreHonoured) {
  Select({0, 1, 2});
  // Deselecting a later shape, deleting another and selecting a new one,
  // all from the first event.
  bool Once = true;
  Tree->OnUnSelectShape = [&](TTreeNodeShape* S) {
    Events.push_back("-" + S->SimpleText());
    if (!std::exchange(Once, false)) return;
    Shapes[1]->SetSelected(false);
    delete Shapes[2];
    Shapes[3]->SetSelected(true);
  };
  // Clear then goes on with the changed list, deselects d as well, and ends empty with three
  // shapes left.
  Tree->Selected().Clear();
  EXPECT_EQ(Events, (std::vector<QString>{"-a", "-b", "+d", "-d"}));
  EXPECT_EQ(Tree->Selected().Count(), 0);
  EXPECT_EQ(Tree->Shapes().Count(), 3);
}

// Destroying a selected shape, or removing it with DeleteShape, drops it from the list silently,
// and a later Clear fires nothing either.
TEST_F(TreeSelectionTest, DeletingOrClearingShapesKeepsTheListInStep) {
  Select({0, 1, 2});
  delete Shapes[1];
  EXPECT_EQ(Events, std::vector<QString>{}) << "a destroyed shape leaves without an event";
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), (std::vector<QString>{"a", "c"}));
  ExpectListMatchesFlags();
  Tree->DeleteShape(Shapes[0]);
  EXPECT_EQ(Texts(Tree->Selected().Shapes()), (std::vector<QString>{"c"}));
  Tree->Clear();
  EXPECT_EQ(Tree->Selected().Count(), 0);
  EXPECT_EQ(Events, std::vector<QString>{});
}

// A selected connection and an active edit, so selecting a shape has to end both before its own
// event.
TEST_F(TreeSelectionTest, SelectingAShapeDeselectsTheConnectionAndEndsAnEdit) {
  TTreeNodeShape* Child = Shapes[0]->AddChild("child");
  TTreeConnection* Link = Tree->Connections()[0];
  Tree->SelectConnection(Link);
  Tree->BeginEditing(Shapes[1]);
  std::vector<std::string> Order;
  Tree->OnUnSelectConnection = [&](TTreeConnection*) { Order.push_back("unselect connection"); };
  Tree->OnStopEditing = [&](TTreeNodeShape* S) {
    Order.push_back("stop editing " + S->SimpleText().toStdString());
  };
  Tree->OnSelectShape = [&](TTreeNodeShape* S) {
    Order.push_back("select " + S->SimpleText().toStdString());
  };
  // Order matters: the connection is deselected first, then the edit of b stops, and only then is
  // the child reported as selected.
  Child->SetSelected(true);
  EXPECT_EQ(Order, (std::vector<std::string>{"unselect connection", "stop editing b", "select child"}));
  EXPECT_EQ(Tree->Connections().Selected(), nullptr);
  EXPECT_FALSE(Tree->Editing());
}

// Selecting a connection deselects the selected shapes, each with its event, before the connection
// becomes the selected one.
TEST_F(TreeSelectionTest, SelectingAConnectionClearsTheShapes) {
  Shapes[0]->AddChild("child");
  Select({1});
  Tree->SelectConnection(Tree->Connections()[0]);
  EXPECT_EQ(Events, std::vector<QString>{"-b"});
  EXPECT_EQ(Tree->Connections().Selected(), Tree->Connections()[0]);
}

// In design mode with multiple selection, each select and each deselect asks for at least one
// repaint.
TEST_F(TreeSelectionTest, EveryChangeRepaintsAlsoWhenDesigning) {
  Tree->SetDesigning(true);
  Tree->SetSingleSelection(false);
  for (int Selected : {1, 2}) {
    SCOPED_TRACE(Selected);
    Tree->Repaints = 0;
    Shapes[std::size_t(Selected)]->SetSelected(true);
    EXPECT_GE(Tree->Repaints, 1);
  }
  Tree->Repaints = 0;
  Shapes[1]->SetSelected(false);
  EXPECT_GE(Tree->Repaints, 1);
}

// Leaving design mode deselects whatever was selected while designing, with one event per shape.
TEST_F(TreeSelectionTest, LeavingDesigningModeClearsTheSelection) {
  Tree->SetDesigning(true);
  Select({0});
  Tree->SetDesigning(false);
  EXPECT_EQ(Events, std::vector<QString>{"-a"});
}

// With nothing selected, Text is empty and SetText does nothing; SelectAll selects in Shapes
// order, and SetText then writes to the first selected shape.
TEST_F(TreeSelectionTest, SelectAllAndTextOfTheFirstShape) {
  Tree->SetSingleSelection(false);
  EXPECT_EQ(Tree->Selected().Text(), QString());
  Tree->Selected().SetText("ignored");
  Tree->Selected().SelectAll();
  EXPECT_EQ(Events, (std::vector<QString>{"+a", "+b", "+c", "+d"}));
  Tree->Selected().SetText("first");
  EXPECT_EQ(Shapes[0]->SimpleText(), "first");
  EXPECT_EQ(Tree->Selected().Text(), "first");
}

}  // namespace
}  // namespace kiv::test
