// The tree as far as its elements need it: adding, naming, cloning, clearing,
// selection events, global format, text files and a first paint.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "ElementsFixture.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

// A node class whose name has a digit in it.
class TNode3D : public TTreeNodeShape {
  KIV_PERSISTENT(TNode3D)

 public:
  using TTreeNodeShape::TTreeNodeShape;
};

// Registers TNode3D under its own name with the node class as parent and a creator that makes it
// with a given owner. The naming test adds it through this info.
const TClassInfo& TNode3D::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TNode3D>("TNode3D", &TTreeNodeShape::StaticClassInfo())
          .Creatable([](TComponent* Owner) -> TComponent* { return new TNode3D(Owner); })
          .Build();
  return Info;
}

namespace test {
namespace {

using TreeCoreTest = ElementsTest;

// The simple texts of a node list, in list order.
std::vector<QString> Texts(const TNodeShapeList& List) {
  std::vector<QString> Result;
  for (int I = 0; I < List.Count(); ++I) Result.push_back(List[I]->SimpleText());
  return Result;
}

// A child added under a parent that is not expanded raises OnNewShape once with the tree as
// sender, stays hidden and is connected to its parent. Once SetCreateConnections(false) is set, a
// further child adds no connection.
TEST_F(TreeCoreTest, AddingToACollapsedParentGivesAHiddenConnectedChild) {
  TTreeNodeShape* Parent = Tree->AddRoot("p");
  std::vector<TTreeNodeShape*> New;
  Tree->OnNewShape = [&](TCustomTree* Sender, TTreeNodeShape* Shape) {
    EXPECT_EQ(Sender, Tree.get());
    New.push_back(Shape);
  };
  TTreeNodeShape* Child = Tree->Add("c", Parent);
  EXPECT_EQ(New, std::vector<TTreeNodeShape*>{Child});
  EXPECT_FALSE(Child->Visible());
  ASSERT_EQ(Parent->Connections().Count(), 1);
  EXPECT_EQ(Tree->Connections().Count(), 1);
  Tree->SetCreateConnections(false);
  Tree->Add("d", Parent);
  EXPECT_EQ(Tree->Connections().Count(), 1);
}

TEST_F(TreeCoreTest, AddAtAPlaceFixesBothAxes) {
  TTreeNodeShape* Node = Tree->Add(30, 40, "x", nullptr);
  EXPECT_EQ(Node->X0(), 30);
  EXPECT_EQ(Node->Y0(), 40);
  EXPECT_FALSE(Node->AutoPositionLeft());
  EXPECT_FALSE(Node->AutoPositionTop());
  int Data = 0;
  // AddRootObject keeps the given pointer as the node's Data.
  EXPECT_EQ(Tree->AddRootObject("o", &Data)->Data(), &Data);
}

TEST_F(TreeCoreTest, FreeNamesFollowTheClassNameAndTheOwner) {
  TTreeNodeShape* Loose = Tree->AddRoot("a");
  // Here the tree's own shapes get an empty free name.
  EXPECT_EQ(Tree->FindFreeName(Loose), "");
  TComponent Form(nullptr);
  auto* Owned = new TTree(&Form);
  // With SetNoOwnerShapes(false) the shapes of a tree owned by Form are owned by Form and named
  // from their class name with a rising number.
  Owned->SetNoOwnerShapes(false);
  TTreeNodeShape* First = Owned->AddRoot("a");
  TTreeNodeShape* Second = Owned->AddRoot("b");
  EXPECT_EQ(First->Owner(), &Form);
  EXPECT_EQ(First->Name(), "TreeNodeShape1");
  EXPECT_EQ(Second->Name(), "TreeNodeShape2");
  // After two shapes the proposed free name is the next number, 3.
  EXPECT_EQ(Owned->FindFreeName(Second), "TreeNodeShape3");
  TTreeNodeShape* Odd = Owned->AddShapeClass(0, 0, "c", nullptr, TNode3D::StaticClassInfo());
  // For the class name with a digit, the expected name is Node_D1.
  EXPECT_EQ(Odd->Name(), "Node_D1");
}

// Image index, transparency, cursor and cross rule set on the global format reach a node created
// afterwards. For tiChecked its cached image width is 12.
TEST_F(TreeCoreTest, ANewShapeTakesTheGlobalFormat) {
  Tree->GlobalFormat().SetImageIndex(tiChecked);
  Tree->GlobalFormat().SetTransparent(true);
  Tree->GlobalFormat().SetCursor(crHandPoint);
  Tree->GlobalFormat().SetShowCross(scAlways);
  TTreeNodeShape* Node = Tree->AddRoot("a");
  EXPECT_EQ(Node->ImageIndex(), tiChecked);
  EXPECT_EQ(Node->CachedImageWidth(), 12);
  EXPECT_TRUE(Node->Transparent());
  EXPECT_EQ(Node->Cursor(), crHandPoint);
  EXPECT_EQ(Node->ShowCross(), scAlways);
  Tree->GlobalFormat().Brush().SetColor(0xFF00FF00);
  // A brush colour set on the global format after the node exists still shows on the node's brush.
  EXPECT_EQ(Node->Brush().Color(), 0xFF00FF00u);
}

// With AssignParent on, a child copies its parent's style and colour but keeps its own place and
// text.
TEST_F(TreeCoreTest, WithAssignParentAChildCopiesItsParentsFormat) {
  Tree->SetAssignParent(true);
  TTreeNodeShape* Parent = Tree->Add(50, 60, "p", nullptr);
  Parent->SetStyle(tssDiamond);
  Parent->SetColor(0xFF0000FF);
  TTreeNodeShape* Child = Tree->Add(5, 6, "child", Parent);
  EXPECT_EQ(Child->Style(), tssDiamond);
  EXPECT_EQ(Child->Color(), 0xFF0000FFu);
  EXPECT_EQ(Child->X0(), 5);
  EXPECT_EQ(Child->Y0(), 6);
  EXPECT_EQ(Child->SimpleText(), "child");
}

// The parent is fixed from (50, 60) to (130, 100), so it is 80 by 40. The child at (5, 6) gets the
// same size: (5 + 80, 6 + 40) = (85, 46), with AutoSize off.
TEST_F(TreeCoreTest, WithAssignParentAChildKeepsItsParentsFixedSizeAtItsOwnPlace) {
  Tree->SetAssignParent(true);
  TTreeNodeShape* Parent = Tree->Add(50, 60, "p", nullptr);
  Parent->SetX1(130);
  Parent->SetY1(100);
  TTreeNodeShape* Child = Tree->Add(5, 6, "child", Parent);
  EXPECT_FALSE(Child->AutoSize());
  EXPECT_EQ((TRect{Child->X0(), Child->Y0(), Child->X1(), Child->Y1()}), (TRect{5, 6, 85, 46}));
}

// A selected shape and a selected connection are both set up before Clear. Clear must raise the
// connection's unselect event once and the shape's never. It must also empty shapes, roots,
// connections and selection, reset the horizontal view offset, give Shapes a capacity of 100 and
// leave repainting on.
TEST_F(TreeCoreTest, ClearUnselectsTheConnectionOnceAndResetsTheView) {
  TTreeNodeShape* A = Tree->AddRoot("a");
  A->AddChild("b")->SetSelected(true);
  Tree->View3DOptions().SetHorizOffset(30);
  int ShapeEvents = 0;
  std::vector<TTreeConnection*> Unselected;
  Tree->OnUnSelectShape = [&](TTreeNodeShape*) { ++ShapeEvents; };
  Tree->OnUnSelectConnection = [&](TTreeConnection* C) { Unselected.push_back(C); };
  TTreeConnection* Link = Tree->Connections()[0];
  Tree->Connections().SetSelected(Link);
  Tree->Clear();
  EXPECT_EQ(Unselected, std::vector<TTreeConnection*>{Link});
  EXPECT_EQ(ShapeEvents, 0);
  EXPECT_EQ(Tree->Shapes().Count(), 0);
  EXPECT_EQ(Tree->Roots().Count(), 0);
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Tree->Selected().Count(), 0);
  EXPECT_EQ(Tree->View3DOptions().HorizOffset(), 0);
  EXPECT_EQ(Tree->Shapes().Capacity(), 100);
  EXPECT_TRUE(Tree->AutoRepaint());
}

TEST_F(TreeCoreTest, SelectingAnotherConnectionUnselectsTheFirstBeforeSelecting) {
  TTreeNodeShape* A = Tree->AddRoot("a");
  A->AddChild("b");
  A->AddChild("c");
  TTreeConnection* First = Tree->Connections()[0];
  TTreeConnection* Second = Tree->Connections()[1];
  std::vector<std::pair<std::string, TTreeConnection*>> Events;
  Tree->OnSelectConnection = [&](TTreeConnection* C) { Events.push_back({"select", C}); };
  Tree->OnUnSelectConnection = [&](TTreeConnection* C) { Events.push_back({"unselect", C}); };
  // A selected shape is there to check that selecting a connection clears the shape selection.
  A->SetSelected(true);
  Tree->SelectConnection(First);
  EXPECT_EQ(Tree->Selected().Count(), 0);
  Tree->SelectConnection(Second);
  using E = std::pair<std::string, TTreeConnection*>;
  // Switching the selection raises the old connection's unselect between the two selects, in
  // exactly this order.
  EXPECT_EQ(Events, (std::vector<E>{{"select", First}, {"unselect", First}, {"select", Second}}));
}

// Cloning a root with children a (with aa) and b copies colour, children, grandchildren and both
// connections, the first leading to the first child. The clone is visible and becomes a second
// root.
TEST_F(TreeCoreTest, CloningCopiesTheSubTreeWithItsConnections) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->SetColor(0xFFABCDEF);
  Root->AddChild("a")->AddChild("aa");
  Root->AddChild("b");
  TTreeNodeShape* Clone = Tree->AddCloneShape(Root);
  EXPECT_TRUE(Clone->Visible());
  EXPECT_EQ(Clone->Color(), 0xFFABCDEFu);
  EXPECT_EQ(Texts(Clone->Children()), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(Clone->Children()[0]->Count(), 1);
  EXPECT_EQ(Clone->Connections().Count(), 2);
  EXPECT_EQ(Clone->Connections()[0]->ToShape(), Clone->Children()[0]);
  // Four original nodes plus their four clones make 8 shapes.
  EXPECT_EQ(Tree->Shapes().Count(), 8);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"root", "root"}));
}

