// Dragging a shape with the mouse into the platform's drag and dropping it
// through Qt's drop events on a tree's widget:
// onto the shape under the drop point, onto the background, onto itself or a
// descendant, and into another tree with its sub-tree and the connections
// inside it.
#include <QMimeData>

#include "InputFixture.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "platform/ControlDragData.h"
#include "platform/KivControlWidget.h"

namespace kiv::test {
namespace {

class DragDropTest : public InputTest {
 protected:
  DragDropTest() {
    Tree->DragAndDrop().SetAutomatic(true);
    Target = AddBox(20, 20, 80, 60);
    Dragged = AddBox(200, 100, 260, 140);
    Child = AddBox(200, 200, 260, 220, Dragged);
    Dragged->SetExpanded(true);
    Paint();
    Tree->OnDragDropShape = [this](TCustomTree*, TTreeNodeShape* D, TTreeNodeShape* T) {
      Drops.push_back({D, T});
    };
  }

  // A press marks the shape; the platform's drag then crosses Into's widget
  // to Where and drops there, as Qt delivers it, or ends nowhere. Returns
  // whether the widget took the drop.
  bool DragTo(TCustomTree& Into, QPoint From, std::optional<QPoint> Where) {
    Mouse.Press(From);
    TControlDragData Data(static_cast<TKivControlWidget*>(Tree->Widget()));
    const bool Dropped = Where && DeliverDrop(Into, Data, *Where);
    Tree->DragEnd();
    Mouse.Release(From);
    return Dropped;
  }

