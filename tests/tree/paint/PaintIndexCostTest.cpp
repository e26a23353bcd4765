// What an update of the paint index costs after one edit of a large diagram,
// counted in roots laid out again: the edited root and, for roots the
// explorer layout places, the next one, which stays where it was.
#include <functional>
#include <vector>

#include "PaintFixture.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv::test {
namespace {

constexpr int RootCount = 20000;
constexpr int Columns = 200;
constexpr int Cell = 20;
// The shape that moves; the deleted one comes after it.
constexpr int Middle = RootCount / 3;

struct TEditCost {
  const char* Name;
  std::function<void(TTree&)> Apply;
  std::size_t LaidOut;
};

// The area a root placed by hand at Index covers.
TRectF CellOf(int Index) {
  const float X = float(Index % Columns * Cell), Y = float(Index / Columns * Cell);
  return {X, Y, X + 14, Y + 14};
}

bool HasShapeIn(TTree& Tree, const TRectF& Area, const TTreeNodeShape* Shape) {
  std::vector<TTreeDrawItem> Items;
  Tree.PaintIndex().ItemsIn(Area, Items);
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind == TTreeDrawKind::Shape && Item.Shape() == Shape) return true;
  return false;
}

TEST(PaintIndexCostTest, EditsOfRootsPlacedByHandLayOutOnlyWhatChanged) {
  const TEditCost Edits[] = {
      {"a shape moved", [](TTree& T) { T.GetShape(Middle)->MoveRelative(300, 0, true); }, 1},
      {"a shape resized", [](TTree& T) { T.GetShape(7)->Resize(rcRightBottom, 4, 4); }, 1},
      {"a root deleted", [](TTree& T) { delete T.GetShape(RootCount / 2); }, 0},
      {"a root added", [](TTree& T) { AddBox(T, 0, -40, 14, -26, clBlue); }, 1},
      {"a root to the front", [](TTree& T) { T.GetShape(5)->BringToFront(); }, 1},
      {"a root to the back", [](TTree& T) { T.GetShape(RootCount - 5)->SendToBack(); }, 1},
  };
  TTree Tree(nullptr);
  PrepareTree(Tree);
  for (int I = 0; I < RootCount; ++I) {
    const TRectF R = CellOf(I);
    AddBox(Tree, int(R.Left), int(R.Top), int(R.Right), int(R.Bottom), clBlue);
  }
  Render(Tree);
  EXPECT_EQ(Tree.PaintIndex().LaidOutRootCount(), std::size_t(RootCount));
  for (const TEditCost& Edit : Edits) {
    SCOPED_TRACE(Edit.Name);
    Edit.Apply(Tree);
    Tree.PaintIndex().Update();
    EXPECT_EQ(Tree.PaintIndex().LaidOutRootCount(), Edit.LaidOut);
  }
  // The moved shape left its cell for one 300 units to the right.
  const TTreeNodeShape* Moved = Tree.GetShape(Middle);
  const TRectF Was = CellOf(Middle);
  EXPECT_FALSE(HasShapeIn(Tree, Was, Moved));
  EXPECT_TRUE(HasShapeIn(Tree, {Was.Left + 300, Was.Top, Was.Right + 300, Was.Bottom}, Moved));
}

TEST(PaintIndexCostTest, AnEditOfAnExplorerRootLaysOutTheNextOneOnly) {
  const TEditCost Edits[] = {
      {"a longer text",
       [](TTree& T) { T.Roots()[RootCount / 2]->SetSimpleText(QStringLiteral("longer text")); }, 2},
      {"a child of a collapsed root",
       [](TTree& T) { T.Add(QStringLiteral("child"), T.Roots()[RootCount / 4]); }, 2},
  };
  TTree Tree(nullptr);
  PrepareTree(Tree);
  for (int I = 0; I < RootCount; ++I) Tree.AddRoot(QStringLiteral("root"));
  Tree.Add(QStringLiteral("child"), Tree.Roots()[0]);
  Render(Tree);
  std::vector<int> Tops;
  for (int I = 0; I < RootCount; ++I) Tops.push_back(Tree.Roots()[I]->Y0());
  for (const TEditCost& Edit : Edits) {
    SCOPED_TRACE(Edit.Name);
    Edit.Apply(Tree);
    Render(Tree);
    EXPECT_EQ(Tree.PaintIndex().LaidOutRootCount(), Edit.LaidOut);
  }
  // Every root stayed where it was.
  for (int I = 0; I < RootCount; ++I) ASSERT_EQ(Tree.Roots()[I]->Y0(), Tops[std::size_t(I)]) << I;
}

}  // namespace
}  // namespace kiv::test
