// Creating, selecting and destroying connections, and their links to the
// nodes and the tree.
#include <string>
#include <vector>

#include "ConnectionFixture.h"

namespace kiv::test {
namespace {

using ConnectionLinks = ConnectionFixture;

// AddConnection links the connection to both shapes and the tree, names it from the two shape
// names joined by an underscore, and puts it first in the tree's list. B gets A as its single
// parent, OnNewConnection fires once, and the connection starts as csAuto with an empty point
// list.
TEST_F(ConnectionLinks, AddConnectionLinksBothEndsAndTheTree) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  std::vector<TTreeConnection*> New;
  // The handler only records each connection it is given, so the final check can require exactly
  // one event carrying C.
  Tree.OnNewConnection = [&](TCustomTree*, TTreeConnection* C) { New.push_back(C); };
  TTreeConnection* C = A->AddConnection(B);
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->FromShape(), A);
  EXPECT_EQ(C->ToShape(), B);
  EXPECT_EQ(C->Tree(), &Tree);
  EXPECT_EQ(C->Name(), A->Name() + "_" + B->Name());
  EXPECT_EQ(A->Connections().ToShape(B), C);
  EXPECT_EQ(Tree.Connections().IndexOf(C), 0);
  // With one parent, B keeps the link in SingleParentLink rather than in a parents list; the
  // second-parent test shows the switch to a list.
  EXPECT_EQ(B->SingleParentLink(), A);
  EXPECT_EQ(New, std::vector<TTreeConnection*>{C});
  EXPECT_EQ(C->Style(), csAuto);
  EXPECT_EQ(C->Points().Count(), 0);
}

// With SetAssignParent(true), a new connection copies its style from the first connection of the
// node it starts from, else from that node's parent's first connection. A node with neither keeps
// csAuto.
TEST_F(ConnectionLinks, WithAssignParentANewConnectionTakesTheStyleOfTheFirstOneNearby) {
  Tree.SetAssignParent(true);
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  Line(A, B, csCurve);
  // The node's own first connection, else its parent's.
  EXPECT_EQ(A->AddConnection(Box(200, 0))->Style(), csCurve);
  // Child has no connection of its own, so the style comes through its parent A, whose first
  // connection is the csCurve one.
  TTreeNodeShape* Child = A->AddChild("child");
  EXPECT_EQ(Child->AddConnection(B)->Style(), csCurve);
  // A fresh root has no connections and no parent to copy from, so the default csAuto stays.
  EXPECT_EQ(Box(300, 0)->AddConnection(B)->Style(), csAuto);
}

// Adding a connection to a shape that is already connected returns the existing object. Neither
// OnAddingConnection nor OnNewConnection fires, and the tree still holds one connection.
TEST_F(ConnectionLinks, AddConnectionToAConnectedShapeReturnsTheSameWithoutEvents) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  TTreeConnection* First = A->AddConnection(B);
  int Asked = 0, Added = 0;
  Tree.OnAddingConnection = [&](TTreeNodeShape*, TTreeNodeShape*, bool&) { ++Asked; };
  Tree.OnNewConnection = [&](TCustomTree*, TTreeConnection*) { ++Added; };
  EXPECT_EQ(A->AddConnection(B), First);
  EXPECT_EQ(Asked, 0);
  EXPECT_EQ(Added, 0);
  EXPECT_EQ(Tree.Connections().Count(), 1);
}

// OnAddingConnection receives the source and target and can veto by clearing Add.
// AddConnectionObject then returns nullptr, and no list or parent link keeps a trace.
TEST_F(ConnectionLinks, RefusedConnectionIsNotCreated) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  Tree.OnAddingConnection = [&](TTreeNodeShape* N1, TTreeNodeShape* N2, bool& Add) {
    EXPECT_EQ(N1, A);
    EXPECT_EQ(N2, B);
    Add = false;
  };
  // The fixture itself is passed as the object argument.
  EXPECT_EQ(A->AddConnectionObject(B, this), nullptr);
  EXPECT_EQ(Tree.Connections().Count(), 0);
  EXPECT_EQ(A->Connections().Count(), 0);
  EXPECT_EQ(B->SingleParentLink(), nullptr);
}

// A second parent moves Target's parents from the single link into a Parents list. SetFromShape
// then moves the connection out of B's list into A's and drops B from Target's parents.
TEST_F(ConnectionLinks, SecondParentMovesTheRecordIntoTheParentsList) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(0, 100);
  TTreeNodeShape* Target = Box(100, 50);
  A->AddConnection(Target);
  TTreeConnection* FromB = B->AddConnection(Target);
  ASSERT_NE(Target->ParentsIfAny(), nullptr);
  EXPECT_EQ(Target->Parents().Count(), 2);
  FromB->SetFromShape(A);  // a second connection from A now
  EXPECT_EQ(B->Connections().Count(), 0);
  EXPECT_EQ(A->Connections().Count(), 2);
  // IndexOf gives -1 for a shape that is not in the list.
  EXPECT_EQ(Target->Parents().IndexOf(B), -1);
  // Retargeting to B, which has no other parent, gives it A as its single parent link.
  FromB->SetToShape(B);
  EXPECT_EQ(B->SingleParentLink(), A);
}

