// Clearing the tree and destroying shapes: events see only live elements and
// no state of the tree keeps pointing at a shape that is gone.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

using TreeClearTest = CoreTest;

// A selected child and a selected connection, plus non-zero 3D offsets, so Clear has a connection
// to deselect and offsets to reset.
TEST_F(TreeClearTest, TheConnectionIsDeselectedWhileEveryElementStillExists) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->AddChild("child")->SetSelected(true);
  Tree->View3DOptions().SetHorizOffset(30);
  Tree->View3DOptions().SetVertOffset(-4);
  Tree->SelectConnection(Tree->Connections()[0]);
  int ShapeEvents = 0;
  std::vector<QString> Seen;
  Tree->OnUnSelectShape = [&](TTreeNodeShape*) { ++ShapeEvents; };
  // The handler runs during Clear, and finding the connection's source still at index 0 of Shapes
  // shows the shapes are removed only after the event.
  Tree->OnUnSelectConnection = [&](TTreeConnection* C) {
    // Both ends are still listed, so still alive.
    EXPECT_EQ(Tree->Shapes().IndexOf(C->FromShape()), 0);
    Seen.push_back(C->FromShape()->SimpleText() + ">" + C->ToShape()->SimpleText());
  };
  int Scrolls = 0;
  Tree->OnScroll = [&](TCustomKivPanel*) { ++Scrolls; };
  // Clear reports one connection deselection, none for the selected child shape, and at least one
  // scroll as the offsets return to zero.
  Tree->Clear();
  EXPECT_EQ(Seen, std::vector<QString>{"root>child"});
  EXPECT_EQ(ShapeEvents, 0);
  EXPECT_GE(Scrolls, 1);
  EXPECT_EQ(Tree->View3DOptions().HorizOffset(), 0);
  EXPECT_EQ(Tree->View3DOptions().VertOffset(), 0);
  // All three lists end empty, each with a capacity of 100, and repainting is on again with the
  // Clearing flag down.
  EXPECT_EQ(Tree->Shapes().Count() + Tree->Roots().Count() + Tree->Connections().Count(), 0);
  for (const TTreeList* List :
       {static_cast<const TTreeList*>(&Tree->Shapes()), static_cast<const TTreeList*>(&Tree->Roots()),
        static_cast<const TTreeList*>(&Tree->Connections())})
    EXPECT_EQ(List->Capacity(), 100);
  EXPECT_TRUE(Tree->AutoRepaint());
  EXPECT_FALSE(Tree->Clearing());
}

// An active edit plus drag, resize and connect state all pointing at the one shape, so Clear has
// to reset each of them.
TEST_F(TreeClearTest, AnActiveEditEndsBeforeTheShapesGo) {
  TTreeNodeShape* Shape = Tree->AddRoot("edited");
  Tree->BeginEditing(Shape);
  Tree->MouseState().Dragged = Shape;
  Tree->MouseState().Resizing = rcLeftTop;
  Tree->MouseState().Shape1 = Shape;
  Tree->MouseState().Connecting = true;
  std::vector<QString> Stopped;
  Tree->OnStopEditing = [&](TTreeNodeShape* S) { Stopped.push_back(S->SimpleText()); };
  // The edit is stopped with a single OnStopEditing that can still read the shape's text, so the
  // event comes before the shape is destroyed.
  Tree->Clear();
  EXPECT_EQ(Stopped, std::vector<QString>{"edited"});
  EXPECT_FALSE(Tree->Editing());
  EXPECT_EQ(Tree->EditShape(), nullptr);
  EXPECT_EQ(Tree->Dragged(), nullptr);
  EXPECT_EQ(Tree->Resizing(), rcNone);
  EXPECT_EQ(Tree->ConnectingShape1(), nullptr);
  EXPECT_FALSE(Tree->Connecting());
}

// Dragged and Shape1 point at Kept while the edit and Shape2 point at Gone, so deleting Gone shows
// which fields are reset.
TEST_F(TreeClearTest, DestroyingAShapeResetsOnlyTheFieldsThatPointAtIt) {
  TTreeNodeShape* Gone = Tree->AddRoot("gone");
  TTreeNodeShape* Kept = Tree->AddRoot("kept");
  Tree->BeginEditing(Gone);
  Tree->MouseState().Dragged = Kept;
  Tree->MouseState().Resizing = rcRight;
  Tree->MouseState().Shape1 = Kept;
  Tree->MouseState().Shape2 = Gone;
  Tree->MouseState().Connecting = true;
  int Stopped = 0;
  Tree->OnStopEditing = [&](TTreeNodeShape*) { ++Stopped; };
  // Deleting the edited shape ends the edit without an event, unlike Clear; the drag and resize on
  // Kept survive, but the connecting state is dropped as a whole, Shape1 included, because Shape2
  // was Gone.
  delete Gone;
  EXPECT_FALSE(Tree->Editing());
  EXPECT_EQ(Tree->EditShape(), nullptr);
  EXPECT_EQ(Stopped, 0) << "no event names a shape being destroyed";
  EXPECT_EQ(Tree->Dragged(), Kept);
  EXPECT_EQ(Tree->Resizing(), rcRight);
  EXPECT_EQ(Tree->ConnectingShape1(), nullptr);
  EXPECT_EQ(Tree->ConnectingShape2(), nullptr);
  EXPECT_FALSE(Tree->Connecting());
  // Once Kept is gone too, the drag and resize state pointing at it is reset, and ConnHandle reads
  // -1.
  delete Kept;
  EXPECT_EQ(Tree->Dragged(), nullptr);
  EXPECT_EQ(Tree->Resizing(), rcNone);
  EXPECT_EQ(Tree->ConnHandle(), -1);
}

// The doomed tree is ownerless and heap-allocated, so delete runs its destructor directly with a
// connection still selected.
TEST_F(TreeClearTest, DestroyingTheTreeFiresNoDeselection) {
  auto* Doomed = new TTree(nullptr);
  TTreeNodeShape* Root = Doomed->AddRoot("r");
  Root->AddChild("c");
  Doomed->SelectConnection(Doomed->Connections()[0]);
  int Events = 0;
  Doomed->OnUnSelectConnection = [&](TTreeConnection*) { ++Events; };
  delete Doomed;
  EXPECT_EQ(Events, 0);
}

// With NoOwnerShapes off, the form owns both shapes and the connection, giving four components in
// all.
TEST_F(TreeClearTest, ShapesOwnedByTheFormLeaveItWhenCleared) {
  Tree->SetNoOwnerShapes(false);
  Tree->AddRoot("a")->AddChild("b");
  EXPECT_EQ(Form->ComponentCount(), 4);  // the tree, two shapes, one connection
  // Clear destroys all three, leaving only the tree, and their names are released, so numbering
  // starts again at 1.
  Tree->Clear();
  EXPECT_EQ(Form->ComponentCount(), 1);
  EXPECT_EQ(Tree->AddRoot("again")->Name(), "TreeNodeShape1");
}

}  // namespace
}  // namespace kiv::test