TEST_F(TreeCoreTest, AssigningShapesClonesEveryShapeOfTheOtherTree) {
  TTree Other(nullptr);
  TTreeNodeShape* Root = Other.Shapes().AddChild(nullptr, "root");
  Other.Shapes().AddChild(Root, "child");
  Tree->AddRoot("replaced");
  TTreeShapeList& Shapes = Tree->Shapes();
  Shapes.Assign(Other.Shapes());
  // The root's clone brings its child's clone, which is not cloned again.
  EXPECT_EQ(Texts(Shapes), (std::vector<QString>{"root", "child"}));
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"root"}));
  // Only the cloned root-to-child connection is present, so the replaced root left none behind.
  EXPECT_EQ(Tree->Connections().Count(), 1);
}

// Sort(true, false) orders roots and children alike. Once OnSortCompare is set, the same call
// follows the handler's reversed comparison and gives descending order.
TEST_F(TreeCoreTest, SortingTheTreeSortsEveryLevelAndIgnoresTheFlagWithAHandler) {
  TTreeNodeShape* B = Tree->AddRoot("b");
  Tree->AddRoot("a");
  B->AddChild("y");
  B->AddChild("x");
  Tree->Sort(true, false);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(Texts(B->Children()), (std::vector<QString>{"x", "y"}));
  Tree->OnSortCompare = [](TTreeNodeShape* N1, TTreeNodeShape* N2, int& Compare) {
    Compare = N2->SimpleText().compare(N1->SimpleText());
  };
  Tree->Sort(true, false);
  EXPECT_EQ(Texts(Tree->Roots()), (std::vector<QString>{"b", "a"}));
  EXPECT_EQ(Texts(B->Children()), (std::vector<QString>{"y", "x"}));
}

