// Culling must not change what is drawn: a repaint through the culling index
// gives the same pixels as a first, full walk of the same diagram.
#include "PaintFixture.h"

namespace kiv::test {
namespace {

// A diagram larger than the view: a grid of coloured shapes joined by lines,
// and an explorer-laid sub-tree with cross boxes.
void BuildDiagram(TTree& Tree) {
  PrepareTree(Tree);
  Tree.Grid().SetVisible(true);
  std::vector<TTreeNodeShape*> Boxes;
  for (int Row = 0; Row < 8; ++Row)
    for (int Column = 0; Column < 10; ++Column) {
      const int X = Column * 70;
      const int Y = Row * 50;
      const TAlphaColor Color = 0xFF000000 | ((Row * 30) << 16) | ((Column * 25) << 8) | 0x80;
      Boxes.push_back(AddBox(Tree, X, Y, X + 40, Y + 25, Color));
    }
  for (std::size_t I = 0; I + 11 < Boxes.size(); I += 3)
    Boxes[I]->AddConnection(Boxes[I + 11])->SetStyle(I % 2 ? csLine : csSides);
  TTreeNodeShape* Root = Tree.AddRoot(QStringLiteral("root"));
  for (int I = 0; I < 6; ++I) Tree.Add(QStringLiteral("child %1").arg(I), Root);
  Root->Children()[1]->SetExpanded(true);
  Tree.Add(QStringLiteral("grandchild"), Root->Children()[1]);
}

struct TViewCase {
  int HorizOffset;
  int VertOffset;
};

class CullingTest : public ::testing::TestWithParam<TViewCase> {};

TEST_P(CullingTest, IndexedRepaintMatchesAFullWalk) {
  TTree Scrolled(nullptr);
  BuildDiagram(Scrolled);
  // The first paint walks everything and builds the index; the scrolled
  // paints draw through it.
  Render(Scrolled);
  Render(Scrolled);
  Scrolled.View3DOptions().SetHorizOffset(GetParam().HorizOffset);
  Scrolled.View3DOptions().SetVertOffset(GetParam().VertOffset);
  const QImage Indexed = Render(Scrolled);
  const TRectF IndexedBounds = Scrolled.TotalBounds();

  TTree Fresh(nullptr);
  BuildDiagram(Fresh);
  Fresh.View3DOptions().SetHorizOffset(GetParam().HorizOffset);
  Fresh.View3DOptions().SetVertOffset(GetParam().VertOffset);
  const QImage Full = Render(Fresh);

  EXPECT_TRUE(Indexed == Full);
  EXPECT_EQ(IndexedBounds, Fresh.TotalBounds());
}

INSTANTIATE_TEST_SUITE_P(Views, CullingTest,
                         ::testing::Values(TViewCase{0, 0}, TViewCase{-35, -20}, TViewCase{-300, -180},
                                           TViewCase{-520, 0}, TViewCase{40, 30}));

TEST(CullingGeometryTest, MovingAShapeRebuildsTheIndex) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  TTreeNodeShape* Box = AddBox(Tree, 300, 300, 340, 330, 0xFFFF0000);
  Render(Tree);
  Render(Tree);
  EXPECT_EQ(PixelAt(Render(Tree), 20, 20), clWhite);
  Box->MoveRelative(-290, -290, true);
  EXPECT_EQ(PixelAt(Render(Tree), 20, 20), 0xFFFF0000);
  EXPECT_EQ(Tree.TotalBounds(), (TRectF{10, 10, 50, 40}));
}

TEST(CullingGeometryTest, DeletingAShapeDropsItFromLaterPaints) {
  TTree Tree(nullptr);
  PrepareTree(Tree);
  TTreeNodeShape* Box = AddBox(Tree, 10, 10, 50, 40, 0xFFFF0000);
  Render(Tree);
  Render(Tree);
  delete Box;
  EXPECT_EQ(PixelAt(Render(Tree), 20, 20), clWhite);
}

// Roots deleted a few at a time leave the index one by one; most of them at
// once, and the rest is indexed anew. Either way the paints that follow
// show exactly the shapes left, and a new shape is drawn where it is put.
TEST(CullingGeometryTest, DeletingManyShapesLeavesExactlyTheOthers) {
  for (const int Deleted : {2, 190}) {
    TTree Tree(nullptr);
    PrepareTree(Tree);
    std::vector<TTreeNodeShape*> Boxes;
    for (int I = 0; I < 200; ++I)
      Boxes.push_back(
          AddBox(Tree, (I % 20) * 10, (I / 20) * 12, (I % 20) * 10 + 8, (I / 20) * 12 + 10, clRed));
    Render(Tree);
    for (int I = 0; I < Deleted; ++I) delete Boxes[I];
    AddBox(Tree, 0, 0, 8, 10, clBlue);
    const QImage Image = Render(Tree);
    for (int I = 1; I < 200; ++I)
      EXPECT_EQ(PixelAt(Image, (I % 20) * 10 + 4, (I / 20) * 12 + 5), I < Deleted ? clWhite : clRed)
          << Deleted << " deleted, shape " << I;
    EXPECT_EQ(PixelAt(Image, 4, 5), clBlue);
  }
}

}  // namespace
}  // namespace kiv::test
