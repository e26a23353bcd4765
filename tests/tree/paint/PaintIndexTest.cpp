// The paint index against a linear scan and against a full rebuild: the same
// pixels and the same hit shapes for a table of views and points, before and
// after a fixed sequence of random edits and after a table of edits of roots
// the explorer layout places; a thick connection just outside the view; and
// a repaint of a large unchanged diagram that asks only the items in view to
// draw; and a diagram large enough to be packed as two trees, before and
// after edits that move shapes between its halves.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "PaintFixture.h"
#include "kiv/tree/layout/ExplorerAlignChild.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/paint/TreeSpatialIndex.h"

namespace kiv::test {
namespace {

// Boxes by hand with connections, and explorer-laid sub-trees with cross
// boxes, over an area larger than the view.
void BuildDiagram(TTree& Tree) {
  PrepareTree(Tree);
  std::vector<TTreeNodeShape*> Boxes;
  for (int Row = 0; Row < 6; ++Row)
    for (int Column = 0; Column < 8; ++Column) {
      const int X = 150 + Column * 60, Y = 10 + Row * 45;
      const TAlphaColor Color = 0xFF000000 | ((Row * 40) << 16) | ((Column * 30) << 8) | 0x60;
      Boxes.push_back(AddBox(Tree, X, Y, X + 45 + Row * 3, Y + 30, Color));
    }
  for (std::size_t I = 0; I + 9 < Boxes.size(); I += 4)
    Boxes[I]->AddConnection(Boxes[I + 9])->SetStyle(I % 8 ? csLine : csSides);
  for (int R = 0; R < 2; ++R) {
    TTreeNodeShape* Root = Tree.AddRoot(QStringLiteral("root %1").arg(R));
    for (int I = 0; I < 5; ++I) Tree.Add(QStringLiteral("child %1").arg(I), Root);
    Root->SetExpanded(true);
    Root->Children()[2]->SetExpanded(true);
    Tree.Add(QStringLiteral("grandchild"), Root->Children()[2]);
  }
}

// One random edit of the kinds a user makes; the same generator state makes
// the same edit on every tree built alike.
void RandomEdit(TTree& Tree, std::mt19937& Random) {
  const int Count = Tree.Shapes().Count();
  TTreeNodeShape* Shape = Tree.GetShape(int(Random() % unsigned(Count)));
  switch (Random() % 11) {
    case 0:
      Shape->MoveRelative(int(Random() % 41) - 20, int(Random() % 41) - 20, true);
      break;
    case 1:
      Shape->Resize(rcRightBottom, int(Random() % 21) - 10, int(Random() % 21) - 10);
      break;
    case 2:
      Tree.Add(QStringLiteral("new"), Shape);
      break;
    case 3:
      if (Count > 10) delete Shape;
      break;
    case 4:
    case 5:
      // A shape with children, so that the switch shows or hides some.
      for (int I = 0; I < Count && !Shape->HasChildren(); ++I)
        Shape = Tree.GetShape((Tree.Shapes().IndexOf(Shape) + 1) % Count);
      Shape->SetExpanded(!Shape->Expanded());
      break;
    case 6:
      Shape->SetSimpleText(QStringLiteral("text %1").arg(Random() % 1000));
      break;
    case 7:
      Shape->BringToFront();
      break;
    case 8:
      Shape->SendToBack();
      break;
    case 9:
      if (Shape->Parent())
        Shape->SetParent(nullptr);
      else
        Tree.AddRoot(QStringLiteral("new root"));
      break;
    case 10:
      // Far out past the diagram's edge, or back in from it.
      Shape->MoveRelative(Random() % 2 ? 500 : -500, 0, true);
      break;
  }
}

struct TView {
  int HorizOffset;
  int VertOffset;
};

const TView Views[] = {{0, 0}, {-35, -20}, {-160, -90}, {-330, -150}, {25, 15}};

// The index of the hit shape in the shape list, or -1.
int HitIndex(TTree& Tree, int X, int Y) {
  TTreeNodeShape* Hit = Tree.ClickedShape(X, Y);
  return Hit ? Tree.Shapes().IndexOf(Hit) : -1;
}

// Renders every view and hit-tests a grid of points in each.
struct TSeen {
  std::vector<QImage> Images;
  std::vector<int> Hits;
  std::vector<TRectF> Bounds;
};

TSeen Look(TTree& Tree) {
  TSeen Seen;
  for (const TView& View : Views) {
    Tree.View3DOptions().SetHorizOffset(View.HorizOffset);
    Tree.View3DOptions().SetVertOffset(View.VertOffset);
    Seen.Images.push_back(Render(Tree));
    Seen.Bounds.push_back(Tree.TotalBounds());
    for (int Y = 3; Y < ImageHeight; Y += 13)
      for (int X = 2; X < ImageWidth; X += 11) Seen.Hits.push_back(HitIndex(Tree, X, Y));
  }
  return Seen;
}

void ExpectSame(const TSeen& A, const TSeen& B) {
  ASSERT_EQ(A.Images.size(), B.Images.size());
  for (std::size_t I = 0; I < A.Images.size(); ++I) {
    EXPECT_TRUE(A.Images[I] == B.Images[I]) << "view " << I;
    EXPECT_EQ(A.Bounds[I], B.Bounds[I]) << "view " << I;
  }
  EXPECT_EQ(A.Hits, B.Hits);
}

// What the index kept up to date equals what it builds from scratch.
void ExpectAsRebuilt(TTree& Tree) {
  const TSeen Kept = Look(Tree);
  Tree.PaintIndex().MarkAllChanged();
  ExpectSame(Kept, Look(Tree));
}

TEST(PaintIndexTest, SpatialAndLinearAgreeBeforeAndAfterEdits) {
  TTree Spatial(nullptr), Linear(nullptr);
  Linear.PaintIndex().SetKind(TTreeIndexKind::Linear);
  BuildDiagram(Spatial);
  BuildDiagram(Linear);
  const TSeen First = Look(Spatial);
  ExpectSame(First, Look(Linear));
  int HitCount = 0;
  for (int Hit : First.Hits) HitCount += Hit >= 0;
  EXPECT_GT(HitCount, 50);

  std::mt19937 RandomA(1234), RandomB(1234);
  for (int Round = 0; Round < 40; ++Round) {
    for (int I = 0; I < 2; ++I) {
      RandomEdit(Spatial, RandomA);
      RandomEdit(Linear, RandomB);
    }
    const TSeen Edited = Look(Spatial);
    ExpectSame(Edited, Look(Linear));
    // What the index kept up to date equals what it builds from scratch.
    Spatial.PaintIndex().MarkAllChanged();
    ExpectSame(Edited, Look(Spatial));
  }
}

// Roots placed one under the other by the explorer layout; an edit of one
// moves the ones after it, or the first one when a cross box appears or goes.
struct TRootEdit {
  const char* Name;
  void (*Apply)(TTree& Tree);
};

const TRootEdit RootEdits[] = {
    {"the first cross box appears", [](TTree& T) { T.Roots()[6]->SetShowCross(scAlways); }},
    {"a root expands", [](TTree& T) { T.Roots()[3]->SetExpanded(true); }},
    {"the last cross box goes", [](TTree& T) { T.Roots()[6]->SetShowCross(scAuto); }},
    {"another root expands", [](TTree& T) { T.Roots()[8]->SetExpanded(true); }},
    {"a root collapses", [](TTree& T) { T.Roots()[3]->SetExpanded(false); }},
    {"a longer text", [](TTree& T) { T.Roots()[7]->SetSimpleText(QStringLiteral("a much longer text")); }},
    {"a root moved by hand", [](TTree& T) { T.Roots()[5]->MoveRelative(60, 20, true); }},
    {"a root to the front", [](TTree& T) { T.Roots()[2]->BringToFront(); }},
    {"a root to the back", [](TTree& T) { T.Roots()[9]->SendToBack(); }},
    {"a root deleted", [](TTree& T) { delete T.Roots()[4]; }},
    {"a root made a child", [](TTree& T) { T.Roots()[1]->SetParent(T.Roots()[0]); }},
    {"a child made a root", [](TTree& T) { T.Roots()[0]->Children()[0]->SetParent(nullptr); }},
    {"a new root", [](TTree& T) { T.AddRoot(QStringLiteral("new root")); }},
    {"a first child of a collapsed root", [](TTree& T) { T.Add(QStringLiteral("kid"), T.Roots()[9]); }},
    {"that root expands", [](TTree& T) { T.Roots()[9]->SetExpanded(true); }},
};

TEST(PaintIndexTest, ExplorerRootsFollowEditsAsARebuildPlacesThem) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  for (int R = 0; R < 12; ++R) Tree.AddRoot(QStringLiteral("root %1").arg(R));
  // Two roots with children but no cross boxes; the children are laid out
  // once.
  for (TTreeNodeShape* Root : {Tree.Roots()[3], Tree.Roots()[8]}) {
    Tree.Add(QStringLiteral("child"), Root);
    Tree.Add(QStringLiteral("child"), Root);
    Root->SetShowCross(scNever);
    Root->SetExpanded(true);
  }
  Look(Tree);
  Tree.Roots()[3]->SetExpanded(false);
  Tree.Roots()[8]->SetExpanded(false);
  Look(Tree);
  for (const TRootEdit& Edit : RootEdits) {
    SCOPED_TRACE(Edit.Name);
    Edit.Apply(Tree);
    ExpectAsRebuilt(Tree);
  }
}

// A list sorted through its own Sort, not the tree's: the roots' order, and
// a root's children's, decide where the explorer layout places them.
TEST(PaintIndexTest, ListsSortedDirectlyArePlacedAsARebuildPlacesThem) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  for (int R = 0; R < 9; ++R) Tree.AddRoot(QString::number(R * 5 % 9));
  TTreeNodeShape* Parent = Tree.Roots()[2];
  for (const char* Text : {"c", "a", "b"}) Tree.Add(QString::fromLatin1(Text), Parent);
  Parent->SetExpanded(true);
  Look(Tree);
  for (TNodeShapeList* List : {&Tree.Roots(), &Parent->Children()}) {
    List->Sort(true, false);
    ExpectAsRebuilt(Tree);
  }
}

