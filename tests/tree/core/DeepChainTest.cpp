// A chain of 200 000 nodes, each the only child of the one before, goes
// through every operation that walks sub-trees (painting and hit tests too)
// without running out of stack.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "CoreFixture.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/files/TreeFile.h"

namespace kiv::test {
namespace {

// Deep enough that a walk of the chain taking one stack frame per level would run out of stack,
// which is what every test here guards against; the fixture builds the full chain again for each
// test.
constexpr int ChainDepth = 200000;

class DeepChainTest : public CoreTest {
 protected:
  DeepChainTest() {
    Root = Tree->AddRoot("0");
    Deepest = Root;
    for (int I = 1; I < ChainDepth; ++I) Deepest = Deepest->AddChild(QString::number(I));
  }

  TTreeNodeShape* Root;
  TTreeNodeShape* Deepest;
};

TEST_F(DeepChainTest, ExpandsAndCollapsesToTheBottom) {
  EXPECT_EQ(Deepest->Level(), ChainDepth - 1);
  EXPECT_EQ(Deepest->Root(), Root);
  // Expanding everything first makes all levels visible, so the collapse from the root below must
  // go down all 200 000 levels to hide the deepest node.
  Tree->FullExpandCollapse(true);
  EXPECT_TRUE(Deepest->Visible());
  EXPECT_TRUE(Deepest->Parent()->Expanded());
  Root->Collapse(true);
  EXPECT_FALSE(Deepest->Parent()->Expanded());
  EXPECT_FALSE(Deepest->Visible());
}

TEST_F(DeepChainTest, SavesLoadsAndDestroys) {
  Tree->FullExpandCollapse(true);
  // Writing the expanded chain and reading it into a separate ownerless tree covers both the save
  // and the load walks; the reset at the end destroys the copy's whole chain.
  const std::string Text = WriteTreeToString(*Tree);
  auto Copy = std::make_unique<TTree>(nullptr);
  ReadTreeFromString(*Copy, Text);
  ASSERT_EQ(Copy->Shapes().Count(), ChainDepth);
  // Shapes are listed in the order they were added, so the last index holds the deepest node,
  // whose text and level must both read 199 999.
  TTreeNodeShape* CopyDeepest = Copy->Shapes().GetShape(ChainDepth - 1);
  EXPECT_EQ(CopyDeepest->SimpleText(), QString::number(ChainDepth - 1));
  EXPECT_EQ(CopyDeepest->Level(), ChainDepth - 1);
  EXPECT_TRUE(CopyDeepest->Visible());
  Copy.reset();
}

TEST_F(DeepChainTest, PaintsAndHitTests) {
  Tree->FullExpandCollapse(true);
  // Painting walks the chain as well; the bitmap is 300 by 200, so (299, 199) is its bottom-right
  // pixel.
  const QImage Picture = Tree->KivCreateBitmap(0, TRectF{0, 0, 300, 200});
  // Every level is laid out below the one before it.
  EXPECT_GT(Tree->TotalBounds().Bottom, ChainDepth);
  // Drawn counts the pixels that differ from that corner pixel, which is taken as the background,
  // so more than 50 shows that shapes were really painted.
  int Drawn = 0;
  for (int Y = 0; Y < Picture.height(); ++Y)
    for (int X = 0; X < Picture.width(); ++X) Drawn += Picture.pixel(X, Y) != Picture.pixel(299, 199) ? 1 : 0;
  EXPECT_GT(Drawn, 50);
  // A hit test at the root's centre, rounded to whole pixels, must return the root itself.
  EXPECT_EQ(Tree->ClickedShape(Round(Root->XCenter()), Round(Root->YCenter())), Root);
}

TEST_F(DeepChainTest, AssignsAndClears) {
  auto Other = std::make_unique<TTree>(nullptr);
  // Assign copies all 200 000 shapes into another tree, and each Clear then destroys a full chain.
  Other->Shapes().Assign(Tree->Shapes());
  EXPECT_EQ(Other->Shapes().Count(), ChainDepth);
  Other->Clear();
  EXPECT_EQ(Other->Shapes().Count(), 0);
  Tree->Clear();
  EXPECT_EQ(Tree->Shapes().Count(), 0);
}

}  // namespace
}  // namespace kiv::test