  TTreeNodeShape* Target;
  TTreeNodeShape* Dragged;
  TTreeNodeShape* Child;
  std::vector<std::pair<TTreeNodeShape*, TTreeNodeShape*>> Drops;
};

// A left drag of the shape, as mouse events on the tree's widget, hands it
// to the platform's drag (which ends at once on the offscreen platform, with
// no drop): the drag's end is reported, and the shape stays where it was.
TEST_F(DragDropTest, ALeftDragOfTheShapeStartsThePlatformDrag) {
  int DragEnds = 0;
  Tree->OnDragEnd = [&](TKivControl*) { ++DragEnds; };
  Mouse.Press({230, 120});
  Mouse.Move({240, 135});  // beyond the platform's drag distance
  EXPECT_EQ(DragEnds, 1);
  EXPECT_EQ(Dragged->Parent(), nullptr);
  // The drag's end unmarks the shape: moving on with the button still held
  // starts no second drag.
  EXPECT_EQ(Tree->Dragged(), nullptr);
  Mouse.Move({260, 160});
  EXPECT_EQ(DragEnds, 1);
}

TEST_F(DragDropTest, AWobbleShorterThanTheDragDistanceIsNoDrag) {
  int DragEnds = 0;
  Tree->OnDragEnd = [&](TKivControl*) { ++DragEnds; };
  Mouse.Press({230, 120});
  Mouse.Move({231, 121});
  Mouse.Release({231, 121});
  EXPECT_EQ(DragEnds, 0);
  EXPECT_EQ(Dragged->Parent(), nullptr);
  EXPECT_TRUE(Dragged->Selected()) << "it was a click";
}

TEST_F(DragDropTest, TheShapeUnderTheDropPointTakesIt) {
  EXPECT_TRUE(DragTo(*Tree, {230, 120}, QPoint(50, 40)));
  EXPECT_EQ(Dragged->Parent(), Target);
  ASSERT_NE(Target->ConnectionsIfAny(), nullptr);
  EXPECT_NE(Target->Connections().ToShape(Dragged), nullptr);
  EXPECT_TRUE(Target->Expanded());
  EXPECT_EQ(Drops, (std::vector<std::pair<TTreeNodeShape*, TTreeNodeShape*>>{{Dragged, Target}}));
  EXPECT_EQ(Tree->Dragged(), nullptr);
}

TEST_F(DragDropTest, AChildKeepsItsLinkWhichNowStartsAtTheTarget) {
  TTreeConnection* Link = Dragged->Connections().ToShape(Child);
  ASSERT_NE(Link, nullptr);
  DragTo(*Tree, {230, 210}, QPoint(50, 40));
  EXPECT_EQ(Child->Parent(), Target);
  EXPECT_EQ(Link->FromShape(), Target);
  EXPECT_EQ(Tree->Connections().Count(), 1);
}

TEST_F(DragDropTest, OntoItsOwnDescendantNothingMoves) {
  DragTo(*Tree, {230, 120}, QPoint(230, 210));
  EXPECT_EQ(Dragged->Parent(), nullptr);
  EXPECT_EQ(Child->Parent(), Dragged);
  EXPECT_TRUE(Drops.empty());
  EXPECT_EQ(Tree->Dragged(), nullptr);
}

TEST_F(DragDropTest, OnTheBackgroundAChildBecomesARoot) {
  DragTo(*Tree, {230, 210}, QPoint(350, 280));
  EXPECT_EQ(Child->Parent(), nullptr);
  EXPECT_GE(Tree->Roots().IndexOf(Child), 0);
  Tree->DragAndDrop().SetDragToRoot(false);
  TTreeNodeShape* Other = AddBox(300, 20, 340, 40, Target);
  Target->SetExpanded(true);
  Paint();
  DragTo(*Tree, {320, 30}, QPoint(350, 280));
  EXPECT_EQ(Other->Parent(), Target);
}

TEST_F(DragDropTest, ADragThatEndsNowhereMovesNothing) {
  DragTo(*Tree, {230, 210}, std::nullopt);
  EXPECT_EQ(Child->Parent(), Dragged);
  EXPECT_EQ(Tree->Dragged(), nullptr);
}

// Text dragged in from another program is no shape of this tree: the drop
// (which the tree offers to take, for its OnDragDrop) moves nothing, even
// with a shape of its own marked by a press.
TEST_F(DragDropTest, ADropFromElsewhereMovesNoShape) {
  Mouse.Press({230, 210});
  QMimeData Text;
  Text.setText(QStringLiteral("Child"));
  int Dropped = 0;
  Tree->OnDragDrop = [&](TKivControl*, const TDragObject& Drag, TPointF) {
    Dropped += Drag.Source == nullptr && Drag.Data->text() == QStringLiteral("Child");
  };
  EXPECT_TRUE(DeliverDrop(*Tree, Text, {50, 40}));
  EXPECT_EQ(Dropped, 1);
  Tree->DragEnd();
  Mouse.Release({230, 210});
  EXPECT_EQ(Child->Parent(), Dragged);
  EXPECT_TRUE(Drops.empty());
}

class TwoTreeTest : public DragDropTest {
 protected:
  TwoTreeTest() {
    Prepare(*Other);
    Other->Widget()->show();
    OtherTarget = AddBox(*Other, 40, 40, 100, 80);
    Paint(*Other);
  }
  std::unique_ptr<TDropTree> Other = std::make_unique<TDropTree>(nullptr);
  TTreeNodeShape* OtherTarget;
};

TEST_F(TwoTreeTest, TheSubTreeMovesWholeWithItsInnerConnections) {
  TTreeConnection* Inner = Dragged->Connections().ToShape(Child);
  Target->AddConnection(Child);  // crosses the sub-tree's edge
  ASSERT_EQ(Tree->Connections().Count(), 2);
  DragTo(*Other, {230, 120}, QPoint(70, 60));
  EXPECT_EQ(Tree->Shapes().Count(), 1);
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Other->Shapes().Count(), 3);
  EXPECT_EQ(Dragged->Tree(), Other.get());
  EXPECT_EQ(Child->Tree(), Other.get());
  EXPECT_EQ(Dragged->Parent(), OtherTarget);
  EXPECT_EQ(Child->Parent(), Dragged);
  EXPECT_EQ(Other->Connections().Count(), 2);
  EXPECT_EQ(Inner->Tree(), Other.get());
  EXPECT_EQ(Inner->ToShape(), Child);
  EXPECT_NE(OtherTarget->Connections().ToShape(Dragged), nullptr);
  EXPECT_EQ(Other->Roots().Count(), 1);
  EXPECT_EQ(Tree->Roots().Count(), 1);
  const QImage Image = Paint(*Other);
  EXPECT_EQ(QColor(Image.pixel(70, 60)), QColor(Qt::red)) << "the target still paints";
}

TEST_F(TwoTreeTest, RefusedWhenEitherTreeSaysNo) {
  Other->DragAndDrop().SetFromOtherTree(false);
  EXPECT_FALSE(DragTo(*Other, {230, 120}, QPoint(70, 60)));
  EXPECT_EQ(Dragged->Tree(), Tree.get());
  EXPECT_EQ(Other->Shapes().Count(), 1);
}

TEST_F(TwoTreeTest, ARootDroppedOnTheBackgroundStaysARoot) {
  DragTo(*Other, {230, 120}, QPoint(300, 250));
  EXPECT_EQ(Dragged->Tree(), Other.get());
  EXPECT_EQ(Dragged->Parent(), nullptr);
  EXPECT_EQ(Other->Roots().Count(), 2);
  EXPECT_EQ(Other->Connections().Count(), 1);
}

}  // namespace
}  // namespace kiv::test