// Selecting C2 while C1 is selected fires C1's unselect between the two select events, in exactly
// that order.
TEST_F(ConnectionLinks, SelectingAnotherConnectionUnselectsTheFirst) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeConnection* C1 = A->AddConnection(Box(100, 0));
  TTreeConnection* C2 = A->AddConnection(Box(200, 0));
  std::vector<std::string> Log;
  Tree.OnSelectConnection = [&](TTreeConnection* C) { Log.push_back("select " + C->Name()); };
  Tree.OnUnSelectConnection = [&](TTreeConnection* C) { Log.push_back("unselect " + C->Name()); };
  Tree.Connections().SetSelected(C1);
  Tree.Connections().SetSelected(C2);
  EXPECT_EQ(Log, (std::vector<std::string>{"select " + C1->Name(), "unselect " + C1->Name(),
                                           "select " + C2->Name()}));
}

// Deleting the object directly asks OnDeleting once but ignores its refusal. The connection still
// leaves the tree's list, the selection, A's list and B's parent link.
TEST_F(ConnectionLinks, DestroyedConnectionLeavesEveryListEvenWhenDeletionIsRefused) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  TTreeConnection* C = A->AddConnection(B);
  Tree.Connections().SetSelected(C);
  int Asked = 0;
  Tree.Connections().OnDeleting = [&](TTreeConnection*, bool& Allow) {
    ++Asked;
    Allow = false;
  };
  delete C;
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(Tree.Connections().Count(), 0);
  EXPECT_EQ(Tree.Connections().Selected(), nullptr);
  EXPECT_EQ(A->Connections().Count(), 0);
  EXPECT_EQ(B->SingleParentLink(), nullptr);
}

// DeleteShape on the target also removes its incoming connection from the tree and from the
// source's list.
TEST_F(ConnectionLinks, DeletingTheTargetDestroysTheConnection) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  A->AddConnection(B);
  Tree.DeleteShape(B);
  EXPECT_EQ(Tree.Connections().Count(), 0);
  EXPECT_EQ(A->Connections().Count(), 0);
}

// SetTree moves the connection from one tree's list into the other's. Moving it back leaves the
// local Other empty before it goes out of scope.
TEST_F(ConnectionLinks, MovingToAnotherTreeMovesBetweenTheLists) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeConnection* C = A->AddConnection(Box(100, 0));
  TTree Other(nullptr);
  C->SetTree(&Other);
  EXPECT_EQ(Tree.Connections().Count(), 0);
  EXPECT_EQ(Other.Connections().IndexOf(C), 0);
  C->SetTree(&Tree);
  EXPECT_EQ(Other.Connections().Count(), 0);
}

// Assign copies style, arrows, border and text from Source, but C keeps its own target and point
// list.
TEST_F(ConnectionLinks, AssignCopiesFormatAndStyleButNotEndsOrPoints) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeConnection* Source = Line(A, Box(100, 0), csCurve);
  Source->ArrowTo().SetSize(12);
  Source->Border().SetColor(0xFFFF0000);
  Source->SetSimpleText("label");
  TTreeConnection* Dest = Line(A, Box(0, 100), csLine);
  Dest->ArrowFrom();  // removed, as the source has none
  Dest->Assign(*Source);
  EXPECT_EQ(Dest->Style(), csCurve);
  // Dest's style becomes csCurve, but it keeps the two points of its csLine route rather than the
  // four that SetStyle(csCurve) builds.
  EXPECT_EQ(Dest->Points().Count(), 2);
  EXPECT_EQ(Dest->ArrowTo().Size(), 12);
  EXPECT_EQ(Dest->ArrowFromIfAny(), nullptr);
  EXPECT_EQ(Dest->Border().Color(), 0xFFFF0000);
  EXPECT_EQ(Dest->SimpleText(), "label");
  EXPECT_NE(Dest->ToShape(), Source->ToShape());
}

// Changes to the tree's template connection show up in connections created afterwards. The
// untouched fields show the template's defaults: no arrow at the start, a solid arrow at the end,
// a dotted border and an invisible format.
TEST_F(ConnectionLinks, NewPartsStartFromTheTemplateConnection) {
  TTreeConnection& Template = Tree.GlobalFormat().Connection();
  Template.ArrowTo().SetSize(12);
  Template.Border().SetColor(0xFF00FF00);
  TTreeConnection* C = Box(0, 0)->AddConnection(Box(100, 0));
  EXPECT_EQ(C->ArrowTo().Size(), 12);
  EXPECT_EQ(C->Border().Color(), 0xFF00FF00);
  EXPECT_EQ(C->ArrowFrom().Style(), casNone);
  EXPECT_EQ(C->ArrowTo().Style(), casSolid);
  EXPECT_EQ(C->Border().Style(), psDot);
  EXPECT_FALSE(C->Format().Visible());
}

// Visible needs both ends present and shown. A connection with only a source is not visible, yet
// Draw still reports true.
TEST_F(ConnectionLinks, VisibleNeedsBothEndsShown) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  TTreeConnection* C = A->AddConnection(B);
  EXPECT_TRUE(C->Visible());
  B->Hide();
  EXPECT_FALSE(C->Visible());
  TTreeConnection Loose(nullptr);
  Loose.SetFromShape(A);
  EXPECT_FALSE(Loose.Visible());
  EXPECT_TRUE(Loose.Draw());
  // This unlinks A before the local Loose goes out of scope.
  Loose.SetFromShape(nullptr);
}

}  // namespace
}  // namespace kiv::test