// An automatic connection drawn with a pen so thick that it reaches into the
// view while all its points lie a little outside it.
TEST(PaintIndexTest, ThickConnectionJustOutsideTheViewPaintsTheSameTwice) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  TKivPen& Pen = Tree.GlobalFormat().Connection().Border();
  Pen.SetColor(clRed);
  Pen.SetStyle(psSolid);
  Pen.SetWidth(60);
  TTreeNodeShape* Root = Tree.AddRoot(QString());
  TTreeNodeShape* Child = Tree.Add(QString(), Root);
  Root->SetExpanded(true);
  for (TTreeNodeShape* Shape : {Root, Child}) {
    Shape->SetTransparent(true);
    Shape->Border().SetVisible(false);
  }
  Render(Tree);
  float Right = 0;
  for (const TConnectionPoint& P : Root->Connections()[0]->Points().Items()) Right = std::max(Right, P.X);
  Tree.View3DOptions().SetHorizOffset(-(int(Right) + 10));

  const QImage First = Render(Tree);
  int Red = 0;
  for (int Y = 0; Y < ImageHeight; ++Y)
    for (int X = 0; X < 4; ++X) Red += PixelAt(First, X, Y) == clRed;
  EXPECT_GT(Red, 0);
  EXPECT_TRUE(Render(Tree) == First);
}