// SetShowRootCross rewrites the cross rule of a root that already exists, to scNever or scAlways.
TEST_F(TreeCoreTest, ShowRootCrossSetsTheRuleOfTheCurrentRoots) {
  TTreeNodeShape* Root = Tree->AddRoot("r");
  Tree->SetShowRootCross(false);
  EXPECT_EQ(Root->ShowCross(), scNever);
  Tree->SetShowRootCross(true);
  EXPECT_EQ(Root->ShowCross(), scAlways);
}

TEST_F(TreeCoreTest, UpdatesHoldRepaintsUntilTheFirstEnd) {
  Tree->BeginUpdate();
  Tree->BeginUpdate();
  EXPECT_FALSE(Tree->AutoRepaint());
  // The first EndUpdate already turns repainting back on though one BeginUpdate is still open, and
  // the second leaves it on.
  Tree->EndUpdate();
  EXPECT_TRUE(Tree->AutoRepaint());
  Tree->EndUpdate();
  EXPECT_TRUE(Tree->AutoRepaint());
}

TEST_F(TreeCoreTest, ASubTreeIsSavedOneLinePerNodeIndentedByLevel) {
  TTreeNodeShape* Root = Tree->AddRoot("root");
  TTreeNodeShape* A = Root->AddChild("a");
  A->AddChild(QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  Root->AddChild("b");
  QTemporaryDir Dir;
  const QString Path = Dir.filePath("tree.txt");
  // The sub-tree is written one node per line, indented one space per level, with CRLF after each
  // line.
  Root->SaveToTextFile(Path);
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Bytes = File.readAll();
  const QString Expected = QString::fromUtf8("root\r\n a\r\n  \xC3\xA9t\xC3\xA9\r\n b\r\n");
  // Two bytes per character and a first pair of "r" then 0 mean UTF-16 little-endian text with no
  // byte-order mark.
  ASSERT_EQ(Bytes.size(), Expected.size() * 2);
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(Bytes.constData()), Bytes.size() / 2),
            Expected);
  EXPECT_EQ(Bytes.left(2), QByteArray("r\0", 2));
  // A path in a directory that does not exist throws EFileError.
  EXPECT_THROW(Root->SaveToTextFile(Dir.filePath("missing/dir/tree.txt")), EFileError);
}

TEST_F(TreeCoreTest, APaintLaysOutAndDrawsTheNodes) {
  // Bevels are turned off so that the checked pixels come from the nodes and the background only.
  Tree->SetBevelInner(bvNone);
  Tree->SetBevelOuter(bvNone);
  TTreeNodeShape* Node = Box(20, 30, 80, 70);
  Node->SetColor(0xFFFF0000);
  Tree->AddRoot("automatic");
  const QImage Picture = Tree->KivCreateBitmap(0, TRectF{0, 0, 200, 150});
  ASSERT_FALSE(Picture.isNull());
  // The red fixed box covers (20, 30)..(80, 70), so (50, 50) is red and (150, 120), outside every
  // node, is white.
  EXPECT_EQ(QColor(Picture.pixel(50, 50)), QColor(Qt::red));
  EXPECT_EQ(QColor(Picture.pixel(150, 120)), QColor(Qt::white));
  EXPECT_LE(Tree->TotalBounds().Left, 20);
  EXPECT_GE(Tree->TotalBounds().Right, 80);
}

}  // namespace
}  // namespace test
}  // namespace kiv