TEST(PaintIndexTest, UnchangedLargeDiagramDrawsOnlyWhatIsInView) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  constexpr int Side = 200, Cell = 20;
  for (int Row = 0; Row < Side; ++Row)
    for (int Column = 0; Column < Side; ++Column)
      AddBox(Tree, Column * Cell, Row * Cell, Column * Cell + 14, Row * Cell + 14, 0xFF3060C0);
  Tree.View3DOptions().SetHorizOffset(-2000);
  Tree.View3DOptions().SetVertOffset(-1500);
  Render(Tree);
  const QImage Image = Render(Tree);
  // Boxes overlapping the visible area, edges counting, and those near
  // enough for a border, handle or outline to reach into it.
  const TRectF& View = Tree.VisibleBounds();
  const TRectF Near{View.Left - Cell, View.Top - Cell, View.Right + Cell, View.Bottom + Cell};
  std::size_t InView = 0, Reaching = 0;
  for (int I = 0; I < Tree.Shapes().Count(); ++I) {
    InView += TCustomTree::RectsOverlap(Tree.GetShape(I)->Bounds(), View);
    Reaching += TCustomTree::RectsOverlap(Tree.GetShape(I)->Bounds(), Near);
  }
  EXPECT_GT(InView, 40u);
  EXPECT_GE(Tree.PaintIndex().DrawnItemCount(), InView);
  EXPECT_LE(Tree.PaintIndex().DrawnItemCount(), Reaching);
  EXPECT_EQ(PixelAt(Image, 5, 5), 0xFF3060C0);
}

// A grid of boxes, more than the index packs as one tree, with a row of
// connections across the middle.
void BuildLargeGrid(TTree& Tree, int Side) {
  PrepareTree(Tree);
  constexpr int Cell = 20;
  for (int Row = 0; Row < Side; ++Row)
    for (int Column = 0; Column < Side; ++Column) {
      const TAlphaColor Color =
          0xFF000000 | TAlphaColor((Row * 7) % 256) << 16 | TAlphaColor((Column * 5) % 256);
      AddBox(Tree, Column * Cell, Row * Cell, Column * Cell + 14, Row * Cell + 14, Color);
    }
  for (int Column = 0; Column + 1 < Side; Column += 9) {
    const int Middle = Side / 2 * Side;
    Tree.GetShape(Middle + Column)->AddConnection(Tree.GetShape(Middle + Column + 1))->SetStyle(csLine);
  }
}

TEST(PaintIndexTest, ADiagramPackedAsTwoTreesAnswersAsTheLinearScanAfterEdits) {
  const int Side = int(std::sqrt(double(TwoTreeItems))) + 4;
  TTree Spatial(nullptr), Linear(nullptr);
  Linear.PaintIndex().SetKind(TTreeIndexKind::Linear);
  BuildLargeGrid(Spatial, Side);
  BuildLargeGrid(Linear, Side);
  // Views on both halves and over the split between them.
  const TView GridViews[] = {{-300, -2000}, {-Side * 10 + 100, -Side * 10 + 50}, {-Side * 20 + 250, -100}};
  const auto Compare = [&](const char* When) {
    // Every shape is indexed once: none lost, none left behind where it was.
    std::vector<TTreeDrawItem> Items;
    Spatial.PaintIndex().ItemsIn({-1e9f, -1e9f, 1e9f, 1e9f}, Items);
    std::erase_if(Items, [](const TTreeDrawItem& Item) { return Item.Kind != TTreeDrawKind::Shape; });
    std::vector<void*> Shapes;
    for (const TTreeDrawItem& Item : Items) Shapes.push_back(Item.Element);
    std::sort(Shapes.begin(), Shapes.end());
    EXPECT_EQ(Shapes.size(), std::size_t(Spatial.Shapes().Count())) << When;
    EXPECT_EQ(std::adjacent_find(Shapes.begin(), Shapes.end()), Shapes.end()) << When;
    for (const TView& View : GridViews) {
      for (TTree* Tree : {&Spatial, &Linear}) {
        Tree->View3DOptions().SetHorizOffset(View.HorizOffset);
        Tree->View3DOptions().SetVertOffset(View.VertOffset);
      }
      EXPECT_TRUE(Render(Spatial) == Render(Linear)) << When << ", view at " << View.HorizOffset;
      for (int Y = 3; Y < ImageHeight; Y += 17)
        for (int X = 2; X < ImageWidth; X += 13)
          ASSERT_EQ(HitIndex(Spatial, X, Y), HitIndex(Linear, X, Y)) << When << " at " << X << ", " << Y;
    }
  };
  // The first paint comes while the halves are being packed: it walks the
  // diagram and draws what a query would.
  EXPECT_TRUE(Render(Spatial) == Render(Linear)) << "while packing";
  Compare("first");
  EXPECT_GE(std::size_t(Spatial.Shapes().Count()), TwoTreeItems);
  // Shapes of the left half moved into the right one and back, shapes
  // deleted on both sides, new ones added.
  std::mt19937 Random(77);
  for (int Edit = 0; Edit < 60; ++Edit) {
    const int Index = int(Random() % unsigned(Spatial.Shapes().Count()));
    const int By = Edit % 2 ? Side * 10 : -Side * 10;
    for (TTree* Tree : {&Spatial, &Linear}) {
      if (Edit % 5 == 4)
        delete Tree->GetShape(Index);
      else if (Edit % 5 == 3)
        AddBox(*Tree, Side * 10 + Edit, 2000 + Edit, Side * 10 + Edit + 30, 2030 + Edit, 0xFF20A040);
      else
        Tree->GetShape(Index)->MoveRelative(By, 0, true);
    }
  }
  Compare("after edits");
}

}  // namespace
}  // namespace kiv::test
